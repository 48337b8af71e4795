// A plan the bot can follow to the letter: purchases in order (build a kind on a plot, raise a
// tower to a level, sell it, clear a decoration with the constructor), each made as soon as the
// coins are there, and whether the items are used by their rules. The planning strategy finds
// one by playing candidates; the balance test plays the one it found again, so its text form is
// part of the committed expectations.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace autoplay {

struct PlanAction {
    enum Type { Build, Upgrade, Sell, Construct };
    Type type = Build;
    int column = 0, row = 0; // the top-left tile of the plot (or decoration)
    int kind = 0;            // Build: 0 arrow, 1 slow, 2 bomb, 3 machine
    int level = 0;           // Upgrade: the level reached, 2, 3 or 4 (3 and 4 are the two tops)

    bool operator==(const PlanAction&) const = default;
};

struct BotPlan {
    std::vector<PlanAction> actions;
    bool items = false; // heal, firework and napalm by the items strategy's rules

    bool operator==(const BotPlan&) const = default;
};

// "i:a@3.4,2@3.4,4@3.4,x@3.4,c@7.8": "i" or "-" for the items, then the actions: a kind's
// letter (a s b m) to build, a level digit to upgrade, x to sell, c to clear a decoration; each
// "@column.row". No spaces, so it fits a key=value result line.
std::string planText(const BotPlan& plan);
std::optional<BotPlan> parsePlan(std::string_view text);

} // namespace autoplay
