/*
 * Builds a ReplayDocument while a level is played. attach notes what the player owns and starts
 * observing touches; the caller's step hooks drive beforeStep and afterStep, while key and app
 * bring in the other inputs. Inputs go through add, which stamps the current step on them.
 * afterStep keeps the latest step count and hash, from which finish makes the end entry without
 * asking the scene. becomePlayer puts back what playerNow read, ahead of a playback.
 */
#include "ReplayRecorder.h"

#include "DesktopOptions.h"
#include "base/SafeFileWrite.h"
#include "engine/platform/Director.h"
#include "engine/platform/TouchDispatcher.h"
#include "play/PlayStateHash.h"
#include "program/GameScene.h"
#include "progress/GlobalVariable.h"

#include <filesystem>

namespace desktop {
namespace {

constexpr long kHashEvery = 60;

ReplayInput::Kind kindOf(engine::TouchPhase phase) {
    switch (phase) {
    case engine::TouchPhase::Began:
        return ReplayInput::Kind::TouchDown;
    case engine::TouchPhase::Moved:
        return ReplayInput::Kind::TouchMove;
    case engine::TouchPhase::Ended:
        return ReplayInput::Kind::TouchUp;
    // Cancelled shares the return after the switch, which also gives the function a value on every
    // path.
    case engine::TouchPhase::Cancelled:
        break;
    }
    return ReplayInput::Kind::TouchCancel;
}

// Design space (960 × 640, y up) so that a replay plays back in a window of another size.
engine::Point designFromView(engine::Point view) {
    engine::Director* director = engine::Director::instance();
    const engine::Point world = director->convertToGL(view);
    const float scale = director->getContentScaleFactor();
    return engine::Point(world.x * scale, world.y * scale);
}

} // namespace

ReplayPlayer playerNow() {
    GlobalVariable* store = GlobalVariable::instance();
    ReplayPlayer player;
    for (int level = 0; level < 4; ++level)
        for (int kind = 0; kind < 4; ++kind) player.towers[level][kind] = store->isTowerUnlocked(level, kind);
    player.items[0] = store->getItemHealCount();
    player.items[1] = store->getItemNapalmCount();
    player.items[2] = store->getItemFireworkCount();
    player.items[3] = store->getItemConstuctorCount();
    player.items[4] = store->getItemEngineerCount();
    player.coins = store->getPlayersCoins();
    player.skulls = store->getPlayersGems();
    return player;
}

// Counts are changed through add calls, so each is given the difference: with 5 heal items held
// and 2 recorded, it adds -3. Whatever the store held before, it ends at the recorded figures, and
// the save at the end makes them last.
void becomePlayer(const ReplayPlayer& player) {
    GlobalVariable* store = GlobalVariable::instance();
    for (int level = 0; level < 4; ++level)
        for (int kind = 0; kind < 4; ++kind) store->setTowerUnlocked(level, kind, player.towers[level][kind]);
    store->addHealItemCount(player.items[0] - store->getItemHealCount());
    store->addNapalmItemCount(player.items[1] - store->getItemNapalmCount());
    store->addFireworkItemCount(player.items[2] - store->getItemFireworkCount());
    store->addConstructorItemCount(player.items[3] - store->getItemConstuctorCount());
    store->addEngineerItemCount(player.items[4] - store->getItemEngineerCount());
    store->addPlayerCoins(player.coins - store->getPlayersCoins());
    store->addPlayerGems(player.skulls - store->getPlayersGems());
    store->save();
}

ReplayRecorder::ReplayRecorder(int level, long seed, int speed) {
    m_replay.game = desktopVersion();
    m_replay.level = level;
    m_replay.seed = seed;
    m_replay.speed = speed;
    // The starting speed is in the document already, so beforeStep writes an entry only for a
    // change from it.
    m_lastSpeed = speed;
}

ReplayRecorder::~ReplayRecorder() {
    // The observer captures this and must not outlive the recorder. m_scene only tells whether
    // attach ran; it is not followed here, since the scene may be gone.
    if (m_scene) engine::Director::instance()->touchDispatcher()->setObserver(nullptr);
}

void ReplayRecorder::attach(GameScene& scene) {
    // Read as the level begins, because playback restores these belongings before it builds the
    // scene.
    m_replay.player = playerNow();
    m_scene = &scene;
    // m_scene owns nothing, and a later scene could get the same address; the serial tells the two
    // apart.
    m_serial = scene.getSerial();
    engine::Director::instance()->touchDispatcher()->setObserver(
        [this](engine::TouchPhase phase, const engine::TouchSet& touches) {
            // Touches that arrive together become one input per finger, in the set's order, and
            // playback hands them in one at a time.
            for (const engine::Touch* touch : touches) {
                ReplayInput input;
                input.kind = kindOf(phase);
                input.id = touch->getId();
                const engine::Point p = designFromView(touch->getLocationInView());
                input.x = p.x;
                input.y = p.y;
                add(input);
            }
        });
}

void ReplayRecorder::add(ReplayInput input) {
    // Overwrites any step the caller left. Inputs are thus appended in step order, which
    // ReplayFeeder::feed relies on: it stops at the first one that is not due yet.
    input.step = m_scene ? m_scene->getStepCount() : m_stepsRun;
    m_replay.inputs.push_back(std::move(input));
}

// Looking at the multiple before each step catches a change however it was made. Several changes
// between two steps leave one entry with the last value. Playback skips these entries.
void ReplayRecorder::beforeStep(long) {
    if (!m_scene || m_scene->getMultipleTime() == m_lastSpeed) return;
    m_lastSpeed = m_scene->getMultipleTime();
    ReplayInput input;
    input.kind = ReplayInput::Kind::Speed;
    input.value = m_lastSpeed;
    add(input);
}

void ReplayRecorder::afterStep(long step) {
    if (!m_scene || !m_scene->getGameLayer()) return;
    m_stepsRun = step + 1;
    // Hashed after each step, not just each 60th, because any step may turn out to be the last and
    // the scene may be gone when finish needs its state.
    m_lastHash = hashPlayState(*m_scene->getGameLayer());
    if (m_stepsRun % kHashEvery == 0) m_replay.hashes.push_back({m_stepsRun, m_lastHash});
}

void ReplayRecorder::key(const std::string& name, int value) {
    ReplayInput input;
    input.kind = ReplayInput::Kind::Key;
    input.key = name;
    input.value = value;
    add(input);
}

void ReplayRecorder::app(bool background) {
    ReplayInput input;
    input.kind = background ? ReplayInput::Kind::Background : ReplayInput::Kind::Foreground;
    add(input);
}

const ReplayDocument& ReplayRecorder::finish() {
    m_replay.ended = true;
    m_replay.end = {m_stepsRun, m_lastHash};
    // Inputs after the last step played would never be fed: they are not part of the level.
    while (!m_replay.inputs.empty() && m_replay.inputs.back().step > m_stepsRun) m_replay.inputs.pop_back();
    return m_replay;
}

// Finishes the document itself, so callers need not. error is set only on failure.
bool ReplayRecorder::save(const std::string& path, std::string& error) {
    std::string problem;
    if (!safeFile::replace(path, writeReplay(finish()), ".replay-new", problem)) {
        error = "cannot write the replay " + path + ": " + problem;
        return false;
    }
    return true;
}

// The number goes between stem and extension: out/run.replay with index 3 becomes
// out/run-3.replay, and a name without an extension gets it at the very end. An index of 1 or less
// returns the path as given.
std::string replayPathFor(const std::string& path, int index) {
    if (index <= 1) return path;
    const std::filesystem::path p(path);
    std::filesystem::path named =
        p.parent_path() / (p.stem().string() + "-" + std::to_string(index) + p.extension().string());
    return named.string();
}

} // namespace desktop
