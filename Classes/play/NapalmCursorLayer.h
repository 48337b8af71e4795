// The napalm's drag cursor: the burning area under the finger and the tile below it, green
// where the napalm may land (a road or an end point) and red elsewhere. Lifting the finger on
// an allowed tile drops one napalm on that tile's centre and uses one item.
#pragma once

#include "base/parentLayer.h"
#include "engine/base/Geometry.h"

#include <memory>

class TileMapLayer;
struct NapalmCursorLayerPrivate;

class NapalmCursorLayer : public parentLayer {
public:
    // finger: the id of the touch that drags the napalm; the others are not heard.
    NapalmCursorLayer(TileMapLayer* map, int finger);
    ~NapalmCursorLayer() override;

    void OnTouchMoved(engine::Point point, float, float) override;
    void OnTouchEnd(engine::Point point) override;
    // A cancelled drag drops nothing; the cursor stays inert until it is removed.
    void OnTouchCancel(engine::Point point) override;
    void loops(float) override {}

    // The tile a view point lies on, through the battlefield's own transform: false (and
    // -1, -1) outside the map.
    bool tileUnder(engine::Point view, int* column, int* row) const;
    // A road, a one-way road or an end point.
    static bool isAllowedTile(int function);
    // Whether this cursor has dropped its napalm.
    bool hasDropped() const;

private:
    void placeTileCursor(int column, int row);

    std::unique_ptr<NapalmCursorLayerPrivate> d;
};
