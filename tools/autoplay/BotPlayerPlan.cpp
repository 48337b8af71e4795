// The bot following a plan: the next purchase as soon as it can be paid, and what stands on the
// map at the end.
#include "BotPlayer.h"

#include "ItemStock.h"

#include "battlefield/STileTypeData.h"
#include "data/TowerRecords.h"
#include "data/WorldLevelRecords.h"
#include "play/GameLayer.h"
#include "play/InterfaceLayer.h"

#include <algorithm>

namespace autoplay {
namespace {

const SurveyedArea* findArea(const std::vector<SurveyedArea>& areas, int column, int row) {
    for (const SurveyedArea& a : areas)
        if (a.area->column == column && a.area->row == row) return &a;
    return nullptr;
}

} // namespace

// True means a task was started, which onStep carries through later frames. A purchase leaves
// m_next alone here: stepRing moves it once the purchase took effect, or noteRefusal after
// repeated refusals.
bool BotPlayer::chooseFromPlan() {
    // Each pass either starts a purchase, waits for coins or a construction, or passes over an
    // action that can no longer happen; a bounded loop, as every pass over moves m_next on.
    while (m_next < m_plan->actions.size()) {
        const PlanAction& action = m_plan->actions[m_next];
        if (action.type == PlanAction::Construct) {
            const SurveyedArea* decoration = findArea(m_survey->decorations(), action.column, action.row);
            // Counted before the attempt, as no ring task follows that would do it; a construction
            // gets one try.
            ++m_next;
            if (decoration && decoration->area->function == TILE_DECORATE && startConstructor(*decoration))
                return true;
            continue;
        }
        // A decoration that stepItem promoted is found among the plots, so a plan can clear a tile
        // and build on it later.
        const SurveyedArea* plot = findArea(m_survey->plots(), action.column, action.row);
        const STileTypeData* area = plot ? plot->area : nullptr;
        if (!area) {
            ++m_next;
            continue;
        }
        const bool building = area->buildTime > 0;
        // Meaningful only while a tower stands, so the upgrade case tests the level before using
        // it.
        const int kind = area->shape - TOWER_ARROW;
        // A tag still 0 after the switch marks an action that cannot happen.
        int tag = 0, cost = 0;
        switch (action.type) {
        case PlanAction::Build:
            if (area->towerLevel > 0 || !allowed(action.kind, 1)) break;
            tag = 1000 + TOWER_ARROW + action.kind;
            cost = costOf(action.kind, 1);
            break;
        case PlanAction::Upgrade:
            // Level 2 needs a level 1 tower; 3 and 4 both need a level 2 one, so a tower at 3
            // never goes on to 4.
            if (area->towerLevel != (action.level == 2 ? 1 : 2) || !allowed(kind, action.level)) break;
            // Tags are the level times 1000 plus the tower's shape; a sale uses the bare shape.
            tag = action.level * 1000 + area->shape;
            cost = costOf(kind, action.level);
            break;
        case PlanAction::Sell:
            // The cost stays 0, so a sale does not wait for coins.
            if (area->towerLevel > 0) tag = area->shape;
            break;
        case PlanAction::Construct:
            break;
        }
        if (tag == 0) {
            ++m_next;
            continue;
        }
        // A tower still going up can be neither raised nor sold yet.
        if ((building && action.type != PlanAction::Build) || m_game->getHud()->getCoins() < cost)
            return false;
        RingTask task{plot->area, plot->centre, tag, 0, false, action.type == PlanAction::Upgrade};
        task.sell = action.type == PlanAction::Sell;
        task.planned = true;
        m_ring = task;
        return true;
    }
    return false;
}

bool BotPlayer::startConstructor(const SurveyedArea& decoration) {
    InterfaceLayer* hud = m_game->getHud();
    // The tap comes last in the condition, so the button is touched only once every other check
    // has passed.
    if (!m_level->items[ITEM_CONSTRUCTOR] || itemStock(ITEM_CONSTRUCTOR) <= 0 ||
        hud->getItems().getActiveItem() != ITEM_HEAL || hud->getItems().getItemTimer() > 0 ||
        !m_taps->tapItem(ITEM_CONSTRUCTOR))
        return false;
    // Only the button has been tapped so far; stepItem taps the decoration after m_wait has run
    // down.
    m_item = ItemTask{ITEM_CONSTRUCTOR, decoration.centre, decoration.area, 0};
    m_itemWait = kItemGapFrames;
    m_wait = 2;
    return true;
}

std::string BotPlayer::finalBuild() const {
    std::vector<const STileTypeData*> standing;
    // Before the first step there is no survey, and the result is "-".
    if (m_survey)
        for (const SurveyedArea& plot : m_survey->plots())
            if (plot.area->towerLevel > 0) standing.push_back(plot.area);
    // Sorted by row, then column, so the text does not depend on the order in which plots were
    // surveyed or promoted.
    std::sort(standing.begin(), standing.end(), [](const STileTypeData* a, const STileTypeData* b) {
        return a->row != b->row ? a->row < b->row : a->column < b->column;
    });
    std::string text;
    for (const STileTypeData* area : standing) {
        text += "asbm"[std::clamp(area->shape - TOWER_ARROW, 0, 3)];
        text += static_cast<char>('0' + area->towerLevel);
    }
    return text.empty() ? "-" : text;
}

} // namespace autoplay
