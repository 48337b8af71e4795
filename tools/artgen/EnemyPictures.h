// The zombies: for every kind its walks (sideways facing left, up, down) and its death, plus the
// life bar and the blood splashes every kind shares.
#pragma once

#include <string>

namespace artgen {

bool drawEnemyPictures(const std::string& root);

} // namespace artgen
