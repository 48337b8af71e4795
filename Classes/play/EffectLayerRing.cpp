// The tower ring of an EffectLayer: the options that fit a tower area, their prices and
// enabling, and the build, upgrade and sale they lead to.
#include "battlefield/ObjectManager.h"
#include "battlefield/TileMapLayer.h"
#include "combat/ObjectTower.h"
#include "data/GameProperty.h"
#include "data/TowerCenter.h"
#include "data/WorldLevelRecords.h"
#include "engine/actions/ScaleTo.h"
#include "engine/base/Log.h"
#include "engine/platform/Director.h"
#include "iFunction.h"
#include "media/iFunctionSprites.h"
#include "media/soundFxService.h"
#include "play/EffectLayer.h"
#include "play/EffectLayerPrivate.h"
#include "play/InterfaceLayer.h"
#include "progress/GlobalVariable.h"
#include "shell/TouchTargets.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

enum { ACTION_OPEN = 3333, ACTION_CLOSE = 3443 };
constexpr const char* kPriceFont = "fonts/2005_tallow42.fnt";

float property(const char* name) {
    return GameProperty::instance()->getPropertyNumber(name);
}

// A sale gives back a share of the current level's price only, not of what the earlier
// levels cost.
int refundOf(ETowerType kind, int level) {
    const STowerData* data = towerLevel(kind, level);
    return data ? static_cast<int>(std::trunc(data->cost * property("percentSellTower") / 100)) : 0;
}

// The first tower on the area that is not on its way out: right after an upgrade the old
// one still waits in the registry for its deletion, and getObjectTower would find it first.
ObjectTower* liveTowerOn(int column, int row) {
    for (const auto& [id, object] : ObjectManager::instance()->getObjects()) {
        if (object->getDestroy() || object->getTileFunction() != OBJECT_TOWER) continue;
        auto* tower = dynamic_cast<ObjectTower*>(object);
        const STileTypeData* cell = tower ? tower->getTileTypeData() : nullptr;
        if (cell && cell->column == column && cell->row == row) return tower;
    }
    return nullptr;
}

void setOption(iMenuItem* item, bool usable, bool layerEnabled) {
    item->setStatusEnable(usable);
    item->setEnabled(layerEnabled);
}

struct OptionPlace {
    int option;
    int menu;
    float x, y; // in ring radii
};

// Where each option of a ring stands; the upgrade and sell of a level-1 tower are stacked
// by the menu instead.
std::vector<OptionPlace> optionPlaces(int level) {
    constexpr float k = 0.7071f;
    if (level == 0) return {{0, 0, -k, k}, {1, 1, k, k}, {2, 1, -k, -k}, {3, 0, k, -k}};
    if (level == 1) return {{0, 0, 0, 0}, {STowerRingData::kSellOption, 0, 0, 0}};
    if (level == 2) return {{0, 0, -k, k}, {1, 0, k, k}, {STowerRingData::kSellOption, 0, 0, -1}};
    return {{STowerRingData::kSellOption, 0, 0, -1}};
}

// Whether an option stands on the ring's upper half; the stacked upgrade of a level-1 tower
// is the upper one.
bool pointsOutwardUp(int level, const OptionPlace& place) {
    return level == 1 ? place.option == 0 : place.y > 0;
}

// The price stands off its button on the ring's outer side, so it never hides the icon or its
// lock, and never runs into the central area's picture.
void placePrice(engine::LabelBMFont* label, engine::Size button, bool up) {
    label->setAnchorPoint(engine::Point(0.5f, up ? 0.0f : 1.0f));
    label->setPosition(button.width / 2, up ? button.height : 0);
}

} // namespace

const STowerData* towerLevel(ETowerType kind, int level) {
    const std::string name = TileMapLayer::getNameFormTowerType(kind, level);
    return name.empty() ? nullptr : TowerCenter::instance()->getTowerData(name);
}

STowerRingData* EffectLayer::newestOpenRing() const {
    if (d->rings.empty() || !d->rings.back()->open) return nullptr;
    return d->rings.back().get();
}

void EffectLayer::emptyRingMenus() {
    clearMenu(0);
    clearMenu(1);
    for (auto& ring : d->rings) {
        ring->options = {};
        ring->labels = {};
    }
}

void EffectLayer::createTowerSelection(int level, int column, int row) {
    auto* map = battlefield();
    STileTypeData* area = map ? map->getTileTypeData(column, row) : nullptr;
    if (!area) return;
    for (auto it = d->rings.begin(); it != d->rings.end(); ++it) {
        STowerRingData& ring = **it;
        if (ring.column != column || ring.row != row) continue;
        // A tap on the open ring's own area closes it.
        if (ring.open) {
            clearTowerSelection();
            return;
        }
        // One still shrinking gives way at once: how long its picture takes is the player's
        // clock, and what a tap does must never hang on that.
        removeChild(ring.ringSprite.get(), true);
        if (ring.rangeSprite) removeChild(ring.rangeSprite.get(), true);
        d->rings.erase(it);
        break;
    }
    clearTowerSelection();
    emptyRingMenus();

    auto ring = std::make_unique<STowerRingData>();
    ring->column = column;
    ring->row = row;
    ring->level = level;
    if (level > 0) ring->kind = static_cast<ETowerType>(area->shape);
    const engine::Point centre =
        map->getTilePosition(column, row) + engine::Point(static_cast<float>(map->getTileWidth()), 0);
    ring->ringSprite = createAnimationSprite("UI/game/towerRing.png");
    addChild(ring->ringSprite.get(), 0);
    ring->ringSprite->setPosition(centre);
    ring->ringSprite->setScale(0.5f);
    engine::Action* grow = engine::ScaleTo::create(0.1f, 1.2f);
    grow->setTag(ACTION_OPEN);
    ring->ringSprite->runAction(grow);
    makeOptions(*ring);
    d->rings.push_back(std::move(ring));
    updateRingStatus();
}

void EffectLayer::clearTowerSelection() {
    for (auto& ring : d->rings) {
        if (!ring->open) continue;
        ring->open = false;
        ring->ringSprite->stopActionByTag(ACTION_OPEN);
        engine::Action* shrink = engine::ScaleTo::create(0.1f, 0.5f);
        shrink->setTag(ACTION_CLOSE);
        ring->ringSprite->runAction(shrink);
    }
    for (int menu : {0, 1}) getMenu(menu, 1)->setVisible(false);
}

// The options are made with the ring, so that their real sizes keep the ring inside the
// window; the range circle follows once the ring has grown.
void EffectLayer::makeOptions(STowerRingData& ring) {
    const float r = getRetinaRatio(), radius = 80 * r;
    for (const OptionPlace& place : optionPlaces(ring.level)) {
        const int i = place.option;
        iMenuItem* item = nullptr;
        engine::LabelBMFont* label = nullptr;
        if (ring.isSell(i)) {
            item = createMenuItem("UI/game/sellBtn", engine::menuSelector(&EffectLayer::onSellTowerPress),
                                  ring.kind);
            ring.amounts[i] = refundOf(ring.kind, ring.level);
            label = engine::LabelBMFont::create(std::to_string(ring.amounts[i]), kPriceFont);
        } else {
            const int level = ring.targetLevel(i);
            const ETowerType kind = ring.targetKind(i);
            const std::string name = TileMapLayer::getNameFormTowerType(kind, level);
            const STowerData* data = towerLevel(kind, level);
            char stem[64];
            std::snprintf(stem, sizeof stem, "UI/game/%sBuild", name.c_str());
            item = createMenuItem(stem, engine::menuSelector(&EffectLayer::onTowerOptionPress),
                                  level * 1000 + kind);
            ring.amounts[i] = data ? data->cost : 0;
            label = engine::LabelBMFont::create(std::to_string(ring.amounts[i]), kPriceFont);
            label->setScale(0.7f);
        }
        if (!item) continue;
        placePrice(label, item->getContentSize(), pointsOutwardUp(ring.level, place));
        if (!ring.isSell(i)) addOptionMarks(ring, i, item);
        item->addChild(label, 0);
        item->setPosition(place.x * radius, place.y * radius);
        // The ring shares the battlefield's scale: a finger on screen is more of its units.
        item->setHitSize(fingerSize(getScale()));
        // Shown and pressable from the first moment: the ring's growth is only its picture,
        // and a tap must do the same however far that picture has grown.
        item->setVisible(true);
        addMenuItem(item, place.menu, 1);
        ring.options[static_cast<size_t>(i)] = item;
        ring.labels[static_cast<size_t>(i)] = label;
    }
    if (ring.level == 1) getMenu(0, 1)->alignItemsVerticallyWithPadding(radius);

    // Near the map's edges the whole ring moves inward until every option is over the map;
    // the range circle, made later, stays on the tower.
    const engine::Rect reach = ringOptionsBox(ring);
    const float left = reach.getMinX(), right = reach.getMaxX(), bottom = reach.getMinY(),
                top = reach.getMaxY();
    engine::Point low, high;
    visibleField(&low, &high);
    engine::Point centre = ring.ringSprite->getPosition();
    centre.x = std::clamp(centre.x, low.x - left, std::max(low.x - left, high.x - right));
    centre.y = std::clamp(centre.y, low.y - bottom, std::max(low.y - bottom, high.y - top));
    ring.ringSprite->setPosition(centre);
    for (int menu : {0, 1}) {
        getMenu(menu, 1)->setPosition(centre);
        getMenu(menu, 1)->setVisible(true);
    }
}

void EffectLayer::revealOptions(STowerRingData& ring) {
    ring.revealed = true;
    for (const auto& item : ring.options)
        if (item) item->setVisible(true);
    if (ring.level == 0) return;
    auto* map = battlefield();
    const STowerData* data = towerLevel(ring.kind, ring.level);
    if (!map || !data) return;
    ring.rangeSprite = createAnimationSprite("UI/game/towerRange.png");
    addChild(ring.rangeSprite.get(), -1);
    ring.rangeSprite->setPosition(map->getTilePosition(ring.column, ring.row) +
                                  engine::Point(static_cast<float>(map->getTileWidth()), 0));
    // The picture's half-width is the tower's attack radius, a range aura included.
    const ObjectTower* tower = liveTowerOn(ring.column, ring.row);
    const float multiple = tower && tower->hasBuffRange() ? 1 + property("percentAuraRange") / 100 : 1;
    const float halfWidth = ring.rangeSprite->getContentSize().width / 2;
    if (halfWidth > 0) ring.rangeSprite->setScale(static_cast<float>(data->atkRang) * multiple / halfWidth);
}

void EffectLayer::loopsForCreateTowerRing() {
    for (auto it = d->rings.begin(); it != d->rings.end();) {
        STowerRingData& ring = **it;
        if (ring.open) {
            if (!ring.revealed && !ring.ringSprite->getActionByTag(ACTION_OPEN)) revealOptions(ring);
            ++it;
        } else if (ring.ringSprite->getActionByTag(ACTION_CLOSE)) {
            ++it;
        } else {
            removeChild(ring.ringSprite.get(), true);
            if (ring.rangeSprite) removeChild(ring.rangeSprite.get(), true);
            it = d->rings.erase(it);
        }
    }
}

void EffectLayer::updateRingStatus() {
    // Coins change all the time with no ring open, and a closed ring's options may already
    // have left their menus: only the open ring is refreshed.
    STowerRingData* ring = newestOpenRing();
    if (!ring) return;
    InterfaceLayer* hud = levelHud();
    const int coins = hud ? hud->getCoins() : 0;
    for (int i = 0; i < STowerRingData::kOptions; ++i) {
        const auto at = static_cast<size_t>(i);
        iMenuItem* item = ring->options[at].get();
        if (!item || ring->amounts[at] == 0) continue;
        if (ring->isSell(i)) {
            setOption(item, true, getEnable());
            continue;
        }
        ring->states[at] =
            ringOptionState(m_level, ring->targetLevel(i) - 1, ring->targetKind(i), coins, ring->amounts[at]);
        // Every option answers a tap, if only to say why it cannot be bought; its look tells
        // a lock from a price not yet reached.
        setOption(item, true, getEnable());
        showOptionState(*ring, i);
    }
}

void EffectLayer::onTowerOptionPress(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    STowerRingData* ring = newestOpenRing();
    auto* map = battlefield();
    STileTypeData* area = ring && map ? map->getTileTypeData(ring->column, ring->row) : nullptr;
    if (!item || !area) return;
    const int level = item->getTag() / 1000;
    const auto kind = static_cast<ETowerType>(item->getTag() % 1000);
    // Everything is checked before the old tower goes: a refused or impossible upgrade must
    // leave the player's tower standing.
    const std::string name = TileMapLayer::getNameFormTowerType(kind, level);
    const STowerData* data = name.empty() ? nullptr : TowerCenter::instance()->getTowerData(name);
    InterfaceLayer* hud = levelHud();
    ObjectTower* old = liveTowerOn(ring->column, ring->row);
    // The ring speaks for the area as it was when it opened: the engineer may have moved a
    // tower onto a free area, or away from a built one, while it stood open.
    const bool areaChanged =
        area->towerLevel != ring->level || (ring->level == 0 && (old || area->buildTime > 0));
    if (!data || !hud || areaChanged || (ring->level > 0 && !old)) {
        if (areaChanged)
            engine::log(engine::LogLevel::Warning, "level",
                        "EffectLayer: the area %d,%d changed under its ring", ring->column, ring->row);
        else
            engine::log(engine::LogLevel::Warning, "level",
                        "EffectLayer: no tower level %d of kind %d for the area %d,%d", level, kind,
                        ring->column, ring->row);
        clearTowerSelection();
        return;
    }
    // Judged again whatever the button shows: a refusal says why, and the ring stays for when
    // the coins are there.
    const ERingOption state = ringOptionState(m_level, level - 1, kind, hud->getCoins(), data->cost);
    if (state != RING_OPTION_READY) {
        for (int i = 0; i < STowerRingData::kOptions; ++i)
            if (ring->options[static_cast<size_t>(i)].get() == item) showRingReason(i, state);
        soundFxService::instance()->playOnce("sound/sfx/click.mp3");
        return;
    }
    // The old tower goes first: taking down a site clears the area's countdown, which would
    // stop the new tower's construction.
    if (old) old->setDestroy();
    ObjectManager::instance()->addTileObject(new ObjectTower(name.c_str(), area, map, false));
    area->towerLevel = level;
    area->value = kind;
    area->shape = kind;
    hud->addCoins(-data->cost);
    clearTowerSelection();
    soundFxService::instance()->playOnce("sound/sfx/construction.mp3");
}

void EffectLayer::onSellTowerPress(engine::Ref*) {
    STowerRingData* ring = newestOpenRing();
    auto* map = battlefield();
    STileTypeData* area = ring && map ? map->getTileTypeData(ring->column, ring->row) : nullptr;
    if (!area) return;
    if (ring->level > 0) {
        ObjectTower* tower = liveTowerOn(ring->column, ring->row);
        if (!tower) {
            engine::log(engine::LogLevel::Warning, "level", "EffectLayer: no tower on the area %d,%d to sell",
                        ring->column, ring->row);
            clearTowerSelection();
            return;
        }
        tower->setDestroy();
        map->setEmptyTower(ring->column, ring->row,
                           GlobalVariable::instance()->getCurrentLevel() / kLevelsPerWorld);
        area->towerLevel = 0;
        if (!TileMapLayer::getNameFormTowerType(static_cast<ETowerType>(area->shape), ring->level).empty()) {
            if (InterfaceLayer* hud = levelHud())
                hud->addCoins(refundOf(static_cast<ETowerType>(area->shape), ring->level));
            createCoinFx(map->getTilePosition(ring->column, ring->row) +
                             engine::Point(static_cast<float>(map->getTileWidth()), 0),
                         2);
        }
    }
    clearTowerSelection();
    soundFxService::instance()->playOnce("sound/sfx/click.mp3");
}
