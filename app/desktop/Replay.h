// A replay: the inputs of one level played, each with the step of play it arrived on, and the
// state of play every 60 steps and at the end. Playing it back feeds the same inputs on the same
// steps; play runs in fixed steps (GameScene), so the hashes must come out the same at any speed
// and frame rate. The text format is described in docs/replays.md.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace desktop {

// Bumped on any change to the format: an older document is refused, never misread.
constexpr int kReplayFormat = 1;

struct ReplayInput {
    enum class Kind { TouchDown, TouchMove, TouchUp, TouchCancel, Key, Speed, Background, Foreground };
    long step = 0;
    Kind kind = Kind::TouchDown;
    int id = 0;         // the finger (touches)
    float x = 0, y = 0; // design-space point (touches): 960 × 640, y up
    std::string key;    // "pause", "speed", "item", "back", "call" (keys)
    int value = 0;      // the item's place in the row (key "item"), the multiple (speed)
};

struct ReplayHash {
    long step = 0; // steps run when it was taken
    std::uint64_t hash = 0;
};

// What the player owned as the level began: it decides the ring's options, the item row and
// what the shop can sell in the middle of the level.
struct ReplayPlayer {
    bool towers[4][4] = {}; // [tower level 1–4 − 1][kind]
    int items[5] = {};      // heal, napalm, firework, constructor, engineer
    int coins = 0;
    int skulls = 0;
};

struct ReplayDocument {
    int format = kReplayFormat;
    std::string game; // the version that recorded it
    int level = 0;    // the global level number, 1 = the first
    long seed = 0;    // the pinned random seed
    int speed = 1;    // the multiple play began at
    ReplayPlayer player;
    std::vector<ReplayInput> inputs; // in the order they arrived
    std::vector<ReplayHash> hashes;  // every 60 steps
    bool ended = false;              // the end line was written
    ReplayHash end;                  // steps run and the state when the level ended
};

std::string writeReplay(const ReplayDocument& replay);
// False with one line in `error` (naming the line) for anything damaged or of another format.
bool readReplay(const std::string& text, ReplayDocument& replay, std::string& error);

} // namespace desktop
