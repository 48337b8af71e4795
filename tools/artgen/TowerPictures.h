// The towers: a free base per world, the construction picture, the picture of every tower
// level, its aura picture, every shooter's five animations, the bullets and the burning flame.
#pragma once

#include <string>

namespace artgen {

bool drawTowerPictures(const std::string& root);

} // namespace artgen
