/*
 * Builds a level's opening state from its record and floors hearts at 0: with 3 left, a change of
 * -5 gives 0, not -2.
 */
#include "play/LevelState.h"

#include "data/WorldLevelMatching.h"
#include "data/WorldLevelRecords.h"

#include <algorithm>

void LevelState::addHearts(int n) {
    hearts = std::max(0, hearts + n);
}

std::shared_ptr<LevelState> LevelState::start(const SLevelData* level) {
    auto state = std::make_shared<LevelState>();
    if (!level) return state;
    state->hearts = std::max(0, level->hp);
    state->coins = level->budget;
    state->waveCount = getLevelWaveCount(level);
    return state;
}
