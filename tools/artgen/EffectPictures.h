// The battlefield's effect pictures: ground hazards, the napalm cursor, build smoke, glows and
// rays, item particles, the coin that jumps out of a kill, and the loading screens.
#pragma once

#include <string>

namespace artgen {

// Everything under "effects/", plus "UI/game/coinDrop" and the two loading screens in
// "UI/menu/", under root.
bool drawEffectPictures(const std::string& root);

} // namespace artgen
