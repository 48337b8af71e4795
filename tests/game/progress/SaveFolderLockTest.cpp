// One game per save folder: the second one is told who owns it and saves nothing.
#include "progress/SaveFolderLock.h"
#include "base/SafeFileWrite.h"
#include "game/progress/ProgressFixture.h"

#include <algorithm>
#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using testing_support::ProgressTest;

// Checks who may write into a save folder when two owners want it. Both sides live in one test
// process: separate SaveFolderLock objects compete for the fixture's folder, and in the last test
// one object holds it while lockSaveFolderForThisProcess is turned away like a second game. After
// that the store still loads, but its saves fail. The refusal to write is kept outside the
// fixture, so TearDown resets it before the next test.
class SaveFolderLockTest : public ProgressTest {
protected:
    void TearDown() override {
        safeFile::refuseWritesUnder("");
        ProgressTest::TearDown();
    }
};

TEST_F(SaveFolderLockTest, ASecondOwnerIsRefusedUntilTheFirstLetsGo) {
    SaveFolderLock first, second;
    EXPECT_EQ(first.acquire(dir.path()), SaveFolderLock::Result::Owned);
    EXPECT_EQ(second.acquire(dir.path()), SaveFolderLock::Result::InUse);
    // Both locks belong to this process, so the holder reported to the refused one is our own pid.
    EXPECT_EQ(second.holder(), static_cast<long>(getpid()));
    first.release();
    // The object that was refused is used again: a failed acquire must leave it able to try later.
    EXPECT_EQ(second.acquire(dir.path()), SaveFolderLock::Result::Owned);
}

TEST_F(SaveFolderLockTest, TheOwnerClearsTheTemporaryFilesOfAKilledGame) {
    dir.write("variable.xml.4242-7.saving", "<iScript><node _play");
    dir.write("achievements.xml.99-1.copying", "");
    dir.write("variable.xml.unreadable", "kept");
    // It ends in .saving but does not begin with a document's name, so clearing by suffix alone
    // would delete it.
    dir.write("notes.saving", "not ours");
    SaveFolderLock lock;
    ASSERT_EQ(lock.acquire(dir.path()), SaveFolderLock::Result::Owned);
    EXPECT_FALSE(fs::exists(dir.path() + "variable.xml.4242-7.saving"));
    EXPECT_FALSE(fs::exists(dir.path() + "achievements.xml.99-1.copying"));
    EXPECT_TRUE(fs::exists(dir.path() + "variable.xml.unreadable"));
    EXPECT_TRUE(fs::exists(dir.path() + "notes.saving"));
}

TEST_F(SaveFolderLockTest, ASecondGamePlaysWithoutSaving) {
    SaveFolderLock owner;
    ASSERT_EQ(owner.acquire(dir.path()), SaveFolderLock::Result::Owned);
    dir.write("variable.xml", "<iScript><node _playersGems=\"7\"/></iScript>");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(lockSaveFolderForThisProcess(dir.path()));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("in use by another running game"), std::string::npos) << said;
    EXPECT_NE(said.find("plays without saving"), std::string::npos) << said;

    EXPECT_EQ(GlobalVariable::instance()->getPlayersGems(), 7);
    GlobalVariable::instance()->addPlayerGems(5);
    EXPECT_FALSE(GlobalVariable::instance()->save());
    EXPECT_TRUE(logContains("another running game owns this save folder"));
    EXPECT_EQ(dir.read("variable.xml"), "<iScript><node _playersGems=\"7\"/></iScript>");
    // Every later save fails the same way, and says nothing more.
    const auto mentions = [this] {
        // begin and end come from two calls, so logLines() has to hand out the same container both
        // times.
        return std::count_if(logLines().begin(), logLines().end(), [](const std::string& line) {
            return line.find("another running game owns this save folder") != std::string::npos;
        });
    };
    const auto before = mentions();
    for (int n = 0; n < 3; ++n) EXPECT_FALSE(GlobalVariable::instance()->save());
    EXPECT_EQ(mentions(), before);
}

} // namespace
