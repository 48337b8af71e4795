// Records one level as it is played: every touch handed to the director, the keys, speed
// changes and trips to the background, each with the step of play it arrived on, and the
// state hash every 60 steps and at the end.
#pragma once

#include "Replay.h"

#include <string>

class GameScene;

namespace desktop {

class ReplayRecorder {
public:
    ReplayRecorder(int level, long seed, int speed);
    ~ReplayRecorder();
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    // Listens to the director's touches for `scene`'s steps until the recorder goes. The scene's
    // step hooks stay the caller's: it calls beforeStep and afterStep from them.
    void attach(GameScene& scene);
    void beforeStep(long step);
    void afterStep(long step);
    void key(const std::string& name, int value = 0);
    void app(bool background);

    // The end line from the last step seen; the document as it stands.
    const ReplayDocument& finish();
    bool save(const std::string& path, std::string& error);
    const GameScene* scene() const { return m_scene; }
    long sceneSerial() const { return m_serial; }

private:
    void add(ReplayInput input);

    ReplayDocument m_replay;
    GameScene* m_scene = nullptr; // compared, and read only from its own hooks
    long m_serial = 0;
    int m_lastSpeed = 1;
    long m_stepsRun = 0;
    std::uint64_t m_lastHash = 0;
};

// What the player owns now, and becoming that player (saved) before a level is played back.
ReplayPlayer playerNow();
void becomePlayer(const ReplayPlayer& player);

// "run.replay" for the first level, "run-2.replay" for the second, and so on.
std::string replayPathFor(const std::string& path, int index);

} // namespace desktop
