// Plays a replay back: the same level and seed, each input fed on the step it was recorded on,
// and the state compared with the recorded hashes as they come.
#pragma once

#include "DesktopOptions.h"
#include "Replay.h"

#include "engine/base/RefPtr.h"
#include "engine/platform/Touch.h"
#include "program/GameScene.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace desktop {

// Feeds a replay's inputs to the running game, step by step.
class ReplayFeeder {
public:
    explicit ReplayFeeder(const ReplayDocument& replay) : m_replay(replay) {}
    // Every input recorded on `step`, in order, as the platform would hand it in.
    void feed(long step, GameScene& scene);

private:
    void touch(const ReplayInput& input);

    const ReplayDocument& m_replay;
    size_t m_next = 0;
    std::map<int, engine::RefPtr<engine::Touch>> m_fingers;
};

struct ReplayOutcome {
    bool started = false; // the level exists and ran
    bool matched = false;
    long step = 0; // the first step whose state differs
    std::uint64_t recorded = 0, played = 0;
};

// One playback: the replay's player, seed and level, its inputs fed and its hashes compared on
// their steps, whoever drives the frames (the headless loop below, or the window).
class ReplayRun {
public:
    explicit ReplayRun(const ReplayDocument& replay) : m_replay(replay), m_feeder(replay) {}
    ~ReplayRun();
    ReplayRun(const ReplayRun&) = delete;
    ReplayRun& operator=(const ReplayRun&) = delete;
    // Starts the level at `speed`; false when it is not there.
    bool start(int speed);
    bool done() const { return m_done; }
    // Leaves the scene's steps alone again; the outcome as it stands.
    const ReplayOutcome& stop();
    long recordedEnd() const { return m_replay.end.step; }

private:
    bool compare(long stepsRun, std::uint64_t recorded);
    void afterStep(long step);

    const ReplayDocument& m_replay;
    ReplayFeeder m_feeder;
    engine::RefPtr<GameScene> m_scene;
    ReplayOutcome m_outcome;
    size_t m_nextHash = 0;
    bool m_done = false;
};

// "replay matches ..." or where it differs, on stdout; 0 when it matched, else 1.
int reportReplay(const ReplayDocument& replay, const ReplayOutcome& outcome);

// With the director set up (setUpHeadlessPlay): plays `replay` at `speed` with frames of
// `frameTime(frame)` seconds (1/60 when empty) until its end or the first difference.
ReplayOutcome playReplay(const ReplayDocument& replay, int speed,
                         const std::function<float(long)>& frameTime);

// The frames of --uneven-frames: 10 to 23 ms, the same each run.
float unevenFrame(long frame);

// `brindlecast --headless --replay FILE`: prints "replay matches" (0) or the first step that
// differs (1); a replay that cannot be read or played gives one line and 2.
int runReplayHeadless(const DesktopOptions& options, const char* argv0);

// Reads FILE into `replay`, or prints why not on stderr.
bool loadReplay(const std::string& path, ReplayDocument& replay);

} // namespace desktop
