// What a level has and where it stands: hearts, coins, the wave under way, the speed multiple
// and the state of play. The GameLayer owns it and runs the state of play; the HUD shows the
// counters and changes them (getHP/addHP, addCoins), the actors reach them through the
// BattleHost the GameLayer is, the scene steps play at its speed, and the dialogs read it.
// Shared, not copied: a result or a HUD may outlive the level that made it by a frame.
#pragma once

#include <memory>

struct SLevelData;

enum EGameState {
    GAME_STATE_INTRO = 0,
    GAME_STATE_INTRO_WAVE = 1, // the pause before the next wave
    GAME_STATE_PLAYING = 2,
    GAME_STATE_DISABLED = 3, // a modal dialog is open
    GAME_STATE_WAITING = 4,  // the player is choosing an item's target
    GAME_STATE_WON = 5,
    GAME_STATE_LOST = 6,
};

struct LevelState {
    int hearts = 0;
    // No clamping: a balance may go negative.
    int coins = 0;
    // The wave under way (or the first, before play), from 0, of the level's waveCount.
    int wave = 0;
    int waveCount = 0;
    // Play steps per step of real time: 1 or 2.
    int speed = 1;
    int play = GAME_STATE_INTRO;

    // Hearts never go below 0.
    void addHearts(int n);

    // The start of `level`: its hearts (none below 0), its budget and its wave count. A level
    // the catalogue does not hold (null) starts with nothing.
    static std::shared_ptr<LevelState> start(const SLevelData* level);
};
