// What every battlefield tile set shares: the tile size, the picture names the battlefield asks
// for, writing a set as per-tile pictures plus one image, and the shape moves of scenery.
#pragma once

#include "Canvas.h"

#include <functional>
#include <string>
#include <vector>

namespace artgen {

constexpr int kTile = 40;
constexpr int kSceneryColumns = 4, kSceneryRows = 4;

// "worlds/maps/SET/SET{t+1}_C{column}_R{row}.png", columns and rows counted from 1.
std::string tileName(const std::string& set, int local, int perRow);

// Writes each listed local number as its own 40 × 40 picture, then the whole set as one image
// ("worlds/maps/NAME.png", columns × rows tiles) that the map editor and the map loader read.
bool drawTileSet(const std::string& root, const std::string& name, int columns, int rows,
                 const std::vector<int>& locals, const std::function<void(Canvas&, int)>& draw);

// One cell of a 4 × 4 scenery set. A tall piece is drawn on 40 × 80 with its feet near y = 76:
// its top half is this cell, its bottom half the cell below, which is left empty ({}) here.
struct SceneryTile {
    std::function<void(Canvas&)> draw;
    bool tall = false;
};

// Sixteen cells, row by row.
bool drawScenerySet(const std::string& root, const std::string& name, const std::vector<SceneryTile>& tiles);

// Paths for scenery: an ellipse, and a lumpy boulder standing on `base`.
void ellipsePath(Canvas& c, double cx, double cy, double rx, double ry);
void boulderPath(Canvas& c, double cx, double base, double halfWidth, double height);
// Draws `draw` mirrored left to right about the tile's middle (for a second variant of a piece).
void mirrored(Canvas& c, double width, const std::function<void(Canvas&)>& draw);

} // namespace artgen
