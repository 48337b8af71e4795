/*
 * Maps strategies to their names and back through one table, kNames, whose order is also the order
 * in which allStrategies lists them.
 */
#include "AutoplayStrategy.h"

#include <iterator>

namespace autoplay {
namespace {

struct Named {
    Strategy strategy;
    const char* name;
};

// A strategy without a row here is absent from allStrategies, and strategyName gives "?" for it,
// which strategyFromName does not read back.
constexpr Named kNames[] = {
    {Strategy::Nothing, "nothing"},      {Strategy::Cheapest, "cheapest"},
    {Strategy::OnlyArrow, "only-arrow"}, {Strategy::OnlySlow, "only-slow"},
    {Strategy::OnlyBomb, "only-bomb"},   {Strategy::OnlyMachine, "only-machine"},
    {Strategy::Mixed, "mixed"},          {Strategy::UpgradeFirst, "upgrade"},
    {Strategy::Items, "items"},          {Strategy::Best, "best"},
};

} // namespace

const std::vector<Strategy>& allStrategies() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // returned reference.
    static const std::vector<Strategy> all = [] {
        std::vector<Strategy> list;
        for (const Named& named : kNames) list.push_back(named.strategy);
        return list;
    }();
    return all;
}

const char* strategyName(Strategy strategy) {
    for (const Named& named : kNames)
        if (named.strategy == strategy) return named.name;
    return "?";
}

std::optional<Strategy> strategyFromName(std::string_view name) {
    for (const Named& named : kNames)
        if (name == named.name) return named.strategy;
    return std::nullopt;
}

int onlyKindOf(Strategy strategy) {
    switch (strategy) {
    case Strategy::OnlyArrow:
        return 0;
    case Strategy::OnlySlow:
        return 1;
    case Strategy::OnlyBomb:
        return 2;
    case Strategy::OnlyMachine:
        return 3;
    default:
        return -1;
    }
}

} // namespace autoplay
