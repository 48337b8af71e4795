// The battle screen's interface: the HUD frame and counters, speed and pause buttons, the tower
// ring with its build, upgrade and sell buttons, the item buttons and their selection marks.
#pragma once

#include "Canvas.h"

#include <string>

namespace artgen {

// Every "UI/game/" picture of the battle screen except the decorations and the coin drop.
bool drawInterfacePictures(const std::string& root);

enum class ItemIcon { Heal, Napalm, Firework, Constructor, Engineer };
// An item button's icon round (cx, cy), about 2 × s across, with the button's line weights:
// scale the context to show it larger, so the outline grows with it.
void drawItemIcon(Canvas& c, ItemIcon item, double cx, double cy, double s);

} // namespace artgen
