// Replays in the window: recording every level the player plays (--record), and playing one
// back on screen at real time (--replay without --headless).
#pragma once

#include "DesktopKeys.h"
#include "Replay.h"
#include "ReplayPlayback.h"
#include "ReplayRecorder.h"

#include <memory>
#include <optional>
#include <string>

namespace desktop {

// One replay per level played: a level's scene starting opens one, its leaving writes it.
class WindowRecording {
public:
    // Pins `seed` (the clock's when unset) for every level, so each replay can say its seed.
    WindowRecording(std::string path, std::optional<long> seed);
    ~WindowRecording();
    // Once a frame, before its events: follows the running scene.
    void frame();
    void key(KeyPress press);
    void app(bool background);

private:
    void finish();

    std::string m_path;
    long m_seed;
    int m_written = 0;
    std::unique_ptr<ReplayRecorder> m_recorder;
};

// Plays a replay's level on screen with its inputs on their steps; the player's own input is
// ignored. Says whether it matched when it ends.
class WindowPlayback {
public:
    // False, with a line on stderr, for a replay that cannot be read or a level not there.
    bool start(const std::string& path);
    bool done() const { return m_run && m_run->done(); }
    // 0 matched, 1 differed; prints which.
    int finish();

private:
    ReplayDocument m_replay;
    std::unique_ptr<ReplayRun> m_run;
};

} // namespace desktop
