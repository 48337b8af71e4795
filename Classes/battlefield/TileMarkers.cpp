/*
 * Translates ground-set tile numbers into tile records. One group of numbers sets what a tile is
 * for and, for roads and decorations, its shape; another sets only the value. A tile can therefore
 * receive both from different map layers, in either order, without one wiping out the other.
 * Numbers in neither group change nothing.
 */
#include "battlefield/TileMarkers.h"

namespace {

bool inRange(int t, int low, int high) {
    return t >= low && t <= high;
}

bool isRoadNumber(int t) {
    return inRange(t, 0, 3) || inRange(t, 12, 15) || inRange(t, 24, 26) || inRange(t, 48, 53) ||
           inRange(t, 60, 65) || inRange(t, 72, 77) || inRange(t, 84, 89);
}

// The map art draws several variants of each road piece; they share the walking shape.
int roadShape(int t) {
    switch (t) {
    case 0:
    case 75:
        return 0;
    case 1:
    case 74:
        return 1;
    case 2:
    case 84:
        return 2;
    case 3:
    case 89:
        return 3;
    case 12:
        return 4;
    case 13:
        return 5;
    case 14:
        return 6;
    case 15:
        return 7;
    case 24:
    case 73:
    case 76:
    case 85:
    case 88:
        return 8;
    case 25:
    case 72:
    case 77:
    case 86:
    case 87:
        return 9;
    case 26:
        return 10;
    default:
        break;
    }
    // Reached only by numbers without a case above, so these two whole ranges share one shape
    // each.
    if (inRange(t, 60, 65)) return 8;
    if (inRange(t, 48, 53)) return 9;
    return 0;
}

} // namespace

void applyGroundTileNumber(STileTypeData* tile, int t) {
    if (!tile) return;
    if (isRoadNumber(t)) {
        tile->function = TILE_ROAD;
        tile->shape = roadShape(t);
    } else if (inRange(t, 36, 39)) {
        static const int oneWayShapes[4] = {12, 11, 14, 13};
        // The table is indexed from 36, so 36 gives shape 12 and 37 gives shape 11.
        tile->function = TILE_ROAD_ONE_WAY;
        tile->shape = oneWayShapes[t - 36];
    } else if (t == 27) {
        tile->function = TILE_END_POINT;
    } else if (t == 44) {
        tile->function = TILE_TOWER_AREA;
    } else if (t == 68 || t == 70) {
        tile->function = TILE_DECORATE;
        tile->shape = t == 68 ? 0 : 1;
    } else if (inRange(t, 9, 11)) {
        // The three ranges here join into the values 1 to 9: 9 gives 1, 21 gives 4 and 33 gives 7.
        tile->value = t - 8;
    } else if (inRange(t, 21, 23)) {
        tile->value = t - 17;
    } else if (inRange(t, 33, 35)) {
        tile->value = t - 26;
    } else if (t == 46 || t == 47) {
        // Continues with the values 10 and 11, and the next branch gives 12 and 13.
        tile->value = t - 36;
    } else if (t == 58 || t == 59) {
        tile->value = t - 46;
    }
}
