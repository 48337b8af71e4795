// The readable map description mapc compiles: a character grid for the road and the areas,
// plus the tile sets and the scenery placed on top.
//
//   # comment
//   tilesize 40 40
//   tileset NAME IMAGE IMAGEWIDTH IMAGEHEIGHT   (first: ground and markers; then up to two scenery sets)
//   ground LOCAL                                  (the ground-set tile under plain cells; default 5)
//   place SET LOCAL COLUMN ROW                    (a scenery tile of set 1 or 2)
//   map
//   ....rows of the grid, all the same width....
//   end
//
// Grid: '.' ground; '#' road (its shape comes from its neighbours); '+' a road tile where roads
// meet (a fork, a merge or a crossing: the only road tile that may touch more than two others);
// '>' '<' '^' 'v' one-way road; '1'-'9' a start tile whose enemies walk to end point of that id; 'A'-'I' end
// points 1-9; 'T' a tower area, 'a' 's' 'b' 'm' one with a pre-built arrow, slow, bomb or machine tower, 'd'
// 'e' a decoration of either picture, each as a whole 2 × 2 block.
#pragma once

#include <string>
#include <vector>

namespace mapc {

struct TileSetSource {
    std::string name, image;
    int imageWidth = 0, imageHeight = 0;
};

struct Placement {
    int set = 1, local = 0, column = 0, row = 0;
};

struct MapSource {
    int tileWidth = 40, tileHeight = 40;
    int groundTile = 5;
    std::vector<TileSetSource> tileSets;
    std::vector<Placement> scenery;
    std::vector<std::string> grid; // grid[row][column], row 0 at the top
    int gridLine = 0;              // the source line of grid row 0, for messages
    int columns() const { return grid.empty() ? 0 : static_cast<int>(grid[0].size()); }
    int rows() const { return static_cast<int>(grid.size()); }
};

// False with a message naming the line when the text is not a valid description.
bool parseMapSource(const std::string& text, MapSource& out, std::string& error);

} // namespace mapc
