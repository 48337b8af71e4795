/*
 * Walks the campaign's levels in the given order, carrying one player's progress in the
 * GlobalVariable store from each level to the next. For each level it shops, writes what the
 * player then owns to the ledger, and either plays the level or takes its outcome from a given
 * result. Outcomes that the play itself did not settle go through settlePlayedElsewhere. The shop
 * spends what earlier levels left in the store, so the order of the levels matters.
 */
#include "CampaignRun.h"

#include "AutoplayResult.h"
#include "CampaignShop.h"
#include "Possessions.h"

#include "data/WorldLevelMatching.h"
#include "data/WorldLevelRecords.h"
#include "play/LevelSettlement.h"
#include "progress/GlobalVariable.h"

#include <cstdio>
#include <fstream>

namespace autoplay {
namespace {

// Charges the items used whether the level was won or lost, and settles coins and stars only for a
// win. The result counts levels from 1, the store from 0.
void settlePlayedElsewhere(const AutoplayResult& result) {
    resetGame();
    GlobalVariable* store = GlobalVariable::instance();
    store->addHealItemCount(-result.itemsOfKind[0]);
    store->addNapalmItemCount(-result.itemsOfKind[1]);
    store->addFireworkItemCount(-result.itemsOfKind[2]);
    store->addConstructorItemCount(-result.itemsOfKind[3]);
    store->addEngineerItemCount(-result.itemsOfKind[4]);
    store->setCurrentLevel(result.level - 1);
    store->save();
    const int world = (result.level - 1) / kLevelsPerWorld, index = (result.level - 1) % kLevelsPerWorld;
    const SWorldData* data = WorldLevelMatching::instance()->getWorldData(world);
    if (result.won && data && data->levels[index]) settleLevelWin(*data->levels[index], result.hearts);
}

} // namespace

bool runCampaign(const CampaignRunSettings& settings) {
    std::ofstream ledger(settings.ledger);
    if (!ledger) return false;
    ledger << "# What the campaign player owns on reaching each level, written by autoplay: a new player, "
              "every\n"
              "# level in order with the strategy "
           << strategyName(settings.play.strategy) << ", the shop by the rule of docs/campaign.md.\n";
    for (int level : settings.levels) {
        for (const std::string& purchase : shopBeforeLevel(level))
            std::fprintf(stderr, "campaign: level %d: %s\n", level, purchase.c_str());
        // Read after the shop and before the play, so the ledger line holds what the player
        // carries into the level.
        const Possessions owned = storePossessions();
        ledger << ledgerLine(level, owned) << "\n";
        ledger.flush();
        resetGame();
        if (settings.results) {
            const auto found = settings.results->find(level);
            AutoplayResult ended;
            // The level must be set even for a missing result, because the settlement derives the
            // world and the index from it.
            ended.level = level;
            settlePlayedElsewhere(found != settings.results->end() ? found->second : ended);
            resetGame();
            continue;
        }
        AutoplaySettings play = settings.play;
        play.level = level;
        play.owned = owned;
        const AutoplayResult result = playLevel(play);
        // The planning strategy's run was played by its search, whose plays leave the progress
        // as they found it: the win is settled here as the result dialog settles it.
        if (play.strategy == Strategy::Best) settlePlayedElsewhere(result);
        std::printf("%s\n", resultLine(result).c_str());
        std::fflush(stdout);
        if (!result.won)
            std::fprintf(stderr, "campaign: level %d was not won: the player would play it again\n", level);
        resetGame();
    }
    // A failed write leaves its mark on the stream, so this one check covers the lines of every
    // level.
    return ledger.good();
}

} // namespace autoplay
