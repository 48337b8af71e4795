// The battlefield's tiles: each world's ground set (its ground, every road shape, one-way
// roads, the end point, invisible markers, all at the same local numbers in every world), the
// two scenery sets of each world, each tile as its own picture plus the whole set as one
// image, and the first world's two decorations that stand on a 2 × 2 area.
#pragma once

#include <string>

namespace artgen {

bool drawGroundTiles(const std::string& root);

} // namespace artgen
