/*
 * Ties replays to the scene the director is running. WindowRecording is polled through frame: when
 * a level's scene appears it gets a recorder and step hooks, and when that scene is gone or
 * replaced the replay is written and the recorder dropped; keys and background changes count only
 * in between. WindowPlayback owns the loaded document, runs a ReplayRun on it and reports the
 * outcome.
 */
#include "ReplayWindow.h"

#include "ReplayKeys.h"

#include "engine/platform/Director.h"
#include "iRandom.h"
#include "play/GameLayer.h"
#include "program/GameScene.h"

#include <cstdio>
#include <ctime>

namespace desktop {
namespace {

constexpr int kLevelsPerWorld = 18;

} // namespace

WindowRecording::WindowRecording(std::string path, std::optional<long> seed)
    : m_path(std::move(path)), m_seed(seed ? *seed : static_cast<long>(std::time(nullptr))) {
    iRandom::pinSeed(m_seed);
}

WindowRecording::~WindowRecording() {
    finish();
}

void WindowRecording::frame() {
    auto* scene = dynamic_cast<GameScene*>(engine::Director::instance()->getRunningScene());
    // Address and serial must both match: a restarted level may get a scene at the old address,
    // and it needs a replay of its own.
    if (m_recorder &&
        (!scene || scene != m_recorder->scene() || scene->getSerial() != m_recorder->sceneSerial()))
        finish();
    if (!scene || m_recorder || !scene->getGameLayer()) return;
    const GameLayer* game = scene->getGameLayer();
    // World and level count from 0 here: world 1, level 0 gives 1 × 18 + 0 + 1 = 19, from which
    // ReplayRun::start later takes 1 again.
    const int level = game->getWorld() * kLevelsPerWorld + game->getLevel() + 1;
    m_recorder = std::make_unique<ReplayRecorder>(level, m_seed, scene->getMultipleTime());
    m_recorder->attach(*scene);
    ReplayRecorder* recorder = m_recorder.get();
    scene->setStepHooks([recorder](long step) { recorder->beforeStep(step); },
                        [recorder](long step) { recorder->afterStep(step); });
}

void WindowRecording::key(KeyPress press) {
    if (const char* name = replayKeyName(press.action); name && m_recorder) m_recorder->key(name, press.item);
}

void WindowRecording::app(bool background) {
    if (m_recorder) m_recorder->app(background);
}

void WindowRecording::finish() {
    if (!m_recorder) return;
    // Still on stage (the window is closing): its hooks must not outlive the recorder.
    if (auto* scene = dynamic_cast<GameScene*>(engine::Director::instance()->getRunningScene());
        scene && scene == m_recorder->scene() && scene->getSerial() == m_recorder->sceneSerial())
        scene->setStepHooks(nullptr, nullptr);
    // The number goes up whether or not the save succeeds.
    const std::string path = replayPathFor(m_path, ++m_written);
    std::string error;
    if (m_recorder->save(path, error))
        std::fprintf(stderr, "brindlecast: replay written to %s\n", path.c_str());
    else
        std::fprintf(stderr, "brindlecast: %s\n", error.c_str());
    m_recorder.reset();
}

bool WindowPlayback::start(const std::string& path) {
    if (!loadReplay(path, m_replay)) return false;
    // The run refers to m_replay without copying it, so the document must stay in place while the
    // run exists.
    m_run = std::make_unique<ReplayRun>(m_replay);
    if (m_run->start(m_replay.speed)) return true;
    std::fprintf(stderr, "brindlecast: %s: level %d does not exist here\n", path.c_str(), m_replay.level);
    return false;
}

int WindowPlayback::finish() {
    if (!m_run) return 2;
    return reportReplay(m_replay, m_run->stop());
}

} // namespace desktop
