#include "Planner.h"

#include "LevelSurvey.h"
#include "PlanMaker.h"
#include "PlanPlays.h"

#include <algorithm>
#include <random>
#include <tuple>

namespace autoplay {
namespace {

// Plays per round of changes (a round plays at once on that many cores), and the plans whose
// changes make up the next round.
constexpr int kRoundSize = 12;
constexpr size_t kLeaders = 3;

auto resultKey(const AutoplayResult& r) {
    return std::tuple(r.won, r.won ? r.hearts : 0, -r.itemsUsed, r.won ? 0.0 : r.simSeconds, r.coinsLeft);
}

bool flawless(const AutoplayResult& r) {
    return r.won && r.hearts >= r.maxHearts && r.itemsUsed == 0;
}

} // namespace

bool betterResult(const AutoplayResult& a, const AutoplayResult& b) {
    return resultKey(a) > resultKey(b);
}

FoundPlan findPlan(const AutoplaySettings& settings) {
    const LevelSurvey survey = surveyLevel(settings);
    std::vector<BotPlan> candidates = survey.ok ? openingPlans(survey) : std::vector<BotPlan>{BotPlan{}};
    // The plans that did best so far, best first: the next round changes each of them. Plays
    // are told in the candidates' order however many run at once, so ties fall the same way.
    std::vector<std::pair<BotPlan, AutoplayResult>> leaders;
    PlayHooks hooks;
    // A play that falls below the weakest leader's hearts, with every heal it could still use,
    // can never become a leader: it stops there. Which plays stop then depends on how many run
    // at once, but never which plans lead, so the search ends the same.
    hooks.stopBelow = [&](const BotPlan& plan) {
        if (leaders.size() < kLeaders || !leaders.back().second.won) return 0;
        return leaders.back().second.hearts - (plan.items ? survey.itemStock[0] * survey.healPoint : 0);
    };
    std::vector<BotPlan> tried;
    hooks.done = [&](size_t i, const AutoplayResult& result) {
        tried.push_back(candidates[i]);
        leaders.emplace_back(candidates[i], result);
        std::stable_sort(leaders.begin(), leaders.end(),
                         [](const auto& a, const auto& b) { return betterResult(a.second, b.second); });
        if (leaders.size() > kLeaders) leaders.resize(kLeaders);
    };
    int plays = 0;
    std::mt19937 draws(static_cast<std::uint32_t>(settings.level * 7919 + settings.seed));
    while (!candidates.empty()) {
        playPlans(settings, candidates, settings.searchJobs, hooks);
        plays += static_cast<int>(candidates.size());
        candidates.clear();
        if (flawless(leaders.front().second) || plays >= settings.searchPlays || !survey.ok) break;
        const int round = std::min(kRoundSize, settings.searchPlays - plays);
        for (int tries = 0; static_cast<int>(candidates.size()) < round && tries < 8 * round; ++tries) {
            // Half the changes go to the leader, the rest to the runners-up in turn.
            const size_t others = leaders.size() - 1;
            const size_t from =
                others == 0 || tries % 2 == 0 ? 0 : 1 + static_cast<size_t>(tries / 2) % others;
            BotPlan changed = changedPlan(leaders[from].first, survey, draws());
            const auto has = [&](const std::vector<BotPlan>& plans) {
                return std::find(plans.begin(), plans.end(), changed) != plans.end();
            };
            if (has(tried) || has(candidates)) continue;
            candidates.push_back(std::move(changed));
        }
    }
    return {leaders.front().first, leaders.front().second};
}

} // namespace autoplay
