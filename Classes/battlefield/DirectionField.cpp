/*
 * Fills and reads a grid of walking directions. getDirectionTile is one step of a search spreading
 * out from an end point: each direction it writes points back at the tile being expanded, so
 * following them leads towards that end point. canHaveDirection filters the neighbours by function
 * and shape, and a direction already in the field marks a tile as visited. getTargetPoint later
 * turns a straight run of equal directions into one offset.
 */
#include "battlefield/DirectionField.h"

namespace {

// One bit per direction, so a shape's exits fit in one mask: shape 0 is 2 | 8 = 10, and 10 &
// EXIT_LEFT is 0, so it cannot be left that way.
enum Exit { EXIT_LEFT = 1, EXIT_RIGHT = 2, EXIT_UP = 4, EXIT_DOWN = 8 };

// The directions a road tile of each shape may be left in.
constexpr int kShapeExits[15] = {
    EXIT_RIGHT | EXIT_DOWN,                       // 0
    EXIT_LEFT | EXIT_DOWN,                        // 1
    EXIT_RIGHT | EXIT_UP,                         // 2
    EXIT_LEFT | EXIT_UP,                          // 3
    EXIT_RIGHT | EXIT_UP | EXIT_DOWN,             // 4
    EXIT_LEFT | EXIT_UP | EXIT_DOWN,              // 5
    EXIT_LEFT | EXIT_RIGHT | EXIT_DOWN,           // 6
    EXIT_LEFT | EXIT_RIGHT | EXIT_UP,             // 7
    EXIT_LEFT | EXIT_RIGHT,                       // 8
    EXIT_UP | EXIT_DOWN,                          // 9
    EXIT_LEFT | EXIT_RIGHT | EXIT_UP | EXIT_DOWN, // 10
    EXIT_LEFT,                                    // 11
    EXIT_RIGHT,                                   // 12
    EXIT_UP,                                      // 13
    EXIT_DOWN,                                    // 14
};

int exitOf(EDirection d) {
    switch (d) {
    case DIRECTION_LEFT:
        return EXIT_LEFT;
    case DIRECTION_RIGHT:
        return EXIT_RIGHT;
    case DIRECTION_UP:
        return EXIT_UP;
    case DIRECTION_DOWN:
        return EXIT_DOWN;
    default:
        // DIRECTION_NONE ends here, and 0 matches no shape's mask.
        return 0;
    }
}

void reach(EDirection** field, STileTypeData*** tiles, int column, int row, EDirection d,
           std::list<SNodeData*>& queue) {
    if (field[column][row] != DIRECTION_NONE || !canHaveDirection(tiles[column][row], d)) return;
    field[column][row] = d;
    queue.push_back(new SNodeData{column, row});
}

} // namespace

bool canHaveDirection(const STileTypeData* tile, EDirection d) {
    if (!tile || (tile->function != TILE_ROAD && tile->function != TILE_ROAD_ONE_WAY)) return false;
    if (tile->shape < 0 || tile->shape > 14) return false;
    return (kShapeExits[tile->shape] & exitOf(d)) != 0;
}

void getDirectionTile(EDirection** field, int c, int r, STileTypeData*** tiles, int columns, int rows,
                      std::list<SNodeData*>& queue) {
    // The left neighbour gets RIGHT because it must walk back to (c, r). Each edge test comes
    // before the field is indexed.
    if (c - 1 >= 0) reach(field, tiles, c - 1, r, DIRECTION_RIGHT, queue);
    if (c + 1 < columns) reach(field, tiles, c + 1, r, DIRECTION_LEFT, queue);
    if (r - 1 >= 0) reach(field, tiles, c, r - 1, DIRECTION_DOWN, queue);
    if (r + 1 < rows) reach(field, tiles, c, r + 1, DIRECTION_UP, queue);
}

engine::Point getTargetPoint(int column, int row, EDirection** field, int tileWidth, int tileHeight) {
    engine::Point offset;
    const EDirection d = field[column][row];
    if (d == DIRECTION_NONE) return offset;
    // The step onto the differing tile counts too: with LEFT in columns 5, 4 and 3 and a width of
    // 40, starting at 5 gives x = -120, which is column 2.
    while (field[column][row] == d) {
        switch (d) {
        case DIRECTION_LEFT:
            --column;
            offset.x -= static_cast<float>(tileWidth);
            break;
        case DIRECTION_RIGHT:
            ++column;
            offset.x += static_cast<float>(tileWidth);
            break;
        case DIRECTION_UP:
            --row;
            offset.y += static_cast<float>(tileHeight);
            break;
        default:
            ++row;
            offset.y -= static_cast<float>(tileHeight);
            break;
        }
    }
    return offset;
}
