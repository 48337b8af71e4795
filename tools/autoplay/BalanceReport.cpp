#include "BalanceReport.h"

#include "AutoplayResult.h"
#include "CampaignTargets.h"
#include "CurvePicture.h"
#include "UnlockModel.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <tuple>
#include <vector>

namespace autoplay {
namespace {

constexpr int kLevelsPerWorld = 18;
constexpr int kWorlds = 4;

// Every run of one level, by strategy.
using LevelRuns = std::map<Strategy, AutoplayResult>;

std::map<int, LevelRuns> readResults(const std::string& path) {
    std::map<int, LevelRuns> levels;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line))
        if (auto result = parseResultLine(line); result && result->started)
            levels[result->level][result->strategy] = *result;
    return levels;
}

int worldOf(int level) {
    return (level - 1) / kLevelsPerWorld;
}

// The strategy that did best: the most stars, then the most hearts left, then the fewest items,
// then the shortest play (the balance test plays it again); equal runs keep the strategies'
// order, so the choice is the same from one report to the next.
std::optional<AutoplayResult> bestRun(const LevelRuns& runs) {
    std::optional<AutoplayResult> best;
    for (const auto& [strategy, run] : runs) {
        if (strategy == Strategy::Nothing || !run.won) continue;
        const auto key = [](const AutoplayResult& r) {
            return std::tuple(r.stars, r.hearts, -r.itemsUsed, -r.simSeconds);
        };
        if (!best || key(run) > key(*best)) best = run;
    }
    return best;
}

std::string cell(const LevelRuns& runs, Strategy strategy) {
    const auto it = runs.find(strategy);
    if (it == runs.end()) return "–";
    const AutoplayResult& r = it->second;
    if (!r.applicable) return "n/a";
    if (!r.ended) return "unfinished";
    char text[64];
    if (r.won)
        std::snprintf(text, sizeof text, "won %d★ %d♥", r.stars, r.hearts);
    else
        std::snprintf(text, sizeof text, "lost");
    return text;
}

std::string targetCell(const std::map<int, LevelTarget>& targets, int level) {
    const auto it = targets.find(level);
    if (it == targets.end()) return "–";
    std::string text;
    if (it->second.stars >= 0) text += std::to_string(it->second.stars) + "★";
    if (it->second.hearts >= 0) text += (text.empty() ? "" : " ") + std::to_string(it->second.hearts) + "♥";
    return text.empty() ? "–" : text;
}

struct WorldCounts {
    int levels = 0, lostWithNothing = 0, wonByBest = 0, threeStars = 0;
    std::map<Strategy, int> won, three;
};

std::string levelList(const std::vector<int>& levels) {
    if (levels.empty()) return "none";
    std::string text;
    for (int level : levels) text += (text.empty() ? "" : ", ") + std::to_string(level);
    return text;
}

void writeMarkdown(std::ostream& out, const std::map<int, LevelRuns>& levels, const ReportFiles& files,
                   const std::string& pictureName, const std::map<int, LevelTarget>& targets) {
    const bool haveTargets = !targets.empty();
    const std::vector<Strategy>& strategies = allStrategies();
    size_t runCount = 0;
    long seed = 1;
    for (const auto& [level, runs] : levels) {
        runCount += runs.size();
        if (!runs.empty()) seed = runs.begin()->second.seed;
    }
    std::vector<WorldCounts> worlds(kWorlds);
    std::vector<int> wonWithNothing, unwinnable, notThreeStarred, slow, belowTarget;
    for (const auto& [level, runs] : levels) {
        WorldCounts& w = worlds[static_cast<size_t>(std::min(worldOf(level), kWorlds - 1))];
        ++w.levels;
        const auto nothing = runs.find(Strategy::Nothing);
        if (nothing != runs.end() && nothing->second.ended && !nothing->second.won) ++w.lostWithNothing;
        if (nothing != runs.end() && nothing->second.won) wonWithNothing.push_back(level);
        const std::optional<AutoplayResult> best = bestRun(runs);
        if (best) ++w.wonByBest;
        if (best && best->stars == 3) ++w.threeStars;
        if (!best) unwinnable.push_back(level);
        if (best && best->stars < 3) notThreeStarred.push_back(level);
        if (const auto target = targets.find(level); target != targets.end()) {
            const int stars = best ? best->stars : 0, hearts = best ? best->hearts : 0;
            if (stars < target->second.stars || hearts < target->second.hearts) belowTarget.push_back(level);
        }
        for (const auto& [strategy, run] : runs) {
            w.won[strategy] += run.won;
            w.three[strategy] += run.won && run.stars == 3;
            if (run.simSeconds > 30 * 60 && strategy != Strategy::Nothing) slow.push_back(level);
        }
    }
    slow.erase(std::unique(slow.begin(), slow.end()), slow.end());

    const UnlockModel model = readUnlockModel(files.campaign);
    const std::string unlockText =
        model.stated
            ? "Unlocks: what `docs/campaign.md` says a player owns by each level: level 1 of every tower "
              "kind, "
              "the tower levels its \"opens\" column has opened up to that level (the level's own `towers` "
              "flags still decide what its ring offers), and a new player's items (2 heals, 2 napalms, 1 "
              "firework, 1 constructor, 1 engineer; only the `items` strategy uses them).\n\n"
            : "Unlocks: `docs/campaign.md` does not say which tower levels a player owns by each level, so "
              "the "
              "bot owns every tower level (the level's own `towers` flags still decide what its ring offers) "
              "and a new player's items (only the `items` strategy uses them).\n\n";
    char header[256];
    std::snprintf(header, sizeof header, "%zu runs (%zu levels × %zu strategies) in %.1f s of wall time",
                  runCount, levels.size(), strategies.size(), files.wallSeconds);
    out << "# Balance\n\n"
        << "Written by `make balance`: the autoplay bot (`tools/autoplay`, see its README) plays every level "
           "document that exists with every strategy, seed "
        << seed << ", at ×2 (the bot taps the speed button). " << header
        << ". Do not edit by hand; run `make balance` again.\n\n"
        << unlockText << "![stars and hearts left by level for each strategy](" << pictureName << ")\n\n"
        << (haveTargets
                ? "The thick white line is the model's target from `docs/campaign.md`.\n\n"
                : "`docs/campaign.md` states no per-level targets yet, so the picture shows none.\n\n");

    out << "## Summary\n\n"
        << "| world | levels | lost with nothing built | won by the bot's best strategy | three stars by the "
           "bot |\n"
        << "|---|---|---|---|---|\n";
    for (int w = 0; w < kWorlds; ++w) {
        const WorldCounts& c = worlds[static_cast<size_t>(w)];
        if (c.levels == 0) continue;
        out << "| " << w + 1 << " | " << c.levels << " | " << c.lostWithNothing << " | " << c.wonByBest
            << " | " << c.threeStars << " |\n";
    }
    out << "\n### Which strategy wins where\n\nLevels won, and in brackets won at three stars, per world.\n\n"
        << "| strategy |";
    for (int w = 0; w < kWorlds; ++w)
        if (worlds[static_cast<size_t>(w)].levels) out << " world " << w + 1 << " |";
    out << " all |\n|---|";
    for (int w = 0; w < kWorlds; ++w)
        if (worlds[static_cast<size_t>(w)].levels) out << "---|";
    out << "---|\n";
    for (Strategy s : strategies) {
        out << "| `" << strategyName(s) << "` |";
        int won = 0, three = 0;
        for (int w = 0; w < kWorlds; ++w) {
            const WorldCounts& c = worlds[static_cast<size_t>(w)];
            if (!c.levels) continue;
            const int cw = c.won.count(s) ? c.won.at(s) : 0, ct = c.three.count(s) ? c.three.at(s) : 0;
            out << " " << cw << " (" << ct << ") |";
            won += cw;
            three += ct;
        }
        out << " " << won << " (" << three << ") |\n";
    }

    out << "\n### One tower kind alone\n\n";
    bool dominated = false;
    for (Strategy s : {Strategy::OnlyArrow, Strategy::OnlySlow, Strategy::OnlyBomb, Strategy::OnlyMachine}) {
        int three = 0;
        for (const WorldCounts& c : worlds) three += c.three.count(s) ? c.three.at(s) : 0;
        const bool all = three == static_cast<int>(levels.size()) && three > 0;
        dominated = dominated || all;
        out << "- `" << strategyName(s) << "` wins " << three << " of " << levels.size()
            << " levels at three stars" << (all ? ": **it dominates, a balance fault**" : "") << ".\n";
    }
    if (!dominated) out << "\nNo tower kind alone wins every level at three stars.\n";

    out << "\n### Faults the runs show\n\n"
        << "- Won with nothing built (every level must be lost): " << levelList(wonWithNothing) << ".\n"
        << "- Not won by any strategy: " << levelList(unwinnable) << ".\n"
        << "- Won, but below three stars by every strategy: " << levelList(notThreeStarred) << ".\n"
        << "- The best strategy below the model's target stars or hearts: "
        << (haveTargets ? levelList(belowTarget) : std::string("no targets stated")) << ".\n"
        << "- Longer than 30 minutes of play with towers built: " << levelList(slow) << ".\n";

    for (int w = 0; w < kWorlds; ++w) {
        if (!worlds[static_cast<size_t>(w)].levels) continue;
        out << "\n## World " << w + 1 << "\n\n| level |";
        for (Strategy s : strategies) out << " `" << strategyName(s) << "` |";
        out << " best | model target |\n|---|";
        for (size_t i = 0; i < strategies.size(); ++i) out << "---|";
        out << "---|---|\n";
        for (const auto& [level, runs] : levels) {
            if (worldOf(level) != w) continue;
            out << "| " << level << " |";
            for (Strategy s : strategies) out << " " << cell(runs, s) << " |";
            const std::optional<AutoplayResult> best = bestRun(runs);
            out << " " << (best ? std::string("`") + strategyName(best->strategy) + "`" : "none") << " | "
                << targetCell(targets, level) << " |\n";
        }
        out << "\n<details><summary>Every run of world " << w + 1 << "</summary>\n\n"
            << "| level | strategy | result | stars | hearts left | coins spent | items used | towers | "
               "upgrades "
               "| sim s | wall s |\n|---|---|---|---|---|---|---|---|---|---|---|\n";
        for (const auto& [level, runs] : levels) {
            if (worldOf(level) != w) continue;
            for (Strategy s : strategies) {
                const auto it = runs.find(s);
                if (it == runs.end()) continue;
                const AutoplayResult& r = it->second;
                char row[256];
                std::snprintf(
                    row, sizeof row, "| %d | `%s` | %s | %d | %d / %d | %d | %d | %d | %d | %.1f | %.2f |\n",
                    level, strategyName(s), r.outcome().c_str(), r.stars, r.hearts, r.maxHearts, r.coinsSpent,
                    r.itemsUsed, r.towersBuilt, r.upgrades, r.simSeconds, r.wallSeconds);
                out << row;
            }
        }
        out << "\n</details>\n";
    }
}

void writeExpected(std::ostream& out, const std::map<int, LevelRuns>& levels) {
    out << "# What the balance test plays again, written by make balance (tools/autoplay/balance.sh): for\n"
           "# each level the bot's best strategy, then the run with nothing built. One result line each.\n";
    for (const auto& [level, runs] : levels) {
        if (const std::optional<AutoplayResult> best = bestRun(runs)) out << resultLine(*best) << "\n";
        if (const auto nothing = runs.find(Strategy::Nothing); nothing != runs.end())
            out << resultLine(nothing->second) << "\n";
    }
}

std::vector<CurveSeries> curveSeries(const std::map<int, LevelRuns>& levels,
                                     const std::map<int, LevelTarget>& targets) {
    const std::map<Strategy, std::uint32_t> colours = {
        {Strategy::Cheapest, 0xf4d35e},     {Strategy::OnlyArrow, 0xee964b},   {Strategy::OnlySlow, 0x4ea8de},
        {Strategy::OnlyBomb, 0xf95738},     {Strategy::OnlyMachine, 0x9aa5b1}, {Strategy::Mixed, 0x7bd389},
        {Strategy::UpgradeFirst, 0xc77dff}, {Strategy::Items, 0xff70a6},
    };
    std::vector<CurveSeries> series;
    CurveSeries target{"model target", 0xffffff, true, {}, {}};
    for (const auto& [level, runs] : levels) {
        const auto it = targets.find(level);
        if (it == targets.end()) continue;
        const int hp = runs.empty() ? 0 : runs.begin()->second.maxHearts;
        if (it->second.stars >= 0) target.stars.emplace_back(level, it->second.stars);
        if (it->second.hearts >= 0 && hp > 0)
            target.hearts.emplace_back(level, double(it->second.hearts) / hp);
    }
    if (!target.stars.empty() || !target.hearts.empty()) series.push_back(target);
    for (const auto& [strategy, rgb] : colours) {
        CurveSeries s{strategyName(strategy), rgb, false, {}, {}};
        for (const auto& [level, runs] : levels) {
            const auto it = runs.find(strategy);
            if (it == runs.end() || !it->second.applicable || !it->second.ended) continue;
            const AutoplayResult& r = it->second;
            s.stars.emplace_back(level, r.won ? r.stars : 0);
            s.hearts.emplace_back(level, r.won && r.maxHearts > 0 ? double(r.hearts) / r.maxHearts : 0);
        }
        series.push_back(s);
    }
    return series;
}

std::string baseName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

bool writeBalanceReport(const ReportFiles& files) {
    const std::map<int, LevelRuns> levels = readResults(files.results);
    if (levels.empty()) {
        std::fprintf(stderr, "autoplay: no result lines in %s\n", files.results.c_str());
        return false;
    }
    const std::map<int, LevelTarget> targets =
        files.campaign.empty() ? std::map<int, LevelTarget>{} : readCampaignTargets(files.campaign);
    bool ok = true;
    if (!files.picture.empty() &&
        !drawCurvePicture(files.picture, levels.rbegin()->first, curveSeries(levels, targets))) {
        std::fprintf(stderr, "autoplay: could not write %s\n", files.picture.c_str());
        ok = false;
    }
    if (!files.markdown.empty()) {
        std::ofstream out(files.markdown);
        writeMarkdown(out, levels, files, baseName(files.picture.empty() ? "balance.png" : files.picture),
                      targets);
        ok = ok && out.good();
    }
    if (!files.expected.empty()) {
        std::ofstream out(files.expected);
        writeExpected(out, levels);
        ok = ok && out.good();
    }
    return ok;
}

} // namespace autoplay
