/*
 * Parses bitmap-font descriptions, from files and from inline text, and checks the metrics,
 * glyphs, kerning pairs and page paths that result. A table of real fonts covers the variety of
 * tools, and the remaining tests cover broken input, count mismatches, tokenising and caching.
 * Failure shows as a null result plus one log line, while a mere mismatch still returns a font and
 * logs a warning. Loaded files stay in a static cache keyed by path, so the fixture purges it
 * around each test.
 */
#include "engine/ui/BMFontConfiguration.h"
#include "FontTestFiles.h"
#include "engine/base/RefPtr.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

const std::string kFonts = std::string(BRINDLECAST_SHARED_FIXTURES) + "/bmfont/";

class BMFontConfigurationTest : public testing_support::EngineTest {
protected:
    // Purging after the base set-up makes each test read its files afresh, whatever earlier tests
    // loaded. TearDown purges again before the base fixture shuts down, so that no cached font
    // outlasts the engine.
    void SetUp() override {
        EngineTest::SetUp();
        BMFontConfiguration::purgeCachedData();
    }
    void TearDown() override {
        BMFontConfiguration::purgeCachedData();
        EngineTest::TearDown();
    }
};

// The one glyph looked up in each font as a sample. rect is its place on the page as x, y, width
// and height.
struct ProbeGlyph {
    std::uint32_t id;
    Rect rect;
    int xOffset, yOffset, xAdvance;
};

struct RealFontCase {
    const char* file;
    const char* face;
    int lineHeight, base;
    size_t glyphs, kernings, pages;
    ProbeGlyph probe;
    // A kernFirst of 0 means that the row has no pair to check, and the loop then skips the
    // lookup.
    std::uint32_t kernFirst, kernSecond;
    int kernAmount;
    // Just the end of the path is compared, because the fixture folder in front of it depends on
    // the build.
    const char* lastPageEnding;
};

// Real files from other tools; each row names what makes the file awkward.
const RealFontCase kRealFonts[] = {
    // CRLF, two pages, 91 pairs.
    {"bmfont_rs-medium-arial32-2pages.fnt",
     "Arial",
     32,
     26,
     191,
     91,
     2,
     {65, {230, 74, 19, 20}, -1, 6, 18},
     32,
     65,
     -2,
     "/bmfont/sheet_1.png"},
    // ids 0 and 13 listed but kept out of the table; grayscale page.
    {"anton_latin.fnt",
     "Anton",
     65,
     52,
     95,
     3,
     1,
     {89, {231, 69, 17, 32}, 0, 20, 16},
     89,
     74,
     -1,
     "/bmfont/anton_latin_0.png"},
    // Runs of tabs, fractional advances (26.44 rounds to 26), a page name with a space.
    {"Glyphite.fnt",
     "Rammetto One",
     48,
     39,
     30,
     0,
     1,
     {97, {182, 37, 37, 34}, -3, 4, 26},
     0,
     0,
     0,
     "/bmfont/Untitled Scene.png"},
    // Empty values, no kernings line, no trailing newline, the space char given twice.
    {"PressStart2P.fnt",
     "PressStart2P",
     24,
     24,
     95,
     0,
     1,
     {65, {45, 77, 21, 21}, 0, 0, 22},
     0,
     0,
     0,
     "/bmfont/PressStart2P.png"},
    {"bmfont_rs-cases/ok-small.fnt",
     "Small Test",
     32,
     24,
     2,
     2,
     1,
     {32, {0, 0, 7, 20}, 4, 17, 9},
     10,
     32,
     -2,
     "/bmfont_rs-cases/small_sheet_0.png"},
};

TEST_F(BMFontConfigurationTest, ReadsRealFilesFromOtherTools) {
    for (const RealFontCase& c : kRealFonts) {
        SCOPED_TRACE(c.file);
        // The log is emptied for each row, so that a message from one font is not blamed on the
        // next.
        clearLog();
        BMFontConfiguration* font = BMFontConfiguration::create(kFonts + c.file);
        ASSERT_NE(font, nullptr);
        // front() on an empty log is not a problem here: the streamed message is evaluated when
        // the check fails, and then there is at least one line.
        EXPECT_TRUE(logLines().empty()) << logLines().front();
        EXPECT_EQ(font->getFace(), c.face);
        EXPECT_EQ(font->getLineHeight(), c.lineHeight);
        EXPECT_EQ(font->getBase(), c.base);
        EXPECT_EQ(font->glyphCount(), c.glyphs);
        EXPECT_EQ(font->kerningCount(), c.kernings);
        ASSERT_EQ(font->getPagePaths().size(), c.pages);
        EXPECT_TRUE(font->getPagePaths().back().ends_with(c.lastPageEnding)) << font->getPagePaths().back();

        const BMFontGlyph* glyph = font->glyph(c.probe.id);
        ASSERT_NE(glyph, nullptr);
        EXPECT_EQ(glyph->rect, c.probe.rect);
        EXPECT_EQ(glyph->xOffset, c.probe.xOffset);
        EXPECT_EQ(glyph->yOffset, c.probe.yOffset);
        EXPECT_EQ(glyph->xAdvance, c.probe.xAdvance);
        if (c.kernFirst) {
            EXPECT_EQ(font->kerning(c.kernFirst, c.kernSecond), c.kernAmount);
        }
    }
}

TEST_F(BMFontConfigurationTest, OddDetailsOfRealFiles) {
    BMFontConfiguration* anton = BMFontConfiguration::create(kFonts + "anton_latin.fnt");
    ASSERT_NE(anton, nullptr);
    EXPECT_EQ(anton->glyph(0), nullptr) << "the tool's missing-glyph box never takes part in layout";
    EXPECT_EQ(anton->glyph(13), nullptr) << "a carriage return is not a glyph";

    BMFontConfiguration* glyphite = BMFontConfiguration::create(kFonts + "Glyphite.fnt");
    ASSERT_NE(glyphite, nullptr);
    ASSERT_NE(glyphite->glyph('.'), nullptr);
    EXPECT_EQ(glyphite->glyph('.')->xAdvance, 13) << "12.76 rounds to the nearest pixel";

    BMFontConfiguration* pressStart = BMFontConfiguration::create(kFonts + "PressStart2P.fnt");
    ASSERT_NE(pressStart, nullptr);
    ASSERT_NE(pressStart->glyph(' '), nullptr);
    EXPECT_EQ(pressStart->glyph(' ')->yOffset, 6) << "the later line for a repeated id wins";
    EXPECT_EQ(pressStart->getFontSize(), 24) << "the empty charset= and unicode= must not swallow size";
}

TEST_F(BMFontConfigurationTest, BrokenFilesFailWithOneLineNamingTheFile) {
    // Two files with faulty content and one that does not exist. All three must end the same way,
    // with null and one line containing the file name.
    const char* broken[] = {"bad-bad_int.fnt", "bad-no_common.fnt", "no-such-font.fnt"};
    for (const char* name : broken) {
        SCOPED_TRACE(name);
        clearLog();
        std::string path = kFonts + "bmfont_rs-cases/" + name;
        EXPECT_EQ(BMFontConfiguration::create(path), nullptr);
        ASSERT_EQ(logLines().size(), 1u);
        EXPECT_NE(logLines()[0].find(name), std::string::npos) << logLines()[0];
    }
}

TEST_F(BMFontConfigurationTest, CountMismatchesWarnAndKeepWhatIsThere) {
    struct Case {
        const char* file;
        // The warning quotes the count the file claims, which is 3, while two entries are really
        // present and kept.
        const char* warning;
    } cases[] = {{"bad-invalid_char_count.fnt", "chars count=3"},
                 {"bad-invalid_kerning_count.fnt", "kernings count=3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        clearLog();
        BMFontConfiguration* font = BMFontConfiguration::create(kFonts + "bmfont_rs-cases/" + c.file);
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->glyphCount(), 2u);
        EXPECT_EQ(font->kerningCount(), 2u);
        EXPECT_EQ(font->kerning(32, 10), 1);
        ASSERT_EQ(logLines().size(), 1u);
        EXPECT_NE(logLines()[0].find(c.warning), std::string::npos) << logLines()[0];
    }
}

TEST_F(BMFontConfigurationTest, TokenisesQuotesEmptyValuesAndLineEndings) {
    // Quoted values with blanks and '=' inside, a lone CR line end, a bare word, trailing blanks.
    std::string text = "info face=\"My = Font\" size=-12.5 charset= unicode=1 bare\r"
                       "common lineHeight=20 base=16.4\n\n"
                       "page id=0 file=\"pages/one page.png\"  \t\r\n"
                       "char id=65 x=1 y=2 width=3 height=4 xoffset=-1 yoffset=2 xadvance=5.5 page=0";
    // No file is read for the second argument. It supplies the name for log messages and the
    // folder that page names are resolved against, so pages/one page.png becomes /fonts/pages/one
    // page.png.
    RefPtr<BMFontConfiguration> font(BMFontConfiguration::createWithString(text, "/fonts/inline.fnt"));
    ASSERT_TRUE(font);
    EXPECT_EQ(font->getFace(), "My = Font");
    // Halves round away from zero: -12.5 gives -13 here and the advance 5.5 gives 6 below, while
    // 16.4 goes down to 16.
    EXPECT_EQ(font->getFontSize(), -13);
    EXPECT_EQ(font->getBase(), 16);
    EXPECT_EQ(font->getPagePaths().at(0), "/fonts/pages/one page.png");
    ASSERT_NE(font->glyph('A'), nullptr);
    EXPECT_EQ(font->glyph('A')->xAdvance, 6);
    EXPECT_EQ(font->glyph('A')->rect, Rect(1, 2, 3, 4));

    // field is the key that the message must name. The rows are a word for a number, a number with
    // trailing letters (3px is refused, not read as 3), a missing lineHeight and a page without a
    // file.
    struct Bad {
        const char* text;
        const char* field;
    } bad[] = {{"common lineHeight=tall\n", "lineHeight"},
               {"common lineHeight=20\nchar id=65 x=3px\n", "x"},
               {"common base=2\n", "lineHeight"},
               {"common lineHeight=20\npage id=0\n", "file"}};
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.text);
        clearLog();
        EXPECT_EQ(BMFontConfiguration::createWithString(b.text, "/fonts/bad.fnt"), nullptr);
        ASSERT_EQ(logLines().size(), 1u);
        EXPECT_NE(logLines()[0].find("/fonts/bad.fnt"), std::string::npos);
        EXPECT_NE(logLines()[0].find(b.field), std::string::npos) << logLines()[0];
    }
}

TEST_F(BMFontConfigurationTest, CachesByPathUntilPurged) {
    testing_support::FontTestFiles files;
    std::string path = files.write("cached.fnt", "common lineHeight=10\nchar id=65 xadvance=4\n");
    BMFontConfiguration* first = BMFontConfiguration::create(path);
    ASSERT_NE(first, nullptr);
    // The file changes on disk under the same path. Getting the same object back shows that the
    // path alone decides and that the contents are not looked at again.
    files.write("cached.fnt", "common lineHeight=30\n");
    EXPECT_EQ(BMFontConfiguration::create(path), first) << "the file is read once";

    BMFontConfiguration::purgeCachedData();
    BMFontConfiguration* again = BMFontConfiguration::create(path);
    ASSERT_NE(again, nullptr);
    // The new line height proves the second read. Comparing pointers would not, since a new object
    // may land at the address of a freed one.
    EXPECT_EQ(again->getLineHeight(), 30);
}

} // namespace
