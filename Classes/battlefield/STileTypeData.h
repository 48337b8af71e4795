// What one battlefield tile is for, and the state a tower area carries while the level runs.
#pragma once

namespace engine {
class Sprite;
}

// A tower area and a decoration cover the 2 × 2 tiles whose top-left tile carries the type.
enum ETileType {
    TILE_NONE = 0,
    TILE_ROAD = 1,
    TILE_ROAD_ONE_WAY = 3,
    TILE_END_POINT = 4,
    TILE_TOWER_AREA = 5,
    TILE_DECORATE = 7,
};

struct STileTypeData {
    ETileType function = TILE_NONE;
    // Road and end-point tiles: an end-point id 1..9. Tower area: the tower kind (10..13) the
    // map pre-builds there. -1 when the map says nothing.
    int value = -1;
    int column = 0;
    int row = 0;
    // Tower area: raised by each tower built there, back to 0 when a decoration is cleared.
    int towerLevel = 0;
    // Road: shape code 0..14. Decoration: picture variant 0 or 1. Tower area: the current
    // tower kind.
    int shape = 0;
    // The in-tile picture of a 2 × 2 area; a child of the battlefield, not owned here.
    engine::Sprite* sprite = nullptr;
    // Seconds of construction left for the tower being built here.
    float buildTime = 0.0f;
};
