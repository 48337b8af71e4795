/*
 * Plays a recorded level again and checks it against its hashes. ReplayRun::start pins the seed,
 * restores the player and level, runs a new GameScene and hooks its steps: before a step the
 * feeder hands in the inputs due, after it the state is hashed and compared where the document has
 * an entry. The first difference or the recorded end sets m_done, after which neither hook does
 * anything more. playReplay supplies the frames itself; a window run leaves them to the window.
 * The hooks point at the run, so stop must clear them before it goes, and the destructor calls it
 * too.
 */
#include "ReplayPlayback.h"

#include "DesktopKeys.h"
#include "LevelRunner.h"
#include "LogFile.h"
#include "ReplayKeys.h"
#include "ReplayRecorder.h"
#include "ScratchSaveDir.h"

#include "data/WorldLevelRecords.h"
#include "engine/platform/Director.h"
#include "engine/platform/TouchDispatcher.h"
#include "iRandom.h"
#include "play/GameLayer.h"
#include "play/PlayStateHash.h"
#include "program/GameApplication.h"
#include "program/GameScene.h"
#include "progress/GlobalVariable.h"

#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace desktop {
namespace {

// Undoes the recorder's designFromView in reverse order: first the content scale, then the flip to
// view coordinates. With a scale of 2, design point (400, 300) becomes world point (200, 150)
// before convertToUI.
engine::Point viewFromDesign(float x, float y) {
    engine::Director* director = engine::Director::instance();
    const float ratio = 1.0f / director->getContentScaleFactor();
    return director->convertToUI(engine::Point(x * ratio, y * ratio));
}

void pressKey(const ReplayInput& input) {
    const std::optional<KeyAction> action = replayKeyAction(input.key);
    if (!action) return; // the reader lets no other word through
    if (*action == KeyAction::Back) return GameApplication::pressBack();
    KeyPress press;
    press.action = *action;
    press.item = input.value;
    pressButtonFor(press);
}

} // namespace

// Keeps one Touch object per finger id and reuses it, so a move or lift acts on the same object
// its press began with.
void ReplayFeeder::touch(const ReplayInput& input) {
    engine::RefPtr<engine::Touch>& finger = m_fingers[input.id];
    if (!finger) {
        finger = new engine::Touch(input.id);
        finger->release(); // the RefPtr is the only owner
    }
    const engine::Point view = viewFromDesign(input.x, input.y);
    engine::TouchDispatcher* dispatcher = engine::Director::instance()->touchDispatcher();
    switch (input.kind) {
    case ReplayInput::Kind::TouchDown:
        finger->begin(view);
        dispatcher->touchesBegan({finger.get()});
        break;
    case ReplayInput::Kind::TouchMove:
        finger->moveTo(view);
        dispatcher->touchesMoved({finger.get()});
        break;
    case ReplayInput::Kind::TouchUp:
        finger->moveTo(view);
        dispatcher->touchesEnded({finger.get()});
        break;
    // feed passes only the four touch kinds on, so what is left here is TouchCancel.
    default:
        finger->moveTo(view);
        dispatcher->touchesCancelled({finger.get()});
        break;
    }
}

void ReplayFeeder::feed(long step, GameScene& scene) {
    // m_next only moves forward, so an input is fed once. The test is <= and not ==, so an input
    // whose step has already passed is fed late instead of blocking those behind it.
    for (; m_next < m_replay.inputs.size() && m_replay.inputs[m_next].step <= step; ++m_next) {
        const ReplayInput& input = m_replay.inputs[m_next];
        switch (input.kind) {
        case ReplayInput::Kind::Key:
            pressKey(input);
            break;
        case ReplayInput::Kind::Background:
            if (GameLayer* game = scene.getGameLayer()) game->onEnterBackground();
            break;
        case ReplayInput::Kind::Foreground:
        case ReplayInput::Kind::Speed:
            // The time away and the speed are the player's clock, not play: the touch or key
            // that changed the speed plays back by itself.
            break;
        default:
            touch(input);
            break;
        }
    }
}

float unevenFrame(long frame) {
    return 0.010f + 0.001f * static_cast<float>((frame * 7) % 14);
}

ReplayRun::~ReplayRun() {
    stop();
}

bool ReplayRun::start(int speed) {
    // Seed, player and level are all set before the scene is built, so nothing it reads while
    // starting comes from the state left by earlier play.
    iRandom::pinSeed(m_replay.seed);
    becomePlayer(m_replay.player);
    // Replay levels count from 1 and the store's from 0: level 19 is stored as 18.
    GlobalVariable::instance()->setCurrentLevel(m_replay.level - 1);
    GlobalVariable::instance()->save();
    GameScene* scene = new GameScene();
    scene->Run();
    // m_scene takes its own reference before the creating one is released, so the scene stays
    // valid for the hooks and for stop even after the director has left it.
    m_scene = scene;
    scene->release();
    scene->setMultipleTime(speed);
    GameLayer* game = scene->getGameLayer();
    // A level that does not exist shows as missing data or an empty map. started stays false and
    // no hooks are set.
    if (!game || !game->getLevelData() || game->getLevelData()->map.empty()) return false;
    m_outcome.started = true;
    // afterStep first sees a count of 1, so an end at step 0 would never come up there and is
    // judged here instead.
    if (m_replay.end.step == 0) {
        m_outcome.matched = compare(0, m_replay.end.hash);
        m_done = true;
    }
    scene->setStepHooks(
        [this](long step) {
            if (!m_done) m_feeder.feed(step, *m_scene);
        },
        [this](long step) { afterStep(step); });
    return true;
}

// A mismatch ends the run and keeps the step count and both hashes for the report; a match leaves
// the outcome untouched.
bool ReplayRun::compare(long stepsRun, std::uint64_t recorded) {
    const std::uint64_t played = hashPlayState(*m_scene->getGameLayer());
    if (played == recorded) return true;
    m_outcome.step = stepsRun;
    m_outcome.recorded = recorded;
    m_outcome.played = played;
    m_done = true;
    return false;
}

void ReplayRun::afterStep(long step) {
    if (m_done) return;
    // Steps count from 0 but hashes are filed by steps run: after step 59, run is 60 and the first
    // periodic hash is due. The loop below passes over entries for earlier counts without
    // comparing them. An end that falls on a periodic hash is compared twice, once for each entry.
    const long run = step + 1;
    for (; m_nextHash < m_replay.hashes.size() && m_replay.hashes[m_nextHash].step <= run; ++m_nextHash)
        if (m_replay.hashes[m_nextHash].step == run && !compare(run, m_replay.hashes[m_nextHash].hash))
            return;
    if (run != m_replay.end.step) return;
    m_outcome.matched = compare(run, m_replay.end.hash);
    m_done = true;
}

// The hooks are cleared and the step count read while the scene is still held. An unfinished run
// notes how far it got and leaves both hashes at 0. A second call finds no scene and returns the
// same outcome.
const ReplayOutcome& ReplayRun::stop() {
    if (m_scene) {
        m_scene->setStepHooks(nullptr, nullptr);
        if (!m_done) m_outcome.step = m_scene->getStepCount();
        m_scene.reset();
    }
    return m_outcome;
}

ReplayOutcome playReplay(const ReplayDocument& replay, int speed,
                         const std::function<float(long)>& frameTime) {
    ReplayRun run(replay);
    if (!run.start(speed)) return run.stop();
    // Far more frames than the steps need at any speed: a replay that never reaches its end
    // stops anyway.
    engine::Director* director = engine::Director::instance();
    // An end at step 1800 allows 7800 frames; the added 600 leaves room for very short replays.
    const long limit = 4 * replay.end.step + 600;
    for (long frame = 0; !run.done() && frame < limit; ++frame)
        director->mainLoop(frameTime ? frameTime(frame) : 1.0f / 60.0f);
    return run.stop();
}

int reportReplay(const ReplayDocument& replay, const ReplayOutcome& outcome) {
    if (outcome.matched) {
        std::printf("replay matches: level %d, %ld steps\n", replay.level, replay.end.step);
        return 0;
    }
    // Only compare fills in the hashes, so two zeros mean that no difference was found and play
    // stopped before the recorded end.
    if (outcome.recorded == 0 && outcome.played == 0)
        std::printf("replay differs: play stopped at step %ld, short of the recorded end at step %ld\n",
                    outcome.step, replay.end.step);
    else
        std::printf("replay differs at step %ld: recorded %016" PRIx64 ", played %016" PRIx64 "\n",
                    outcome.step, outcome.recorded, outcome.played);
    return 1;
}

bool loadReplay(const std::string& path, ReplayDocument& replay) {
    // Binary mode hands the reader the file's bytes unchanged, with no translation of line ends.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "brindlecast: cannot read the replay %s\n", path.c_str());
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    if (!readReplay(text.str(), replay, error)) {
        std::fprintf(stderr, "brindlecast: %s: %s\n", path.c_str(), error.c_str());
        return false;
    }
    return true;
}

// Failures before play begins return 2 at once. From setUpHeadlessPlay on, the function runs
// through to endHeadlessPlay, which comes while the scratch folder still exists, because locals
// are destroyed only on return.
int runReplayHeadless(const DesktopOptions& options, const char* argv0) {
    LogFile log;
    if (!log.open(options.logPath)) return 2;
    ReplayDocument replay;
    if (!loadReplay(options.replayPath, replay)) return 2;
    ScratchSaveDir scratch;
    if (!setUpHeadlessPlay(options, argv0, scratch)) return 2;
    // A speed given on the command line wins over the recorded one; the hashes go by steps, so
    // they are compared at the same points either way.
    const int speed = options.speedGiven ? options.speed : replay.speed;
    const ReplayOutcome outcome =
        playReplay(replay, speed, options.unevenFrames ? std::function<float(long)>(unevenFrame) : nullptr);
    int code = 2;
    if (!outcome.started)
        std::fprintf(stderr, "brindlecast: %s: level %d does not exist here\n", options.replayPath.c_str(),
                     replay.level);
    else
        code = reportReplay(replay, outcome);
    endHeadlessPlay();
    return code;
}

} // namespace desktop
