// A disk that fails at each step of a save, damaged documents with and without their backup,
// saves from a shorter campaign and values no game writes: the player always loads the last
// good progress, or a new player, and every repair is said in the log.
#include "base/SafeFileWrite.h"
#include "game/progress/ProgressFixture.h"
#include "iFunction.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using safeFile::Step;
using testing_support::ProgressTest;

// Adds to the progress fixture what these tests share: a hook that makes chosen save steps fail,
// reloading from disk, counting log lines, and a temporary switch to the packaged resources.
class DurableSaveTest : public ProgressTest {
protected:
    void TearDown() override {
        // The hook is global and may refer to a test's locals, so it is removed here even when a
        // test ends early.
        safeFile::setStepHook({});
        ProgressTest::TearDown();
    }
    // Closing first forces a fresh read from disk; without it the values still in memory would be
    // returned and prove nothing about the save.
    static GlobalVariable* reload() {
        GlobalVariable::close();
        return GlobalVariable::instance();
    }
    // Counts lines, not occurrences, so a line that holds the text twice counts once.
    int linesWith(const std::string& part) const {
        int n = 0;
        for (const std::string& line : logLines()) n += line.find(part) != std::string::npos ? 1 : 0;
        return n;
    }
    // The packaged new player, for the cases that fall back to it.
    void useRealResources() {
        engine::FileUtils* files = engine::FileUtils::instance();
        // Call this at most once per test: a second call would store the replaced paths as the
        // ones to restore.
        m_savedPaths = files->getSearchPaths();
        m_pathsChanged = true;
        files->setSearchPaths({BRINDLECAST_SOURCE_RESOURCES});
    }
    // Runs after TearDown, so the fixture's own clean-up still sees the replaced paths. The flag
    // keeps tests that never switched from setting an empty list.
    ~DurableSaveTest() override {
        if (m_pathsChanged) engine::FileUtils::instance()->setSearchPaths(m_savedPaths);
    }

private:
    std::vector<std::string> m_savedPaths;
    bool m_pathsChanged = false;
};

TEST_F(DurableSaveTest, AFailureAtEachStepKeepsThePreviousDocumentAndIsLoggedOnce) {
    struct Case {
        Step step;
        bool newDocumentInPlace; // only the folder's flush failed: the rename was done
    };
    const Case cases[] = {
        {Step::Write, false}, {Step::SyncFile, false}, {Step::Rename, false}, {Step::SyncFolder, true}};
    const std::string path = dir.path() + "variable.xml";
    for (const Case& c : cases) {
        // On a first save there is no earlier document to fall back to, so a failure before the
        // rename leaves 0 gems.
        for (bool firstSave : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << safeFile::stepName(c.step) << (firstSave ? ", first save" : ""));
            // The stores are closed before the folder is wiped, so each combination starts from an
            // empty disk and nothing held in memory.
            closeAll();
            fs::remove_all(dir.path());
            fs::create_directories(dir.path());
            int before = 0; // the gems the previous document holds
            if (!firstSave) {
                GlobalVariable::instance()->addPlayerGems(42);
                ASSERT_TRUE(GlobalVariable::instance()->save());
                before = 42;
            }
            GlobalVariable::instance()->addPlayerGems(7);
            clearLog();
            // Returning false makes the step fail. Matching by prefix also catches temporary files
            // named after the document, while the backup is exempt so that only the document's own
            // save fails.
            safeFile::setStepHook([&](Step step, const std::string& file) {
                return !(step == c.step && file.rfind(path, 0) == 0 &&
                         file.find(".backup") == std::string::npos);
            });
            EXPECT_FALSE(GlobalVariable::instance()->save());
            EXPECT_FALSE(GlobalVariable::instance()->save()); // the same failure again says nothing
            EXPECT_EQ(linesWith("can not write " + path), 1);
            // A failed save must clear away its temporary file.
            for (const auto& entry : fs::directory_iterator(dir.path()))
                EXPECT_EQ(entry.path().string().find(".saving"), std::string::npos) << entry.path();
            // Removed before the reload and before the captured loop variable goes out of scope.
            safeFile::setStepHook({});
            // With 42 gems saved and 7 added, a failed folder flush loads 49, as the rename was
            // done; the other steps load 42.
            EXPECT_EQ(reload()->getPlayersGems(), c.newDocumentInPlace ? before + 7 : before);

            // The disk works again: the next save goes through and says so.
            GlobalVariable::instance()->addPlayerGems(1);
            EXPECT_TRUE(GlobalVariable::instance()->save());
            // The extra gem gives 50 or 43, which shows that saving works again on top of whatever
            // was loaded.
            EXPECT_EQ(reload()->getPlayersGems(), (c.newDocumentInPlace ? before + 7 : before) + 1);
        }
    }
}

TEST_F(DurableSaveTest, ADamagedDocumentIsReadFromItsBackup) {
    const std::string damages[] = {"", "<iScript><node _playersGems=\"9\"/", "\x01\x02 garbage"};
    for (const std::string& damage : damages) {
        SCOPED_TRACE(damage);
        closeAll();
        fs::remove_all(dir.path());
        fs::create_directories(dir.path());
        // Two saves are needed: the first writes 42 gems, the second moves that document to the
        // backup and writes 43. The difference is added because the store takes changes, not
        // totals.
        for (int gems : {42, 43}) {
            GlobalVariable::instance()->addPlayerGems(gems - GlobalVariable::instance()->getPlayersGems());
            ASSERT_TRUE(GlobalVariable::instance()->save());
        }
        // The document of 43 gems is damaged; its backup is the document of 42.
        dir.write("variable.xml", damage);
        clearLog();
        EXPECT_EQ(reload()->getPlayersGems(), 42);
        EXPECT_TRUE(logContains("its backup " + dir.path() + "variable.xml.backup is read instead"));
        // The next save keeps the damaged bytes aside and the good backup as it is.
        const std::string backup = dir.read("variable.xml.backup");
        // The backup must not be replaced by the damaged document, which would destroy the only
        // good copy.
        ASSERT_TRUE(GlobalVariable::instance()->save());
        EXPECT_EQ(dir.read("variable.xml.unreadable"), damage);
        EXPECT_EQ(dir.read("variable.xml.backup"), backup);
        EXPECT_EQ(reload()->getPlayersGems(), 42);
    }

    // The achievements the same way.
    writeDocument("achievements.xml",
                  "<node name=\"K\" target=\"TARGET_KILL_ZOMBIE\" value=\"100\" count=\"5\"/>\n");
    // The count goes from 5 to 6, and saving turns the document with 5 into the backup. That is
    // why 5 is read after the damage.
    AchievementsCenter::instance()->registerAchievements(TARGET_KILL_ZOMBIE, 1);
    ASSERT_TRUE(AchievementsCenter::instance()->save());
    AchievementsCenter::close();
    dir.write("achievements.xml", "<iScript><node na");
    AchievementsCenter::instance();
    ASSERT_EQ(achievements.size(), 1u);
    EXPECT_EQ(achievements[0]->count, 5);
}

TEST_F(DurableSaveTest, ADamagedDocumentWithoutABackupIsANewPlayer) {
    useRealResources();
    prepareResource();
    const GlobalVariable* fresh = GlobalVariable::instance();
    // Copied as plain numbers, because the store they come from is closed in the loop below.
    const int coins = fresh->getPlayersCoins(), gems = fresh->getPlayersGems(),
              heal = fresh->getItemHealCount();
    // If all three were 0, a store that read nothing at all would pass for a new player.
    ASSERT_GT(coins + gems + heal, 0) << "the new player's master gives nothing to compare with";
    for (const char* damage :
         {"", "<iScript><node _levelsScore=\"5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5", "junk"}) {
        SCOPED_TRACE(damage);
        closeAll();
        fs::remove_all(dir.path());
        fs::create_directories(dir.path());
        dir.write("variable.xml", damage);
        clearLog();
        GlobalVariable* store = GlobalVariable::instance();
        EXPECT_EQ(store->getPlayersCoins(), coins);
        EXPECT_EQ(store->getPlayersGems(), gems);
        EXPECT_EQ(store->getItemHealCount(), heal);
        // The cut-off document holds scores of 5, so 0 here shows that nothing from its readable
        // part was used. Level 0 is open from the start; the next one is not.
        EXPECT_EQ(store->getLevelScore(0), 0);
        EXPECT_EQ(store->getLevelScore(1), kLevelNotReached);
        EXPECT_EQ(store->getLevelScore(18), kLevelNotReached);
        EXPECT_TRUE(store->isUnlockWorld(0));
        EXPECT_FALSE(store->isUnlockWorld(1));
        EXPECT_TRUE(store->isTowerUnlocked(0, 0));
        EXPECT_TRUE(logContains("a new player starts"));
        EXPECT_TRUE(fs::exists(dir.path() + "variable.xml.unreadable"));
    }
}

// A save of a campaign of one world, opened by a campaign of three.
TEST_F(DurableSaveTest, LevelsAShorterSaveNeverListedAreNotReached) {
    // Builds 18 entries, levels 0 to 17, each followed by a comma; the trailing comma must not
    // count as a further level.
    std::string scores, flags;
    for (int i = 0; i < 18; ++i) {
        scores += "120,";
        flags += "1,";
    }
    writeDocument("variable.xml", "<node _levelsScore=\"" + scores + "\"/><node _levelsStar=\"" + flags +
                                      "\"/><node _getLevelBonus=\"" + flags +
                                      "\"/><node _worldsUnlock=\"1,\"/>\n");
    GlobalVariable* store = GlobalVariable::instance();
    EXPECT_EQ(store->getLevelScore(17), 120);
    // 18 is the first level the save lacks; 35 and 53 are the last of the second and third worlds
    // at 18 levels each.
    for (int level : {18, 19, 35, 53}) {
        EXPECT_EQ(store->getLevelScore(level), kLevelNotReached) << level;
        EXPECT_EQ(store->getLevelStars(level), 0) << level;
        EXPECT_FALSE(store->isReceiveLevelBonus(level)) << level;
    }
    EXPECT_FALSE(store->isUnlockWorld(1));
    // Saved and read again, the new levels stay unreached.
    ASSERT_TRUE(store->save());
    // The save now lists the added levels too, so unreached has to be written as such and not come
    // back as a score of 0.
    EXPECT_EQ(reload()->getLevelScore(18), kLevelNotReached);
}

TEST_F(DurableSaveTest, EveryCoercedValueIsLoggedWithFileFieldAndTheValueUsed) {
    struct Case {
        const char* record;
        const char* said;
        int coins; // as read, over a document that set 300 first
        bool music;
    };
    // Values that are no number or out of range leave the earlier 300 alone, while 12.5 is cut to
    // 12. In the list, both 2 and x are bad, but only the first is quoted.
    const Case cases[] = {
        {"_playersCoins=\"NaN\"", "_playersCoins is \"NaN\", not a number: kept at 300", 300, true},
        {"_playersCoins=\"inf\"", "_playersCoins is \"inf\", not a number: kept at 300", 300, true},
        {"_playersCoins=\"99999999999999999999\"",
         "_playersCoins is 99999999999999999999, out of range: kept at 300", 300, true},
        {"_playersCoins=\"-99999999999\"", "_playersCoins is -99999999999, out of range: kept at 300", 300,
         true},
        {"_playersCoins=\"12.5\"", "_playersCoins is \"12.5\", not a whole number: read as 12", 12, true},
        {"_isOnMusic=\"banana\"", "_isOnMusic is \"banana\", neither true nor false: kept at true", 300,
         true},
        {"_isOnMusic=\"no\"", "", 300, false},
        {"_worldsUnlock=\"1,2,x,\"",
         "_worldsUnlock has 2 bad entries (not 0 or 1): the first, \"2\", read as 1", 300, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        GlobalVariable::close();
        // The first node sets 300 and the second holds the value under test, so a kept value can
        // be told from a default.
        writeDocument("variable.xml",
                      std::string("<node _playersCoins=\"300\"/>\n<node ") + c.record + "/>\n");
        clearLog();
        EXPECT_EQ(GlobalVariable::instance()->getPlayersCoins(), c.coins);
        EXPECT_EQ(GlobalVariable::instance()->isOnMusic(), c.music);
        if (*c.said) {
            // Exactly one line: a repair must be neither silent nor repeated.
            EXPECT_EQ(linesWith(dir.path() + "variable.xml: " + c.said), 1);
        } else {
            // A value that is merely spelled differently is no repair, so nothing may be logged.
            // The first line is only fetched when the check fails, when there is one.
            EXPECT_TRUE(logLines().empty()) << logLines().front();
        }
    }
}

TEST_F(DurableSaveTest, CoercedAchievementValuesAreLoggedToo) {
    writeDocument("achievements.xml",
                  "<node name=\"K\" target=\"TARGET_KILL_ZOMBIE\" value=\"10\" count=\"NaN\"/>\n"
                  "<node name=\"L\" target=\"TARGET_KILL_ZOMBIE\" value=\"1e99\" count=\"2\"/>\n");
    AchievementsCenter::instance();
    ASSERT_EQ(achievements.size(), 2u);
    EXPECT_EQ(achievements[0]->count, 0);
    // Reading stops at the e, so 1e99 becomes 1, whereas NaN has no leading digits and leaves the
    // count at 0.
    EXPECT_EQ(achievements[1]->value, 1);
    EXPECT_EQ(linesWith(dir.path() + "achievements.xml: count is \"NaN\", not a number: kept at 0"), 1);
    EXPECT_EQ(linesWith(dir.path() + "achievements.xml: value is \"1e99\", not a whole number: read as 1"),
              1);
}

// What a purchase or a win changes in progress reaches the disk before the achievement it
// completes: an achievement held back by unsaved progress is written once the progress is.
TEST_F(DurableSaveTest, AnAchievementWaitsForTheProgressThatEarnedIt) {
    writeDocument("achievements.xml",
                  "<node name=\"Spend\" target=\"TARGET_GEM_USED\" value=\"5\" count=\"0\"/>\n");
    const std::string untouched = dir.read("achievements.xml");
    GlobalVariable::instance()->addPlayerGems(20);
    // Saves the 20 gems first, so that the spending below is the only unsaved progress.
    ASSERT_TRUE(GlobalVariable::instance()->save());
    GlobalVariable::instance()->addPlayerGems(-5); // completes the achievement
    // In memory the achievement completes at once; only its writing waits.
    EXPECT_EQ(achievements.at(0)->count, 5);
    AchievementsCenter::instance()->flush();
    EXPECT_EQ(dir.read("achievements.xml"), untouched) << "written ahead of the progress";
    // Saving the progress also releases the held achievement, with no further flush.
    ASSERT_TRUE(GlobalVariable::instance()->save());
    EXPECT_NE(dir.read("achievements.xml").find("count=\"5\""), std::string::npos);
}

} // namespace
