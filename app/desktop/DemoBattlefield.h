// A sample battlefield for looking at the map art: the tile layers with their in-tile
// pictures (tower bases, a building site, decorations), a few towers and walking zombies
// standing on the road, so the drawing order of everything can be checked by eye.
#pragma once

#include "engine/scene/Scene.h"

class TileMapLayer;

namespace desktop {

class DemoBattlefield : public engine::Scene {
public:
    static DemoBattlefield* create();
    DemoBattlefield();

private:
    void dressAreas();
    void placeZombies();

    TileMapLayer* m_map = nullptr;
};

} // namespace desktop
