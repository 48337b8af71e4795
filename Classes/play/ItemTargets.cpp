// The items that pick a target on the battlefield: the constructor (a decoration to clear), the
// engineer (a finished tower, then the free area it moves to) and the napalm's drag.
#include "play/ItemsController.h"

#include "battlefield/ObjectManager.h"
#include "battlefield/TileMapLayer.h"
#include "combat/ObjectTower.h"
#include "engine/platform/Director.h"
#include "iFunction.h"
#include "media/iFunctionSprites.h"
#include "play/EffectLayer.h"
#include "play/GameLayer.h"
#include "play/InterfaceLayer.h"
#include "play/ItemCountBadge.h"
#include "progress/GlobalVariable.h"
#include "shell/ButtonItemLayer.h"

#include <string>

namespace {

// Integer division groups the levels by 18: levels 0 to 17 give 0, 18 to 35 give 1, and level 40
// gives 2.
int worldIndex() {
    return GlobalVariable::instance()->getCurrentLevel() / 18;
}

// A tower stands finished on the area: the engineer may move it.
bool isFinishedTower(const STileTypeData* area) {
    // The build time must have run out, so a tower under construction is neither finished nor free
    // and the engineer can use its area neither as source nor as target.
    return area && area->function == TILE_TOWER_AREA && area->towerLevel > 0 && area->buildTime <= 0 &&
           area->sprite == nullptr;
}

// Nothing stands or is being built on the area: the engineer may move a tower there.
bool isFreeArea(const STileTypeData* area) {
    return area && area->function == TILE_TOWER_AREA && area->towerLevel == 0 && area->buildTime <= 0;
}

} // namespace

TileMapLayer* ItemsController::map() const {
    return m_owner ? m_owner->getTileMap() : nullptr;
}

EffectLayer* ItemsController::effects() const {
    return m_owner ? m_owner->getEffectLayer() : nullptr;
}

engine::Point ItemsController::mapPointFromView(engine::Point view) const {
    // The touch goes from view to world coordinates and then into the map's own space, so a moved
    // or scaled map is accounted for. Without a map the world point is returned.
    const engine::Point world = engine::Director::instance()->convertToGL(view);
    TileMapLayer* field = map();
    return field ? field->convertToNodeSpace(world) : world;
}

engine::Point ItemsController::hudPointFromMap(engine::Point mapPoint) const {
    TileMapLayer* field = map();
    // The way back: from the map through the world into the HUD's space. Signs are children of the
    // HUD, so a map point cannot be used for them directly.
    return field ? m_hud.convertToNodeSpace(field->convertToWorldSpace(mapPoint)) : mapPoint;
}

void ItemsController::addMarker(engine::Point mapPoint, const char* picture) {
    engine::Sprite* marker = createAnimationSprite(picture);
    marker->setPosition(hudPointFromMap(mapPoint));
    m_hud.addChild(marker, 3);
    // Markers are remembered here so that clearActiveSign() can take them down together, whichever
    // step of a mode put them up.
    m_markers.emplace_back(marker);
}

void ItemsController::removeFromHud(engine::RefPtr<engine::Sprite>& sprite) {
    if (!sprite) return;
    // The sprite may already have left the HUD, so its parent is checked first; the reference is
    // dropped in either case.
    if (sprite->getParent() == &m_hud) m_hud.removeChild(sprite.get(), false);
    sprite.reset();
}

void ItemsController::markTargets(EUsableItemType item) {
    TileMapLayer* field = map();
    if (!field) return;
    const float tw = static_cast<float>(field->getTileWidth()),
                th = static_cast<float>(field->getTileHeight());
    const float lift = item == ITEM_ENGINEER ? 40 * getRetinaRatio() : 0;
    const ETileType kind = item == ITEM_CONSTRUCTOR ? TILE_DECORATE : TILE_TOWER_AREA;
    for (STileTypeData* area : field->getTileDatasByType(kind)) {
        // A decoration counts while its sprite still stands. For the engineer the finished towers
        // are marked, since he begins by choosing one.
        const bool target = item == ITEM_CONSTRUCTOR ? area->sprite != nullptr : isFinishedTower(area);
        if (!target) continue;
        addMarker(field->getTilePosition(area->column, area->row) + engine::Point(tw, th + lift),
                  "UI/game/pointDown__000.png");
    }
}

// --- the touches -----------------------------------------------------------------------------

bool ItemsController::touchesItemButton(engine::Point view) const {
    const engine::Point p = m_hud.convertToNodeSpace(engine::Director::instance()->convertToGL(view));
    // Hidden buttons count too: the press that hid the row is heard here after the button.
    for (const auto& button : m_buttons)
        if (button && button->boundingBox().containsPoint(p)) return true;
    return false;
}

bool ItemsController::isNapalmFinger() const {
    // A second finger on the screen fails this test, so its moves and lifts leave the napalm
    // alone.
    return m_activeItem == ITEM_NAPALM && m_hud.touchId() == m_napalmFinger;
}

void ItemsController::touchBegan(int finger) {
    // A negative number means no finger owns the drag yet, and the first touch to begin takes it.
    // Once set, later fingers do not replace it.
    if (m_activeItem == ITEM_NAPALM && m_napalmFinger < 0) m_napalmFinger = finger;
}

bool ItemsController::picksTowerAreas() const {
    // The constructor is included although pressTowerArea() ignores it: this keeps the build ring
    // shut, and touchedMap(), called next for the same touch, then cancels the constructor.
    return m_activeItem == ITEM_CONSTRUCTOR || m_activeItem == ITEM_ENGINEER;
}

void ItemsController::touchedOutsideTowerAreas() {
    // A touch away from the tower areas gives up the engineer's move at either step; in other
    // modes the call does nothing.
    clearEngineeringSignAndState();
}

void ItemsController::touchedMap(bool onDecoration, int column, int row) {
    // With the constructor active, a touch on a decoration clears it and a touch elsewhere cancels
    // the mode, without spending the item.
    if (m_activeItem == ITEM_CONSTRUCTOR) {
        if (onDecoration) {
            processRemoveDecorate(column, row);
        } else if (m_constructorArmed == 1) {
            cancelConstructor();
        }
    } else if (m_activeItem != ITEM_ENGINEER && onDecoration && m_level && m_level->items[ITEM_CONSTRUCTOR]) {
        pressDecorateAreaOption(column, row);
    }
}

void ItemsController::touchMoved() {
    // The press picture exists just until the first move, so the cursor is created once per drag
    // and later moves return here.
    if (!isNapalmFinger() || !m_pressSprite || m_napalmDragging) return;
    // The finger has left the button: the cursor takes over and follows it.
    removeFromHud(m_pressSprite);
    if (EffectLayer* layer = effects()) layer->createNapalmSelection(m_napalmFinger);
    m_napalmDragging = true;
}

void ItemsController::touchEnded() {
    // The cursor, newer than the HUD, has dropped the napalm (or not) by now.
    if (isNapalmFinger()) endItemModeNapalm();
    // The decoration's sign lasts as long as the touch that raised it.
    removeFromHud(m_decorateSign);
}

void ItemsController::touchCancelled() {
    removeFromHud(m_decorateSign);
    if (m_activeItem == ITEM_NAPALM) {
        if (isNapalmFinger()) endItemModeNapalm();
    } else if (m_activeItem == ITEM_ENGINEER) {
        // clearEngineeringSignAndState() acts on steps 1 and 2 alone, so a step of 0 is raised to
        // 1 to make sure the mode really ends.
        m_engineerStep = m_engineerStep == 0 ? 1 : m_engineerStep;
        clearEngineeringSignAndState();
    } else if (m_activeItem == ITEM_CONSTRUCTOR) {
        cancelConstructor();
    }
}

// --- the engineer ----------------------------------------------------------------------------

void ItemsController::pressTowerArea(int column, int row) {
    TileMapLayer* field = map();
    STileTypeData* a = field ? field->getTileTypeData(column, row) : nullptr;
    if (!a || m_activeItem != ITEM_ENGINEER) return;
    // Step 1 accepts a finished tower as the source; a press on another kind of area changes
    // nothing and the mode goes on.
    if (m_engineerStep == 1 && isFinishedTower(a)) {
        chooseEngineerSource(a, column, row);
        return;
    }
    // Step 2 needs a free area other than the source. An unsuitable press is ignored, so the
    // player can try again.
    if (m_engineerStep != 2 || !m_engineerSource || a == m_engineerSource || !isFreeArea(a)) return;
    moveEngineerTower(a);
}

void ItemsController::chooseEngineerSource(STileTypeData* area, int column, int row) {
    TileMapLayer* field = map();
    // The arrows over the towers go first. The new sign joins the same list, so it is later
    // removed along with the arrows of step 2.
    clearActiveSign();
    engine::Sprite* sign = createAnimationSprite("UI/game/engineerSelecting.png");
    sign->setPosition(hudPointFromMap(field->getTilePosition(column, row) +
                                      engine::Point(static_cast<float>(field->getTileWidth()), 0)));
    m_hud.addChild(sign, 3);
    m_markers.emplace_back(sign);
    m_engineerSource = area;
    // Only free areas take the tower: one under construction is already spoken for.
    const float tw = static_cast<float>(field->getTileWidth()),
                th = static_cast<float>(field->getTileHeight());
    for (STileTypeData* spot : field->getTileDatasByType(TILE_TOWER_AREA)) {
        if (!isFreeArea(spot)) continue;
        addMarker(field->getTilePosition(spot->column, spot->row) +
                      engine::Point(tw, th + 40 * getRetinaRatio()),
                  "UI/game/pointDown__000.png");
    }
    m_engineerStep = 2;
}

void ItemsController::moveEngineerTower(STileTypeData* target) {
    TileMapLayer* field = map();
    STileTypeData* source = m_engineerSource;
    // Level and type are copied before the source area is emptied below, since the new tower is
    // built from them.
    const int level = source->towerLevel;
    const auto kind = static_cast<ETowerType>(source->shape);
    const std::string name = TileMapLayer::getNameFormTowerType(kind, level);
    if (!name.empty()) {
        ObjectManager::instance()->addTileObject(new ObjectTower(name.c_str(), target, field, false));
        // The target area takes over level and type, so from here on isFinishedTower() can accept
        // it as the source of a later move.
        target->towerLevel = level;
        target->value = kind;
        target->shape = kind;
    }
    if (level > 0) {
        // The old tower is looked up by the source's column and row, and its area is emptied
        // afterwards so that it can be built on again.
        if (TileObject* old = ObjectManager::instance()->getObjectTower(source->column, source->row))
            old->setDestroy();
        field->setEmptyTower(source->column, source->row, worldIndex());
        source->towerLevel = 0;
        m_engineerSource = nullptr;
        clearEngineeringSignAndState();
    }
    // The item is charged after the move, so a cancelled one costs nothing. The mode ended before
    // the stock dropped, hence the second refresh of the label and the row below.
    GlobalVariable::instance()->addEngineerItemCount(-1);
    GlobalVariable::instance()->save();
    refreshCountLabel(ITEM_ENGINEER);
    cheackEnableAllItems();
}

void ItemsController::clearEngineeringSignAndState() {
    // The test makes repeated calls harmless: the first one sets the item to ITEM_HEAL and the
    // step to 0, and the next returns here.
    if (m_activeItem != ITEM_ENGINEER || (m_engineerStep != 1 && m_engineerStep != 2)) return;
    clearActiveSign();
    removeFromHud(m_pressSprite);
    m_activeItem = ITEM_HEAL;
    m_engineerStep = 0;
    m_engineerSource = nullptr;
    setVisibleAllItems(true);
    // The active item is reset before this call, because a mode that still seems to run would keep
    // the buttons off.
    cheackEnableAllItems();
    // Releases the hold that startTargetMode() put on the game with setGameWaiting().
    if (m_owner) m_owner->setGameResumeWaiting();
}

void ItemsController::clearActiveSign() {
    // The list is emptied after the loop even if a marker had already left the HUD, so no stale
    // reference remains.
    for (auto& marker : m_markers)
        if (marker && marker->getParent() == &m_hud) m_hud.removeChild(marker.get(), false);
    m_markers.clear();
}

// --- the constructor -------------------------------------------------------------------------

void ItemsController::pressDecorateAreaOption(int column, int row) {
    TileMapLayer* field = map();
    if (!field) return;
    // The previous sign is removed first, so at most one decoration is marked at a time.
    removeFromHud(m_decorateSign);
    m_decorateSign = createAnimationSprite("UI/game/constructionSelecting.png");
    // The decoration is two tiles wide, so the next column's position lies on its middle line: for
    // column 4 the sign stands at column 5.
    m_decorateSign->setPosition(hudPointFromMap(field->getTilePosition(column + 1, row)));
    m_hud.addChild(m_decorateSign.get(), 3);
}

void ItemsController::processRemoveDecorate(int column, int row) {
    TileMapLayer* field = map();
    STileTypeData* tile = field ? field->getTileTypeData(column, row) : nullptr;
    if (!tile) return;
    clearActiveSign();
    field->removeInTileSprite(column, row);
    field->setEmptyTower(column, row, worldIndex());
    tile->towerLevel = 0;
    // The cleared spot becomes a tower area, so a later touch there opens the build ring, and the
    // engineer can choose it as a target.
    tile->function = TILE_TOWER_AREA;
    removeFromHud(m_pressSprite);
    // The mode must be over before the row is shown and switched on again below.
    m_activeItem = ITEM_HEAL;
    m_constructorArmed = 0;
    setVisibleAllItems(true);
    GlobalVariable::instance()->addConstructorItemCount(-1);
    showItemCount(m_countLabels[ITEM_CONSTRUCTOR].get(),
                  GlobalVariable::instance()->getItemConstuctorCount());
    // As every other item: a used constructor must not come back after a crash.
    GlobalVariable::instance()->save();
    cheackEnableAllItems();
    if (m_owner) m_owner->setGameResumeWaiting();
}

void ItemsController::cancelConstructor() {
    // Clears the signs and resumes the game as a finished job does, but leaves the stock and the
    // map untouched.
    clearActiveSign();
    removeFromHud(m_pressSprite);
    m_activeItem = ITEM_HEAL;
    m_constructorArmed = 0;
    setVisibleAllItems(true);
    cheackEnableAllItems();
    if (m_owner) m_owner->setGameResumeWaiting();
}

// --- the napalm ------------------------------------------------------------------------------

void ItemsController::endItemModeNapalm() {
    // If the press picture is still there, the finger never moved and no cursor was made;
    // otherwise the cursor in the effect layer has to go.
    if (m_pressSprite) {
        removeFromHud(m_pressSprite);
    } else if (EffectLayer* layer = effects()) {
        layer->removeNapalmSelection();
    }
    m_napalmDragging = false;
    // Back to -1, so that touchBegan() can adopt a finger for a later napalm instead of comparing
    // with an old number.
    m_napalmFinger = -1;
    m_activeItem = ITEM_HEAL;
    setVisibleAllItems(true);
    // The stock may have dropped when the napalm landed, so the label is read again here.
    refreshCountLabel(ITEM_NAPALM);
    cheackEnableAllItems();
}

void ItemsController::cancelNapalmDrag() {
    // Removing the cursor first is what keeps the lift of the finger from dropping anything.
    if (m_activeItem == ITEM_NAPALM) endItemModeNapalm();
}
