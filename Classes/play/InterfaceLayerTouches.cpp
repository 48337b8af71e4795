// The HUD's touches on the battlefield: the build ring, and the targets of the constructor,
// the engineer and the napalm.
#include "battlefield/ObjectManager.h"
#include "battlefield/TileMapLayer.h"
#include "combat/ObjectTower.h"
#include "engine/platform/Director.h"
#include "iFunction.h"
#include "media/iFunctionSprites.h"
#include "play/EffectLayer.h"
#include "play/GameLayer.h"
#include "play/InterfaceLayerPrivate.h"
#include "progress/GlobalVariable.h"

#include <string>

bool isFinishedTower(const STileTypeData* area) {
    return area && area->function == TILE_TOWER_AREA && area->towerLevel > 0 && area->buildTime <= 0 &&
           area->sprite == nullptr;
}

bool isFreeArea(const STileTypeData* area) {
    return area && area->function == TILE_TOWER_AREA && area->towerLevel == 0 && area->buildTime <= 0;
}

namespace {
int worldIndex() {
    return GlobalVariable::instance()->getCurrentLevel() / 18;
}
} // namespace

bool InterfaceLayer::touchesItemButton(engine::Point view) const {
    const engine::Point p = convertToNodeSpace(engine::Director::instance()->convertToGL(view));
    // Hidden buttons count too: the press that hid the row is heard here after the button.
    for (const auto& button : d->itemButtons)
        if (button && button->boundingBox().containsPoint(p)) return true;
    return false;
}

bool InterfaceLayer::isNapalmFinger() const {
    return d->activeItem == ITEM_NAPALM && touchId() == d->napalmFinger;
}

void InterfaceLayer::OnTouchBegin(engine::Point point) {
    if (!getEnable() || dialogOpen()) return;
    if (d->activeItem == ITEM_NAPALM && d->napalmFinger < 0) d->napalmFinger = touchId();
    TileMapLayer* field = map();
    if (!field || touchesItemButton(point)) return;
    const engine::Point m = mapPointFromView(point);
    int column = 0, row = 0;
    if (field->isTileTypeArea2x2(TILE_TOWER_AREA, m, &column, &row)) {
        pressTowerAreaOption(column, row);
    } else {
        if (EffectLayer* ring = effects()) ring->clearTowerSelection();
        clearEngineeringSignAndState();
    }
    const bool onDecoration = field->isTileTypeArea2x2(TILE_DECORATE, m, &column, &row);
    if (d->activeItem == ITEM_CONSTRUCTOR) {
        if (onDecoration) {
            processRemoveDecorate(column, row);
        } else if (d->constructorArmed == 1) {
            cancelConstructor();
        }
    } else if (d->activeItem != ITEM_ENGINEER && onDecoration && d->level &&
               d->level->items[ITEM_CONSTRUCTOR]) {
        pressDecorateAreaOption(column, row);
    }
}

void InterfaceLayer::pressTowerAreaOption(int column, int row) {
    TileMapLayer* field = map();
    STileTypeData* a = field ? field->getTileTypeData(column, row) : nullptr;
    if (!a) return;
    if (d->activeItem != ITEM_CONSTRUCTOR && d->activeItem != ITEM_ENGINEER) {
        // A running construction keeps its area closed.
        if (a->buildTime <= 0)
            if (EffectLayer* ring = effects()) ring->createTowerSelection(a->towerLevel, column, row);
        return;
    }
    if (d->activeItem != ITEM_ENGINEER) return;
    if (d->engineerStep == 1 && isFinishedTower(a)) {
        clearActiveSign();
        engine::Sprite* sign = createAnimationSprite("UI/game/engineerSelecting.png");
        sign->setPosition(hudPointFromMap(field->getTilePosition(column, row) +
                                          engine::Point(static_cast<float>(field->getTileWidth()), 0)));
        addChild(sign, 3);
        d->markers.emplace_back(sign);
        d->engineerSource = a;
        // Only free areas take the tower: one under construction is already spoken for.
        const float tw = static_cast<float>(field->getTileWidth()),
                    th = static_cast<float>(field->getTileHeight());
        for (STileTypeData* area : field->getTileDatasByType(TILE_TOWER_AREA)) {
            if (!isFreeArea(area)) continue;
            engine::Sprite* marker = createAnimationSprite("UI/game/pointDown__000.png");
            marker->setPosition(hudPointFromMap(field->getTilePosition(area->column, area->row) +
                                                engine::Point(tw, th + 40 * getRetinaRatio())));
            addChild(marker, 3);
            d->markers.emplace_back(marker);
        }
        d->engineerStep = 2;
        return;
    }
    if (d->engineerStep != 2 || !d->engineerSource || a == d->engineerSource || !isFreeArea(a)) return;
    STileTypeData* source = d->engineerSource;
    const int level = source->towerLevel;
    const auto kind = static_cast<ETowerType>(source->shape);
    const std::string name = TileMapLayer::getNameFormTowerType(kind, level);
    if (!name.empty()) {
        ObjectManager::instance()->addTileObject(new ObjectTower(name.c_str(), a, field, false));
        a->towerLevel = level;
        a->value = kind;
        a->shape = kind;
    }
    if (level > 0) {
        if (TileObject* old = ObjectManager::instance()->getObjectTower(source->column, source->row))
            old->setDestroy();
        field->setEmptyTower(source->column, source->row, worldIndex());
        source->towerLevel = 0;
        d->engineerSource = nullptr;
        clearEngineeringSignAndState();
    }
    GlobalVariable::instance()->addEngineerItemCount(-1);
    GlobalVariable::instance()->save();
    refreshCountLabel(ITEM_ENGINEER);
    cheackEnableAllItems();
}

void InterfaceLayer::clearEngineeringSignAndState() {
    if (d->activeItem != ITEM_ENGINEER || (d->engineerStep != 1 && d->engineerStep != 2)) return;
    clearActiveSign();
    removeSpriteAndSetNull(d->pressSprite, this);
    d->activeItem = ITEM_HEAL;
    d->engineerStep = 0;
    d->engineerSource = nullptr;
    setVisibleAllItems(true);
    cheackEnableAllItems();
    if (GameLayer* owner = game()) owner->setGameResumeWaiting();
}

void InterfaceLayer::pressDecorateAreaOption(int column, int row) {
    TileMapLayer* field = map();
    if (!field) return;
    removeSpriteAndSetNull(d->decorateSign, this);
    d->decorateSign = createAnimationSprite("UI/game/constructionSelecting.png");
    d->decorateSign->setPosition(hudPointFromMap(field->getTilePosition(column + 1, row)));
    addChild(d->decorateSign.get(), 3);
}

void InterfaceLayer::processRemoveDecorate(int column, int row) {
    TileMapLayer* field = map();
    STileTypeData* tile = field ? field->getTileTypeData(column, row) : nullptr;
    if (!tile) return;
    clearActiveSign();
    field->removeInTileSprite(column, row);
    field->setEmptyTower(column, row, worldIndex());
    tile->towerLevel = 0;
    tile->function = TILE_TOWER_AREA;
    removeSpriteAndSetNull(d->pressSprite, this);
    d->activeItem = ITEM_HEAL;
    d->constructorArmed = 0;
    setVisibleAllItems(true);
    addConstructionCount(-1, d->countLabels[ITEM_CONSTRUCTOR].get());
    // As every other item: a used constructor must not come back after a crash.
    GlobalVariable::instance()->save();
    cheackEnableAllItems();
    if (GameLayer* owner = game()) owner->setGameResumeWaiting();
}

void InterfaceLayer::cancelConstructor() {
    clearActiveSign();
    removeSpriteAndSetNull(d->pressSprite, this);
    d->activeItem = ITEM_HEAL;
    d->constructorArmed = 0;
    setVisibleAllItems(true);
    cheackEnableAllItems();
    if (GameLayer* owner = game()) owner->setGameResumeWaiting();
}

void InterfaceLayer::clearActiveSign() {
    for (auto& marker : d->markers)
        if (marker && marker->getParent() == this) removeChild(marker.get(), false);
    d->markers.clear();
}

void InterfaceLayer::OnTouchMoved(engine::Point, float, float) {
    if (!isNapalmFinger() || !d->pressSprite || d->napalmDragging) return;
    // The finger has left the button: the cursor takes over and follows it.
    removeSpriteAndSetNull(d->pressSprite, this);
    if (EffectLayer* layer = effects()) layer->createNapalmSelection(d->napalmFinger);
    d->napalmDragging = true;
}

void InterfaceLayer::endItemModeNapalm() {
    if (d->pressSprite) {
        removeSpriteAndSetNull(d->pressSprite, this);
    } else if (EffectLayer* layer = effects()) {
        layer->removeNapalmSelection();
    }
    d->napalmDragging = false;
    d->napalmFinger = -1;
    d->activeItem = ITEM_HEAL;
    setVisibleAllItems(true);
    refreshCountLabel(ITEM_NAPALM);
    cheackEnableAllItems();
}

void InterfaceLayer::OnTouchEnd(engine::Point) {
    // The cursor, newer than this layer, has dropped the napalm (or not) by now.
    if (isNapalmFinger()) endItemModeNapalm();
    removeSpriteAndSetNull(d->decorateSign, this);
}

void InterfaceLayer::cancelNapalmDrag() {
    // Removing the cursor first is what keeps the lift of the finger from dropping anything.
    if (d->activeItem == ITEM_NAPALM) endItemModeNapalm();
}

void InterfaceLayer::OnTouchCancel(engine::Point) {
    removeSpriteAndSetNull(d->decorateSign, this);
    if (d->activeItem == ITEM_NAPALM) {
        if (isNapalmFinger()) endItemModeNapalm();
    } else if (d->activeItem == ITEM_ENGINEER) {
        d->engineerStep = d->engineerStep == 0 ? 1 : d->engineerStep;
        clearEngineeringSignAndState();
    } else if (d->activeItem == ITEM_CONSTRUCTOR) {
        cancelConstructor();
    }
}
