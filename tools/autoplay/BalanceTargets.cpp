/*
 * Reads the bot's result lines and measures them against the balance targets. readBalanceRuns
 * sorts the lines into ordinary and stress runs by level and strategy, worldCurves condenses the
 * best strategy's heart shares per world, and checkTargets gathers one TargetCheck per target from
 * the helper groups. Each check carries its wording, the figures measured and whether it was met.
 * Thresholds stand both in the wording and in the comparison beside it, so the two have to be
 * changed together.
 */
#include "BalanceTargets.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>

namespace autoplay {
namespace {

constexpr int kLevelsPerWorld = 18;

// Levels count from 1, hence the subtraction: level 18 gives world 0 and level 19 gives world 1.
// Texts for the reader add 1 to this index.
int worldOf(int level) {
    return (level - 1) / kLevelsPerWorld;
}

// Null when the strategy has no run on that level. Otherwise the pointer leads into the map itself
// and is good only as long as that map is.
const AutoplayResult* find(const LevelRuns& runs, Strategy s) {
    const auto it = runs.find(s);
    return it == runs.end() ? nullptr : &it->second;
}

std::string percent(double share) {
    char text[16];
    std::snprintf(text, sizeof text, "%.0f %%", share * 100);
    return text;
}

std::string list(const std::vector<int>& levels) {
    if (levels.empty()) return "none";
    std::string text;
    for (int level : levels) text += (text.empty() ? "" : ", ") + std::to_string(level);
    return text;
}

// The levels of each world's last six that exist.
std::map<int, std::vector<int>> lastSix(const BalanceRuns& runs) {
    std::map<int, std::vector<int>> worlds;
    // The remainder runs from 0 to 17, so 12 and above picks levels 13 to 18 of the first world,
    // 31 to 36 of the second, and so on.
    for (const auto& [level, r] : runs.levels)
        if ((level - 1) % kLevelsPerWorld >= kLevelsPerWorld - 6) worlds[worldOf(level)].push_back(level);
    return worlds;
}

// Checks that a strategy wins, or loses, on every level read. A level with no run, or with one
// that did not end, counts as wrong either way, so a gap in the results can not pass for an
// expected loss. With no levels at all the target is not met.
TargetCheck everyLevel(const BalanceRuns& runs, Strategy s, bool mustWin) {
    std::vector<int> wrong;
    for (const auto& [level, r] : runs.levels) {
        const AutoplayResult* run = find(r, s);
        if (!run || !run->ended || run->won != mustWin) wrong.push_back(level);
    }
    TargetCheck c;
    c.target = std::string("`") + strategyName(s) + "` " + (mustWin ? "wins" : "loses") + " every level";
    c.figures = std::to_string(runs.levels.size() - wrong.size()) + " of " +
                std::to_string(runs.levels.size()) + (wrong.empty() ? "" : "; not on " + list(wrong));
    c.met = wrong.empty() && !runs.levels.empty();
    return c;
}

// Builds four checks in one pass over the worlds, joining each world's figure into the text and
// clearing a flag as soon as one world misses. The first check looks at world 1 alone.
std::vector<TargetCheck> curveTargets(const BalanceRuns& runs) {
    std::vector<TargetCheck> checks;
    std::string firstThree, medians, lasts, harder;
    bool firstOk = true, medianOk = true, lastOk = true, harderOk = true;
    for (const WorldCurve& w : worldCurves(runs)) {
        const std::string name = "world " + std::to_string(w.world + 1);
        if (w.world == 0) {
            firstThree = "least " + percent(w.firstThreeLeast);
            firstOk = w.firstThreeLeast >= 0.80;
        }
        medians += (medians.empty() ? "" : ", ") + name + " " + percent(w.lastSixMedian);
        medianOk = medianOk && w.lastSixMedian <= 0.75;
        lasts += (lasts.empty() ? "" : ", ") + name + " " + percent(w.last);
        lastOk = lastOk && w.last <= 0.60;
        harder += (harder.empty() ? "" : ", ") + name + ": level " + std::to_string(w.hardest) + " " +
                  percent(w.hardestShare) + " against " + percent(w.last);
        // The hardest level may fall below the world's last by the margin at most: with a margin
        // of 0.10 and a last level at 60 %, 50 % still passes. The tiny extra allowance keeps
        // rounding in the subtraction from turning such an exact tie into a miss.
        harderOk = harderOk && w.hardestShare >= w.last - kHarderThanLastMargin - 1e-9;
    }
    checks.push_back({"`best` keeps ≥ 80 % of its hearts on levels 1–3", firstThree, firstOk});
    checks.push_back({"`best`'s median on each world's last six levels ≤ 75 %", medians, medianOk});
    checks.push_back({"`best` keeps ≤ 60 % on each world's last level", lasts, lastOk});
    checks.push_back({"no level harder for `best` than its world's last by more than 10 % of the hearts",
                      harder, harderOk});
    return checks;
}

std::vector<TargetCheck> starTargets(const BalanceRuns& runs) {
    std::vector<TargetCheck> checks;
    int three = 0;
    for (const auto& [level, r] : runs.levels)
        if (const AutoplayResult* best = find(r, Strategy::Best); best && best->won && best->stars == 3)
            ++three;
    // Doubling the count instead of halving the total avoids integer division: of 71 levels, 36
    // are needed, not 35. The second condition makes an empty set of runs fail.
    checks.push_back({"`best` earns 3 stars on at least half of the levels",
                      std::to_string(three) + " of " + std::to_string(runs.levels.size()),
                      2 * three >= static_cast<int>(runs.levels.size()) && three > 0});
    std::string mixed;
    bool mixedOk = true;
    for (const auto& [world, levels] : lastSix(runs)) {
        int low = 0;
        for (int level : levels) {
            const AutoplayResult* run = find(runs.levels.at(level), Strategy::Mixed);
            // A level without a `mixed` run counts as low, just like a loss.
            if (!run || !run->won || run->stars <= 1) ++low;
        }
        mixed += (mixed.empty() ? "" : ", ") + std::string("world ") + std::to_string(world + 1) + " " +
                 std::to_string(low) + " of " + std::to_string(levels.size());
        // For a full set of six levels, two low ones are enough, since 3 × 2 reaches 6.
        mixedOk = mixedOk && 3 * low >= static_cast<int>(levels.size());
    }
    checks.push_back(
        {"`mixed` loses or earns ≤ 1 star on at least a third of each world's last six", mixed, mixedOk});
    // The star counts seen in each world. `nothing` is left out because it is meant to lose
    // everywhere and would supply the 0 by itself.
    std::map<int, std::set<int>> seen;
    for (const auto& [level, r] : runs.levels)
        for (const auto& [s, run] : r)
            if (s != Strategy::Nothing && run.applicable && run.ended)
                seen[worldOf(level)].insert(run.won ? run.stars : 0);
    std::string stars;
    bool starsOk = !seen.empty();
    for (const auto& [world, counts] : seen) {
        std::string missing;
        for (int n = 0; n <= 3; ++n)
            if (!counts.count(n)) missing += (missing.empty() ? "" : ", ") + std::to_string(n);
        stars += (stars.empty() ? "" : "; ") + std::string("world ") + std::to_string(world + 1) + ": " +
                 (missing.empty() ? "all" : "missing " + missing);
        starsOk = starsOk && missing.empty();
    }
    checks.push_back({"0, 1, 2 and 3 stars all occur in every world (a loss counts as 0)", stars, starsOk});
    return checks;
}

std::vector<TargetCheck> towerTargets(const BalanceRuns& runs) {
    std::vector<TargetCheck> checks;
    int withKind[4] = {};
    for (const auto& [level, r] : runs.levels)
        if (const AutoplayResult* best = find(r, Strategy::Best))
            for (int k = 0; k < 4; ++k)
                if (best->finalBuild.find("asbm"[k]) != std::string::npos) ++withKind[k];
    const int n = static_cast<int>(runs.levels.size());
    std::string kinds;
    bool kindsOk = n > 0;
    const char* const names[4] = {"arrow", "slow", "bomb", "machine"};
    for (int k = 0; k < 4; ++k) {
        kinds += (kinds.empty() ? "" : ", ") + std::string(names[k]) + " " + std::to_string(withKind[k]);
        // The quarter is tested in whole numbers: with 72 levels a kind has to appear on at least
        // 18.
        kindsOk = kindsOk && 4 * withKind[k] >= n;
    }
    checks.push_back({"each tower kind stands in `best`'s final build on ≥ 25 % of the levels",
                      kinds + " of " + std::to_string(n), kindsOk});
    std::string single;
    bool singleOk = true;
    for (Strategy s : {Strategy::OnlyArrow, Strategy::OnlySlow, Strategy::OnlyBomb, Strategy::OnlyMachine}) {
        int won = 0, of = 0;
        for (const auto& [level, r] : runs.levels) {
            if (level < kLevelsPerWorld + 1) continue;
            // Counted before the run is looked up, so a level where the strategy has no run or is
            // not applicable stays in the total as one not won.
            ++of;
            if (const AutoplayResult* run = find(r, s); run && run->won) ++won;
        }
        single += (single.empty() ? "" : ", ") + std::string("`") + strategyName(s) + "` " +
                  std::to_string(won) + " of " + std::to_string(of);
        // With 54 levels, 32 wins pass (320 against 324) and 33 do not (330).
        singleOk = singleOk && 10 * won <= 6 * of;
    }
    checks.push_back({"no single-kind strategy wins more than 60 % of levels 19–72", single, singleOk});
    std::vector<int> won;
    for (const auto& [level, r] : runs.stress)
        for (const auto& [s, run] : r)
            if (run.won) won.push_back(level);
    // A level enters once per strategy that won it. The loop finishes one level before the next,
    // so its repeats are neighbours and unique needs no sort first.
    won.erase(std::unique(won.begin(), won.end()), won.end());
    std::vector<int> stressed;
    for (const auto& [level, r] : runs.stress) stressed.push_back(level);
    checks.push_back(
        {"with " + std::to_string(runs.horde) + "× its zombies a level is lost by every strategy",
         "levels " + list(stressed) + "; won by some strategy: " + list(won),
         won.empty() && !stressed.empty()});
    return checks;
}

} // namespace

// A lost run is worth 0 whatever hearts it recorded, and so is one without a known maximum, which
// also keeps the division from zero. A win with 15 of 20 hearts gives 0.75.
double heartShare(const AutoplayResult& r) {
    return r.won && r.maxHearts > 0 ? static_cast<double>(r.hearts) / r.maxHearts : 0;
}

// A later line for the same level and strategy replaces the earlier one. Lines that do not parse
// and levels that do not exist are skipped, and a file that can not be opened gives empty runs.
BalanceRuns readBalanceRuns(const std::string& path) {
    BalanceRuns runs;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        const auto result = parseResultLine(line);
        if (!result || !result->started) continue;
        if (result->horde > 1) {
            runs.stress[result->level][result->strategy] = *result;
            // One factor is kept for all stress runs, that of the last stress line read.
            runs.horde = result->horde;
        } else {
            runs.levels[result->level][result->strategy] = *result;
        }
    }
    return runs;
}

std::vector<WorldCurve> worldCurves(const BalanceRuns& runs) {
    std::map<int, WorldCurve> worlds;
    std::map<int, std::vector<double>> lastSixShares;
    for (const auto& [level, r] : runs.levels) {
        const AutoplayResult* best = find(r, Strategy::Best);
        // A level the best strategy has no run for counts as no hearts kept, so it pulls the curve
        // down instead of dropping out of it.
        const double share = best ? heartShare(*best) : 0;
        WorldCurve& w = worlds[worldOf(level)];
        w.world = worldOf(level);
        ++w.levels;
        const int inWorld = (level - 1) % kLevelsPerWorld + 1;
        if (inWorld <= 3) w.firstThreeLeast = std::min(w.firstThreeLeast, share);
        if (inWorld > kLevelsPerWorld - 6) lastSixShares[w.world].push_back(share);
        w.last = share; // the levels come in order: the world's last level is the last one seen
        // Level 0 means none has been taken yet. The strict comparison keeps the earliest level
        // when several tie.
        if (w.hardest == 0 || share < w.hardestShare) {
            w.hardest = level;
            w.hardestShare = share;
        }
    }
    std::vector<WorldCurve> curves;
    for (auto& [world, w] : worlds) {
        std::vector<double>& shares = lastSixShares[world];
        std::sort(shares.begin(), shares.end());
        const size_t n = shares.size();
        // The median needs the sorted order. With an even count it is the mean of the middle two:
        // 0.4, 0.5, 0.6, 0.7, 0.8, 0.9 gives 0.65. A world with none of its last six levels played
        // gets 0.
        w.lastSixMedian = n == 0 ? 0 : n % 2 ? shares[n / 2] : (shares[n / 2 - 1] + shares[n / 2]) / 2;
        curves.push_back(w);
    }
    return curves;
}

std::vector<TargetCheck> checkTargets(const BalanceRuns& runs) {
    std::vector<TargetCheck> checks = {everyLevel(runs, Strategy::Nothing, false),
                                       everyLevel(runs, Strategy::Best, true)};
    // The groups share one signature, so a further group only needs its name here. The order of
    // this list is the order of the checks returned.
    for (auto* group : {&curveTargets, &starTargets, &towerTargets})
        for (TargetCheck& c : (*group)(runs)) checks.push_back(std::move(c));
    return checks;
}

} // namespace autoplay
