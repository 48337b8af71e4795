// The campaign's balance targets (docs/campaign.md), checked on the result lines of make
// balance: each target with the figures it was judged on.
#pragma once

#include "AutoplayResult.h"

#include <map>
#include <string>
#include <vector>

namespace autoplay {

// Every run of one level, by strategy.
using LevelRuns = std::map<Strategy, AutoplayResult>;

struct BalanceRuns {
    std::map<int, LevelRuns> levels; // the ordinary runs, by level
    std::map<int, LevelRuns> stress; // the runs with a multiplied horde, by level
    int horde = 1;                   // the stress runs' multiple
};

BalanceRuns readBalanceRuns(const std::string& path);

// The share of its hearts a run kept: 0 when it was not won.
double heartShare(const AutoplayResult& r);

struct TargetCheck {
    std::string target;  // what must hold
    std::string figures; // what was measured
    bool met = false;
};

// The stated margin: no level of a world may be harder (for the planning strategy) than the
// world's last level by more than this share of the hearts.
constexpr double kHarderThanLastMargin = 0.10;

std::vector<TargetCheck> checkTargets(const BalanceRuns& runs);

// The planning strategy's curve of one world (0-based): the least share kept on levels 1–3,
// the median of its last six levels, the last level's, and its hardest level.
struct WorldCurve {
    int world = 0, levels = 0;
    double firstThreeLeast = 1, lastSixMedian = 0, last = 0;
    int hardest = 0; // the level with the smallest share
    double hardestShare = 1;
};
std::vector<WorldCurve> worldCurves(const BalanceRuns& runs);

} // namespace autoplay
