// Plays one level with no input to its end, for tests, tools and people: one line per wave
// and a result line. The director must be set up (renderer, audio, files) by the caller.
#pragma once

#include "DesktopOptions.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class GameLayer;

namespace desktop {

struct LevelRunSettings {
    int level = 1; // the global level number, 1 = the first
    int speed = 1; // the speed multiple, 1 or 2
    std::optional<long> seed;
    // Stop after this many frames even if the level goes on (0: an hour of play at most).
    int maxFrames = 0;
    // Where the wave and result lines go (nothing when empty).
    std::function<void(const std::string&)> print;
    // Called before each frame: the scripted input of a replay, a measurement.
    std::function<void(GameLayer&, long frame)> onFrame;
};

struct LevelRunReport {
    bool started = false; // the level exists and its scene ran
    bool ended = false;
    bool won = false;
    int hearts = 0;
    int coins = 0;
    int waves = 0;
    long frames = 0;
    long steps = 0;
    double playedSeconds = 0;
    double wallSeconds = 0;
    // The state hash as each wave ended, in order.
    std::vector<std::uint64_t> waveHashes;
};

LevelRunReport runLevel(const LevelRunSettings& settings);

// `--headless --level N`: a scratch save folder unless --save-dir is given (the player's
// progress is never touched), the level run, the result printed. Returns the exit code.
int runLevelHeadless(const DesktopOptions& options, const char* argv0);

} // namespace desktop
