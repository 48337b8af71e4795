// What a won level pays and opens: best score and stars, the coin reward, the one-time gem
// bonus, the next level, the world achievements, all saved. The result dialog calls it once, in
// its constructor; nothing else may, since every call pays again.
#pragma once

struct SLevelData;

struct SLevelSettlement {
    int level = 0;            // the level index L that was won (the store's current level)
    int score = 0;            // hearts left at the win
    int stars = 0;            // 0..3
    int rewardCoins = 0;      // coins paid by this win
    int gemBonus = 0;         // gems paid by this win: only the first three-star win pays them
    bool canContinue = false; // L + 1 exists and its world is open
    bool worldPassed = false;
    bool worldCleared = false;
};

// The number of thresholds the score reaches.
int starsForScore(const SLevelData& level, int score);
// The coins a win with `stars` pays: nothing below the first star, never a negative amount.
int coinRewardForStars(const SLevelData& level, int stars);

// Settles a win of the store's current level with `hearts` left and saves the progress. A
// current level the store does not hold (an edited save) pays and stores nothing.
SLevelSettlement settleLevelWin(const SLevelData& level, int hearts);
