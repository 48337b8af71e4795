// The two save documents under failing disks and broken files.
#include "game/progress/ProgressFixture.h"

#include <csignal>
#include <filesystem>
#include <sys/resource.h>

namespace {

namespace fs = std::filesystem;
using testing_support::ProgressTest;

class SaveDocumentFileTest : public ProgressTest {
protected:
    // A document the store saved itself, with some progress in it.
    std::string savedProgress() {
        GlobalVariable::instance()->addPlayerGems(42);
        EXPECT_TRUE(GlobalVariable::instance()->save());
        GlobalVariable::close();
        return dir.read("variable.xml");
    }
    std::string savedAchievements() {
        writeDocument("achievements.xml",
                      "<node name=\"Ten\" target=\"TARGET_KILL_ZOMBIE\" value=\"10\" count=\"0\"/>\n");
        AchievementsCenter::instance()->registerAchievements(TARGET_KILL_ZOMBIE, 3);
        return dir.read("achievements.xml");
    }
};

TEST_F(SaveDocumentFileTest, AWriteThatStopsHalfWayKeepsTheOldDocumentLoadable) {
    const std::string old = savedProgress();
    GlobalVariable::instance()->addPlayerGems(100);

    // Files may grow to 64 bytes only: the temporary document is cut off mid-write.
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = previous;
    tiny.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    const bool saved = GlobalVariable::instance()->save();
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(saved);
    EXPECT_TRUE(logContains("can not write " + dir.path() + "variable.xml"));
    EXPECT_EQ(dir.read("variable.xml"), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1); // no leftovers
    GlobalVariable::close();
    EXPECT_EQ(GlobalVariable::instance()->getPlayersGems(), 42);
}

TEST_F(SaveDocumentFileTest, ASaveOntoAFullDiskIsLoggedAndKeepsBothOldDocuments) {
    const std::string oldProgress = savedProgress();
    const std::string oldAchievements = savedAchievements();
    struct Case {
        const char* name;
        bool (*save)();
    };
    const Case cases[] = {
        {"variable.xml", [] { return GlobalVariable::instance()->save(); }},
        {"achievements.xml", [] { return AchievementsCenter::instance()->save(); }},
    };
    for (const Case& c : cases) {
        // The temporary file is named after the document with ".saving"; pointing it at
        // /dev/full makes every write fail with "no space left".
        fs::create_symlink("/dev/full", dir.path() + c.name + ".saving");
        clearLog();
        EXPECT_FALSE(c.save()) << c.name;
        EXPECT_TRUE(logContains(std::string("can not write ") + dir.path() + c.name)) << c.name;
        EXPECT_FALSE(fs::exists(fs::symlink_status(dir.path() + c.name + ".saving")));
    }
    EXPECT_EQ(dir.read("variable.xml"), oldProgress);
    EXPECT_EQ(dir.read("achievements.xml"), oldAchievements);
    AchievementsCenter::close();
    AchievementsCenter::instance();
    EXPECT_EQ(achievements.at(0)->count, 3);
}

TEST_F(SaveDocumentFileTest, AnUnreadableDocumentIsCopiedAsideBeforeItIsReplaced) {
    struct Case {
        std::string bytes;
        int coins; // what survives of it
    };
    const Case cases[] = {
        {"<?xml version=\"1.0\"?>\n<iScript>\n\t<node _playersCoins=\"120\" />\n\t<node _playersGe", 120},
        {"<iScript><node _playersCoins=\"7\"/></iScript><junk", 7},
        {"garbage", 0},
        {"<other><node _playersCoins=\"9\"/></other>", 0},
        {std::string("\0\xff\xfe<iScript", 10), 0},
        {"   \n", 0},
    };
    for (const Case& c : cases) {
        dir.write("variable.xml", c.bytes);
        clearLog();
        EXPECT_EQ(GlobalVariable::instance()->getPlayersCoins(), c.coins);
        EXPECT_TRUE(logContains("does not parse")) << c.bytes;
        EXPECT_TRUE(logContains("is kept as " + dir.path() + "variable.xml.unreadable"));
        EXPECT_EQ(dir.read("variable.xml.unreadable"), c.bytes);
        EXPECT_TRUE(GlobalVariable::instance()->save());
        EXPECT_EQ(dir.read("variable.xml.unreadable"), c.bytes); // the save left the copy alone
        GlobalVariable::close();
        fs::remove(dir.path() + "variable.xml.unreadable");
    }

    // An empty document has nothing to keep; the defaults apply.
    dir.write("variable.xml", "");
    EXPECT_TRUE(GlobalVariable::instance()->isOnMusic());
    EXPECT_FALSE(fs::exists(dir.path() + "variable.xml.unreadable"));
}

TEST_F(SaveDocumentFileTest, EarlierCopiesAreNotOverwritten) {
    dir.write("achievements.xml", "<iScript><node name=\"A\" target=\"TARGET_RATEUS\" value=\"1\"/>");
    AchievementsCenter::instance();
    ASSERT_EQ(achievements.size(), 1u);
    AchievementsCenter::close();
    dir.write("achievements.xml", "second break");
    AchievementsCenter::instance();
    EXPECT_EQ(dir.read("achievements.xml.unreadable"),
              "<iScript><node name=\"A\" target=\"TARGET_RATEUS\" value=\"1\"/>");
    EXPECT_EQ(dir.read("achievements.xml.unreadable.2"), "second break");
}

TEST_F(SaveDocumentFileTest, WithoutRoomForTheCopyTheUnreadableDocumentIsNotReplaced) {
    dir.write("variable.xml.unreadable", "older");
    for (int n = 2; n <= 100; ++n) dir.write("variable.xml.unreadable." + std::to_string(n), "older");
    dir.write("variable.xml", "<iScript><node _playersGems=\"5\"/>");
    EXPECT_EQ(GlobalVariable::instance()->getPlayersGems(), 5);
    EXPECT_FALSE(GlobalVariable::instance()->save());
    EXPECT_TRUE(logContains("is not saved"));
    EXPECT_EQ(dir.read("variable.xml"), "<iScript><node _playersGems=\"5\"/>");

    // Once there is room the copy is made and the save goes through.
    fs::remove(dir.path() + "variable.xml.unreadable.100");
    EXPECT_TRUE(GlobalVariable::instance()->save());
    EXPECT_EQ(dir.read("variable.xml.unreadable.100"), "<iScript><node _playersGems=\"5\"/>");
}

} // namespace
