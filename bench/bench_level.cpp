// Whole levels as a player plays them: every level of the campaign played headless by the
// autoplay bot with its strongest strategy (its touches, the speed button, the items), at a
// pinned seed, three runs of the whole campaign. The played time beside the wall time says how
// many times faster than real time a level runs; the worst level and the median are printed
// for each run. Then the worst level again with eight times as many zombies in every wave
// (each zombie of a wave comes eight times, the wave as long as before), three runs.
#include "Autoplay.h"
#include "AutoplayStrategy.h"
#include "BenchGoal.h"
#include "UnlockModel.h"
#include "data/WorldLevelMatching.h"
#include "data/WorldLevelRecords.h"
#include "engine/base/Log.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr long kSeed = 3;
constexpr int kRuns = 3;
constexpr int kCampaignLevels = 72;
constexpr int kWaveMultiple = 8;
constexpr double kGoalWorst = 3000.0;
constexpr double kGoalCrowded = 300.0;

// The bot's strongest strategy by its name: "best" once the bot has one, else the one that wins
// every level at three stars today.
autoplay::Strategy strongestStrategy() {
    for (const char* name : {"best", "items"})
        if (std::optional<autoplay::Strategy> strategy = autoplay::strategyFromName(name)) return *strategy;
    return autoplay::allStrategies().back();
}

SLevelData* levelRecord(int level) {
    SWorldData* world = WorldLevelMatching::instance()->getWorldData((level - 1) / kLevelsPerWorld);
    return world ? world->levels[(level - 1) % kLevelsPerWorld] : nullptr;
}

// Every zombie of every wave comes `multiple` times, each copy after a `multiple`-th of its
// wait: the same waves, as long as before, as many times as crowded.
void crowdWaves(SLevelData& level, int multiple) {
    for (SStartPointData* start : level.startPoints)
        for (SLoopData* wave : start->loops) {
            std::vector<SEnemyData> crowded;
            crowded.reserve(wave->enemys.size() * static_cast<size_t>(multiple));
            for (const SEnemyData& enemy : wave->enemys)
                for (int copy = 0; copy < multiple; ++copy)
                    crowded.push_back({enemy.name, enemy.delay / static_cast<float>(multiple)});
            wave->enemys = std::move(crowded);
        }
}

struct Played {
    bool started = false;
    std::string outcome;
    double simSeconds = 0, wallSeconds = 0;
    double ratio() const { return wallSeconds > 0 ? simSeconds / wallSeconds : 0; }
};

Played play(int level, int waveMultiple, const autoplay::UnlockModel& unlocks, autoplay::Strategy strategy) {
    Played played;
    if (waveMultiple > 1) {
        SLevelData* record = levelRecord(level);
        if (!record) return played;
        crowdWaves(*record, waveMultiple);
    }
    autoplay::AutoplaySettings settings;
    settings.level = level;
    settings.strategy = strategy;
    settings.seed = kSeed;
    settings.unlocks = unlocks;
    const autoplay::AutoplayResult result = autoplay::playLevel(settings);
    autoplay::resetGame(); // the crowded catalogue goes with it
    played.started = result.started && result.applicable;
    played.outcome = result.outcome();
    played.simSeconds = result.simSeconds;
    played.wallSeconds = result.wallSeconds;
    return played;
}

struct CampaignRun {
    double worst = 0, median = 0;
    int worstLevel = 0;
};

} // namespace

int main() {
    const engine::LogSink previous = engine::setLogSink([](const std::string&) {});
    const autoplay::UnlockModel unlocks =
        autoplay::readUnlockModel(std::string(BRINDLECAST_SOURCE_RESOURCES) + "/../docs/campaign.md");
    autoplay::HeadlessSession session(BRINDLECAST_SOURCE_RESOURCES);
    if (!session.ok()) {
        std::perror("bench_level: a scratch save folder");
        return 1;
    }
    const autoplay::Strategy strategy = strongestStrategy();
    std::printf("every level played by the bot (strategy %s, seed %ld, speed x2), %d runs; played / wall:\n",
                autoplay::strategyName(strategy), kSeed, kRuns);
    std::printf("  level  result   played s  %s\n", "run 1 / run 2 / run 3");
    std::vector<std::vector<double>> ratios(kRuns);
    std::vector<int> levels;
    std::vector<std::string> lines(kCampaignLevels + 1);
    for (int run = 0; run < kRuns; ++run)
        for (int level = 1; level <= kCampaignLevels; ++level) {
            const Played played = play(level, 1, unlocks, strategy);
            if (!played.started) continue;
            if (run == 0) {
                levels.push_back(level);
                char head[64];
                std::snprintf(head, sizeof head, "  %5d  %-8s %8.1f ", level, played.outcome.c_str(),
                              played.simSeconds);
                lines[static_cast<size_t>(level)] = head;
            }
            char figure[32];
            std::snprintf(figure, sizeof figure, " %7.0f", played.ratio());
            lines[static_cast<size_t>(level)] += figure;
            ratios[static_cast<size_t>(run)].push_back(played.ratio());
        }
    for (int level : levels) std::printf("%s\n", lines[static_cast<size_t>(level)].c_str());

    std::vector<double> worsts, medians, byLevel(levels.size(), 0);
    for (int run = 0; run < kRuns; ++run) {
        const std::vector<double>& r = ratios[static_cast<size_t>(run)];
        if (r.size() != levels.size()) continue;
        size_t worst = 0;
        for (size_t i = 0; i < r.size(); ++i) {
            if (r[i] < r[worst]) worst = i;
            byLevel[i] += r[i];
        }
        worsts.push_back(r[worst]);
        medians.push_back(bench::spreadOf(r).median);
        std::printf("  run %d: worst %.0f x (level %d), median %.0f x\n", run + 1, r[worst], levels[worst],
                    medians.back());
    }
    if (levels.empty()) {
        std::printf("no level could be played\n");
        return 1;
    }
    size_t slowest = 0;
    for (size_t i = 0; i < byLevel.size(); ++i)
        if (byLevel[i] < byLevel[slowest]) slowest = i;
    const int crowdedLevel = levels[slowest];

    std::printf("\nlevel %d (the slowest over the runs) with %d x the zombies in every wave, %d runs:\n",
                crowdedLevel, kWaveMultiple, kRuns);
    std::vector<double> crowded;
    for (int run = 0; run < kRuns; ++run) {
        const Played played = play(crowdedLevel, kWaveMultiple, unlocks, strategy);
        std::printf("  run %d: %s after %.1f s played, %.3f s wall: %.0f x\n", run + 1,
                    played.outcome.c_str(), played.simSeconds, played.wallSeconds, played.ratio());
        crowded.push_back(played.ratio());
    }
    std::printf("\n");
    bench::reportGoal("worst level by the bot, played / wall", bench::Better::Higher, kGoalWorst,
                      bench::spreadOf(worsts), "x");
    const bench::Spread median = bench::spreadOf(medians);
    std::printf("median level by the bot: %.0f / %.0f / %.0f x (min / median / max of the runs)\n",
                median.min, median.median, median.max);
    bench::reportGoal("slowest level with 8 x its waves, played / wall", bench::Better::Higher, kGoalCrowded,
                      bench::spreadOf(crowded), "x");
    std::fflush(stdout);
    engine::setLogSink(previous);
    return 0;
}
