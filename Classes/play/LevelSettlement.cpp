/*
 * Turns a finished level's hearts into a score, stars, saved progress and rewards. The score and
 * stars are worked out first, then the store's records, coins and gems are updated, the next level
 * is opened and the store is saved. The world checks come last because they read the scores and
 * stars back from the store, this win included.
 */
#include "play/LevelSettlement.h"

#include "data/WorldLevelRecords.h"
#include "engine/base/Log.h"
#include "progress/AchievementsCenter.h"
#include "progress/GlobalVariable.h"

#include <algorithm>
#include <iterator>

namespace {

bool levelHeld(const GlobalVariable& store, int level) {
    return level >= 0 && level < store.getWorldCount() * kLevelsPerWorld;
}

// Passed: every level of the world won (a score of 1 or more); cleared: every one with three
// stars as well.
void checkWorld(const GlobalVariable& store, int world, SLevelSettlement& result) {
    bool passed = true, cleared = true;
    for (int i = 0; i < kLevelsPerWorld; ++i) {
        const int level = world * kLevelsPerWorld + i;
        if (store.getLevelScore(level) < 1) passed = false;
        if (store.getLevelStars(level) <= 2) cleared = false;
    }
    result.worldPassed = passed;
    result.worldCleared = passed && cleared;
}

} // namespace

int starsForScore(const SLevelData& level, int score) {
    // Counts the thresholds reached, so their order does not matter: with 1, 10 and 18, a score of
    // 12 gives 2 stars.
    return static_cast<int>(std::count_if(std::begin(level.starScore), std::end(level.starScore),
                                          [score](int threshold) { return score >= threshold; }));
}

int coinRewardForStars(const SLevelData& level, int stars) {
    const int count = static_cast<int>(std::size(level.rewordCoin));
    if (stars < 1) return 0;
    // Two stars read entry 1; a star count beyond the table takes its last entry, and a negative
    // entry pays nothing.
    return std::max(0, level.rewordCoin[std::min(stars, count) - 1]);
}

SLevelSettlement settleLevelWin(const SLevelData& level, int hearts) {
    GlobalVariable* store = GlobalVariable::instance();
    SLevelSettlement result;
    result.level = store->getCurrentLevel();
    result.score = std::max(0, hearts);
    result.stars = starsForScore(level, result.score);
    const int L = result.level;
    if (!levelHeld(*store, L)) {
        // The caller still gets the score and stars, but the store stays untouched.
        engine::log(engine::LogLevel::Warning, "level",
                    "level result: level %d is not in the progress store, nothing paid", L);
        return result;
    }

    // Records only rise, so a poorer replay keeps the earlier best.
    if (store->getLevelScore(L) < result.score) store->setLevelScore(L, result.score);
    if (store->getLevelStars(L) < result.stars) store->setLevelStars(L, result.stars);

    // Coins follow this run's stars and are paid on every win, replays included.
    result.rewardCoins = coinRewardForStars(level, result.stars);
    if (result.rewardCoins > 0) store->addPlayerCoins(result.rewardCoins);

    // The stored flag limits the gems to one payment per level.
    if (result.stars == 3 && level.gemBonus > 0 && !store->isReceiveLevelBonus(L)) {
        result.gemBonus = level.gemBonus;
        store->setReceiveLevelBonus(L, true);
        store->addPlayerGems(result.gemBonus);
        AchievementsCenter::instance()->registerAchievements(TARGET_COLLECT_GEM, result.gemBonus);
    }

    const int next = L + 1;
    // After a world's last level, next falls in the following world, which must exist and be
    // unlocked.
    result.canContinue = levelHeld(*store, next) && store->isUnlockWorld(next / kLevelsPerWorld);
    // A score below 0 means never reached; 0 puts the level on the selection, and a level
    // already reached or won keeps its score.
    if (result.canContinue && store->getLevelScore(next) < 0) store->setLevelScore(next, 0);

    store->save();

    const int world = L / kLevelsPerWorld;
    checkWorld(*store, world, result);
    AchievementsCenter* achievementsCenter = AchievementsCenter::instance();
    // Worlds count from 0 here, but achievements receive them from 1.
    if (result.worldPassed) achievementsCenter->registerAchievements(TARGET_WORLDPASS, world + 1);
    if (result.worldCleared) achievementsCenter->registerAchievements(TARGET_WORLDCLEAR, world + 1);
    return result;
}
