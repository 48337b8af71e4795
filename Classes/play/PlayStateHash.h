// One number for the state of a level in play, to tell replays apart: every live object's
// kind, position and hit points in creation order, and the hearts, coins and wave. Ids are
// left out (they count on across levels), so the same play gives the same hash in any run.
#pragma once

#include <cstdint>

class GameLayer;

std::uint64_t hashPlayState(const GameLayer& game);
