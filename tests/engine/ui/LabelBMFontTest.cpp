/*
 * Compares hand-computed glyph rectangles with what the headless renderer recorded, to check how a
 * bitmap-font label measures, places and batches its text. The fixture writes a small font and its
 * page picture to a temporary folder and starts a scene; tests put labels into that scene and read
 * a rendered frame back as quads. Expected numbers in the layout tests come from the metrics in
 * kTestFont, so changing a glyph there moves expectations in several tests. Multiple pages,
 * unusable fonts and real fonts are covered with separate font texts or with shared fixture files.
 */
#include "engine/ui/LabelBMFont.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

#include "FontTestFiles.h"

using namespace engine;

namespace {

// Glyphs with different offsets so a swapped field shows; one kerning pair (A then V).
const char* const kTestFont =
    "info face=\"Test\" size=10\n"
    "common lineHeight=20 base=16 scaleW=64 scaleH=64 pages=1\n"
    "page id=0 file=\"page.png\"\n"
    "chars count=4\n"
    "char id=65 x=0 y=0 width=10 height=12 xoffset=1 yoffset=4 xadvance=11 page=0\n"
    "char id=66 x=10 y=0 width=8 height=12 xoffset=0 yoffset=4 xadvance=9 page=0\n"
    "char id=86 x=20 y=16 width=12 height=14 xoffset=-1 yoffset=2 xadvance=12 page=0\n"
    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=6 page=0\n"
    "kernings count=1\n"
    "kerning first=65 second=86 amount=-3\n";

// A glyph as drawn: its rectangle in world space and the texture corner of its bottom-left.
struct DrawnGlyph {
    TextureId texture;
    Rect world;
    float u, v;
};

// Googletest builds a new fixture for each test, so no two tests share a font folder. The folder
// goes when m_files is destroyed, which is after TearDown has emptied the configuration cache.
class LabelBMFontTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The cache is reached through a static call and can outlive one test, so it is emptied to
        // make this test parse the files it writes itself.
        BMFontConfiguration::purgeCachedData();
        // The font text names page.png without a folder, so the picture goes beside test.fnt. Its
        // 64 × 64 size matches scaleW and scaleH, which the texture corner checks divide by.
        m_files.writePage("page.png", 64, 64);
        m_font = m_files.write("test.fnt", kTestFont);
        m_scene = Scene::create();
        director()->runWithScene(m_scene);
    }
    void TearDown() override {
        BMFontConfiguration::purgeCachedData();
        EngineTest::TearDown();
    }

    // Puts the label's origin at (x, y) in the running scene.
    LabelBMFont* place(LabelBMFont* label, float x = 100, float y = 200) {
        // With the anchor in the lower left corner, expected rectangles are (x, y) plus glyph
        // offsets. The default centre anchor would make them depend on the size of the whole text
        // as well.
        label->setAnchorPoint(Point(0, 0));
        label->setPosition(x, y);
        m_scene->addChild(label);
        return label;
    }

    // One frame's glyph quads, read back from the recorded triangles (y turned up again).
    std::vector<DrawnGlyph> drawnGlyphs() {
        // Draw calls are recorded by rendering, so a frame has to run before they show the label's
        // current text.
        frames(1);
        std::vector<DrawnGlyph> glyphs;
        for (const auto& call : headless()->drawCalls()) {
            // Four consecutive vertices make a quad, with the bottom-left corner first and the
            // top-right one last. Writing the bound as i + 3 < size() also copes with an empty
            // list, where size() - 3 would wrap round to a huge unsigned number.
            for (size_t i = 0; i + 3 < call.vertices.size(); i += 4) {
                const Vertex& bl = call.vertices[i];
                const Vertex& tr = call.vertices[i + 3];
                // Recorded y grows downwards in a window 640 high. A bottom edge at 416 and a top
                // edge at 404 become y = 640 - 416 = 224 and height 416 - 404 = 12.
                glyphs.push_back(
                    {call.texture, Rect(bl.x, 640 - bl.y, tr.x - bl.x, bl.y - tr.y), bl.u, bl.v});
            }
        }
        return glyphs;
    }

    // Renders a new frame on each call, as drawnGlyphs() does, so results taken before and after a
    // change can be compared.
    std::vector<Rect> drawnRects() {
        std::vector<Rect> rects;
        for (const DrawnGlyph& g : drawnGlyphs()) rects.push_back(g.world);
        return rects;
    }

    testing_support::FontTestFiles m_files;
    std::string m_font;
    // A plain pointer that holds no reference; SetUp fills it before a test body runs.
    Scene* m_scene = nullptr;
};

TEST_F(LabelBMFontTest, LaysOutTwoLinesFromTheFontsNumbers) {
    LabelBMFont* label = LabelBMFont::create("AB\nAVA", m_font);
    EXPECT_EQ(label->getAnchorPoint(), Point(0.5f, 0.5f));
    // Line widths 11 + 9 = 20 and 11 − 3 + 12 + 11 = 31; two lines of 20.
    EXPECT_EQ(label->getContentSize(), Size(31, 40));
    place(label);

    // Line tops at 40 and 20; a glyph spans top − yoffset − height .. top − yoffset.
    std::vector<Rect> expected{
        {101, 224, 10, 12}, // A: pen 0 + xoffset 1
        {111, 224, 8, 12},  // B: pen 11
        {101, 204, 10, 12}, // A
        {107, 204, 12, 14}, // V: pen 11 − 3 (kerning) + xoffset −1
        {121, 204, 10, 12}, // A: pen 8 + 12, no pair for V then A
    };
    std::vector<DrawnGlyph> drawn = drawnGlyphs();
    // Stops the test on a mismatch, because the loop below indexes expected by the number of
    // glyphs drawn.
    ASSERT_EQ(drawn.size(), expected.size());
    for (size_t i = 0; i < drawn.size(); ++i) EXPECT_EQ(drawn[i].world, expected[i]) << "glyph " << i;
    ASSERT_EQ(headless()->drawCalls().size(), 1u) << "one page, one batch";

    // Texture corners: V's rect (20, 16, 12, 14) in the 64 × 64 page, bottom-left corner.
    EXPECT_FLOAT_EQ(drawn[3].u, 20.0f / 64);
    // v is measured from the top of the page, so the bottom edge of the glyph is at 16 + 14 = 30.
    EXPECT_FLOAT_EQ(drawn[3].v, 30.0f / 64);
}

TEST_F(LabelBMFontTest, AlignsEachLineWithinTheBlock) {
    struct Case {
        TextAlignment alignment;
        // Requested block width. 0 leaves the block as wide as its longest line, and a width below
        // that is widened: asking for 10 still gives 31.
        float width;
        float contentWidth;
        // The shift is none of the line's free space for left, half for centre and all of it for
        // right. Centred in 50, that is (50 - 20) / 2 = 15 for the first line and (50 - 31) / 2 =
        // 9.5 for the second.
        float shiftFirstLine;  // "AB", 20 wide
        float shiftSecondLine; // "AVA", 31 wide
    } cases[] = {
        {TextAlignment::Left, 0, 31, 0, 0},     {TextAlignment::Center, 0, 31, 5.5f, 0},
        {TextAlignment::Right, 0, 31, 11, 0},   {TextAlignment::Center, 50, 50, 15, 9.5f},
        {TextAlignment::Right, 50, 50, 30, 19}, {TextAlignment::Right, 10, 31, 11, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "alignment " << static_cast<int>(c.alignment) << ", width " << c.width);
        // Labels of the previous case would otherwise add their quads to this frame and break the
        // count of five.
        m_scene->removeAllChildren();
        LabelBMFont* label = place(LabelBMFont::create("AB\nAVA", m_font, c.width, c.alignment), 0, 0);
        EXPECT_EQ(label->getContentSize(), Size(c.contentWidth, 40));
        std::vector<Rect> drawn = drawnRects();
        ASSERT_EQ(drawn.size(), 5u);
        // Quads 0 and 1 are the first line, 2 to 4 the second. The last A has its pen at 11 - 3 +
        // 12 = 20, and its xoffset of 1 makes the unshifted 21.
        EXPECT_FLOAT_EQ(drawn[0].origin.x, 1 + c.shiftFirstLine);
        EXPECT_FLOAT_EQ(drawn[2].origin.x, 1 + c.shiftSecondLine);
        EXPECT_FLOAT_EQ(drawn[4].origin.x, 21 + c.shiftSecondLine);
    }
}

TEST_F(LabelBMFontTest, CharactersTheFontLacksTakeNoRoom) {
    LabelBMFont* plain = place(LabelBMFont::create("A B", m_font), 0, 0);
    std::vector<Rect> expected = drawnRects();
    ASSERT_EQ(expected.size(), 2u) << "a space advances but has no picture";
    // B has no xoffset, so it stands at its pen: 11 for A plus 6 for the space.
    EXPECT_EQ(expected[1].origin.x, 11 + 6);
    Size size = plain->getContentSize();
    m_scene->removeAllChildren();

    // '?' and 'é' (two bytes) are not in the font; a carriage return is never a glyph.
    for (const char* text : {"A ?B", "A? B", "A \xc3\xa9\x42", "A \rB", "?A B?"}) {
        // The B after the two-byte character is spelled \x42, since a hex escape would swallow a
        // plain B as one more digit.
        SCOPED_TRACE(text);
        m_scene->removeAllChildren();
        LabelBMFont* label = place(LabelBMFont::create(text, m_font), 0, 0);
        EXPECT_EQ(label->getContentSize(), size);
        EXPECT_EQ(drawnRects(), expected);
    }
}

TEST_F(LabelBMFontTest, SetStringRelaysOutOnlyWhenTheTextChanges) {
    LabelBMFont* label = place(LabelBMFont::create("AB", m_font));
    // Taken as a baseline, so the checks do not depend on how many layouts creation itself needs.
    unsigned int layouts = label->getLayoutCount();
    label->setString("AB");
    EXPECT_EQ(label->getLayoutCount(), layouts);
    EXPECT_EQ(label->getContentSize(), Size(20, 20));

    label->setString("B\nB\nB");
    EXPECT_EQ(label->getLayoutCount(), layouts + 1);
    // Three lines holding one B: 9 wide and 3 × 20 = 60 high.
    EXPECT_EQ(label->getContentSize(), Size(9, 60));
    EXPECT_EQ(drawnRects().size(), 3u);

    label->setString("");
    // Empty text counts as no line at all and has no height, whereas the trailing line feed
    // further down yields two lines, 2 × 20 = 40.
    EXPECT_EQ(label->getContentSize(), Size(0, 0));
    EXPECT_TRUE(drawnRects().empty());

    label->setString("A\n");
    EXPECT_EQ(label->getContentSize(), Size(11, 40)) << "a trailing line feed opens an empty line";
}

TEST_F(LabelBMFontTest, ColourOpacityAndScaleApplyAsOnAnyNode) {
    Node* parent = Node::create();
    // Without cascading, the parent's opacity would not reach the label and the expected alpha
    // would be 128.
    parent->setCascadeOpacityEnabled(true);
    parent->setOpacity(128);
    m_scene->addChild(parent);
    LabelBMFont* label = LabelBMFont::create("AB", m_font);
    label->setColor(Color3B(255, 0, 0));
    label->setOpacity(128);
    label->setScale(2);
    label->setPosition(100, 100); // centred there: the 20 × 20 block spans 80..120 when doubled
    parent->addChild(label);

    frames(1);
    ASSERT_EQ(headless()->drawCalls().size(), 1u);
    const auto& vertices = headless()->drawCalls()[0].vertices;
    // The two opacities multiply: 128 × 128 / 255 is about 64.
    EXPECT_EQ(vertices[0].color, Color4B(255, 0, 0, 64));
    std::vector<Rect> drawn = drawnRects();
    ASSERT_EQ(drawn.size(), 2u);
    // Doubling applies to offsets and sizes alike. In the unscaled block, A starts 1 from the left
    // and 20 - 4 - 12 = 4 from the bottom, which become 2 and 8.
    EXPECT_EQ(drawn[0], Rect(80 + 2, 80 + 2 * 4, 20, 24));
    EXPECT_EQ(label->getContentSize(), Size(20, 20)) << "scale leaves the content size alone";

    label->setOpacity(0);
    EXPECT_TRUE(drawnRects().empty());
}

TEST_F(LabelBMFontTest, GlyphPixelsBecomePointsByTheContentScaleFactor) {
    // Set before the label is created, so that its layout is computed with the new factor.
    director()->setContentScaleFactor(2);
    LabelBMFont* label = place(LabelBMFont::create("AV", m_font), 0, 0);
    EXPECT_EQ(label->getContentSize(), Size(10, 10)); // (11 − 3 + 12) / 2 by 20 / 2
    std::vector<Rect> drawn = drawnRects();
    ASSERT_EQ(drawn.size(), 2u);
    // In pixels V sits at x = 11 - 3 - 1 = 7 and y = 20 - 2 - 14 = 4, measuring 12 × 14; half of
    // each gives the expected values.
    EXPECT_EQ(drawn[1], Rect(3.5f, 2, 6, 7));
}

TEST_F(LabelBMFontTest, OneBatchPerPageHoweverTheTextAlternates) {
    m_files.writePage("second.png", 32, 32);
    // The glyphs give no xoffset, and the x positions checked below rely on a missing field
    // counting as 0.
    std::string font = m_files.write("two-pages.fnt", "common lineHeight=10 pages=2\n"
                                                      "page id=0 file=\"page.png\"\n"
                                                      "page id=1 file=\"second.png\"\n"
                                                      "char id=65 width=4 height=4 xadvance=5 page=0\n"
                                                      "char id=66 width=4 height=4 xadvance=5 page=1\n");
    place(LabelBMFont::create("ABABA", font), 0, 0);
    frames(1);
    const auto& calls = headless()->drawCalls();
    ASSERT_EQ(calls.size(), 2u);
    // Three As from the first page and two Bs from the second, with four vertices per quad.
    EXPECT_EQ(calls[0].vertices.size(), 3u * 4);
    EXPECT_EQ(calls[1].vertices.size(), 2u * 4);
    EXPECT_NE(calls[0].texture, calls[1].texture);
    // Order of drawing changes, positions do not: the B quads still sit at pens 5 and 15.
    EXPECT_FLOAT_EQ(calls[1].vertices[0].x, 5);
    // Vertex 4 opens the second quad. Three advances of 5 come before that B, hence 15.
    EXPECT_FLOAT_EQ(calls[1].vertices[4].x, 15);
}

TEST_F(LabelBMFontTest, MissingOrBrokenFontsGiveAnEmptyLabel) {
    const std::string cases = std::string(BRINDLECAST_SHARED_FIXTURES) + "/bmfont/bmfont_rs-cases/";
    for (const std::string& file :
         {cases + "bad-no_common.fnt", cases + "bad-bad_int.fnt", m_files.path("gone.fnt")}) {
        SCOPED_TRACE(file);
        // Starts the count of log lines afresh, so the check at the end of the loop concerns this
        // file alone.
        clearLog();
        m_scene->removeAllChildren();
        LabelBMFont* label = place(LabelBMFont::create("AB", file));
        EXPECT_EQ(label->getConfiguration(), nullptr);
        EXPECT_EQ(label->getContentSize(), Size(0, 0));
        label->setString("ABC");
        EXPECT_EQ(label->getContentSize(), Size(0, 0));
        EXPECT_TRUE(drawnRects().empty());
        // The failure is reported once: neither the new text nor the drawn frame adds another
        // line.
        EXPECT_EQ(logLines().size(), 1u);
    }
}

TEST_F(LabelBMFontTest, RealFontsLoadTheirPagesAndLayOut) {
    const std::string fonts = std::string(BRINDLECAST_SHARED_FIXTURES) + "/bmfont/";
    // PressStart2P is monospaced: 22 px advances, 24 px lines; anton's page is grayscale.
    LabelBMFont* press = place(LabelBMFont::create("HELLO", fonts + "PressStart2P.fnt"), 0, 0);
    // Five characters of 22 make 110.
    EXPECT_EQ(press->getContentSize(), Size(110, 24));
    LabelBMFont* anton = place(LabelBMFont::create("LYT", fonts + "anton_latin.fnt"), 0, 300);
    EXPECT_EQ(anton->getQuadCount(), 3u);
    EXPECT_TRUE(logLines().empty()) << logLines().front();
    frames(1);
    // The two labels use different page pictures, so they cannot share a batch.
    EXPECT_EQ(headless()->drawCalls().size(), 2u);

    // The two-page Arial comes without its pictures: it keeps its size but draws nothing.
    LabelBMFont* arial = LabelBMFont::create("AW", fonts + "bmfont_rs-medium-arial32-2pages.fnt");
    EXPECT_EQ(arial->getContentSize(), Size(18 - 1 + 28, 32)) << "A then W kerns by -1";
    EXPECT_EQ(arial->getQuadCount(), 0u);
    EXPECT_EQ(logLines().size(), 2u) << "one line per missing page picture";
}

} // namespace
