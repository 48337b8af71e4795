// What the planner knows of a level before it plays one: its plots and decorations with the
// road a tower of each kind and level would see from them, the tower levels the ring may offer
// there (the level's flags and the player's unlocks), their prices and damage, and the budget.
// Read from one frame of the real level, as a player sees the map before the first wave.
#pragma once

#include <vector>

namespace autoplay {

struct AutoplaySettings;

struct SurveyedSpot {
    int column = 0, row = 0;
    int seen[4][4] = {}; // road tiles in reach, [kind][tower level − 1]
    int mostSeen() const;
};

struct LevelSurvey {
    std::vector<SurveyedSpot> plots;       // the most road seen first
    std::vector<SurveyedSpot> decorations; // the most road seen first
    bool allowed[4][4] = {};               // [kind][tower level − 1]
    int cost[4][4] = {};
    double damage[4][4] = {}; // per second, one target
    int budget = 0;
    bool items[5] = {};
    int itemStock[5] = {};
    int healPoint = 0; // hearts a heal gives back
    bool ok = false;   // the level started and its map was read
};

// One frame of the level with the settings' possessions; the game is reset afterwards.
LevelSurvey surveyLevel(const AutoplaySettings& settings);

} // namespace autoplay
