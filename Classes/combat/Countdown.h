// The one rule for every countdown of play (spawner waits, held effects, building sites, ground
// areas, the pauses between waves): float steps seldom land on 0 exactly, so a countdown
// within 1e-4 s of 0 is over — a 1 s wait at 60 steps a second takes 60 steps, not 61.
#pragma once

inline bool isCountdownOver(float remaining) {
    constexpr float kDueTolerance = 1e-4f;
    return remaining <= kDueTolerance;
}
