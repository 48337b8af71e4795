// A game killed (SIGKILL) at random moments while it saves, or while it makes the save folder
// on a first start: after every kill both documents load, each holds its last or its previous
// state, and nothing that was saved before is lost.
#include "base/SafeFileWrite.h"
#include "game/progress/ProgressFixture.h"
#include "iFunction.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using testing_support::ProgressTest;

constexpr int kKills = 50;

class SaveKillTest : public ProgressTest {
protected:
    // Runs `work` in a child until this process kills it, `micros` after the start.
    template <class Work> static void killedAfter(Work work, int micros) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            work();
            for (;;) pause(); // never back into the test runner
        }
        std::this_thread::sleep_for(std::chrono::microseconds(micros));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    }
    // Nothing was taken for an unreadable document. A kill mid-write leaves its temporary
    // file (the folder lock clears those on the next start), never anything else.
    void expectCleanFolder() {
        EXPECT_FALSE(logContains("does not parse"));
        EXPECT_FALSE(logContains("is empty"));
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            const std::string name = entry.path().filename().string();
            const bool temporary = name.size() > 7 && (name.compare(name.size() - 7, 7, ".saving") == 0 ||
                                                       name.compare(name.size() - 8, 8, ".copying") == 0);
            EXPECT_TRUE(name == "variable.xml" || name == "achievements.xml" ||
                        name == "variable.xml.backup" || name == "achievements.xml.backup" || temporary)
                << name;
        }
    }
    // Runs `work` in a child that dies by SIGKILL just before the `step`-th step (from 0) of
    // its writes; true when it died, false when the work had fewer steps and ended.
    template <class Work> static bool killedAtStep(Work work, int step) {
        const pid_t child = fork();
        if (child == 0) {
            int seen = 0;
            safeFile::setStepHook([&](safeFile::Step, const std::string&) {
                if (seen++ == step) raise(SIGKILL);
                return true;
            });
            work();
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }
    static std::string readFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
};

TEST_F(SaveKillTest, KilledWhileSavingBothDocumentsInALoop) {
    writeDocument("achievements.xml",
                  "<node name=\"K\" target=\"TARGET_KILL_ZOMBIE\" value=\"2000000000\"/>\n");
    ASSERT_TRUE(GlobalVariable::instance()->save());
    closeAll();
    std::mt19937 random(7);
    int gems = 0, kills = 0;
    for (int round = 0; round < kKills; ++round) {
        SCOPED_TRACE(testing::Message() << "kill " << round);
        killedAfter(
            [] {
                for (;;) {
                    GlobalVariable::instance()->addPlayerGems(1);
                    GlobalVariable::instance()->save();
                    AchievementsCenter::instance()->registerAchievements(TARGET_KILL_ZOMBIE, 1);
                    AchievementsCenter::instance()->save();
                }
            },
            std::uniform_int_distribution<int>(0, 4000)(random));
        closeAll();
        clearLog();
        const int savedGems = GlobalVariable::instance()->getPlayersGems();
        AchievementsCenter::instance();
        ASSERT_EQ(achievements.size(), 1u);
        const int savedKills = achievements[0]->count;
        expectCleanFolder();
        EXPECT_GE(savedGems, gems) << "saved gems were lost";
        EXPECT_GE(savedKills, kills) << "saved kills were lost";
        // Each loop saves the gems, then the kills: since this child started, the kills are at
        // the same step or one behind.
        const int ahead = (savedGems - gems) - (savedKills - kills);
        EXPECT_TRUE(ahead == 0 || ahead == 1) << ahead;
        gems = savedGems;
        kills = savedKills;
        closeAll();
    }
    EXPECT_GT(gems, 0) << "no child ever saved: the kills came too early to test anything";
}

TEST_F(SaveKillTest, KilledDuringAFirstStart) {
    engine::FileUtils* files = engine::FileUtils::instance();
    const std::vector<std::string> savedPaths = files->getSearchPaths();
    files->setSearchPaths({BRINDLECAST_SOURCE_RESOURCES});
    const std::string progressMaster = readFile(getResourceFilePath("variableMaster.xml"));
    const std::string achievementsMaster = readFile(getResourceFilePath("achievementsMaster.xml"));
    std::mt19937 random(11);
    for (int round = 0; round < kKills; ++round) {
        SCOPED_TRACE(testing::Message() << "kill " << round);
        closeAll();
        fs::remove_all(dir.path());
        fs::create_directories(dir.path());
        killedAfter(
            [] {
                prepareResource();
                GlobalVariable::instance();
                AchievementsCenter::instance();
            },
            std::uniform_int_distribution<int>(0, 1500)(random));
        // Each document is there whole, as its master, or not at all.
        for (const auto& [name, master] :
             {std::pair{"variable.xml", progressMaster}, std::pair{"achievements.xml", achievementsMaster}}) {
            if (fs::exists(dir.path() + name)) {
                EXPECT_EQ(dir.read(name), master) << name;
            }
        }
        clearLog();
        // The next start completes what the killed one left.
        prepareResource();
        EXPECT_EQ(dir.read("variable.xml"), progressMaster);
        EXPECT_EQ(dir.read("achievements.xml"), achievementsMaster);
        expectCleanFolder();
    }
    files->setSearchPaths(savedPaths);
}

// A purchase and a win, each completing an achievement, killed before every single step of
// their writes: an achievement on the disk is never ahead of the progress that earned it, and
// each change is there whole or not at all.
TEST_F(SaveKillTest, KilledAtEveryStepOfAPurchaseAndAWin) {
    const std::string records =
        "<node name=\"Spend\" target=\"TARGET_GEM_USED\" value=\"5\" count=\"0\"/>\n"
        "<node name=\"Earn\" target=\"TARGET_COLLECT_COIN\" value=\"100\" count=\"0\"/>\n"
        "<node name=\"Gems\" target=\"TARGET_COLLECT_GEM\" value=\"3\" count=\"0\"/>\n";
    auto purchaseAndWin = [] {
        GlobalVariable* store = GlobalVariable::instance();
        store->addPlayerGems(-5); // a heal bought with gems
        store->addHealItemCount(1);
        store->save();
        // A win as the result settles it: score, coins, the gem bonus and its own report.
        store->setLevelScore(0, 3);
        store->addPlayerCoins(100);
        store->setReceiveLevelBonus(0, true);
        store->addPlayerGems(3);
        AchievementsCenter::instance()->registerAchievements(TARGET_COLLECT_GEM, 3);
        store->save();
    };
    int step = 0;
    for (;; ++step) {
        SCOPED_TRACE(testing::Message() << "killed before step " << step);
        closeAll();
        fs::remove_all(dir.path());
        fs::create_directories(dir.path());
        writeDocument("variable.xml", "<node _playersGems=\"20\"/><node _levelsScore=\"0,-1\"/>\n");
        writeDocument("achievements.xml", records);
        if (!killedAtStep(purchaseAndWin, step)) break;
        clearLog();
        GlobalVariable* store = GlobalVariable::instance();
        AchievementsCenter::instance();
        ASSERT_EQ(achievements.size(), 3u);
        expectCleanFolder();
        const bool bought = store->getItemHealCount() == 1;
        const bool won = store->getLevelScore(0) == 3;
        EXPECT_EQ(store->getPlayersGems(), 20 - (bought ? 5 : 0) + (won ? 3 : 0));
        EXPECT_EQ(store->getPlayersCoins(), won ? 100 : 0);
        EXPECT_EQ(store->isReceiveLevelBonus(0), won);
        EXPECT_TRUE(bought || !won);
        EXPECT_TRUE(achievements[0]->count < 5 || bought) << "the purchase's achievement went first";
        EXPECT_TRUE(achievements[1]->count < 100 || won) << "the win's achievement went first";
        EXPECT_TRUE(achievements[2]->count < 3 || won) << "the bonus's achievement went first";
    }
    // Two documents each saved twice, four steps a save, and the first start's creations.
    EXPECT_GE(step, 16) << "fewer steps than the saves take: the kill points missed some";
}

// Two games saving into one folder at once (what the folder lock keeps from happening): with
// names of their own for the temporary files, the document is always one of theirs, whole.
TEST_F(SaveKillTest, TwoWritersNeverLeaveAnEmptyDocument) {
    ASSERT_TRUE(GlobalVariable::instance()->save());
    closeAll();
    pid_t writers[2];
    for (pid_t& writer : writers) {
        writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            for (int n = 0; n < 200; ++n) {
                GlobalVariable::instance()->addPlayerCoins(1);
                GlobalVariable::instance()->save();
            }
            _exit(0);
        }
    }
    for (pid_t writer : writers) {
        int status = 0;
        waitpid(writer, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    clearLog();
    // The last save of one of them: its 200 coins over what it read when it started.
    EXPECT_GE(GlobalVariable::instance()->getPlayersCoins(), 200);
    EXPECT_LT(GlobalVariable::instance()->getPlayersCoins(), 400);
    expectCleanFolder();
}

} // namespace
