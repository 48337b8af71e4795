/*
 * Follows one finger with an area picture and a tile cursor, and turns its lift into at most one
 * napalm. Moves and the lift share tileUnder to find the tile and isAllowedTile to judge it, so
 * the colour shown and the drop obey the same tile rule. The lift also needs an item in the global
 * store, which it uses up and saves. Once the drag has ended, done makes later moves and lifts do
 * nothing.
 */
#include "play/NapalmCursorLayer.h"

#include "battlefield/STileTypeData.h"
#include "battlefield/TileMapLayer.h"
#include "combat/ObjectNapalm.h"
#include "data/GameProperty.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/Director.h"
#include "engine/scene/Sprite.h"
#include "iFunction.h"
#include "media/iFunctionSprites.h"
#include "progress/GlobalVariable.h"

#include <cstdlib>

struct NapalmCursorLayerPrivate {
    engine::RefPtr<engine::Sprite> areaSprite;
    engine::RefPtr<engine::Sprite> tileCursor;
    // A plain pointer that keeps nothing alive, so the map must outlast the touches handled here.
    // With null, no tile is found and nothing drops.
    TileMapLayer* map = nullptr;
    int finger = -1;
    // One drop per drag, however many fingers are lifted.
    bool done = false;
    bool dropped = false;
};

NapalmCursorLayer::NapalmCursorLayer(TileMapLayer* map, int finger)
    : parentLayer(0, 0), d(std::make_unique<NapalmCursorLayerPrivate>()) {
    d->map = map;
    d->finger = finger;
    d->areaSprite = createAnimationSprite("effects/napalmArea.png");
    const float radius =
        static_cast<float>(std::atoi(GameProperty::instance()->getPropertyValue("napalmRadius").c_str())) *
        getRetinaRatio();
    // Half the width is the picture's reach at scale 1. With a ratio of 2, a property of 60 gives
    // a radius of 120; a picture 80 wide has a half of 40 and is drawn at scale 3.
    const float half = d->areaSprite->getContentSize().width / 2;
    // The picture shows the napalm's real reach.
    if (half > 0) d->areaSprite->setScale(radius / half);
    addChild(d->areaSprite.get(), 0);
    d->tileCursor = createAnimationSprite("effects/activeTileCursor.png");
    d->tileCursor->setAnchorPoint(engine::Point(0, 0));
    addChild(d->tileCursor.get(), 0);
}

NapalmCursorLayer::~NapalmCursorLayer() = default;

bool NapalmCursorLayer::isAllowedTile(int function) {
    return function == TILE_ROAD || function == TILE_ROAD_ONE_WAY || function == TILE_END_POINT;
}

bool NapalmCursorLayer::hasDropped() const {
    return d->dropped;
}

bool NapalmCursorLayer::tileUnder(engine::Point view, int* column, int* row) const {
    *column = -1;
    *row = -1;
    if (!d->map) return false;
    // The battlefield may sit off the window's origin (wide and iPad windows): its own
    // transform, not a formula, says which tile is under the finger.
    const engine::Point p = d->map->convertToNodeSpace(engine::Director::instance()->convertToGL(view));
    // Integer division rounds towards 0: a point just left of or above the map would find
    // column or row 0.
    if (p.x < 0 || p.y > d->map->getTilePosition(0, -1).y) return false;
    *column = d->map->getColumnIndex(p.x);
    *row = d->map->getRowIndex(p.y);
    // True promises the callers a non-null record, which they read without another check.
    return d->map->getTileTypeData(*column, *row) != nullptr;
}

void NapalmCursorLayer::placeTileCursor(int column, int row) {
    const engine::Point corner = d->map->convertToWorldSpace(d->map->getTilePosition(column, row));
    d->tileCursor->setPosition(convertToNodeSpace(corner));
}

void NapalmCursorLayer::OnTouchMoved(engine::Point point, float, float) {
    if (d->done || touchId() != d->finger) return;
    d->areaSprite->setPosition(convertToNodeSpace(engine::Director::instance()->convertToGL(point)));
    int column = 0, row = 0;
    const bool onMap = tileUnder(point, &column, &row);
    if (!d->map) return;
    placeTileCursor(column, row);
    // Without a tile there is no function to judge, so the cursor keeps its last colour.
    if (!onMap) return;
    const bool allowed = isAllowedTile(d->map->getTileTypeData(column, row)->function);
    d->tileCursor->setColor(allowed ? engine::Color3B(0, 255, 0) : engine::Color3B(255, 0, 0));
}

void NapalmCursorLayer::OnTouchEnd(engine::Point point) {
    if (d->done || touchId() != d->finger) return;
    // Set before the checks: a lift off the map, on a forbidden tile or without an item ends the
    // drag too, with dropped still false.
    d->done = true;
    int column = 0, row = 0;
    if (!tileUnder(point, &column, &row)) return;
    placeTileCursor(column, row);
    if (!isAllowedTile(d->map->getTileTypeData(column, row)->function)) return;
    GlobalVariable* store = GlobalVariable::instance();
    if (store->getItemNapalmCount() <= 0) return;
    // The tile's middle on whole points.
    const int halfTileW = d->map->getTileWidth() / 2, halfTileH = d->map->getTileHeight() / 2;
    // The tile position is a corner, hence the half tile added: 75 / 2 is cut to 37, so a corner
    // at x 150 gives 187.
    const engine::Point centre = d->map->getTilePosition(column, row) +
                                 engine::Point(static_cast<float>(halfTileW), static_cast<float>(halfTileH));
    new ObjectNapalm(centre, d->map); // it registers itself
    d->dropped = true;
    store->addNapalmItemCount(-1);
    store->save();
}

void NapalmCursorLayer::OnTouchCancel(engine::Point) {
    if (touchId() == d->finger) d->done = true;
}
