// The planning strategy: surveys the level, plays the opening plans to their end, then rounds
// of small changes to the plan that did best, keeping a change only when it does better; a
// fixed number of plays, so the same level, seed and possessions always give the same plan.
#pragma once

#include "Autoplay.h"
#include "AutoplayResult.h"
#include "BotPlan.h"

namespace autoplay {

// The better of two results of one level: a win, more hearts, fewer items, a longer stand when
// lost, more coins left.
bool betterResult(const AutoplayResult& a, const AutoplayResult& b);

struct FoundPlan {
    BotPlan plan;
    AutoplayResult result; // its play, the plan's text included
};

// The game must be reset when this is called, and is again when it returns.
FoundPlan findPlan(const AutoplaySettings& settings);

} // namespace autoplay
