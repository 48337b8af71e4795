// The HUD's touches on the battlefield: a tower area opens the build ring unless an item is
// choosing its target there; the items hear every touch for their own targets and the napalm.
#include "battlefield/TileMapLayer.h"
#include "engine/platform/Director.h"
#include "play/EffectLayer.h"
#include "play/GameLayer.h"
#include "play/InterfaceLayerPrivate.h"

void InterfaceLayer::OnTouchBegin(engine::Point point) {
    if (!getEnable() || dialogOpen()) return;
    d->items->touchBegan(touchId());
    TileMapLayer* field = map();
    if (!field || d->items->touchesItemButton(point)) return;
    const engine::Point m = mapPointFromView(point);
    int column = 0, row = 0;
    if (field->isTileTypeArea2x2(TILE_TOWER_AREA, m, &column, &row)) {
        pressTowerAreaOption(column, row);
    } else {
        if (EffectLayer* ring = effects()) ring->clearTowerSelection();
        d->items->touchedOutsideTowerAreas();
    }
    const bool onDecoration = field->isTileTypeArea2x2(TILE_DECORATE, m, &column, &row);
    d->items->touchedMap(onDecoration, column, row);
}

void InterfaceLayer::pressTowerAreaOption(int column, int row) {
    TileMapLayer* field = map();
    STileTypeData* a = field ? field->getTileTypeData(column, row) : nullptr;
    if (!a) return;
    if (d->items->picksTowerAreas()) {
        d->items->pressTowerArea(column, row);
        return;
    }
    // A running construction keeps its area closed.
    if (a->buildTime <= 0)
        if (EffectLayer* ring = effects()) ring->createTowerSelection(a->towerLevel, column, row);
}

void InterfaceLayer::OnTouchMoved(engine::Point, float, float) {
    d->items->touchMoved();
}

void InterfaceLayer::OnTouchEnd(engine::Point) {
    d->items->touchEnded();
}

void InterfaceLayer::OnTouchCancel(engine::Point) {
    d->items->touchCancelled();
}

bool InterfaceLayer::dialogOpen() const {
    return d->owner && d->owner->getModalCount() > 0;
}

engine::Point InterfaceLayer::mapPointFromView(engine::Point view) const {
    const engine::Point world = engine::Director::instance()->convertToGL(view);
    TileMapLayer* field = map();
    return field ? field->convertToNodeSpace(world) : world;
}
