// The world selection's backgrounds (one per world, normal and wide) and the decorations that
// stand on a 2 × 2 area in the second to fourth worlds.
#pragma once

#include <string>

namespace artgen {

bool drawWorldPictures(const std::string& root);

} // namespace artgen
