#include "BotPlayer.h"

#include "ItemStock.h"

#include "battlefield/ObjectManager.h"
#include "battlefield/STileTypeData.h"
#include "battlefield/TileMapLayer.h"
#include "combat/StandardEnemy.h"
#include "data/GameProperty.h"
#include "data/TowerCenter.h"
#include "data/WorldLevelRecords.h"
#include "play/GameLayer.h"
#include "play/InterfaceLayer.h"
#include "progress/GlobalVariable.h"

#include <algorithm>
#include <cmath>

namespace autoplay {
namespace {

constexpr int kKinds = 4, kLevels = 4;
// A ring grows in 0.1 s of real time; one that has not shown its option by then never will.
constexpr int kRingPatience = 30;
// Frames after a purchase before the next touch, so that the closing ring is gone.
constexpr int kSettle = 12;
// Items: a napalm is worth it on this many zombies close together,
// the firework on this many on the field.
constexpr int kNapalmCrowd = 4;
constexpr float kNapalmReach = 70;
constexpr int kFireworkCrowd = 8;

const STowerData* towerData(int kind, int level) {
    const std::string name =
        TileMapLayer::getNameFormTowerType(static_cast<ETowerType>(TOWER_ARROW + kind), level);
    return name.empty() ? nullptr : TowerCenter::instance()->getTowerData(name);
}

double damagePerSecond(const STowerData& tower) {
    const double atk = tower.bulletData ? tower.bulletData->atk : 0;
    const double shooters = std::max<size_t>(1, tower.shooters.size());
    return tower.tReload > 0 ? atk * shooters / tower.tReload : atk * shooters;
}

std::vector<StandardEnemy*> liveEnemies() {
    std::vector<StandardEnemy*> found;
    for (const auto& [id, object] : ObjectManager::instance()->getObjects())
        if (auto* enemy = dynamic_cast<StandardEnemy*>(object); enemy && !enemy->getDestroy())
            found.push_back(enemy);
    return found;
}

bool isFinished(const STileTypeData* area) {
    return area->towerLevel > 0 && area->buildTime <= 0;
}

} // namespace

BotPlayer::BotPlayer(Strategy strategy, int speed, const BotPlan* plan)
    : m_strategy(strategy), m_speed(speed) {
    if (plan) m_plan = *plan;
}

void BotPlayer::begin(GameLayer& game) {
    m_game = &game;
    m_level = game.getLevelData();
    m_taps = std::make_unique<HudTaps>(game);
    m_survey = std::make_unique<BattlefieldSurvey>(*game.getTileMap());
}

void BotPlayer::onStep(GameLayer& game) {
    if (!m_game) begin(game);
    const int state = game.getState();
    const bool play = state == GAME_STATE_PLAYING || state == GAME_STATE_INTRO_WAVE;
    if (!play && state != GAME_STATE_WAITING) return;
    // The speed is the player's clock only: the bot plays on as at ×1, so both speeds play
    // the same game.
    if (m_speed == 2 && !m_speedTapped && play) {
        m_speedTapped = true;
        m_taps->tapSpeedUp();
    }
    if (m_itemWait > 0) --m_itemWait;
    if (m_wait > 0) {
        --m_wait;
        return;
    }
    if (m_item) return stepItem();
    if (m_ring) return stepRing();
    if (!play || (m_strategy == Strategy::Nothing && !m_plan)) return;
    const bool items = m_plan ? m_plan->items : m_strategy == Strategy::Items;
    if (items && chooseItem()) return;
    if (m_plan)
        chooseFromPlan();
    else
        chooseBuild();
}

// --- the ring ---------------------------------------------------------------------------------

void BotPlayer::stepRing() {
    RingTask& task = *m_ring;
    // The plot is always tapped first: an option already showing could be another plot's.
    if (!task.tapped) {
        task.tapped = true;
        m_taps->tapMap(task.centre);
        return;
    }
    InterfaceLayer* hud = m_game->getHud();
    if (engine::Node* option = m_taps->ringOption(task.tag)) {
        const int before = hud->getCoins();
        const int levelBefore = task.area->towerLevel;
        m_taps->tapNode(*option);
        const int paid = before - hud->getCoins();
        if (task.sell && task.area->towerLevel == 0) {
            ++m_tally.sales;
            if (task.planned) ++m_next;
        } else if (!task.sell && paid > 0 && task.area->towerLevel != levelBefore) {
            m_tally.coinsSpent += paid;
            (task.upgrade ? m_tally.upgrades : m_tally.towersBuilt) += 1;
            if (!task.upgrade) ++m_built;
            if (task.planned) ++m_next;
        } else {
            m_taps->tapMap(task.centre); // refused: the ring stays open until its plot is tapped again
            noteRefusal(task);
        }
        m_ring.reset();
        m_wait = kSettle;
        return;
    }
    // A construction or a closing ring kept it shut, or the ring lacks the option: close what
    // opened and try again later.
    if (++task.frames > kRingPatience) {
        if (m_taps->ringShowsOptions()) m_taps->tapMap(task.centre);
        noteRefusal(task);
        m_ring.reset();
        m_wait = kSettle;
    }
}

void BotPlayer::noteRefusal(const RingTask& task) {
    m_refusals = task.area == m_lastArea && task.tag == m_lastTag ? m_refusals + 1 : 1;
    m_lastArea = task.area;
    m_lastTag = task.tag;
    if (m_refusals < kRefusalsBeforeGivingUp) return;
    // Something the ring will not sell: stop asking, or the bot would stand there for ever.
    m_givenUp.emplace_back(task.area, task.tag);
    if (m_plan && m_next < m_plan->actions.size()) ++m_next;
    m_refusals = 0;
}

bool BotPlayer::givenUp(const STileTypeData* area, int tag) const {
    return std::find(m_givenUp.begin(), m_givenUp.end(), std::pair(area, tag)) != m_givenUp.end();
}

int BotPlayer::nextLevel(const SurveyedArea& plot) const {
    const STileTypeData* area = plot.area;
    const int kind = area->shape - TOWER_ARROW;
    int next = 0;
    if (area->towerLevel == 1)
        next = allowed(kind, 2) ? 2 : 0;
    else if (area->towerLevel == 2)
        next = topFor(kind, plot);
    return next > 0 && !givenUp(area, next * 1000 + area->shape) ? next : 0;
}

// The cheaper top for plain play; the upgrade strategy takes the one that does most damage on
// the road the plot sees.
int BotPlayer::topFor(int kind, const SurveyedArea& plot) const {
    int best = 0;
    double bestScore = 0;
    for (int top : {3, 4}) {
        if (!allowed(kind, top)) continue;
        const STowerData* data = towerData(kind, top);
        const double score = m_strategy == Strategy::UpgradeFirst
                                 ? damagePerSecond(*data) * std::max(1, coverage(plot, kind, top))
                                 : -static_cast<double>(data->cost);
        if (best == 0 || score > bestScore) {
            best = top;
            bestScore = score;
        }
    }
    return best;
}

bool BotPlayer::allowed(int kind, int level) const {
    return m_level && kind >= 0 && kind < kKinds && level >= 1 && level <= kLevels &&
           m_level->towers[level - 1][kind] && GlobalVariable::instance()->isTowerUnlocked(level - 1, kind) &&
           towerData(kind, level);
}

int BotPlayer::costOf(int kind, int level) const {
    const STowerData* data = towerData(kind, level);
    return data ? data->cost : 0;
}

int BotPlayer::coverage(const SurveyedArea& plot, int kind, int level) const {
    const STowerData* data = towerData(kind, level);
    return data ? m_survey->roadSeen(plot.centre, static_cast<float>(data->atkRang)) : 0;
}

double BotPlayer::value(const SurveyedArea& plot, int kind) const {
    const STowerData* data = towerData(kind, 1);
    if (!data || data->cost <= 0) return 0;
    return damagePerSecond(*data) * coverage(plot, kind, 1) / data->cost;
}

int BotPlayer::kindFor(const SurveyedArea& plot) const {
    if (const int only = onlyKindOf(m_strategy); only >= 0) return allowed(only, 1) ? only : -1;
    std::vector<int> kinds;
    for (int k = 0; k < kKinds; ++k)
        if (allowed(k, 1)) kinds.push_back(k);
    if (kinds.empty()) return -1;
    switch (m_strategy) {
    case Strategy::Mixed:
        return kinds[static_cast<size_t>(m_built) % kinds.size()];
    case Strategy::UpgradeFirst:
        return *std::max_element(kinds.begin(), kinds.end(),
                                 [&](int a, int b) { return value(plot, a) < value(plot, b); });
    default: // the cheapest, the first of equal prices
        return *std::min_element(kinds.begin(), kinds.end(),
                                 [&](int a, int b) { return costOf(a, 1) < costOf(b, 1); });
    }
}

// Plots that see road, the most road first (by the widest reach among the allowed kinds, or the
// one kind's); a plot that sees no road would hold a tower that never fires.
std::vector<const SurveyedArea*> BotPlayer::orderedPlots() const {
    std::vector<std::pair<int, const SurveyedArea*>> scored;
    const int only = onlyKindOf(m_strategy);
    for (const SurveyedArea& plot : m_survey->plots()) {
        int seen = 0;
        for (int k = 0; k < kKinds; ++k)
            if ((only < 0 || k == only) && allowed(k, 1)) seen = std::max(seen, coverage(plot, k, 1));
        if (seen > 0) scored.emplace_back(seen, &plot);
    }
    std::stable_sort(scored.begin(), scored.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<const SurveyedArea*> plots;
    for (const auto& [seen, plot] : scored) plots.push_back(plot);
    return plots;
}

bool BotPlayer::chooseBuild() {
    const int coins = m_game->getHud()->getCoins();
    const std::vector<const SurveyedArea*> plots = orderedPlots();
    const auto start = [&](const SurveyedArea& plot, int tag, bool upgrade) {
        m_ring = RingTask{plot.area, plot.centre, tag, 0, false, upgrade};
        return true;
    };

    if (m_strategy == Strategy::UpgradeFirst) {
        // The first tower that can still rise is raised, and nothing else happens until it is.
        for (const SurveyedArea* plot : plots) {
            const int next = nextLevel(*plot);
            if (next == 0) continue;
            const int kind = plot->area->shape - TOWER_ARROW;
            if (!isFinished(plot->area) || coins < costOf(kind, next)) return false;
            return start(*plot, next * 1000 + TOWER_ARROW + kind, true);
        }
    }
    for (const SurveyedArea* plot : plots) {
        if (plot->area->towerLevel > 0 || plot->area->buildTime > 0) continue;
        const int kind = kindFor(*plot);
        if (kind < 0) return false;
        // Save up for the best free plot rather than spend on a worse one.
        if (coins < costOf(kind, 1)) return false;
        return start(*plot, 1000 + TOWER_ARROW + kind, false);
    }
    // Every plot is taken: the cheapest upgrade, the plot that sees most road first.
    const SurveyedArea* best = nullptr;
    int bestCost = 0;
    for (const SurveyedArea* plot : plots) {
        const int next = nextLevel(*plot);
        if (next == 0 || !isFinished(plot->area)) continue;
        const int cost = costOf(plot->area->shape - TOWER_ARROW, next);
        if (!best || cost < bestCost) {
            best = plot;
            bestCost = cost;
        }
    }
    if (!best || coins < bestCost) return false;
    const int next = nextLevel(*best);
    return start(*best, next * 1000 + best->area->shape, true);
}

// --- items ------------------------------------------------------------------------------------

bool BotPlayer::chooseItem() {
    InterfaceLayer* hud = m_game->getHud();
    if (m_itemWait > 0 || hud->getItems().getActiveItem() != ITEM_HEAL || hud->getItems().getItemTimer() > 0)
        return false;
    const auto offered = [&](EUsableItemType item) {
        return m_level->items[item] && hud->getItems().getItemButton(item) && itemStock(item) > 0;
    };
    const auto use = [&](EUsableItemType item) {
        if (!m_taps->tapItem(item)) return false;
        m_itemWait = kItemGapFrames;
        m_wait = 2;
        return true;
    };
    const float heal = GameProperty::instance()->getPropertyNumber("itemHealPoint");
    if (offered(ITEM_HEAL) && m_game->getHearts() <= m_level->hp - std::max(1.0f, heal))
        return use(ITEM_HEAL);

    const std::vector<StandardEnemy*> enemies = liveEnemies();
    if (offered(ITEM_FIREWORK) && static_cast<int>(enemies.size()) >= kFireworkCrowd)
        return use(ITEM_FIREWORK);
    if (offered(ITEM_NAPALM)) {
        engine::Point target;
        int crowd = 0;
        for (const StandardEnemy* enemy : enemies) {
            const engine::Point at = enemy->getFootPosition();
            const int near =
                static_cast<int>(std::count_if(enemies.begin(), enemies.end(), [&](const StandardEnemy* o) {
                    const engine::Point p = o->getFootPosition();
                    return std::hypot(p.x - at.x, p.y - at.y) <= kNapalmReach;
                }));
            if (near > crowd) {
                crowd = near;
                target = at;
            }
        }
        if (crowd >= kNapalmCrowd && m_taps->pressItem(ITEM_NAPALM)) {
            m_item = ItemTask{ITEM_NAPALM, target, nullptr, 0};
            return true;
        }
    }
    // With every plot taken and coins to spare, a decoration that sees road becomes a plot.
    if (offered(ITEM_CONSTRUCTOR) && !m_plan) { // a plan says where it clears one
        const bool freePlot = std::any_of(m_survey->plots().begin(), m_survey->plots().end(),
                                          [](const SurveyedArea& p) { return p.area->towerLevel == 0; });
        int cheapest = 0;
        for (int k = 0; k < kKinds; ++k)
            if (allowed(k, 1) && (cheapest == 0 || costOf(k, 1) < cheapest)) cheapest = costOf(k, 1);
        const SurveyedArea* best = nullptr;
        int bestSeen = 0;
        for (const SurveyedArea& decoration : m_survey->decorations()) {
            if (!decoration.area->sprite || decoration.area->function != TILE_DECORATE) continue;
            const int seen = m_survey->roadSeen(decoration.centre, 120);
            if (seen > bestSeen) {
                best = &decoration;
                bestSeen = seen;
            }
        }
        if (!freePlot && best && cheapest > 0 && hud->getCoins() >= cheapest && startConstructor(*best))
            return true;
    }
    return false;
}

void BotPlayer::stepItem() {
    ItemTask& task = *m_item;
    if (task.item == ITEM_NAPALM) {
        // Pressed on the button last frame: slide onto the crowd, and lift the next frame.
        if (task.step == 0) {
            m_taps->slideToMap(task.target + engine::Point(0, 40));
            m_taps->slideToMap(task.target);
            task.step = 1;
            return;
        }
        m_taps->lift();
    } else if (task.item == ITEM_CONSTRUCTOR) {
        m_taps->tapMap(task.target);
        if (task.decoration->function == TILE_TOWER_AREA) m_survey->promoteToPlot(task.decoration);
    }
    m_item.reset();
    m_itemWait = kItemGapFrames;
    m_wait = 2;
}

} // namespace autoplay
