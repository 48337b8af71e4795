// Plays one level to its end (no input but what the hooks give), for tests, tools and people: one line per
// wave and a result line. The director must be set up (renderer, audio, files) by the caller.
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
    // Asked after each frame: true stops the run there, unfinished (a search that has seen
    // enough of a play).
    std::function<bool(const GameLayer&)> stopWhen;
    // Where the wave and result lines go (nothing when empty).
    std::function<void(const std::string&)> print;
    // The real time of each frame (default: 1/60 s); uneven frames must play the same game.
    std::function<float(long frame)> frameTime;
    // Called just before each step of play, and just after it: the bot and a replay's inputs
    // act there, a recorder takes its hashes. They see every step, at any speed.
    std::function<void(GameLayer&, long step)> beforeStep;
    std::function<void(GameLayer&, long step)> afterStep;
    // Where to write the level's replay ("" for none); the seed is then always pinned.
    std::string recordPath;
};

struct LevelRunReport {
    bool started = false; // the level exists and its scene ran
    // The level can not be played (its data is broken): it never started, and `refusal` says
    // why.
    bool refused = false;
    std::string refusal;
    bool ended = false;
    bool won = false;
    int hearts = 0;
    int coins = 0;
    int waves = 0;
    long frames = 0;
    long steps = 0;
    double playedSeconds = 0;
    double wallSeconds = 0;
    // The state hash as each wave ended, in order, and as the level ended.
    std::vector<std::uint64_t> waveHashes;
    std::uint64_t endHash = 0;
    std::string recordError; // why the replay could not be written
};

LevelRunReport runLevel(const LevelRunSettings& settings);

// `--headless --level N`: a scratch save folder unless --save-dir is given (the player's
// progress is never touched), the level run, the result printed. Returns the exit code.
int runLevelHeadless(const DesktopOptions& options, const char* argv0);

class ScratchSaveDir;
// What a headless level needs before it starts: resources, the save folder (`scratch` unless
// --save-dir), the window's size and scale, a renderer with drawing off, silent audio. False
// with a line on stderr when there is no scratch folder. endHeadlessPlay undoes it.
bool setUpHeadlessPlay(const DesktopOptions& options, const char* argv0, ScratchSaveDir& scratch);
void endHeadlessPlay();

} // namespace desktop
