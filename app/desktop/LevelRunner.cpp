/*
 * Plays a level without a window by stepping the director's main loop until the level is won,
 * lost, stopped or out of frames. runLevelHeadless opens the log, has setUpHeadlessPlay install
 * the paths, renderer and audio, and hands the options to runLevel, where a LevelRun starts the
 * scene and hooks into its steps. The step hooks notice the end of the level and fill the report;
 * the frame loop only watches for it. The director, files and audio are shared by the whole
 * process, so the set-up comes before the run and endHeadlessPlay after the last use of the
 * director.
 */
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
// 60 frames a second for 60 seconds and 60 minutes make 216,000 frames, the limit when maxFrames
// is zero or negative.
constexpr int kHourOfFrames = 60 * 60 * 60;

// Text beyond 255 characters is cut by snprintf. The values go through C varargs, so a std::string
// must be passed as c_str().
std::string format(const char* pattern, auto... values) {
    char line[256];
    std::snprintf(line, sizeof line, pattern, values...);
    return line;
}

// True only on the step where play leaves PLAYING, so a wave is reported once however long the
// next state lasts. A change to a state not listed here does not end the wave.
bool waveEnded(int before, int after) {
    return before == GAME_STATE_PLAYING &&
           (after == GAME_STATE_INTRO_WAVE || after == GAME_STATE_WON || after == GAME_STATE_LOST);
}

// One level played from its start to its end (or the frame limit), with the report kept as it
// goes.
class LevelRun {
public:
    explicit LevelRun(const LevelRunSettings& settings) : m_settings(settings) {}

    LevelRunReport play() {
        // A recorded level needs its seed written down: one from the clock when none was given.
        const long seed = m_settings.seed ? *m_settings.seed : static_cast<long>(std::time(nullptr));
        // Pinned before the scene is made, so random draws during its start-up follow the seed
        // too. With neither a seed nor a recording, the clock value goes unused.
        if (m_settings.seed || !m_settings.recordPath.empty()) iRandom::pinSeed(seed);
        // Settings count levels from 1 and the game from 0, so level 1 is stored as 0. The scene
        // is given no level of its own, so this must be stored before it is made.
        GlobalVariable::instance()->setCurrentLevel(m_settings.level - 1);
        GlobalVariable::instance()->save();

        GameScene* scene = new GameScene();
        scene->Run();
        // The second reference is taken before release() gives up the one from new, so the scene,
        // and m_game inside it, last until play() returns.
        engine::RefPtr<GameScene> held(scene);
        scene->release();
        scene->setMultipleTime(m_settings.speed);
        m_game = scene->getGameLayer();
        // A refused level returns before the recorder and hooks are set, so no frame is run and no
        // replay is written.
        if (!m_game || !m_game->getRefusal().empty()) {
            m_report.refused = true;
            m_report.refusal = m_game ? m_game->getRefusal() : std::string("there is no such level");
            print(format("level %d: result=refused: %s", m_settings.level, m_report.refusal.c_str()));
            return m_report;
        }
        m_report.started = true;
        m_report.waves = m_game->getWaveCount();
        if (!m_settings.recordPath.empty()) {
            m_recorder = std::make_unique<ReplayRecorder>(m_settings.level, seed, m_settings.speed);
            m_recorder->attach(*scene);
        }
        m_state = m_game->getState();
        // The level's end is read on the step it happens, not at the frame's end: at ×2 a frame
        // runs two steps, and the result must not depend on which of them it was.
        scene->setStepHooks([this](long step) { beforeStep(step); }, [this](long step) { afterStep(step); });
        const auto start = std::chrono::steady_clock::now();
        runFrames();
        // The hooks capture this, and the LevelRun is a temporary in runLevel that the scene may
        // outlive, so they are removed before returning.
        scene->setStepHooks(nullptr, nullptr);
        // A run stopped early never reached the snapshot in afterStep, so it is taken here.
        if (!m_report.ended) noteWhereItStands(m_game->getStepCount());
        if (m_recorder) m_recorder->save(m_settings.recordPath, m_report.recordError);
        m_report.wallSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        printResult();
        return m_report;
    }

private:
    void print(const std::string& line) const {
        if (m_settings.print) m_settings.print(line);
    }

    void runFrames() {
        engine::Director* director = engine::Director::instance();
        // The limit counts frames, not steps: at speed 2, 600 frames are up to 1200 steps.
        const int limit = m_settings.maxFrames > 0 ? m_settings.maxFrames : kHourOfFrames;
        while (m_report.frames < limit && !m_report.ended) {
            director->mainLoop(m_settings.frameTime ? m_settings.frameTime(m_report.frames) : kFrame);
            ++m_report.frames;
            // Not asked once the level has ended, so a finished level keeps its result; a true
            // answer leaves ended false and the result line says unfinished.
            if (m_settings.stopWhen && !m_report.ended && m_settings.stopWhen(*m_game)) break;
        }
    }

    void beforeStep(long step) {
        // At speed 2 a frame may run one more step after the level has ended. Both hooks ignore
        // it, so the report and the recording stop at the deciding step.
        if (m_report.ended) return;
        // Nobody is there to read the new zombie's guide: the back key OKs it at once, as a
        // replay presses it.
        if (dynamic_cast<EnemyGuideDialog*>(m_game->getGuideDialog())) {
            // The key is recorded as well as pressed, because a replay has to close the same
            // dialog.
            if (m_recorder) m_recorder->key("back");
            GameApplication::pressBack();
        }
        if (m_recorder) m_recorder->beforeStep(step);
        if (m_settings.beforeStep) m_settings.beforeStep(*m_game, step);
    }

    void afterStep(long step) {
        if (m_report.ended) return;
        // The recorder goes first, so it sees the step's outcome before the caller's hook can
        // change the game.
        if (m_recorder) m_recorder->afterStep(step);
        if (m_settings.afterStep) m_settings.afterStep(*m_game, step);
        const int now = m_game->getState();
        if (waveEnded(m_state, now)) {
            const std::uint64_t hash = hashPlayState(*m_game);
            m_report.waveHashes.push_back(hash);
            // getWave() counts from 0, so the first of five waves prints as wave 1/5.
            print(format("wave %d/%d %s at %.2f s: hearts %d, coins %d, state %016" PRIx64,
                         m_game->getWave() + 1, m_game->getWaveCount(),
                         now == GAME_STATE_LOST ? "lost" : "cleared", m_game->getPlayedTime(),
                         m_game->getHearts(), m_game->getHud()->getCoins(), hash));
        }
        m_state = now;
        if (now == GAME_STATE_WON || now == GAME_STATE_LOST) {
            m_report.ended = true;
            m_report.won = now == GAME_STATE_WON;
            // step is an index and the report wants a count: a level that ends on step 599 took
            // 600 steps.
            noteWhereItStands(step + 1);
        }
    }

    void noteWhereItStands(long steps) {
        m_report.hearts = m_game->getHearts();
        m_report.coins = m_game->getHud()->getCoins();
        m_report.steps = steps;
        m_report.playedSeconds = m_game->getPlayedTime();
        m_report.endHash = hashPlayState(*m_game);
    }

    void printResult() const {
        const LevelRunReport& r = m_report;
        print(format("result: %s, hearts %d, coins %d, steps %ld, played %.1f s, state %016" PRIx64
                     ", wall %.3f s",
                     !r.ended ? "unfinished"
                     : r.won  ? "won"
                              : "lost",
                     r.hearts, r.coins, r.steps, r.playedSeconds, r.endHash, r.wallSeconds));
    }

    // Held by reference, so the settings must outlive the run; runLevel's caller keeps them alive
    // throughout.
    const LevelRunSettings& m_settings;
    LevelRunReport m_report;
    GameLayer* m_game = nullptr;
    std::unique_ptr<ReplayRecorder> m_recorder;
    int m_state = 0;
};

} // namespace

LevelRunReport runLevel(const LevelRunSettings& settings) {
    return LevelRun(settings).play();
}

bool setUpHeadlessPlay(const DesktopOptions& options, const char* argv0, ScratchSaveDir& scratch) {
    engine::FileUtils* files = engine::FileUtils::instance();
    std::string root = options.resourcesDir;
    // The default root is looked up only when no folder was given. If that is empty too, the
    // search paths stay as they are.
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
    // Declared before scratch and so destroyed after it: the log file stays open until everything
    // else here is gone.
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
        // Drawing was off for the whole run, so the final state is drawn once now, while the
        // director still has its renderer.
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
