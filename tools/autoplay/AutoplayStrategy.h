// The ways the bot plays a level. Each is a plain rule a player could follow, so that the
// balance report can say which kind of play a level rewards.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace autoplay {

enum class Strategy {
    Nothing,   // builds nothing: every level must be lost this way
    Cheapest,  // the cheapest tower on every plot that sees road, best plots first; upgrades last
    OnlyArrow, // one tower kind on every plot, then its upgrades
    OnlySlow,
    OnlyBomb,
    OnlyMachine,
    Mixed,        // the allowed kinds in turn, plot after plot
    UpgradeFirst, // the best value tower, raised to its top level before the next is built
    Items,        // as cheapest, and every item the level offers
    Best,         // plans: plays candidate plans to the end and follows the one that did best
};

const std::vector<Strategy>& allStrategies();
const char* strategyName(Strategy strategy);
std::optional<Strategy> strategyFromName(std::string_view name);
// The tower kind (0 arrow … 3 machine) a one-kind strategy is held to; -1 for the others.
int onlyKindOf(Strategy strategy);

} // namespace autoplay
