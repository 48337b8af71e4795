// Whole levels played headless, as the level runner plays them: no input, no drawing, silent
// audio, a fixed seed. First the first three levels at ×1 and ×2, the played time beside the
// wall time (best of three), so the ratio says how many times faster than real time a level
// runs; then level 3 (two start points) frame by frame, the cost of a frame in its busiest wave
// beside the number of live objects and beside the cost of a frame with nothing on stage.
#include "LevelRunner.h"
#include "battlefield/ObjectManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/headless/HeadlessRenderer.h"
#include "engine/scene/Scene.h"
#include "iFunction.h"
#include "iRandom.h"
#include "play/EnemyGuideDialog.h"
#include "play/GameLayer.h"
#include "program/GameApplication.h"
#include "program/GameScene.h"
#include "program/GameSingletons.h"
#include "progress/GlobalVariable.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr long kSeed = 3;
constexpr int kRuns = 3;
constexpr double kGoalRatio = 1000.0;
constexpr float kFrame = 1.0f / 60.0f;
constexpr long kHourOfFrames = 60L * 60 * 60;
constexpr int kEmptyFrames = 20000;

// Every singleton a level leaves behind goes, so the next run starts from the saved documents
// as a fresh launch would and one run's caches do not flatter the next.
void closeAll() {
    closeGameSingletons();
    iRandom::unpinSeed();
}

void freshDirector() {
    closeAll();
    engine::Director::instance()->purge();
    engine::Director::instance()->setDrawEnabled(false);
    prepareResource();
}

void setUp(const std::filesystem::path& scratch) {
    engine::FileUtils* files = engine::FileUtils::instance();
    files->setSearchPaths({BRINDLECAST_SOURCE_RESOURCES});
    files->setWritablePath(scratch.string() + "/");
    engine::Director* director = engine::Director::instance();
    director->setWinSize(engine::Size(960, 640));
    director->setContentScaleFactor(GameApplication::contentScaleForFrame(960, 640));
    director->setAnimationInterval(1.0 / 60.0);
    director->setRenderer(std::make_unique<engine::HeadlessRenderer>(960, 640));
    engine::AudioEngine::setInstance(std::make_unique<engine::NullAudioEngine>());
    freshDirector();
}

void printLevels() {
    std::printf("levels played headless (seed %ld, best of %d):\n", kSeed, kRuns);
    std::printf("  level  speed   result   steps   frames    played s     wall s    played/wall\n");
    for (int level = 1; level <= 3; ++level) {
        for (int speed = 1; speed <= 2; ++speed) {
            desktop::LevelRunReport best;
            bool repeatable = true;
            for (int run = 0; run < kRuns; ++run) {
                desktop::LevelRunSettings settings;
                settings.level = level;
                settings.speed = speed;
                settings.seed = kSeed;
                const desktop::LevelRunReport report = desktop::runLevel(settings);
                freshDirector();
                if (run > 0 && (report.steps != best.steps || report.won != best.won)) repeatable = false;
                if (run == 0 || report.wallSeconds < best.wallSeconds) best = report;
            }
            if (!best.started) {
                std::printf("  %5d   ×%d   no such level\n", level, speed);
                continue;
            }
            const double ratio = best.playedSeconds / best.wallSeconds;
            std::printf("  %5d   ×%d   %-8s %7ld  %7ld  %10.1f  %9.4f  %10.0f ×%s%s\n", level, speed,
                        !best.ended ? "unended"
                        : best.won  ? "won"
                                    : "lost",
                        best.steps, best.frames, best.playedSeconds, best.wallSeconds, ratio,
                        ratio < kGoalRatio ? "  (below the 1,000 × goal)" : "",
                        repeatable ? "" : "  (runs differed)");
        }
    }
}

struct FrameSample {
    double micros = 0;
    long objects = 0;
    int steps = 0; // the game's step count after the frame
    int wave = 0;
    bool playing = false; // the frame began in a wave, not in a pause or a dialog
};

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The runner's loop, with only Director::mainLoop inside the clock.
std::vector<FrameSample> playFrameByFrame(int level) {
    std::vector<FrameSample> samples;
    iRandom::pinSeed(kSeed);
    GlobalVariable::instance()->setCurrentLevel(level - 1);
    GlobalVariable::instance()->save();
    engine::Director* director = engine::Director::instance();
    GameScene* scene = new GameScene();
    scene->Run();
    engine::RefPtr<GameScene> held(scene);
    scene->release();
    GameLayer* game = scene->getGameLayer();
    if (!game || !game->getLevelData()) return samples;
    samples.reserve(60 * 60 * 10);
    for (long frame = 0; frame < kHourOfFrames; ++frame) {
        if (auto* guide = dynamic_cast<EnemyGuideDialog*>(game->getGuideDialog()))
            guide->onButtonPress(nullptr);
        FrameSample sample;
        sample.playing = game->getState() == GAME_STATE_PLAYING;
        sample.wave = game->getWave();
        const auto start = Clock::now();
        director->mainLoop(kFrame);
        sample.micros = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        sample.objects = static_cast<long>(ObjectManager::instance()->getObjectCount());
        sample.steps = game->getStepCount();
        samples.push_back(sample);
        const int state = game->getState();
        if (state == GAME_STATE_WON || state == GAME_STATE_LOST) break;
    }
    return samples;
}

// Frames with nothing on stage: what the director itself costs.
double emptyFrameMicros(double* meanMicros) {
    engine::Director* director = engine::Director::instance();
    director->runWithScene(engine::Scene::create());
    for (int i = 0; i < 100; ++i) director->mainLoop(kFrame);
    std::vector<double> costs;
    costs.reserve(kEmptyFrames);
    const auto all = Clock::now();
    for (int i = 0; i < kEmptyFrames; ++i) {
        const auto start = Clock::now();
        director->mainLoop(kFrame);
        costs.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    *meanMicros = std::chrono::duration<double, std::micro>(Clock::now() - all).count() / kEmptyFrames;
    freshDirector();
    return median(std::move(costs));
}

void printBusiestWave() {
    constexpr int kLevel = 3;
    const std::vector<FrameSample> samples = playFrameByFrame(kLevel);
    freshDirector();
    if (samples.empty()) {
        std::printf("level %d: there is no such level\n", kLevel);
        return;
    }
    // The wave whose peak of live objects is the highest; its playing frames give the median.
    std::map<int, long> peakByWave;
    const FrameSample* peak = nullptr;
    for (const FrameSample& sample : samples) {
        if (!sample.playing) continue;
        long& wavePeak = peakByWave[sample.wave];
        wavePeak = std::max(wavePeak, sample.objects);
        if (!peak || sample.objects > peak->objects) peak = &sample;
    }
    if (!peak) {
        std::printf("level %d: no frame was played in a wave\n", kLevel);
        return;
    }
    std::vector<double> costs;
    std::vector<double> counts;
    for (const FrameSample& sample : samples) {
        if (!sample.playing || sample.wave != peak->wave) continue;
        costs.push_back(sample.micros);
        counts.push_back(static_cast<double>(sample.objects));
    }
    std::vector<double> allCosts;
    allCosts.reserve(samples.size());
    for (const FrameSample& sample : samples) allCosts.push_back(sample.micros);
    double emptyMean = 0;
    const double empty = emptyFrameMicros(&emptyMean);
    const double busy = median(costs);

    std::printf("\nlevel %d at ×1 frame by frame (seed %ld, one step a frame, %zu frames):\n", kLevel, kSeed,
                samples.size());
    std::printf("  most live objects: %ld at step %d, in wave %d/%zu\n", peak->objects, peak->steps,
                peak->wave + 1, peakByWave.size());
    std::printf(
        "  wave %d: %zu frames, median %.0f live objects, median %.2f µs a frame (%.3f µs an object)\n",
        peak->wave + 1, costs.size(), median(counts), busy, busy / peak->objects);
    const double slowest = *std::max_element(allCosts.begin(), allCosts.end());
    std::printf("  every frame of the level: median %.2f µs; the first (the scene enters) %.0f µs, "
                "the slowest %.0f µs\n",
                median(allCosts), allCosts.front(), slowest);
    std::printf("  empty scene: median %.3f µs a frame (mean %.3f µs over %d frames)\n", empty, emptyMean,
                kEmptyFrames);
    std::printf("  busiest wave / empty frame: %.0f ×\n", empty > 0 ? busy / empty : 0.0);
}

} // namespace

int main() {
    char pattern[] = "/tmp/bench-level-XXXXXX";
    if (!mkdtemp(pattern)) {
        std::perror("bench_level: a scratch save folder");
        return 1;
    }
    const std::filesystem::path scratch = pattern;
    // Every run loads the resources again and says so: hundreds of lines nobody reads.
    const engine::LogSink previous = engine::setLogSink([](const std::string&) {});
    setUp(scratch);
    printLevels();
    printBusiestWave();
    std::fflush(stdout);
    closeAll();
    engine::Director::instance()->purge();
    engine::AudioEngine::shutdown();
    engine::setLogSink(previous);
    std::error_code ec;
    std::filesystem::remove_all(scratch, ec);
    return 0;
}
