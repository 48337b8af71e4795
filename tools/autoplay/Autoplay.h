// Plays one level with the bot, headless, through the level runner: the unlocks a player has
// by then, a pinned seed, the bot's touches each frame, and the outcome the won level's result
// dialog settles.
#pragma once

#include "AutoplayResult.h"
#include "AutoplayStrategy.h"
#include "UnlockModel.h"

#include <functional>
#include <memory>
#include <string>

namespace autoplay {

struct AutoplaySettings {
    int level = 1; // the global level number, 1 = the first
    Strategy strategy = Strategy::Cheapest;
    long seed = 1;
    int speed = 2; // 2: the bot taps the speed button as play begins
    // What the player owns by then (readUnlockModel of docs/campaign.md).
    UnlockModel unlocks;
    // The stock of every item a run starts with; -1: the model's new player's stock. Only the
    // items strategy spends them.
    int itemStock = -1;
    // Where the runner's wave lines go (nothing when empty).
    std::function<void(const std::string&)> print;
    // Where to write the run's replay ("" for none).
    std::string recordPath;
};

// The director must be set up (renderer, drawing off, audio, files, resources prepared).
AutoplayResult playLevel(const AutoplaySettings& settings);

// Closes every game singleton and the scene, ready for another level in the same process.
void resetGame();

// The director of a command-line run: the game's resources, a scratch save folder (the player's
// progress is never touched), a 960 × 640 headless window with drawing off, a recording audio
// engine with a bounded record.
class HeadlessSession {
public:
    explicit HeadlessSession(const std::string& resources);
    ~HeadlessSession();
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;

    bool ok() const { return m_ok; }

private:
    struct Scratch;
    std::unique_ptr<Scratch> m_scratch;
    bool m_ok = false;
};

// The recording audio engine for the bot's runs: a long level plays thousands of sounds.
void installQuietAudio();

} // namespace autoplay
