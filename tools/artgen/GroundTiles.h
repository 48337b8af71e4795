// The battlefield's tiles: the first world's ground set (grass, every road shape, one-way
// roads, the end point, invisible markers) and the scenery set of trees, rocks and graves,
// each tile as its own picture plus the whole set as one image, and the two decorations that
// stand on a 2 × 2 area.
#pragma once

#include <string>

namespace artgen {

bool drawGroundTiles(const std::string& root);

} // namespace artgen
