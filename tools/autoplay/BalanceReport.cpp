#include "BalanceReport.h"

#include "AutoplayResult.h"
#include "BalanceTargets.h"
#include "CurvePicture.h"
#include "Possessions.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

namespace autoplay {
namespace {

constexpr int kLevelsPerWorld = 18;
const char* const kWorldNames[4] = {"Ashen Fields", "Mirewater Fen", "Sunscorch Town", "Frostgate City"};

int worldOf(int level) {
    return (level - 1) / kLevelsPerWorld;
}

std::string percent(double share) {
    char text[16];
    std::snprintf(text, sizeof text, "%.0f %%", share * 100);
    return text;
}

std::string cell(const LevelRuns& runs, Strategy strategy) {
    const auto it = runs.find(strategy);
    if (it == runs.end()) return "–";
    const AutoplayResult& r = it->second;
    if (!r.applicable) return "n/a";
    if (!r.ended) return "unfinished";
    if (!r.won) return "lost";
    char text[48];
    std::snprintf(text, sizeof text, "%d★ %d♥", r.stars, r.hearts);
    return text;
}

// "a3 a4 b4 m2" → "2 arrow (1 at 3, 1 at 4), 1 bomb …": what the build was made of.
std::string buildText(const std::string& build) {
    if (build.empty() || build == "-") return "nothing";
    const char* const names[4] = {"arrow", "slow", "bomb", "machine"};
    std::string text;
    for (int k = 0; k < 4; ++k) {
        int levels[5] = {};
        int count = 0;
        for (size_t i = 0; i + 1 < build.size(); i += 2)
            if (build[i] == "asbm"[k]) {
                ++count;
                ++levels[std::clamp(build[i + 1] - '0', 0, 4)];
            }
        if (count == 0) continue;
        std::string detail;
        for (int l = 1; l <= 4; ++l)
            if (levels[l])
                detail += (detail.empty() ? "" : " ") + std::to_string(levels[l]) + "×" + std::to_string(l);
        text += (text.empty() ? "" : ", ") + std::string(names[k]) + " " + detail;
    }
    return text;
}

void writeTargets(std::ostream& out, const std::vector<TargetCheck>& checks, const ReportFiles& files) {
    out << "## Targets\n\n| target | measured | met |\n|---|---|---|\n";
    for (const TargetCheck& c : checks)
        out << "| " << c.target << " | " << c.figures << " | " << (c.met ? "yes" : "**no**") << " |\n";
    out << "| the ledger stands still (each level played with what the levels before it lead to) | "
        << (files.settled ? "yes" : "it still moved after the last round") << " | "
        << (files.settled ? "yes" : "**no**") << " |\n\n";
}

void writeCurve(std::ostream& out, const BalanceRuns& runs) {
    out << "## The curve per world\n\nThe share of its hearts `best` kept.\n\n"
        << "| world | levels 1–3, least | last six, median | last level | hardest level "
           "|\n|---|---|---|---|---|\n";
    for (const WorldCurve& w : worldCurves(runs))
        out << "| " << w.world + 1 << " " << kWorldNames[std::min(w.world, 3)] << " | "
            << (w.levels >= 3 ? percent(w.firstThreeLeast) : "–") << " | " << percent(w.lastSixMedian)
            << " | " << percent(w.last) << " | " << w.hardest << " (" << percent(w.hardestShare) << ") |\n";
    out << "\n";
}

void writeWinners(std::ostream& out, const BalanceRuns& runs) {
    out << "## Which strategy wins where\n\nLevels won, and in brackets won at three stars, per world.\n\n| "
           "strategy |";
    std::map<int, int> levels;
    for (const auto& [level, r] : runs.levels) ++levels[worldOf(level)];
    for (const auto& [w, n] : levels) out << " world " << w + 1 << " |";
    out << " all |\n|---|";
    for (size_t i = 0; i <= levels.size(); ++i) out << "---|";
    out << "\n";
    for (Strategy s : allStrategies()) {
        out << "| `" << strategyName(s) << "` |";
        int won = 0, three = 0;
        for (const auto& [w, n] : levels) {
            int cw = 0, ct = 0;
            for (const auto& [level, r] : runs.levels) {
                if (worldOf(level) != w) continue;
                const auto it = r.find(s);
                if (it == r.end() || !it->second.won) continue;
                ++cw;
                ct += it->second.stars == 3;
            }
            out << " " << cw << " (" << ct << ") |";
            won += cw;
            three += ct;
        }
        out << " " << won << " (" << three << ") |\n";
    }
    // Both tops of each kind are played: which ones `best` kept.
    int tops[4][2] = {};
    for (const auto& [level, r] : runs.levels)
        if (const auto it = r.find(Strategy::Best); it != r.end()) {
            const std::string& b = it->second.finalBuild;
            for (size_t i = 0; i + 1 < b.size(); i += 2)
                for (int k = 0; k < 4; ++k)
                    if (b[i] == "asbm"[k] && (b[i + 1] == '3' || b[i + 1] == '4')) ++tops[k][b[i + 1] - '3'];
        }
    out << "\nThe two tops in `best`'s final builds (towers standing at the end, all levels): arrow "
        << tops[0][0] << " at level 3, " << tops[0][1] << " at level 4; slow " << tops[1][0] << ", "
        << tops[1][1] << "; bomb " << tops[2][0] << ", " << tops[2][1] << "; machine " << tops[3][0] << ", "
        << tops[3][1] << ".\n\n";
}

void writeWorlds(std::ostream& out, const BalanceRuns& runs) {
    const std::vector<Strategy>& strategies = allStrategies();
    for (int w = 0; w < 4; ++w) {
        if (std::none_of(runs.levels.begin(), runs.levels.end(),
                         [&](const auto& l) { return worldOf(l.first) == w; }))
            continue;
        out << "## World " << w + 1 << ": " << kWorldNames[w] << "\n\n| level |";
        for (Strategy s : strategies) out << " `" << strategyName(s) << "` |";
        out << " `best` built | `best` items |\n|---|";
        for (size_t i = 0; i < strategies.size() + 2; ++i) out << "---|";
        out << "\n";
        for (const auto& [level, r] : runs.levels) {
            if (worldOf(level) != w) continue;
            out << "| " << level << " |";
            for (Strategy s : strategies) out << " " << cell(r, s) << " |";
            const auto best = r.find(Strategy::Best);
            const bool have = best != r.end();
            const AutoplayResult* b = have ? &best->second : nullptr;
            char items[64] = "–";
            if (b && b->itemsUsed > 0)
                std::snprintf(items, sizeof items, "%d (%d,%d,%d,%d,%d)", b->itemsUsed, b->itemsOfKind[0],
                              b->itemsOfKind[1], b->itemsOfKind[2], b->itemsOfKind[3], b->itemsOfKind[4]);
            out << " " << (b ? buildText(b->finalBuild) : "–") << " | " << items << " |\n";
        }
        out << "\n";
    }
}

void writeStress(std::ostream& out, const BalanceRuns& runs) {
    if (runs.stress.empty()) return;
    out << "## " << runs.horde << " times the zombies\n\nEvery zombie of the waves comes " << runs.horde
        << " times in the same time (`autoplay --horde " << runs.horde << "`).\n\n| level |";
    for (Strategy s : allStrategies()) out << " `" << strategyName(s) << "` |";
    out << "\n|---|";
    for (size_t i = 0; i < allStrategies().size(); ++i) out << "---|";
    out << "\n";
    for (const auto& [level, r] : runs.stress) {
        out << "| " << level << " |";
        for (Strategy s : allStrategies()) out << " " << cell(r, s) << " |";
        out << "\n";
    }
    out << "\n";
}

void writeLedger(std::ostream& out, const ReportFiles& files) {
    const std::map<int, Possessions> ledger = readLedger(files.ledger);
    if (ledger.empty()) return;
    out << "## What the campaign player owned\n\nOn reaching each world's first and last level (the whole "
           "ledger is "
           "`tests/fixtures/balance/ledger.txt`): tower levels owned beyond level 1, items (heal, napalm, "
           "firework, "
           "constructor, engineer), coins and gems in hand.\n\n| level | tower levels | items | coins | gems "
           "|\n"
           "|---|---|---|---|---|\n";
    const char* const names[4] = {"arrow", "slow", "bomb", "machine"};
    for (const auto& [level, owned] : ledger) {
        const int inWorld = (level - 1) % kLevelsPerWorld + 1;
        if (inWorld != 1 && inWorld != kLevelsPerWorld) continue;
        std::string towers;
        for (int k = 0; k < 4; ++k) {
            std::string levels;
            for (int l = 1; l < 4; ++l)
                if (owned.towers[l][k]) levels += std::to_string(l + 1);
            if (!levels.empty())
                towers += (towers.empty() ? "" : ", ") + std::string(names[k]) + " " + levels;
        }
        out << "| " << level << " | " << (towers.empty() ? "none" : towers) << " | " << owned.items[0] << ", "
            << owned.items[1] << ", " << owned.items[2] << ", " << owned.items[3] << ", " << owned.items[4]
            << " | " << owned.coins << " | " << owned.gems << " |\n";
    }
    out << "\n";
}

void writeMarkdown(std::ostream& out, const BalanceRuns& runs, const std::vector<TargetCheck>& checks,
                   const ReportFiles& files, const std::string& pictureName) {
    size_t count = 0;
    for (const auto& [level, r] : runs.levels) count += r.size();
    for (const auto& [level, r] : runs.stress) count += r.size();
    out << "# Balance\n\nWritten by `make balance`: the autoplay bot (`tools/autoplay`, see its README) "
           "plays every "
           "level with every strategy at ×1, seed 1, with what the campaign player owns on reaching the "
           "level (the "
           "tower levels and items of the ledger; see `docs/campaign.md` for the shop's rule), "
        << count << " runs in all. Do not edit by hand; run `make balance` again.\n\n"
        << "![hearts kept by level, a panel per world](" << pictureName << ")\n\n";
    writeTargets(out, checks, files);
    writeCurve(out, runs);
    writeWinners(out, runs);
    writeWorlds(out, runs);
    writeStress(out, runs);
    writeLedger(out, files);
}

void writeExpected(std::ostream& out, const BalanceRuns& runs) {
    out << "# What the balance test plays again, written by make balance (tools/autoplay/balance.sh): for\n"
           "# each level the planning strategy's run (its plan is replayed), then the run with nothing "
           "built.\n";
    for (const auto& [level, r] : runs.levels)
        for (Strategy s : {Strategy::Best, Strategy::Nothing})
            if (const auto it = r.find(s); it != r.end()) out << resultLine(it->second) << "\n";
}

std::vector<WorldPanel> panels(const BalanceRuns& runs) {
    std::vector<WorldPanel> worlds;
    for (const auto& [level, r] : runs.levels) {
        const size_t w = static_cast<size_t>(worldOf(level));
        if (worlds.size() <= w) worlds.resize(w + 1);
        worlds[w].name =
            std::string("world ") + std::to_string(w + 1) + " " + kWorldNames[std::min<size_t>(w, 3)];
        const int inWorld = (level - 1) % kLevelsPerWorld + 1;
        for (Strategy s : {Strategy::Best, Strategy::Mixed})
            if (const auto it = r.find(s); it != r.end())
                (s == Strategy::Best ? worlds[w].best : worlds[w].mixed)
                    .push_back({inWorld, heartShare(it->second), it->second.won ? it->second.stars : -1});
    }
    return worlds;
}

std::string baseName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

bool writeBalanceReport(const ReportFiles& files) {
    const BalanceRuns runs = readBalanceRuns(files.results);
    if (runs.levels.empty()) {
        std::fprintf(stderr, "autoplay: no result lines in %s\n", files.results.c_str());
        return false;
    }
    const std::vector<TargetCheck> checks = checkTargets(runs);
    bool ok = true;
    if (!files.picture.empty() && !drawWorldPanels(files.picture, panels(runs))) {
        std::fprintf(stderr, "autoplay: could not write %s\n", files.picture.c_str());
        ok = false;
    }
    if (!files.markdown.empty()) {
        std::ofstream out(files.markdown);
        writeMarkdown(out, runs, checks, files,
                      baseName(files.picture.empty() ? "balance.png" : files.picture));
        ok = ok && out.good();
    }
    if (!files.expected.empty()) {
        std::ofstream out(files.expected);
        writeExpected(out, runs);
        ok = ok && out.good();
    }
    for (const TargetCheck& c : checks)
        std::printf("balance: %s %s: %s\n", c.met ? "met   " : "MISSED", c.target.c_str(), c.figures.c_str());
    if (!files.settled) std::printf("balance: MISSED the ledger still moved after the last round\n");
    const bool met = files.settled &&
                     std::all_of(checks.begin(), checks.end(), [](const TargetCheck& c) { return c.met; });
    return ok && met;
}

} // namespace autoplay
