/*
 * Turns a level survey into build plans, and one plan into a slightly different one. openingPlans
 * picks a kind for each plot that sees road through a KindRule, and planWith lays out the builds
 * and raises in the order a Schedule asks for. changedPlan copies a plan and applies one change
 * chosen by the bits of a draw. Actions on one plot are tied together only by column and row, so
 * their order in the list matters: a build comes before its raises. Nothing is kept between calls.
 */
#include "PlanMaker.h"

#include <algorithm>
#include <functional>

namespace autoplay {
namespace {

using KindRule = std::function<int(const LevelSurvey&, size_t plotIndex)>;

std::vector<int> buildableKinds(const LevelSurvey& s) {
    std::vector<int> kinds;
    for (int k = 0; k < 4; ++k)
        if (s.allowed[k][0]) kinds.push_back(k);
    return kinds;
}

// The highest level a kind may reach here, and its damage over the road it sees from a plot:
// what a coin spent on that kind buys there in the end.
double worth(const LevelSurvey& s, const SurveyedSpot& spot, int kind) {
    int top = 0;
    for (int l = 0; l < 4; ++l)
        if (s.allowed[kind][l] && (l < 2 || s.allowed[kind][1])) top = l;
    // Levels 3 and 4 are two alternative tops above level 2, so only the one reached is paid for:
    // with costs 50, 40, 60 and 80 and everything allowed, top is 3 and the price is 50 + 40 + 80
    // = 170.
    int price = 0;
    for (int l = 0; l <= std::min(top, 1); ++l) price += s.cost[kind][l];
    if (top >= 2) price += s.cost[kind][top];
    return price > 0 ? s.damage[kind][top] * spot.seen[kind][top] / price : 0;
}

// Chooses between the two tops by damage times road seen and gives 3 or 4, or 0 when neither is
// allowed or level 2 is barred. An equal score keeps 3, which is tried first.
int topFor(const LevelSurvey& s, const SurveyedSpot& spot, int kind) {
    int best = 0;
    double bestDamage = -1;
    for (int top : {3, 4}) {
        if (!s.allowed[kind][top - 1] || !s.allowed[kind][1]) continue;
        const double damage = s.damage[kind][top - 1] * std::max(1, spot.seen[kind][top - 1]);
        if (damage > bestDamage) {
            best = top;
            bestDamage = damage;
        }
    }
    return best;
}

// The plots a plan uses: those that see road, the most first.
std::vector<size_t> usefulPlots(const LevelSurvey& s) {
    // Filters without sorting, so the most-first order has to come from s.plots itself.
    std::vector<size_t> plots;
    for (size_t i = 0; i < s.plots.size(); ++i)
        if (s.plots[i].mostSeen() > 0) plots.push_back(i);
    return plots;
}

void addTower(BotPlan& plan, const SurveyedSpot& spot, int kind, int toLevel, int top) {
    plan.actions.push_back({PlanAction::Build, spot.column, spot.row, kind, 0});
    if (toLevel >= 2) plan.actions.push_back({PlanAction::Upgrade, spot.column, spot.row, 0, 2});
    if (toLevel >= 3 && top > 0) plan.actions.push_back({PlanAction::Upgrade, spot.column, spot.row, 0, top});
}

// Wide builds everything before raising anything, Deep finishes each tower before the next, and
// Half treats the first half as Wide does and the rest as Deep does.
enum class Schedule { Wide, Half, Deep };

// Every useful plot gets a tower of the rule's kind; the schedule says in which order the
// builds and the raises come.
BotPlan planWith(const LevelSurvey& s, const KindRule& rule, Schedule schedule, bool items) {
    BotPlan plan;
    plan.items = items;
    const std::vector<size_t> plots = usefulPlots(s);
    std::vector<std::pair<const SurveyedSpot*, int>> towers;
    for (size_t n = 0; n < plots.size(); ++n) {
        // n counts useful plots, not s.plots; a negative kind leaves the plot empty.
        const int kind = rule(s, n);
        if (kind >= 0) towers.emplace_back(&s.plots[plots[n]], kind);
    }
    // How many towers go up wide: with five towers Half takes (5 + 1) / 2 = 3, and the other two
    // follow deep.
    const size_t half = schedule == Schedule::Deep   ? 0
                        : schedule == Schedule::Half ? (towers.size() + 1) / 2
                                                     : towers.size();
    for (size_t i = 0; i < half; ++i) addTower(plan, *towers[i].first, towers[i].second, 1, 0);
    for (int level : {2, 3})
        for (size_t i = 0; i < half; ++i) {
            const auto& [spot, kind] = towers[i];
            const int to = level == 2 ? 2 : topFor(s, *spot, kind);
            if (s.allowed[kind][1] && to > 0)
                plan.actions.push_back({PlanAction::Upgrade, spot->column, spot->row, 0, to});
        }
    for (size_t i = half; i < towers.size(); ++i) {
        const auto& [spot, kind] = towers[i];
        addTower(plan, *spot, kind, s.allowed[kind][1] ? 3 : 1, topFor(s, *spot, kind));
    }
    return plan;
}

// n must lie below the number of useful plots. Equal worth keeps the earlier kind, and an empty
// list gives -1, which planWith skips.
int bestWorth(const LevelSurvey& s, size_t n, const std::vector<int>& kinds) {
    const SurveyedSpot& spot = s.plots[usefulPlots(s)[n]];
    int best = -1;
    for (int k : kinds)
        if (best < 0 || worth(s, spot, k) > worth(s, spot, best)) best = k;
    return best;
}

bool sameSpot(const PlanAction& a, const PlanAction& b) {
    return a.column == b.column && a.row == b.row;
}

const SurveyedSpot* plotOf(const LevelSurvey& s, const PlanAction& a) {
    for (const SurveyedSpot& spot : s.plots)
        if (spot.column == a.column && spot.row == a.row) return &spot;
    return nullptr;
}

// Another kind on the plot of the action drawn (its raises keep their places).
void changeKind(std::vector<PlanAction>& actions, size_t at, std::uint32_t pick, const LevelSurvey& s) {
    const PlanAction& target = actions[at];
    auto build = std::find_if(actions.begin(), actions.end(), [&](const PlanAction& a) {
        return a.type == PlanAction::Build && sameSpot(a, target);
    });
    const SurveyedSpot* spot = plotOf(s, target);
    // Decorations are looked up nowhere here, only s.plots, so a spot that is not among the plots
    // is left as it is.
    if (build == actions.end() || !spot) return;
    const std::vector<int> kinds = buildableKinds(s);
    // With pick 30 and three kinds, 30 / 7 = 4 and 4 % 3 = 1 give the second kind; drawing the
    // present kind changes nothing.
    const int kind = kinds[(pick / 7) % kinds.size()];
    if (kind == build->kind) return;
    build->kind = kind;
    for (PlanAction& a : actions)
        if (a.type == PlanAction::Upgrade && sameSpot(a, target) && a.level > 2)
            a.level = topFor(s, *spot, kind);
    actions.erase(std::remove_if(actions.begin(), actions.end(),
                                 [&](const PlanAction& a) {
                                     return a.type == PlanAction::Upgrade && sameSpot(a, target) &&
                                            a.level == 0;
                                 }),
                  actions.end());
}

// A decoration cleared and built on, or a tower sold and another kind built there.
void clearOrRebuild(std::vector<PlanAction>& actions, size_t at, std::uint32_t pick, const LevelSurvey& s) {
    if (s.items[3] && s.itemStock[3] > 0 && !s.decorations.empty() && pick % 2 == 0) {
        const SurveyedSpot& d = s.decorations[(pick / 2) % std::min<size_t>(3, s.decorations.size())];
        if (std::any_of(actions.begin(), actions.end(),
                        [&](const PlanAction& a) { return a.column == d.column && a.row == d.row; }))
            return;
        const std::vector<int> kinds = buildableKinds(s);
        std::vector<PlanAction> cleared = {{PlanAction::Construct, d.column, d.row, 0, 0}};
        const int kind = kinds[(pick / 8) % kinds.size()];
        cleared.push_back({PlanAction::Build, d.column, d.row, kind, 0});
        if (s.allowed[kind][1]) cleared.push_back({PlanAction::Upgrade, d.column, d.row, 0, 2});
        if (const int top = topFor(s, d, kind))
            cleared.push_back({PlanAction::Upgrade, d.column, d.row, 0, top});
        // Goes in as one block before the drawn action, so the clearing precedes the build and the
        // build its raises.
        actions.insert(actions.begin() + static_cast<long>(at), cleared.begin(), cleared.end());
    } else if (actions[at].type == PlanAction::Build) {
        // A copy, because push_back may move the vector's storage.
        const PlanAction built = actions[at];
        const std::vector<int> kinds = buildableKinds(s);
        const int kind = kinds[(pick / 8) % kinds.size()];
        if (kind == built.kind) return;
        // Late in the plan: the early tower makes way for another kind once the coins allow.
        actions.push_back({PlanAction::Sell, built.column, built.row, 0, 0});
        actions.push_back({PlanAction::Build, built.column, built.row, kind, 0});
        if (s.allowed[kind][1]) actions.push_back({PlanAction::Upgrade, built.column, built.row, 0, 2});
    }
}

} // namespace

std::vector<BotPlan> openingPlans(const LevelSurvey& s) {
    const std::vector<int> kinds = buildableKinds(s);
    // The caller still gets one plan to play, one without actions. Past this line there is at
    // least one kind and one useful plot, which the rules below count on.
    if (kinds.empty() || usefulPlots(s).empty()) return {BotPlan{}};
    std::vector<int> damaging;
    for (int k : kinds)
        if (k != 1) damaging.push_back(k);
    // Where kind 1 is the only one allowed it has to serve as the damage kind too, or the modulo
    // in mixed would divide by zero.
    if (damaging.empty()) damaging = kinds;
    const KindRule byWorth = [&](const LevelSurvey& sv, size_t n) { return bestWorth(sv, n, damaging); };
    // The damage kinds in turn, with a slow tower on every fourth plot where one may stand.
    const KindRule mixed = [&](const LevelSurvey&, size_t n) {
        if (n % 4 == 3 && s.allowed[1][0]) return 1;
        return damaging[n % damaging.size()];
    };
    // Splash on the plots that see most road, single shots on the others.
    const KindRule splash = [&](const LevelSurvey& sv, size_t n) {
        const size_t plots = usefulPlots(sv).size();
        // A third of the plots, rounded up: with seven plots (7 + 2) / 3 = 3, so the first three
        // get kind 2.
        if (s.allowed[2][0] && n < (plots + 2) / 3) return 2;
        return bestWorth(sv, n, damaging);
    };
    std::vector<BotPlan> plans = {
        planWith(s, byWorth, Schedule::Wide, false), planWith(s, byWorth, Schedule::Half, false),
        planWith(s, mixed, Schedule::Wide, false),   planWith(s, mixed, Schedule::Half, false),
        planWith(s, splash, Schedule::Wide, false),  planWith(s, splash, Schedule::Deep, false),
        planWith(s, byWorth, Schedule::Deep, false), planWith(s, mixed, Schedule::Half, true),
    };
    return plans;
}

BotPlan changedPlan(const BotPlan& plan, const LevelSurvey& s, std::uint32_t draw) {
    BotPlan changed = plan;
    std::vector<PlanAction>& actions = changed.actions;
    if (actions.empty()) return changed;
    // The low three bits choose the change, and the bits from the fifth up choose the place: draw
    // 82 gives 82 % 8 = 2, the other top, and pick 82 / 16 = 5.
    const std::uint32_t pick = draw >> 4;
    const size_t at = pick % actions.size();
    switch (draw % 8) {
    case 0:
    case 1:
        changeKind(actions, at, pick, s);
        break;
    case 2: // the other top
        // 7 - level swaps 3 and 4.
        if (actions[at].type == PlanAction::Upgrade && actions[at].level > 2)
            actions[at].level = 7 - actions[at].level;
        break;
    case 3: // a purchase earlier
    case 4:
        // Neighbours on one plot keep their order, since a raise must not come before its build.
        if (at > 0 && !sameSpot(actions[at], actions[at - 1])) std::swap(actions[at], actions[at - 1]);
        break;
    case 5: { // one tower fewer: the plot of the action drawn, with its raises
        // A copy, since remove_if moves other actions into this slot while the lambda is still
        // comparing with it.
        const PlanAction target = actions[at];
        actions.erase(std::remove_if(actions.begin(), actions.end(),
                                     [&](const PlanAction& a) { return sameSpot(a, target); }),
                      actions.end());
        break;
    }
    case 6: // the items on or off
        changed.items = !changed.items;
        break;
    default:
        clearOrRebuild(actions, at, pick, s);
        break;
    }
    return changed;
}

} // namespace autoplay
