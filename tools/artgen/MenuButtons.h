// The menu screens' buttons, tabs and small icons: the main menu's signboards and medallions,
// dialog buttons, the shop's tabs and tower-level medallions, level tiles and locks.
#pragma once

#include <string>

namespace artgen {

// Every button stem of "UI/" and "UI/menu/" and the menu's small pictures. Reads the tower and
// shooter pictures drawTowerPictures wrote into root, so it runs after it.
bool drawMenuButtons(const std::string& root);

} // namespace artgen
