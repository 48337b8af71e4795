// The death animation of an enemy: drawn in the map's depth order at the tile under its
// bottom-right corner, and gone from the registry when the animation ends.
#pragma once

#include "battlefield/TileObject.h"
#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"

class TileMapLayer;

class ObjectHeadSprite : public TileObject {
public:
    // The caller registers it with the registry.
    ObjectHeadSprite(const char* file, engine::Point position, TileMapLayer* layer);
    ~ObjectHeadSprite() override;

    void loops(float dt) override;
    void setDestroy() override;
    void initialData(engine::Point position);

private:
    engine::RefPtr<engine::Action> m_animation;
};
