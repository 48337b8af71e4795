// The campaign's records: worlds of 18 levels, each level's start points, waves and enemies.
// Plain structures; WorldLevelMatching owns every record and everything they point to.
#pragma once

#include <string>
#include <vector>

// One enemy to spawn; delay is the wait after the previous enemy of the same start point.
struct SEnemyData {
    std::string name;
    float delay = 0.0f; // seconds
};

// One wave at one start point.
struct SLoopData {
    std::vector<SEnemyData> enemys;
};

struct SStartPointData {
    int indexX = 0;                // tile column
    int indexY = 0;                // tile row
    float beginTime = 0.0f;        // seconds before the first enemy of every wave
    std::vector<SLoopData*> loops; // wave 0 first
};

struct SLevelData {
    // heal, napalm, firework, constructor, engineer
    bool items[5] = {};
    // [tower level 0..3][tower type 0 arrow, 1 slow, 2 bomb, 3 machine]
    bool towers[4][4] = {};
    int starScore[3] = {};
    int rewordCoin[3] = {};
    int gemBonus = 0;
    std::string guideEnemy;
    std::string map;
    int hp = 0;
    int budget = 0;
    std::vector<SStartPointData*> startPoints;
};

constexpr int kLevelsPerWorld = 18;

struct SWorldData {
    int cost = 0; // gems to unlock
    std::string name;
    SLevelData* levels[kLevelsPerWorld] = {};
};
