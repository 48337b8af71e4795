// Plays one level with the bot, headless, through the level runner: the unlocks a player has
// by then, a pinned seed, the bot's touches each frame, and the outcome the won level's result
// dialog settles.
#pragma once

#include "AutoplayResult.h"
#include "AutoplayStrategy.h"
#include "BotPlan.h"
#include "Possessions.h"
#include "UnlockModel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class GameLayer;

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
    // What a player who came through the campaign owns here (a ledger line): when given, it
    // stands instead of `unlocks` and `itemStock`.
    std::optional<Possessions> owned;
    // The plan to follow; the best strategy finds one when none is given.
    std::optional<BotPlan> plan;
    // Every zombie of the waves comes this many times, in the same time (a stress run).
    int horde = 1;
    // The best strategy's search: candidate plays in all, and how many play at once.
    int searchPlays = 20;
    int searchJobs = 1;
    // Stop after this many frames (0: the level's end); a look at the map before any play.
    int maxFrames = 0;
    std::function<void(GameLayer&)> onFirstFrame;
    // A play whose hearts fall below this can no longer matter to the search: it ends there,
    // counted as lost at that moment (0: every play goes to its end).
    int stopBelowHearts = 0;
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
