// What a won level pays and opens: best score and stars kept, coins by stars (none below the
// first), the gem bonus once, the next level opened without lowering it, continue only into an
// open world, the world achievements, and everything saved.
#include "play/LevelSettlement.h"

#include "data/WorldLevelRecords.h"
#include "game/progress/ProgressFixture.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<std::string> g_completed;

// Three worlds; the level has the first level's thresholds and rewards.
class LevelSettlementTest : public testing_support::ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        g_completed.clear();
        level.starScore[0] = 10, level.starScore[1] = 15, level.starScore[2] = 19;
        level.rewordCoin[0] = 30, level.rewordCoin[1] = 45, level.rewordCoin[2] = 60;
        level.gemBonus = 3;
        writeDocument("achievements.xml", record("Gems", "TARGET_COLLECT_GEM", 1000) +
                                              record("Fields passed", "TARGET_WORLDPASS", 1) +
                                              record("Fen passed", "TARGET_WORLDPASS", 2) +
                                              record("Fields cleared", "TARGET_WORLDCLEAR", 1));
        AchievementsCenter::instance()->registerCallBackFunction(
            [](SAchievementData* done) { g_completed.push_back(done->name); });
    }
    static std::string record(const char* name, const char* target, int value) {
        return std::string("<node name=\"") + name + "\" target=\"" + target + "\" value=\"" +
               std::to_string(value) + "\" count=\"0\"/>\n";
    }
    static GlobalVariable* store() { return GlobalVariable::instance(); }
    static int count(const char* name) {
        for (SAchievementData* a : achievements)
            if (a->name == name) return a->count;
        return -1;
    }
    // Every level of world 0 won with `stars`, except `level`, which is left to the test.
    static void winWorldExcept(int level, int stars) {
        for (int l = 0; l < kLevelsPerWorld; ++l) {
            if (l == level) continue;
            store()->setLevelScore(l, 20);
            store()->setLevelStars(l, stars);
        }
    }
    SLevelSettlement win(int levelIndex, int hearts) {
        store()->setCurrentLevel(levelIndex);
        return settleLevelWin(level, hearts);
    }

    SLevelData level;
};

TEST_F(LevelSettlementTest, KeepsTheBestResultAndPaysByStarsTheBonusOnce) {
    struct Case {
        int storedScore, storedStars;
        bool bonusPaid;
        int hearts;
        int score, stars, coins, gems; // stored afterwards, and paid
    };
    const Case cases[] = {
        {0, 0, false, 20, 20, 3, 60, 3},  // first win, three stars
        {20, 3, true, 12, 20, 3, 30, 0},  // won again with fewer hearts: best kept, no bonus
        {12, 1, false, 19, 19, 3, 60, 3}, // first three stars on a replay
        {19, 3, true, 20, 20, 3, 60, 0},  // three stars again: the bonus was paid
        {0, 0, false, 15, 15, 2, 45, 0},  // exactly on the second threshold
        {0, 0, false, 14, 14, 1, 30, 0},
        {0, 0, false, 5, 5, 0, 0, 0}, // won below the first star: nothing to pay
        {18, 2, false, 9, 18, 2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored " << c.storedScore << "/" << c.storedStars << " paid "
                                        << c.bonusPaid << " hearts " << c.hearts);
        const int L = 5;
        store()->setLevelScore(L, c.storedScore);
        store()->setLevelStars(L, c.storedStars);
        store()->setReceiveLevelBonus(L, c.bonusPaid);
        const int coins = store()->getPlayersCoins(), gems = store()->getPlayersGems();
        const int gemsCounted = count("Gems");

        const SLevelSettlement paid = win(L, c.hearts);
        EXPECT_EQ(paid.level, L);
        EXPECT_EQ(paid.score, c.hearts);
        EXPECT_EQ(paid.stars, c.hearts >= 19 ? 3 : c.hearts >= 15 ? 2 : c.hearts >= 10 ? 1 : 0);
        EXPECT_EQ(paid.rewardCoins, c.coins);
        EXPECT_EQ(paid.gemBonus, c.gems);
        EXPECT_EQ(store()->getLevelScore(L), c.score);
        EXPECT_EQ(store()->getLevelStars(L), c.stars);
        EXPECT_EQ(store()->isReceiveLevelBonus(L), c.bonusPaid || c.gems > 0);
        EXPECT_EQ(store()->getPlayersCoins(), coins + c.coins);
        EXPECT_EQ(store()->getPlayersGems(), gems + c.gems);
        EXPECT_EQ(count("Gems"), gemsCounted + c.gems);
    }
}

TEST_F(LevelSettlementTest, OddThresholdsAndRewardsNeverReadOutsideTheirLists) {
    // Short lists arrive repeated by the level reader ("10,15" → 10, 15, 15); a missing one
    // arrives as zeros, so any win reaches every threshold.
    struct Case {
        int thresholds[3];
        int rewards[3];
        int hearts;
        int stars, coins;
    };
    const Case cases[] = {
        {{10, 15, 15}, {30, 30, 30}, 16, 3, 30},
        {{10, 15, 15}, {30, 30, 30}, 14, 1, 30},
        {{0, 0, 0}, {0, 0, 0}, 1, 3, 0},
        {{10, 15, 19}, {-5, -5, -5}, 12, 1, 0}, // a negative reward takes nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hearts);
        std::copy(std::begin(c.thresholds), std::end(c.thresholds), level.starScore);
        std::copy(std::begin(c.rewards), std::end(c.rewards), level.rewordCoin);
        const int coins = store()->getPlayersCoins();
        const SLevelSettlement paid = win(0, c.hearts);
        EXPECT_EQ(paid.stars, c.stars);
        EXPECT_EQ(paid.rewardCoins, c.coins);
        EXPECT_EQ(store()->getPlayersCoins(), coins + c.coins);
    }
    const int rewards[3] = {30, 45, 60};
    std::copy(std::begin(rewards), std::end(rewards), level.rewordCoin);
    EXPECT_EQ(coinRewardForStars(level, -1), 0);
    EXPECT_EQ(coinRewardForStars(level, 4), 60);
}

TEST_F(LevelSettlementTest, OpensTheNextLevelOfAnOpenWorldWithoutLoweringIt) {
    struct Case {
        int won;
        bool nextWorldOpen;
        int nextScore;
        bool canContinue;
        int nextScoreAfter;
    };
    const Case cases[] = {
        {0, false, -1, true, 0},                             // within the first world
        {0, false, 0, true, 0},                              // reached already
        {0, false, 12, true, 12},                            // won already: never lowered
        {0, false, -7, true, 0},                             // any score below 0 means never reached
        {17, false, -1, false, -1},                          // last of a world whose next world is locked
        {17, true, -1, true, 0},    {20, true, -1, true, 0}, // inside the second world
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "won " << c.won << " next world open " << c.nextWorldOpen);
        store()->setUnlockWorld(1, c.nextWorldOpen || c.won >= 18);
        store()->setLevelScore(c.won + 1, c.nextScore);
        EXPECT_EQ(win(c.won, 20).canContinue, c.canContinue);
        EXPECT_EQ(store()->getLevelScore(c.won + 1), c.nextScoreAfter);
    }
    // The last level of the last world: nothing follows, nothing outside the store is touched.
    store()->setUnlockWorld(2, true);
    clearLog();
    EXPECT_FALSE(win(3 * 18 - 1, 20).canContinue);
    EXPECT_FALSE(logContains("no level"));
}

TEST_F(LevelSettlementTest, AWinIsSavedAtOnce) {
    store()->setLevelScore(1, -1);
    const int coins = store()->getPlayersCoins(), gems = store()->getPlayersGems();
    win(0, 20);
    GlobalVariable::close();
    EXPECT_EQ(store()->getLevelScore(0), 20);
    EXPECT_EQ(store()->getLevelStars(0), 3);
    EXPECT_TRUE(store()->isReceiveLevelBonus(0));
    EXPECT_EQ(store()->getLevelScore(1), 0);
    EXPECT_EQ(store()->getPlayersCoins(), coins + 60);
    EXPECT_EQ(store()->getPlayersGems(), gems + 3);
}

TEST_F(LevelSettlementTest, AWorldIsPassedWhenAllItsLevelsAreWonAndClearedWithThreeStarsEach) {
    winWorldExcept(17, 3);
    store()->setLevelScore(17, -1);
    SLevelSettlement paid = win(17, 12); // one star
    EXPECT_TRUE(paid.worldPassed);
    EXPECT_FALSE(paid.worldCleared);
    EXPECT_EQ(g_completed, std::vector<std::string>{"Fields passed"});
    EXPECT_EQ(count("Fen passed"), 0) << "the world number, not a count, is reported";

    paid = win(4, 20); // another level of the passed world, won again: reported again
    EXPECT_TRUE(paid.worldPassed);
    EXPECT_FALSE(paid.worldCleared) << "level 17 has one star";
    paid = win(17, 15);
    EXPECT_FALSE(paid.worldCleared) << "two stars are not enough either";
    paid = win(17, 19);
    EXPECT_TRUE(paid.worldCleared);
    EXPECT_EQ(g_completed, (std::vector<std::string>{"Fields passed", "Fields cleared"}));
}

TEST_F(LevelSettlementTest, AWorldWithALevelNotWonIsNotPassed) {
    winWorldExcept(3, 3);
    store()->setLevelScore(3, 0); // reachable, not won
    const SLevelSettlement paid = win(17, 20);
    EXPECT_FALSE(paid.worldPassed);
    EXPECT_FALSE(paid.worldCleared);
    EXPECT_TRUE(g_completed.empty());
}

TEST_F(LevelSettlementTest, ACurrentLevelOutsideTheStorePaysNothing) {
    for (int L : {-1, 3 * 18}) {
        SCOPED_TRACE(L);
        const int coins = store()->getPlayersCoins();
        const SLevelSettlement paid = win(L, 20);
        EXPECT_EQ(paid.rewardCoins, 0);
        EXPECT_FALSE(paid.canContinue);
        EXPECT_EQ(store()->getPlayersCoins(), coins);
    }
}

} // namespace
