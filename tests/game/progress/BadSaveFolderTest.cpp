// Save folders as players' machines leave them: each of the two documents truncated, garbage,
// empty, a directory, a link (to a file elsewhere, or dangling), on a read-only or a full
// disk. Whatever the folder, the game says what it found and loses nothing it could keep.
#include "game/progress/ProgressFixture.h"
#include "support/SmallFileSystem.h"

#include <filesystem>
#include <functional>

namespace {

namespace fs = std::filesystem;
using testing_support::ProgressTest;
using testing_support::SmallFileSystem;

// One of the two save documents, seen through its store.
struct Document {
    const char* name;
    std::string good;           // a document holding the value 42
    std::string truncated;      // the same, cut after its first record
    std::function<int()> value; // as the store reads it (opening the store)
    std::function<bool()> changeAndSave;
    bool countsWithoutRecords; // a change shows in a document that lost every record
};

const Document kDocuments[] = {
    {"variable.xml", "<?xml version=\"1.0\"?>\n<iScript>\n\t<node _playersGems=\"42\" />\n</iScript>\n",
     "<?xml version=\"1.0\"?>\n<iScript>\n\t<node _playersGems=\"42\" />\n\t<node _playersCo",
     [] { return GlobalVariable::instance()->getPlayersGems(); },
     [] {
         GlobalVariable::instance()->addPlayerGems(1);
         return GlobalVariable::instance()->save();
     },
     true},
    {"achievements.xml",
     "<?xml version=\"1.0\"?>\n<iScript>\n\t<node name=\"K\" target=\"TARGET_KILL_ZOMBIE\" value=\"1000\" "
     "count=\"42\" />\n</iScript>\n",
     "<?xml version=\"1.0\"?>\n<iScript>\n\t<node name=\"K\" target=\"TARGET_KILL_ZOMBIE\" value=\"1000\" "
     "count=\"42\" />\n\t<node na",
     [] {
         AchievementsCenter::instance();
         return achievements.empty() ? 0 : achievements[0]->count;
     },
     [] {
         AchievementsCenter::instance()->registerAchievements(TARGET_KILL_ZOMBIE, 1);
         return AchievementsCenter::instance()->save();
     },
     false},
};

class BadSaveFolderTest : public ProgressTest {
protected:
    std::string path(const Document& d) const { return dir.path() + d.name; }
    std::string outside = dir.path() + "elsewhere/precious.xml";
};

TEST_F(BadSaveFolderTest, EachDocumentBrokenInEachWay) {
    struct Case {
        const char* what;
        std::function<void(const Document&, const std::string& path)> make;
        int value;        // what the store reads
        const char* said; // a log line part
        bool saves;       // the next save goes through
        bool copyKept;    // the broken bytes are kept beside the document
    };
    const Case cases[] = {
        // Without a backup a damaged document is a new player (here without a master: nothing).
        {"truncated", [this](const Document& d, const std::string&) { dir.write(d.name, d.truncated); }, 0,
         "does not parse", true, true},
        {"garbage",
         [this](const Document& d, const std::string&) { dir.write(d.name, "\x01\x02 not a save"); }, 0,
         "does not parse", true, true},
        {"empty", [this](const Document& d, const std::string&) { dir.write(d.name, ""); }, 0, "is empty",
         true, true},
        {"a directory", [](const Document&, const std::string& p) { fs::create_directories(p + "/keep"); }, 0,
         "is not a regular file", false, false},
        {"a link to a file elsewhere",
         [this](const Document& d, const std::string& p) {
             dir.write("elsewhere/precious.xml", d.good);
             fs::create_symlink(outside, p);
         },
         42, "", true, false},
        {"a dangling link", [this](const Document&, const std::string& p) { fs::create_symlink(outside, p); },
         0, "is not a regular file", true, false},
    };
    for (const Document& d : kDocuments) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(d.name) + " " + c.what);
            closeAll();
            fs::remove_all(dir.path());
            fs::create_directories(dir.path());
            c.make(d, path(d));
            clearLog();
            EXPECT_EQ(d.value(), c.value);
            if (*c.said) {
                EXPECT_TRUE(logContains(c.said));
            }
            EXPECT_EQ(d.changeAndSave(), c.saves);
            if (!c.saves) {
                EXPECT_TRUE(logContains(std::string("can not write ") + path(d)));
            }
            EXPECT_EQ(fs::exists(path(d) + ".unreadable"), c.copyKept);
            if (c.saves) {
                // The saved document is a regular file again, with the change in it.
                EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path(d))));
                closeAll();
                EXPECT_EQ(d.value(), c.value > 0 || d.countsWithoutRecords ? c.value + 1 : 0);
            }
            if (fs::exists(outside)) {
                EXPECT_EQ(dir.read("elsewhere/precious.xml"), d.good) << "written through";
            }
        }
    }
}

TEST_F(BadSaveFolderTest, AReadOnlyDisk) {
    SmallFileSystem disk(1 << 20);
    if (!disk.mounted()) GTEST_SKIP() << disk.reason();
    for (const Document& d : kDocuments) {
        std::ofstream(disk.path() + d.name) << d.good;
    }
    ASSERT_TRUE(disk.makeReadOnly());
    engine::FileUtils::instance()->setWritablePath(disk.path());
    for (const Document& d : kDocuments) {
        SCOPED_TRACE(d.name);
        clearLog();
        EXPECT_EQ(d.value(), 42);
        EXPECT_FALSE(d.changeAndSave());
        EXPECT_TRUE(logContains(std::string("can not write ") + disk.path() + d.name));
    }
    closeAll();
    for (const Document& d : kDocuments) EXPECT_EQ(d.value(), 42);
}

TEST_F(BadSaveFolderTest, AFullDisk) {
    SmallFileSystem disk(64 << 10);
    if (!disk.mounted()) GTEST_SKIP() << disk.reason();
    engine::FileUtils::instance()->setWritablePath(disk.path());
    for (const Document& d : kDocuments) std::ofstream(disk.path() + d.name) << d.good;
    {
        // Every free block taken, as a disk that filled up while the game ran.
        std::ofstream filler(disk.path() + "filler", std::ios::binary);
        std::string block(4096, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
        }
    }
    for (const Document& d : kDocuments) {
        SCOPED_TRACE(d.name);
        clearLog();
        EXPECT_EQ(d.value(), 42);
        EXPECT_FALSE(d.changeAndSave());
        EXPECT_TRUE(logContains(std::string("can not write ") + disk.path() + d.name));
    }
    closeAll();
    for (const Document& d : kDocuments) EXPECT_EQ(d.value(), 42);
    for (const auto& entry : fs::directory_iterator(disk.path()))
        EXPECT_EQ(entry.path().string().find(".saving"), std::string::npos)
            << "left behind: " << entry.path();
    // Room again: the next save goes through.
    fs::remove(disk.path() + "filler");
    for (const Document& d : kDocuments) EXPECT_TRUE(d.changeAndSave()) << d.name;
}

} // namespace
