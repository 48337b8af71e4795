// One bot run's outcome, and its one-line form: `key=value` fields separated by spaces, what
// the command line prints, the balance report collects and the balance test expects.
#pragma once

#include "AutoplayStrategy.h"

#include <optional>
#include <string>
#include <string_view>

namespace autoplay {

struct AutoplayResult {
    int level = 0; // the global level number, 1 = the first
    Strategy strategy = Strategy::Nothing;
    long seed = 0;
    bool started = false; // the level exists
    // The level exists but can not be played (its data is broken); `refusal` says why.
    bool refused = false;
    std::string refusal;
    bool applicable = true; // false: the strategy's one tower kind is not allowed there
    bool ended = false;
    bool won = false;
    int stars = 0;
    int hearts = 0;
    int maxHearts = 0; // the level's hearts at the start
    int coinsSpent = 0;
    int itemsUsed = 0;
    // Of each item: heal, napalm, firework, constructor, engineer.
    int itemsOfKind[5] = {};
    int towersBuilt = 0;
    int upgrades = 0;
    int sales = 0;
    int coinsLeft = 0; // the HUD's coins as the level ended
    int horde = 1;     // each zombie of the waves came this many times (a stress run)
    // The towers standing at the end, a kind's letter and level each ("a3b4m2"), or "-".
    std::string finalBuild = "-";
    // The plan the bot followed (BotPlan's text), empty for a plain strategy.
    std::string plan;
    double simSeconds = 0;
    double wallSeconds = 0;

    // "won", "lost", "unfinished", "n/a" (not applicable), "refused" (broken level data) or
    // "missing" (no such level).
    std::string outcome() const;
};

std::string resultLine(const AutoplayResult& result);
// Reads what resultLine wrote; fields it does not know are ignored, missing ones keep their
// defaults. Nothing when the line has no level or no known strategy.
std::optional<AutoplayResult> parseResultLine(std::string_view line);

} // namespace autoplay
