// The menu screens' buttons, tabs and small icons: the main menu's signboards and medallions,
// dialog buttons, the shop's tabs and tower-level medallions, level tiles and locks.
#pragma once

#include "Canvas.h"

#include <string>

namespace artgen {

// Every button stem of "UI/" and "UI/menu/" and the menu's small pictures. Reads the tower and
// shooter pictures drawTowerPictures wrote into root, so it runs after it.
bool drawMenuButtons(const std::string& root);

// The shop's tower-level medallions and the shooter icons (TowerLevelButtons.cpp).
bool writeTowerLevelButtons(const std::string& root);
bool writeShooterIcons(const std::string& root);
// The green disc with a plus that marks what can be bought.
void plusBadge(Canvas& c, double cx, double cy, double r);

} // namespace artgen
