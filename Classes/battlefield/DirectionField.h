// Direction fields: for one end point, the way an enemy on each road tile must walk. Built by
// a breadth-first search backwards from the end point in which a road tile's shape limits the
// directions it may be left in; arrays are indexed [column][row].
#pragma once

#include "battlefield/STileTypeData.h"
#include "engine/base/Geometry.h"

#include <list>

enum EDirection {
    DIRECTION_NONE = 0,  // the end point itself, or no end point reachable
    DIRECTION_LEFT = 1,  // column - 1, x decreases
    DIRECTION_RIGHT = 2, // column + 1, x increases
    DIRECTION_UP = 3,    // row - 1, y increases on screen
    DIRECTION_DOWN = 4,  // row + 1, y decreases
};

struct SNodeData {
    int column = 0;
    int row = 0;
};

// A road or one-way tile whose shape may be left in direction d.
bool canHaveDirection(const STileTypeData* tile, EDirection d);

// Expands (column, row): each neighbour, looked at left, right, up, down, that may be left
// towards this tile and has no direction yet takes that direction and joins the queue. The
// queue entries are allocated here; whoever pops one deletes it.
void getDirectionTile(EDirection** field, int column, int row, STileTypeData*** tiles, int columns, int rows,
                      std::list<SNodeData*>& queue);

// The offset in layer coordinates from (column, row) to the first tile along its direction
// whose direction differs. The tile must have a direction; then the run ends inside the map
// because every direction leads nearer to the end point. A tile without one gives (0, 0).
engine::Point getTargetPoint(int column, int row, EDirection** field, int tileWidth, int tileHeight);
