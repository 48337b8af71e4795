// The campaign as one player plays it: a new player's progress, the levels in order with one
// strategy, each win settled by the game's own settlement (coins, stars, the gem bonus), the
// shop visited between levels by the stated rule (CampaignShop.h). Before each level the
// player's possessions go to the ledger, so any run of that level can be played with them.
#pragma once

#include "Autoplay.h"
#include "AutoplayResult.h"

#include <map>
#include <string>
#include <vector>

namespace autoplay {

struct CampaignRunSettings {
    AutoplaySettings play;   // strategy, seed, speed, search; level and possessions unused
    std::vector<int> levels; // in order
    std::string ledger;      // the ledger file written, a line a level
    // When given, the levels are not played: each one ends as its result here says (the
    // results of runs made with an earlier ledger), which is all the shop and the settlement
    // need. A level without a result is lost.
    const std::map<int, AutoplayResult>* results = nullptr;
};

// Prints each level's result line when playing; returns false when the ledger can not be
// written.
bool runCampaign(const CampaignRunSettings& settings);

} // namespace autoplay
