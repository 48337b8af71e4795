// The two save documents under failing disks and broken files.
#include "game/progress/ProgressFixture.h"
#include "support/FileSizeLimit.h"

#include <csignal>
#include <filesystem>
#include <set>
#include <sys/resource.h>

namespace {

namespace fs = std::filesystem;
using testing_support::ProgressTest;

// Breaks the disk or the document under the two stores and checks what stays in the save folder.
// The tests plant a file or lower the process's file size limit, let GlobalVariable or
// AchievementsCenter load or save, then compare bytes, file names and log lines. Both stores are
// singletons, so a test that wants the disk read again has to call close() before instance();
// otherwise it would check values still in memory. The helpers leave a saved state behind, which a
// failed save must not touch.
class SaveDocumentFileTest : public ProgressTest {
protected:
    // Bare names of the folder's direct entries. Comparing the whole set also catches a leftover
    // under an unexpected name.
    std::set<std::string> folderEntries() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.path()))
            names.insert(entry.path().filename().string());
        return names;
    }
    // A document the store saved itself, with some progress in it.
    std::string savedProgress() {
        GlobalVariable::instance()->addPlayerGems(42);
        EXPECT_TRUE(GlobalVariable::instance()->save());
        GlobalVariable::close();
        return dir.read("variable.xml");
    }
    std::string savedAchievements() {
        // No save() follows the registration: the count of 3 has to reach the file through
        // registerAchievements itself.
        writeDocument("achievements.xml",
                      "<node name=\"Ten\" target=\"TARGET_KILL_ZOMBIE\" value=\"10\" count=\"0\"/>\n");
        AchievementsCenter::instance()->registerAchievements(TARGET_KILL_ZOMBIE, 3);
        return dir.read("achievements.xml");
    }
};

TEST_F(SaveDocumentFileTest, AWriteThatStopsHalfWayKeepsTheOldDocumentLoadable) {
    const std::string old = savedProgress();
    // Now 142 gems in memory against 42 on the disk, so the last check can tell which state was
    // loaded.
    GlobalVariable::instance()->addPlayerGems(100);

    // Files may grow to 64 bytes only: the temporary document is cut off mid-write.
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    // A write past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. With the signal
    // ignored the write fails with EFBIG instead, an error save() can report.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = previous;
    // The hard limit stays as it is, because an unprivileged process could not raise it again
    // afterwards.
    tiny.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    const bool saved = GlobalVariable::instance()->save();
    // The limit covers the whole process, so it is lifted before the expectations run. The handler
    // comes back second: in the other order a write in between could still kill the test.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(saved);
    EXPECT_TRUE(logContains("can not write " + dir.path() + "variable.xml"));
    EXPECT_EQ(dir.read("variable.xml"), old);
    EXPECT_EQ(folderEntries(),
              (std::set<std::string>{"variable.xml", "variable.xml.backup"})); // no leftovers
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
        clearLog();
        {
            // 32 bytes are fewer than either document needs. The inner block ends the limit before
            // the log and the folder are checked.
            testing_support::FileSizeLimit full(32);
            EXPECT_FALSE(c.save()) << c.name;
        }
        EXPECT_TRUE(logContains(std::string("can not write ") + dir.path() + c.name)) << c.name;
        for (const std::string& name : folderEntries())
            EXPECT_EQ(name.find(".saving"), std::string::npos) << "left behind: " << name;
    }
    EXPECT_EQ(dir.read("variable.xml"), oldProgress);
    EXPECT_EQ(dir.read("achievements.xml"), oldAchievements);
    AchievementsCenter::close();
    AchievementsCenter::instance();
    EXPECT_EQ(achievements.at(0)->count, 3);
}

// The temporary names of earlier versions, planted as links: a save writes through none of
// them and leaves the document a regular file.
TEST_F(SaveDocumentFileTest, ASaveWritesThroughNoLink) {
    const std::string outside = dir.write("outside/precious.txt", "precious");
    // Opening such a name for writing would follow the link and change the file outside the
    // folder.
    for (const char* planted : {"variable.xml.saving", "variable.xml.copying", "variable.xml.unreadable"})
        fs::create_symlink(outside, dir.path() + planted);
    GlobalVariable::instance()->addPlayerGems(5);
    EXPECT_TRUE(GlobalVariable::instance()->save());
    fs::create_symlink(outside, dir.path() + "achievements.xml");
    AchievementsCenter::instance()->save();
    EXPECT_EQ(dir.read("outside/precious.txt"), "precious");
    // symlink_status looks at the entry itself; fs::status would follow a link and report its
    // target as a regular file.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir.path() + "variable.xml")));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir.path() + "achievements.xml")));

    // A document that is itself a link is read, then replaced by a file of its own.
    fs::remove(dir.path() + "variable.xml");
    const std::string target =
        dir.write("outside/variable.xml", "<iScript><node _playersGems=\"9\"/></iScript>");
    fs::create_symlink(target, dir.path() + "variable.xml");
    GlobalVariable::close();
    EXPECT_EQ(GlobalVariable::instance()->getPlayersGems(), 9);
    EXPECT_TRUE(GlobalVariable::instance()->save());
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir.path() + "variable.xml")));
    EXPECT_EQ(dir.read("outside/variable.xml"), "<iScript><node _playersGems=\"9\"/></iScript>");
}

TEST_F(SaveDocumentFileTest, AnUnreadableDocumentIsCopiedAsideBeforeItIsReplaced) {
    // Cut off inside a tag, junk after the root, no markup, a foreign root, binary bytes, blanks
    // alone. The explicit length of 10 keeps the leading NUL, at which a string built from the
    // plain literal would end, leaving it empty.
    const std::string cases[] = {
        "<?xml version=\"1.0\"?>\n<iScript>\n\t<node _playersCoins=\"120\" />\n\t<node _playersGe",
        "<iScript><node _playersCoins=\"7\"/></iScript><junk",
        "garbage",
        "<other><node _playersCoins=\"9\"/></other>",
        std::string("\0\xff\xfe<iScript", 10),
        "   \n",
    };
    for (const std::string& bytes : cases) {
        dir.write("variable.xml", bytes);
        clearLog();
        // No backup and no master here: a new player with the built-in values.
        EXPECT_EQ(GlobalVariable::instance()->getPlayersCoins(), 0);
        EXPECT_TRUE(logContains("does not parse")) << bytes;
        EXPECT_TRUE(logContains("is kept as " + dir.path() + "variable.xml.unreadable"));
        EXPECT_EQ(dir.read("variable.xml.unreadable"), bytes);
        EXPECT_TRUE(GlobalVariable::instance()->save());
        EXPECT_EQ(dir.read("variable.xml.unreadable"), bytes); // the save left the copy alone
        EXPECT_FALSE(fs::exists(dir.path() + "variable.xml.backup"))
            << "a damaged document became the backup";
        GlobalVariable::close();
        // Left in place, this copy would differ from the next round's bytes, which would then go
        // to variable.xml.unreadable.2 and fail the check on the plain name.
        fs::remove(dir.path() + "variable.xml.unreadable");
    }

    // An empty document is a write that never finished: unreadable, said and kept aside.
    dir.write("variable.xml", "");
    clearLog();
    EXPECT_TRUE(GlobalVariable::instance()->isOnMusic());
    EXPECT_TRUE(logContains(dir.path() + "variable.xml is empty"));
    EXPECT_TRUE(fs::is_regular_file(dir.path() + "variable.xml.unreadable"));
}

// Each start with the same broken document finds its copy already kept; a new break is
// kept beside it.
TEST_F(SaveDocumentFileTest, OneCopyPerDistinctContent) {
    // Two equal contents and a new one, started three times each: six loads meet the first content
    // and three the second, yet two copies are expected.
    for (const char* bytes :
         {"<iScript><node _playersGems=\"5\"/>", "<iScript><node _playersGems=\"5\"/>", "other"}) {
        dir.write("variable.xml", bytes);
        for (int start = 0; start < 3; ++start) {
            GlobalVariable::close();
            GlobalVariable::instance();
        }
    }
    EXPECT_EQ(dir.read("variable.xml.unreadable"), "<iScript><node _playersGems=\"5\"/>");
    EXPECT_EQ(dir.read("variable.xml.unreadable.2"), "other");
    EXPECT_FALSE(fs::exists(dir.path() + "variable.xml.unreadable.3"));
    EXPECT_TRUE(logContains("is kept already as " + dir.path() + "variable.xml.unreadable.2"));
}

TEST_F(SaveDocumentFileTest, EarlierCopiesAreNotOverwritten) {
    dir.write("achievements.xml", "<iScript><node name=\"A\" target=\"TARGET_RATEUS\" value=\"1\"/>");
    AchievementsCenter::instance();
    AchievementsCenter::close();
    // The bytes differ from the first break, so this copy must take the next free name and leave
    // the first as it was.
    dir.write("achievements.xml", "second break");
    AchievementsCenter::instance();
    EXPECT_EQ(dir.read("achievements.xml.unreadable"),
              "<iScript><node name=\"A\" target=\"TARGET_RATEUS\" value=\"1\"/>");
    EXPECT_EQ(dir.read("achievements.xml.unreadable.2"), "second break");
}

TEST_F(SaveDocumentFileTest, ManyEarlierCopiesNeverStopASave) {
    dir.write("variable.xml.unreadable", "older");
    // With the plain name this makes 100 taken names. Their content differs from the broken
    // document, so none counts as its copy and the search for a free name has to go on to 101.
    for (int n = 2; n <= 100; ++n) dir.write("variable.xml.unreadable." + std::to_string(n), "older");
    dir.write("variable.xml", "<iScript><node _playersGems=\"5\"/>");
    GlobalVariable::instance();
    EXPECT_TRUE(GlobalVariable::instance()->save());
    EXPECT_EQ(dir.read("variable.xml.unreadable.101"), "<iScript><node _playersGems=\"5\"/>");
}

TEST_F(SaveDocumentFileTest, WithoutRoomForTheCopyTheUnreadableDocumentIsNotReplaced) {
    dir.write("variable.xml", "<iScript><node _playersGems=\"5\"/>");
    {
        // Set before instance(), because loading already tries to make the copy, and 8 bytes
        // cannot hold it. save() then has to refuse, or the sole original would be lost.
        testing_support::FileSizeLimit full(8);
        GlobalVariable::instance();
        EXPECT_FALSE(GlobalVariable::instance()->save());
    }
    EXPECT_TRUE(logContains("is not saved"));
    EXPECT_EQ(dir.read("variable.xml"), "<iScript><node _playersGems=\"5\"/>");

    // Once there is room the copy is made and the save goes through.
    EXPECT_TRUE(GlobalVariable::instance()->save());
    // No close() came in between: the same store made the missing copy during save(), ahead of the
    // replacement.
    EXPECT_EQ(dir.read("variable.xml.unreadable"), "<iScript><node _playersGems=\"5\"/>");
}

} // namespace
