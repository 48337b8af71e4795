/*
 * Checks resources from two sides. One test looks in the real folder for a fixed list of names;
 * the others run the rescheck script on a small made-up source tree and resource tree, and read
 * its exit code and report. The script sees only what was written to the temporary folder before
 * check() is called, so a test can add files and run it again.
 */
#include "ToolRun.h"

#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>

using tools_testing::runTool;
using tools_testing::shellQuoted;

namespace {

const std::string kRoot = BRINDLECAST_RESOURCES;

// The names the game asks for by fixed spelling, whatever the data documents say.
TEST(CommittedResources, HoldEveryFixedName) {
    const char* names[] = {
        "Default@2x.png",
        "Default-568h@2x.png",
        "UI/menu/loading-for-app__000.png",
        "UI/menu/loading-for-app__000.xml",
        "fonts/fontTallow30.fnt",
        "fonts/fontTallow35.fnt",
        "fonts/fontTallow40.fnt",
        "fonts/fontTallow55.fnt",
        "fonts/fontTallow70.fnt",
        "fonts/fontTallow80.fnt",
        "fonts/2005_tallow42.fnt",
        "fonts/Font_Yellow_45.fnt",
        "sound/music/Ashen_Rampart_Title.mp3",
        "sound/music/Ashen_Rampart_Ingame.mp3",
        "sound/sfx/click.mp3",
        "sound/sfx/construction.mp3",
        "sound/sfx/addHeart.mp3",
        "sound/sfx/decHeart.mp3",
        "sound/sfx/finalWave.mp3",
        "sound/sfx/completeGame.mp3",
        "sound/sfx/gameOver.mp3",
        "sound/sfx/napalm.mp3",
        "sound/sfx/firework.mp3",
        "packages/packageList.txt",
    };
    // EXPECT rather than ASSERT, so one run lists every absent name.
    for (const char* name : names) EXPECT_TRUE(std::filesystem::exists(kRoot + "/" + name)) << name;
}

class ResourceCheckTest : public ::testing::Test {
protected:
    // Gives the script the source tree first and the resource tree second. It can be called
    // repeatedly as the trees grow.
    tools_testing::ToolResult check() {
        return runTool("bash " + shellQuoted(std::string(BRINDLECAST_SOURCE) + "/tools/rescheck.sh") + " " +
                       shellQuoted(m_dir.path() + "Classes") + " " + shellQuoted(m_dir.path() + "res"));
    }
    testing_support::TempDir m_dir;
};

TEST_F(ResourceCheckTest, NamesEachMissingFileWithWhereItWasNamed) {
    // Four kinds of literal: full paths with an extension, a name with a %s still to be filled in,
    // a button stem without extension, and a folder ending in a slash.
    m_dir.write("Classes/menus/Menu.cpp", "show(\"UI/menu/title.png\"); play(\"sound/sfx/%s.mp3\");\n"
                                          "label(\"fonts/fontTallow30.fnt\");\n"
                                          "button(\"UI/menu/buttonOK\"); page(\"UI/menu/\", file);\n");
    // The files are empty because only their presence matters here. The stem gets its normal and
    // pressed pictures but not the disabled one.
    m_dir.write("res/UI/menu/buttonOK.png", "");
    m_dir.write("res/UI/menu/buttonOKPress.png", "");
    m_dir.write("res/fonts/fontTallow30.fnt", "");
    // Three frames counted from 000 call for boom__000, boom__001 and boom__002; the middle one is
    // left out below.
    m_dir.write("res/effects/boom__000.xml",
                "<iScript><a delay=\"100\" frames=\"3\" loop=\"-1\"/></iScript>");
    m_dir.write("res/effects/boom__000.png", "");
    m_dir.write("res/effects/boom__002.png", "");
    // A listed package needs both its page picture and its plist, and only the picture is written.
    m_dir.write("res/packages/packageList.txt", "file=\"ui\";folder=\"UI\";preload=0;\n");
    m_dir.write("res/packages/ui.png", "");

    auto r = check();
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.output.find("missing: UI/menu/title.png (named in"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("missing: effects/boom__001.png"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("missing: packages/ui.plist"), std::string::npos) << r.output;
    // A stem needs all three button pictures; a folder only itself.
    EXPECT_NE(r.output.find("missing: UI/menu/buttonOKDisable.png"), std::string::npos) << r.output;
    // The full name with its extension is searched for, because the bare stem would also match the
    // buttonOKDisable.png line that is expected.
    EXPECT_EQ(r.output.find("buttonOK.png"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("fontTallow30"), std::string::npos) << "present files are not listed";
    EXPECT_EQ(r.output.find("sound/sfx"), std::string::npos) << "names built from data are not literal names";
    // The four are title.png, boom__001.png, ui.plist and buttonOKDisable.png. The total catches
    // any extra report that the searches above do not look for.
    EXPECT_NE(r.output.find("rescheck: 4 missing"), std::string::npos) << r.output;

    // Adds exactly the four reported files and leaves the sources alone, so a zero exit code shows
    // that the %s name and the folder literal do not count as missing.
    m_dir.write("res/UI/menu/title.png", "");
    m_dir.write("res/effects/boom__001.png", "");
    m_dir.write("res/packages/ui.plist", "");
    m_dir.write("res/UI/menu/buttonOKDisable.png", "");
    EXPECT_EQ(check().exitCode, 0);
}

} // namespace
