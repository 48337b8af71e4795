/*
 * Checks labels that render their text into a texture with a TrueType font: measured size, texture
 * rebuilds, font name fallback, wrapping and drawing. Exact glyph sizes depend on the installed
 * font, so most expectations compare one label with another instead of with fixed numbers. The
 * tests need the font cache to find a default font and are skipped on machines where it finds
 * none.
 */
#include "engine/ui/LabelTTF.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TrueTypeFontCache.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class LabelTTFTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // An empty path means that there is no default font. Skipping inside SetUp keeps
        // googletest from running the test body.
        if (TrueTypeFontCache::instance()->defaultFontPath().empty())
            GTEST_SKIP() << "DejaVu Sans is not installed";
    }
};

TEST_F(LabelTTFTest, RenderedSizeGrowsWithTheText) {
    LabelTTF* shorter = LabelTTF::create("Wave 1", "Arial", 24);
    LabelTTF* longer = LabelTTF::create("Wave 1 of 12", "Arial", 24);
    LabelTTF* bigger = LabelTTF::create("Wave 1", "Arial", 48);
    EXPECT_EQ(shorter->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_GT(shorter->getContentSize().width, 0);
    EXPECT_GT(shorter->getContentSize().height, 0);
    EXPECT_GT(longer->getContentSize().width, shorter->getContentSize().width);
    // Height follows from the font and the number of lines, so extra characters on the same line
    // must not change it.
    EXPECT_EQ(longer->getContentSize().height, shorter->getContentSize().height);
    EXPECT_GT(bigger->getContentSize().height, shorter->getContentSize().height);

    LabelTTF* twoLines = LabelTTF::create("Wave 1\nWave 2", "Arial", 24);
    // The factor stays below 2 because the distance between lines need not equal the height of a
    // single line.
    EXPECT_GT(twoLines->getContentSize().height, 1.5f * shorter->getContentSize().height);

    LabelTTF* empty = LabelTTF::create("", "Arial", 24);
    EXPECT_EQ(empty->getContentSize(), Size(0, 0));
    // Empty text has no texture, so code that reads getTexture() must expect null.
    EXPECT_EQ(empty->getTexture(), nullptr);
    EXPECT_TRUE(logLines().empty()) << logLines().front();
}

TEST_F(LabelTTFTest, RebuildsTheTextureOnlyWhenItsPixelsWouldChange) {
    LabelTTF* label = LabelTTF::create("Gold: 100", "Marker Felt", 20);
    unsigned int builds = label->getTextureBuildCount();
    // The first three calls repeat values the label already has. Colour, opacity and scale do
    // change, but they take effect when the texture is drawn and leave its pixels alone.
    label->setString("Gold: 100");
    label->setFontSize(20);
    label->setFontName("Marker Felt");
    label->setColor(Color3B::YELLOW);
    label->setOpacity(100);
    label->setScale(3);
    EXPECT_EQ(label->getTextureBuildCount(), builds);

    Texture2D* before = label->getTexture();
    label->setString("Gold: 1000");
    EXPECT_EQ(label->getTextureBuildCount(), builds + 1);
    EXPECT_NE(label->getTexture(), before);
    label->setFontSize(30);
    EXPECT_EQ(label->getTextureBuildCount(), builds + 2);
    // This has to be an installed file. "Marker Felt" already stands for the default font, so a
    // path that fell back to the default would not change the face.
    label->setFontName("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    EXPECT_EQ(label->getTextureBuildCount(), builds + 3);
}

TEST_F(LabelTTFTest, UnknownFontNamesFallBackToTheDefaultFont) {
    const std::string dejaVu = TrueTypeFontCache::instance()->defaultFontPath();
    // Measured with the default font's own path; a name that falls back must reproduce this size
    // exactly.
    Size reference = LabelTTF::create("Zombies ahead", dejaVu, 22)->getContentSize();
    for (const char* name : {"Arial", "Marker Felt", "", "fonts/missing.ttf"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(TrueTypeFontCache::instance()->resolvePath(name), dejaVu);
        EXPECT_EQ(LabelTTF::create("Zombies ahead", name, 22)->getContentSize(), reference);
    }
    Size bold = LabelTTF::create("Zombies ahead", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 22)
                    ->getContentSize();
    EXPECT_NE(bold, reference) << "an existing file is used as it is";
    EXPECT_TRUE(logLines().empty()) << logLines().front();
}

TEST_F(LabelTTFTest, DimensionsFixTheBoxAndWrapTheText) {
    const char* text = "Build towers along the road to stop the horde";
    // With both dimensions given, the box is taken as it stands and the text has no say in the
    // content size.
    LabelTTF* boxed = LabelTTF::create(text, "Arial", 20, Size(150, 200), TextAlignment::Center);
    EXPECT_EQ(boxed->getContentSize(), Size(150, 200));

    LabelTTF* oneLine = LabelTTF::create(text, "Arial", 20);
    // A height of 0 leaves that side to the text, so the label grows downwards as the words wrap
    // at 150.
    LabelTTF* wrapped = LabelTTF::create(text, "Arial", 20, Size(150, 0), TextAlignment::Left);
    EXPECT_EQ(wrapped->getContentSize().width, 150);
    EXPECT_GT(wrapped->getContentSize().height, 2 * oneLine->getContentSize().height);
}

TEST_F(LabelTTFTest, PixelsFollowTheContentScaleFactor) {
    Size atOne = LabelTTF::create("Score", "Arial", 24)->getContentSize();
    // Changed after the first measurement, so atOne holds the size at factor 1 and the next label
    // is rendered at factor 2.
    director()->setContentScaleFactor(2);
    LabelTTF* atTwo = LabelTTF::create("Score", "Arial", 24);
    ASSERT_NE(atTwo->getTexture(), nullptr);
    // A point spans two pixels here: a label 60 points wide needs a texture 120 pixels wide.
    EXPECT_EQ(atTwo->getTexture()->getPixelsWide(), static_cast<int>(2 * atTwo->getContentSize().width));
    // Two points of slack, because glyph widths may round differently at the larger pixel size.
    EXPECT_NEAR(atTwo->getContentSize().width, atOne.width, 2) << "the same size in points, drawn sharper";
}

TEST_F(LabelTTFTest, DrawsItsTextureTintedLikeASprite) {
    Scene* scene = Scene::create();
    director()->runWithScene(scene);
    LabelTTF* label = LabelTTF::create("Lives", "Arial", 24);
    label->setColor(Color3B::RED);
    label->setPosition(480, 320);
    scene->addChild(label);
    frames(1);
    ASSERT_EQ(headless()->drawCalls().size(), 1u);
    const auto& call = headless()->drawCalls()[0];
    EXPECT_EQ(call.texture, label->getTexture()->getId());
    EXPECT_EQ(call.vertices[0].color, Color4B(255, 0, 0, 255));
    // The first vertex lies on the left edge, half a width from the position because the anchor is
    // in the centre.
    EXPECT_FLOAT_EQ(call.vertices[0].x, 480 - label->getContentSize().width / 2);
}

} // namespace
