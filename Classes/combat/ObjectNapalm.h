// The burning ground of the napalm item: where it lands it hurts and glues every zombie in its
// radius at once, then sets alight every zombie that walks on it until it burns out.
#pragma once

#include "battlefield/TileObject.h"

#include <memory>

class TileMapLayer;
struct ObjectNapalmPrivate;

class ObjectNapalm : public TileObject {
public:
    // Lands at `position` (battlefield points), joins the registry and the collision pass.
    ObjectNapalm(engine::Point position, TileMapLayer* layer);
    ~ObjectNapalm() override;

    void loops(float dt) override;
    void setDestroy() override;
    void onCollideWithTileObject(int otherId) override;

    void initialData(engine::Point position);

    // Seconds left.
    float getRemaining() const;

private:
    std::unique_ptr<ObjectNapalmPrivate> d;
};
