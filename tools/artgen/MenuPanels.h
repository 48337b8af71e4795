// The menu screens' backdrops, panels and dialog grounds: the main menu's dusk rampart, the
// options, message, result, pause, new-zombie and level panels, and the shop's boards and bars.
#pragma once

#include <string>

namespace artgen {

// Writes "UI/logo.png", "UI/logo5.png", "UI/logoExtraWide.png" and the "UI/menu/…" panels under root; false
// on a write error or when the display face cannot be read.
bool drawMenuPanels(const std::string& root);

} // namespace artgen
