// Plays candidate plans of one level to their end and returns each result, in the plans'
// order. With more than one job each play runs in a child process forked from this one (a copy
// of the whole game as it stands between two levels, with a save folder of its own), so the
// cores share the search; the results are the same as one after another.
#pragma once

#include "Autoplay.h"
#include "AutoplayResult.h"
#include "BotPlan.h"

#include <functional>
#include <vector>

namespace autoplay {

// The game must be reset (resetGame) when this is called, and is again when it returns.
// Asked as each play starts: the hearts below which it may stop (0: never). Told as each play
// ends, in the plans' order.
struct PlayHooks {
    std::function<int(const BotPlan&)> stopBelow;
    std::function<void(size_t plan, const AutoplayResult&)> done;
};

void playPlans(const AutoplaySettings& settings, const std::vector<BotPlan>& plans, int jobs,
               const PlayHooks& hooks);

} // namespace autoplay
