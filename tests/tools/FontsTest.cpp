/*
 * Checks the game's bitmap fonts at three levels: the glyph data and fill colour of the shipped
 * files, the measures of a font freshly baked by the command line tool, and the ink that labels
 * leave in a rendered frame. The shipped fonts come from one table, which both the loading and the
 * drawing test walk. The fixture points the file search at the resources and drops cached font
 * data after each test.
 */
#include "ToolRun.h"

#include "engine/platform/FileUtils.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TextureCache.h"
#include "engine/ui/BMFontConfiguration.h"
#include "engine/ui/LabelBMFont.h"
#include "support/EngineTest.h"
#include "support/FramePixels.h"
#include "support/TempDir.h"

#include <SDL.h>
#include <SDL_image.h>

using namespace engine;
using tools_testing::runTool;
using tools_testing::shellQuoted;

namespace {

// The yellow flag picks which colour check applies, and whether the drawing test tints the label.
struct GameFont {
    const char* name;
    bool yellow;
};
// Every font the game names: light ones are tinted by a label's colour, yellow ones are not.
const GameFont kGameFonts[] = {
    {"fonts/fontTallow30.fnt", false}, {"fonts/fontTallow35.fnt", false},  {"fonts/fontTallow40.fnt", false},
    {"fonts/fontTallow55.fnt", false}, {"fonts/fontTallow70.fnt", false},  {"fonts/fontTallow80.fnt", false},
    {"fonts/2005_tallow42.fnt", true}, {"fonts/Font_Yellow_45.fnt", true},
};

// The mean colour of the glyph's most opaque pixels: its fill, not its outline or shadow.
SDL_Color fillColour(const BMFontConfiguration& font, char c) {
    // Every failure returns a colour of all zeros, which is too dark for either fill check, so the
    // test fails instead of passing unnoticed.
    const BMFontGlyph* g = font.glyph(static_cast<std::uint32_t>(c));
    SDL_Color none{0, 0, 0, 0};
    if (!g) return none;
    SDL_Surface* loaded = IMG_Load(font.getPagePaths().at(0).c_str());
    if (!loaded) return none;
    // The fixed format puts the bytes in the order red, green, blue, alpha, whatever the PNG held,
    // so p[0] to p[3] can be read directly.
    SDL_Surface* page = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    long r = 0, gr = 0, b = 0, n = 0;
    int brightest = 0;
    // The first pass finds the brightest sum of the three channels, the second averages the pixels
    // close to it. With a brightest sum of 765 the limit is 573, so a dark outline stays out of
    // the mean.
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < g->rect.size.height; ++y) {
            for (int x = 0; x < g->rect.size.width; ++x) {
                // Rows are stepped by pitch, not by width times 4, since SDL may pad them.
                const Uint8* p = static_cast<const Uint8*>(page->pixels) +
                                 (static_cast<int>(g->rect.origin.y) + y) * page->pitch +
                                 (static_cast<int>(g->rect.origin.x) + x) * 4;
                int sum = p[0] + p[1] + p[2];
                // Skips the soft edges and see-through shadow, whose colours are not the plain
                // fill.
                if (p[3] < 250) continue;
                if (pass == 0)
                    brightest = std::max(brightest, sum);
                else if (sum > brightest * 3 / 4) {
                    r += p[0];
                    gr += p[1];
                    b += p[2];
                    ++n;
                }
            }
        }
    }
    SDL_FreeSurface(page);
    // Also reached when every solid pixel is black, as no sum is then above the limit; it avoids a
    // division by zero.
    if (n == 0) return none;
    return SDL_Color{Uint8(r / n), Uint8(gr / n), Uint8(b / n), 255};
}

class FontsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Lets the short names in kGameFonts, such as fonts/fontTallow30.fnt, be found under the
        // resources folder.
        FileUtils::instance()->setSearchPaths({BRINDLECAST_RESOURCES});
    }
    void TearDown() override {
        // Font data is cached across tests, so it is dropped here before the search path that
        // found it goes away.
        BMFontConfiguration::purgeCachedData();
        FileUtils::instance()->setSearchPaths({});
        EngineTest::TearDown();
    }
};

TEST_F(FontsTest, EveryGameFontLoadsWithPrintableAsciiAndItsFill) {
    for (const GameFont& f : kGameFonts) {
        SCOPED_TRACE(f.name);
        BMFontConfiguration* font = BMFontConfiguration::create(f.name);
        ASSERT_NE(font, nullptr);
        // Covers codes 32 to 126, the 95 printable ASCII characters including the space.
        for (char c = 32; c < 127; ++c) EXPECT_NE(font->glyph(static_cast<std::uint32_t>(c)), nullptr) << c;
        // Must hold before fillColour runs, as that reads page 0 only and at(0) would throw on an
        // empty list.
        ASSERT_EQ(font->getPagePaths().size(), 1u);
        SDL_Color fill = fillColour(*font, 'H');
        if (f.yellow) {
            EXPECT_GT(fill.r, 200);
            // Yellow is bright in red and clearly weaker in blue: with red at 250, blue must be
            // below 170.
            EXPECT_LT(fill.b, fill.r - 80) << "yellow glyphs";
        } else {
            // near white, so a label's colour comes through unchanged
            EXPECT_GT(std::min({fill.r, fill.g, fill.b}), 215);
        }
    }
}

TEST_F(FontsTest, BakedFontMeasuresMatchItsSize) {
    testing_support::TempDir dir;
    const std::string base = dir.path() + "small";
    // Runs the real baking tool, so its options, its output files and the engine's reader are
    // tested together. The output path is quoted for the shell.
    auto result = runTool(std::string(BRINDLECAST_FONTBAKE) +
                          " --font /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf --size 20 --out " +
                          shellQuoted(base) + " --fill yellow --outline 2 --shadow 1,2");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    BMFontConfiguration* font = BMFontConfiguration::create(base + ".fnt");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->getFontSize(), 20);
    // the outline widens the line by its width at the top and at the foot
    EXPECT_GE(font->getLineHeight(), 20 + 4);
    const BMFontGlyph* space = font->glyph(' ');
    ASSERT_NE(space, nullptr);
    EXPECT_EQ(space->rect.size.width, 0) << "a space has no picture, only an advance";
    EXPECT_GT(space->xAdvance, 0);
    const BMFontGlyph* w = font->glyph('W');
    ASSERT_NE(w, nullptr);
    EXPECT_GT(w->rect.size.width, 16);

    // A font that can not be opened must give both a failing exit code and a readable message.
    auto bad = runTool(std::string(BRINDLECAST_FONTBAKE) + " --font /nonexistent.ttf --size 20 --out " +
                       shellQuoted(base));
    EXPECT_NE(bad.exitCode, 0);
    EXPECT_NE(bad.output.find("cannot open font"), std::string::npos) << bad.output;
}

// Draws one line per font in the software renderer and keeps the picture for review
// (fonts.png in the test build folder); each line must put ink in its own band.
TEST_F(FontsTest, AllEightFontsRenderALineOfPlayText) {
    // The fixture's default renderer is replaced, as this test needs real pixels to read back.
    useSoftwareRenderer(960, 640);
    director()->setClearColor({40, 60, 90, 255});
    Scene* scene = Scene::create();
    float y = 640 - 40;
    std::vector<float> centres;
    for (const GameFont& f : kGameFonts) {
        LabelBMFont* label = LabelBMFont::create("Wave 3/10 Coins 1250 Day One", f.name);
        ASSERT_NE(label, nullptr) << f.name;
        label->setAnchorPoint(Point(0, 0.5f));
        label->setPosition(Point(20, y));
        // Only the light fonts are tinted. The tint keeps red at 255, so the ink count below,
        // which looks at red, works for both kinds.
        if (!f.yellow) label->setColor(Color3B(255, 220, 160));
        scene->addChild(label);
        centres.push_back(y);
        // Moves down by 85% of this label's own height, since the fonts differ in size: a height
        // of 60 gives a step of 51.
        y -= label->getContentSize().height * 0.85f;
    }
    director()->runWithScene(scene);
    // One frame has to be drawn before there is anything to read back.
    frames(1);
    auto frame = testing_support::FramePixels::read(*director()->renderer());
    // A width of 0 means nothing was rasterised, and at() would then index an empty buffer.
    ASSERT_GT(frame.width, 0);
    for (size_t i = 0; i < centres.size(); ++i) {
        // Labels count y upwards and the frame counts rows downwards, so the first centre at 600
        // is row 40.
        int row = 640 - static_cast<int>(centres[i]);
        int ink = 0;
        for (int x = 20; x < 700; ++x) {
            Color4B c = frame.at(x, row);
            // The background's red is 40, so a value above 150 can only come from a glyph.
            if (c.r > 150) ++ink;
        }
        EXPECT_GT(ink, 40) << kGameFonts[i].name;
    }
    // A line with too little ink does not stop the test, so the picture is still saved to look at.
    saveScreenshot(*director()->renderer(), std::string(BRINDLECAST_TOOLS_OUTPUT) + "/fonts.png");
}

} // namespace
