// The candidate plans of the planning strategy: a handful of openings written from the survey
// (which kind on which plot, how wide before how deep, which top), and small changes to a plan
// that did well (another kind on one plot, the other top, a purchase earlier, one tower fewer, a
// cleared decoration, a sale and a rebuild, the items on or off). Pure functions: the same
// survey and the same draw give the same plans.
#pragma once

#include "BotPlan.h"
#include "LevelSurvey.h"

#include <cstdint>
#include <vector>

namespace autoplay {

std::vector<BotPlan> openingPlans(const LevelSurvey& survey);

// `draw` picks the change and where it applies; a change that does not apply to the plan gives
// the plan unchanged (the caller skips it).
BotPlan changedPlan(const BotPlan& plan, const LevelSurvey& survey, std::uint32_t draw);

} // namespace autoplay
