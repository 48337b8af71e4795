// The battle screen's interface: the HUD frame and counters, speed and pause buttons, the tower
// ring with its build, upgrade and sell buttons, the item buttons and their selection marks.
#pragma once

#include <string>

namespace artgen {

// Every "UI/game/" picture of the battle screen except the decorations and the coin drop.
bool drawInterfacePictures(const std::string& root);

} // namespace artgen
