/*
 * Learns a level's plots, towers, prices and items by starting the real level for one frame and
 * reading it from a callback. surveyLevel sets up that run, readLevel fills the LevelSurvey from
 * the running game, and spotsOf measures the road seen from each area. The data is copied out as
 * plain values, so the survey stays usable after the game is reset.
 */
#include "LevelSurvey.h"

#include "Autoplay.h"
#include "BattlefieldSurvey.h"
#include "ItemStock.h"

#include "battlefield/STileTypeData.h"
#include "battlefield/TileMapLayer.h"
#include "data/GameProperty.h"
#include "data/TowerCenter.h"
#include "data/WorldLevelRecords.h"
#include "play/GameLayer.h"
#include "progress/GlobalVariable.h"

#include <algorithm>

namespace autoplay {
namespace {

// kind is an offset from TOWER_ARROW and level counts from 1. Null means that there is no such
// tower, and callers must allow for it.
const STowerData* towerData(int kind, int level) {
    const std::string name =
        TileMapLayer::getNameFormTowerType(static_cast<ETowerType>(TOWER_ARROW + kind), level);
    return name.empty() ? nullptr : TowerCenter::instance()->getTowerData(name);
}

std::vector<SurveyedSpot> spotsOf(const BattlefieldSurvey& survey, const std::vector<SurveyedArea>& areas) {
    std::vector<SurveyedSpot> spots;
    for (const SurveyedArea& a : areas) {
        // Counts start at 0, so a kind and level without tower data is recorded as seeing no road.
        SurveyedSpot spot{a.area->column, a.area->row, {}};
        for (int kind = 0; kind < 4; ++kind)
            for (int level = 1; level <= 4; ++level)
                if (const STowerData* data = towerData(kind, level))
                    spot.seen[kind][level - 1] = survey.roadSeen(a.centre, static_cast<float>(data->atkRang));
        spots.push_back(spot);
    }
    // The stable sort keeps spots that see equally much in the survey's order, so the result is
    // repeatable.
    std::stable_sort(spots.begin(), spots.end(), [](const SurveyedSpot& a, const SurveyedSpot& b) {
        return a.mostSeen() > b.mostSeen();
    });
    return spots;
}

void readLevel(GameLayer& game, LevelSurvey& out) {
    const SLevelData* level = game.getLevelData();
    // Returning here leaves ok false, which tells the caller that the other fields were not
    // filled.
    if (!level || !game.getTileMap()) return;
    const BattlefieldSurvey survey(*game.getTileMap());
    out.plots = spotsOf(survey, survey.plots());
    out.decorations = spotsOf(survey, survey.decorations());
    for (int kind = 0; kind < 4; ++kind)
        for (int l = 0; l < 4; ++l) {
            // towerData counts tower levels from 1, while the arrays and isTowerUnlocked count
            // from 0. The level's own flags are indexed the other way round, tower level first.
            const STowerData* data = towerData(kind, l + 1);
            out.allowed[kind][l] =
                data && level->towers[l][kind] && GlobalVariable::instance()->isTowerUnlocked(l, kind);
            if (!data) continue;
            out.cost[kind][l] = data->cost;
            const double atk = data->bulletData ? data->bulletData->atk : 0;
            const double shooters = static_cast<double>(std::max<size_t>(1, data->shooters.size()));
            // An attack of 10 with 2 shooters and a reload of 0.5 gives 40 per second. A reload of
            // 0 would divide by zero, so the damage of one volley is taken instead, and a tower
            // that lists no shooters counts as having one.
            out.damage[kind][l] = data->tReload > 0 ? atk * shooters / data->tReload : atk * shooters;
        }
    out.budget = level->budget;
    out.healPoint = static_cast<int>(GameProperty::instance()->getPropertyNumber("itemHealPoint"));
    for (int item = 0; item < 5; ++item) {
        out.items[item] = level->items[item];
        out.itemStock[item] = itemStock(item);
    }
    out.ok = true;
}

} // namespace

int SurveyedSpot::mostSeen() const {
    int most = 0;
    for (const auto& kind : seen)
        for (int n : kind) most = std::max(most, n);
    return most;
}

LevelSurvey surveyLevel(const AutoplaySettings& settings) {
    LevelSurvey survey;
    // A copy, so the caller's strategy, plan and callbacks stay as they were.
    AutoplaySettings look = settings;
    look.strategy = Strategy::Nothing;
    look.plan.reset();
    look.maxFrames = 1;
    look.print = nullptr;
    // The callback writes into the local survey by reference, so it has to run before playLevel
    // returns.
    look.onFirstFrame = [&survey](GameLayer& game) { readLevel(game, survey); };
    playLevel(look);
    resetGame();
    return survey;
}

} // namespace autoplay
