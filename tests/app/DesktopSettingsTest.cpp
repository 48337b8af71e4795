// The remembered window: what is written reads back the same; a damaged, hostile or foreign
// document gives usable values (defaults, or clamped) with one log line at most, and the save
// documents beside it are never touched.
#include "DesktopSettings.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <sstream>

using desktop::DesktopSettings;

namespace {

// Each test gets a new fixture object, and so its own temporary folder, which means that no
// settings file carries over from one test to the next.
class DesktopSettingsTest : public testing_support::EngineTest {
protected:
    std::string path() const { return folder.path() + "/" + desktop::desktopSettingsFileName(); }
    testing_support::TempDir folder;
};

TEST_F(DesktopSettingsTest, WhatIsWrittenReadsBack) {
    DesktopSettings saved;
    // These values differ from the 960 by 640 defaults and from the default renderer, so a read
    // that quietly fell back to defaults would fail the checks below.
    saved.windowWidth = 1280;
    saved.windowHeight = 720;
    saved.windowPlace = desktop::WindowPlace{-1200, 40}; // a monitor left of the first
    saved.fullscreen = true;
    saved.renderer = "software";
    ASSERT_TRUE(desktop::writeDesktopSettings(path(), saved));
    DesktopSettings read = desktop::readDesktopSettings(path());
    EXPECT_EQ(read.windowWidth, 1280);
    EXPECT_EQ(read.windowHeight, 720);
    ASSERT_TRUE(read.windowPlace.has_value());
    EXPECT_EQ(read.windowPlace->x, -1200);
    EXPECT_EQ(read.windowPlace->y, 40);
    EXPECT_TRUE(read.fullscreen);
    EXPECT_EQ(read.renderer, "software");
    // Checks that a successful write leaves nothing under the settings name with ".new" added.
    EXPECT_FALSE(std::filesystem::exists(path() + ".new")) << "no temporary left behind";
    EXPECT_TRUE(logLines().empty());
    // The file already exists by now, so these rounds also show that a write replaces the earlier
    // document.
    for (const std::string renderer : {"accelerated", "gles2"}) {
        saved.renderer = renderer;
        ASSERT_TRUE(desktop::writeDesktopSettings(path(), saved));
        EXPECT_EQ(desktop::readDesktopSettings(path()).renderer, renderer);
    }

    // No file yet is the first run, not an error.
    DesktopSettings first = desktop::readDesktopSettings(folder.path() + "/missing.json");
    EXPECT_EQ(first.windowWidth, 960);
    EXPECT_FALSE(first.windowPlace.has_value());
    EXPECT_TRUE(logLines().empty());
}

TEST_F(DesktopSettingsTest, BadDocumentsGiveDefaultsOrClampedValuesAndLeaveTheSavesAlone) {
    // Apart from name and text, the fields are the expected results of the read. The last one is
    // the number of log lines this one case may add.
    struct Case {
        const char* name;
        std::string text;
        int width, height;
        bool placed;
        bool fullscreen;
        const char* renderer;
        size_t logLines;
    };
    // Text that does not parse to an object costs one log line and gives full defaults. An object
    // with bad values is handled field by field and logs nothing: width -50 becomes 320, height
    // 1e12 becomes 16384, and a bad renderer name falls back while "fullscreen" in the same
    // document still counts. A place needs both coordinates within range, otherwise it is dropped
    // whole. The binary row gives its length, 7, because its zero bytes would otherwise end the
    // string early.
    const Case cases[] = {
        {"not JSON", "{\"window\": {\"width\": 12", 960, 640, false, false, "accelerated", 1},
        {"not an object", "[1, 2, 3]", 960, 640, false, false, "accelerated", 1},
        {"binary", std::string("\x89PNG\0\0\x1a", 7), 960, 640, false, false, "accelerated", 1},
        {"empty", "", 960, 640, false, false, "accelerated", 1},
        {"negative and huge sizes", R"({"window": {"width": -50, "height": 1e12}})", 320, 16384, false, false,
         "accelerated", 0},
        {"a place beyond any display", R"({"window": {"x": 9000000, "y": 10}})", 960, 640, false, false,
         "accelerated", 0},
        {"half a place", R"({"window": {"x": 100}})", 960, 640, false, false, "accelerated", 0},
        {"wrong types", R"({"window": {"width": "wide"}, "fullscreen": "yes", "renderer": 3})", 960, 640,
         false, false, "accelerated", 0},
        {"an unknown renderer", R"({"renderer": "../../lib/evil.so", "fullscreen": true})", 960, 640, false,
         true, "accelerated", 0},
        {"the OpenGL ES renderer is one of ours", R"({"renderer": "gles2"})", 960, 640, false, false, "gles2",
         0},
    };
    // The save lies in the same folder as the settings, so reading or replacing a bad settings
    // document has a neighbour it could damage.
    const std::string save = folder.write("progress.xml", "<progress coins=\"12\"/>");
    for (const Case& c : cases) {
        {
            // The inner block closes the stream before the read below; otherwise the text could
            // still sit in the buffer and the reader would see an empty file.
            std::ofstream out(path(), std::ios::binary | std::ios::trunc);
            out << c.text;
        }
        // The log grows across the cases, so the count from before the read is subtracted to get
        // this case's own lines.
        const size_t before = logLines().size();
        DesktopSettings read = desktop::readDesktopSettings(path());
        EXPECT_EQ(read.windowWidth, c.width) << c.name;
        EXPECT_EQ(read.windowHeight, c.height) << c.name;
        EXPECT_EQ(read.windowPlace.has_value(), c.placed) << c.name;
        EXPECT_EQ(read.fullscreen, c.fullscreen) << c.name;
        EXPECT_EQ(read.renderer, c.renderer) << c.name;
        EXPECT_EQ(logLines().size() - before, c.logLines) << c.name;
    }
    std::ifstream in(save);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "<progress coins=\"12\"/>");
}

TEST_F(DesktopSettingsTest, AWindowOffEveryDisplayComesBackAndShrinksToFit) {
    // The two displays stand side by side and cover x from 0 to 1920 and from 1920 to 3200. A
    // window at x = 2500 is on the second; one at 3300 starts past the right edge of both, so its
    // place is forgotten.
    const std::vector<desktop::DisplayArea> displays{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    DesktopSettings s;
    s.windowPlace = desktop::WindowPlace{2500, 300}; // on the second display
    EXPECT_TRUE(desktop::fitToDisplays(s, displays).windowPlace.has_value());
    s.windowPlace = desktop::WindowPlace{3300, 300}; // that display was unplugged
    EXPECT_FALSE(desktop::fitToDisplays(s, displays).windowPlace.has_value());
    // At the default width of 960, a window starting at -40 still has 920 units on the first
    // display, so a partly hidden window keeps its place.
    s.windowPlace = desktop::WindowPlace{-40, 10}; // title bar still on screen
    EXPECT_TRUE(desktop::fitToDisplays(s, displays).windowPlace.has_value());
    // The place from the step above is still set, so the oversized window starts near the first
    // display's corner, and the result matches that display's 1920 by 1080.
    s.windowWidth = 8000;
    s.windowHeight = 5000;
    DesktopSettings fitted = desktop::fitToDisplays(s, displays);
    EXPECT_EQ(fitted.windowWidth, 1920);
    EXPECT_EQ(fitted.windowHeight, 1080);
}

} // namespace
