#include "LevelRunner.h"

#include "LogFile.h"
#include "ReplayRecorder.h"
#include "ScratchSaveDir.h"

#include "data/WorldLevelRecords.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioEngine.h"
#include "engine/platform/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Screenshot.h"
#include "engine/render/headless/HeadlessRenderer.h"
#include "engine/render/headless/RasterisingHeadlessRenderer.h"
#include "iFunction.h"
#include "iRandom.h"
#include "play/EnemyGuideDialog.h"
#include "play/GameLayer.h"
#include "play/InterfaceLayer.h"
#include "play/PlayStateHash.h"
#include "program/GameApplication.h"
#include "program/GameScene.h"
#include "progress/GlobalVariable.h"
#include "progress/SaveFolderLock.h"

#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>

#ifndef BRINDLECAST_SOURCE_RESOURCES
#define BRINDLECAST_SOURCE_RESOURCES ""
#endif

namespace desktop {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kHourOfFrames = 60 * 60 * 60;

std::string format(const char* pattern, auto... values) {
    char line[256];
    std::snprintf(line, sizeof line, pattern, values...);
    return line;
}

bool waveEnded(int before, int after) {
    return before == GAME_STATE_PLAYING &&
           (after == GAME_STATE_INTRO_WAVE || after == GAME_STATE_WON || after == GAME_STATE_LOST);
}

} // namespace

LevelRunReport runLevel(const LevelRunSettings& settings) {
    LevelRunReport report;
    const auto print = [&](const std::string& line) {
        if (settings.print) settings.print(line);
    };
    // A recorded level needs its seed written down: one from the clock when none was given.
    const long seed = settings.seed ? *settings.seed : static_cast<long>(std::time(nullptr));
    if (settings.seed || !settings.recordPath.empty()) iRandom::pinSeed(seed);
    GlobalVariable::instance()->setCurrentLevel(settings.level - 1);
    GlobalVariable::instance()->save();

    engine::Director* director = engine::Director::instance();
    GameScene* scene = new GameScene();
    scene->Run();
    engine::RefPtr<GameScene> held(scene);
    scene->release();
    scene->setMultipleTime(settings.speed);
    GameLayer* game = scene->getGameLayer();
    if (!game || !game->getRefusal().empty()) {
        report.refused = true;
        report.refusal = game ? game->getRefusal() : std::string("there is no such level");
        print(format("level %d: result=refused: %s", settings.level, report.refusal.c_str()));
        return report;
    }
    report.started = true;
    report.waves = game->getWaveCount();
    std::unique_ptr<ReplayRecorder> recorder;
    if (!settings.recordPath.empty()) {
        recorder = std::make_unique<ReplayRecorder>(settings.level, seed, settings.speed);
        recorder->attach(*scene);
    }

    // The level's end is read on the step it happens, not at the frame's end: at ×2 a frame
    // runs two steps, and the result must not depend on which of them it was.
    int state = game->getState();
    const auto beforeStep = [&](long step) {
        if (report.ended) return;
        // Nobody is there to read the new zombie's guide: the back key OKs it at once, as a
        // replay presses it.
        if (dynamic_cast<EnemyGuideDialog*>(game->getGuideDialog())) {
            if (recorder) recorder->key("back");
            GameApplication::pressBack();
        }
        if (recorder) recorder->beforeStep(step);
        if (settings.beforeStep) settings.beforeStep(*game, step);
    };
    const auto afterStep = [&](long step) {
        if (report.ended) return;
        if (recorder) recorder->afterStep(step);
        if (settings.afterStep) settings.afterStep(*game, step);
        const int now = game->getState();
        if (waveEnded(state, now)) {
            const std::uint64_t hash = hashPlayState(*game);
            report.waveHashes.push_back(hash);
            print(format("wave %d/%d %s at %.2f s: hearts %d, coins %d, state %016" PRIx64,
                         game->getWave() + 1, game->getWaveCount(),
                         now == GAME_STATE_LOST ? "lost" : "cleared", game->getPlayedTime(),
                         game->getHearts(), game->getHud()->getCoins(), hash));
        }
        state = now;
        if (now == GAME_STATE_WON || now == GAME_STATE_LOST) {
            report.ended = true;
            report.won = now == GAME_STATE_WON;
            report.hearts = game->getHearts();
            report.coins = game->getHud()->getCoins();
            report.steps = step + 1;
            report.playedSeconds = game->getPlayedTime();
            report.endHash = hashPlayState(*game);
        }
    };
    scene->setStepHooks(beforeStep, afterStep);

    const int limit = settings.maxFrames > 0 ? settings.maxFrames : kHourOfFrames;
    const auto start = std::chrono::steady_clock::now();
    while (report.frames < limit && !report.ended) {
        director->mainLoop(settings.frameTime ? settings.frameTime(report.frames) : kFrame);
        ++report.frames;
        if (settings.stopWhen && !report.ended && settings.stopWhen(*game)) break;
    }
    scene->setStepHooks(nullptr, nullptr);
    if (!report.ended) {
        report.hearts = game->getHearts();
        report.coins = game->getHud()->getCoins();
        report.steps = game->getStepCount();
        report.playedSeconds = game->getPlayedTime();
        report.endHash = hashPlayState(*game);
    }
    if (recorder) recorder->save(settings.recordPath, report.recordError);
    report.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    print(format(
        "result: %s, hearts %d, coins %d, steps %ld, played %.1f s, state %016" PRIx64 ", wall %.3f s",
        !report.ended ? "unfinished"
        : report.won  ? "won"
                      : "lost",
        report.hearts, report.coins, report.steps, report.playedSeconds, report.endHash, report.wallSeconds));
    return report;
}

bool setUpHeadlessPlay(const DesktopOptions& options, const char* argv0, ScratchSaveDir& scratch) {
    engine::FileUtils* files = engine::FileUtils::instance();
    std::string root = options.resourcesDir;
    if (root.empty()) root = engine::FileUtils::defaultResourceRoot(argv0, BRINDLECAST_SOURCE_RESOURCES);
    if (!root.empty()) files->setSearchPaths({root});
    // A level played by a tool must not become the player's progress.
    if (options.saveDir.empty()) {
        if (scratch.path().empty()) {
            std::perror("brindlecast: a scratch save folder");
            return false;
        }
        files->setWritablePath(scratch.writablePath());
    } else {
        files->setWritablePath(options.saveDir);
        // A game playing on that folder owns it: this run then plays without saving, as a
        // second window would.
        lockSaveFolderForThisProcess(files->getWritablePath());
    }
    prepareResource();

    engine::Director* director = engine::Director::instance();
    director->setWinSize(
        engine::Size(static_cast<float>(options.windowWidth), static_cast<float>(options.windowHeight)));
    // The design area fitted to the window as the game's launch does it.
    GameApplication::fitToFrame(static_cast<float>(options.windowWidth),
                                static_cast<float>(options.windowHeight));
    director->setAnimationInterval(1.0 / 60.0);
    if (!options.screenshotPath.empty())
        director->setRenderer(
            engine::createRasterisingHeadlessRenderer(options.windowWidth, options.windowHeight));
    else
        director->setRenderer(
            std::make_unique<engine::HeadlessRenderer>(options.windowWidth, options.windowHeight));
    // Thousands of frames nobody looks at: draw only the frame a screenshot wants.
    director->setDrawEnabled(false);
    auto audio = std::make_unique<engine::NullAudioEngine>();
    audio->setRecordLimit(1000); // a long level plays thousands of sounds nobody reads
    engine::AudioEngine::setInstance(std::move(audio));
    return true;
}

void endHeadlessPlay() {
    std::fflush(stdout);
    engine::Director::instance()->purge();
    engine::AudioEngine::shutdown();
}

int runLevelHeadless(const DesktopOptions& options, const char* argv0) {
    LogFile log;
    if (!log.open(options.logPath)) return 1;
    ScratchSaveDir scratch;
    if (!setUpHeadlessPlay(options, argv0, scratch)) return 1;
    engine::Director* director = engine::Director::instance();
    LevelRunSettings settings;
    settings.level = options.level;
    settings.speed = options.speed;
    settings.seed = options.seed;
    settings.maxFrames = options.frames;
    settings.recordPath = options.recordPath;
    settings.print = [](const std::string& line) { std::printf("%s\n", line.c_str()); };
    const LevelRunReport report = runLevel(settings);
    // A level that can not be played is told apart from a run that failed.
    int code = report.refused ? 2 : report.started ? 0 : 1;
    if (code == 0 && !options.screenshotPath.empty()) {
        director->setDrawEnabled(true);
        director->drawScene();
        if (!engine::saveScreenshot(*director->renderer(), options.screenshotPath)) code = 1;
    }
    if (!report.recordError.empty()) {
        std::fprintf(stderr, "brindlecast: %s\n", report.recordError.c_str());
        code = 1;
    }
    endHeadlessPlay();
    return code;
}

} // namespace desktop
