// The application's icon for desktop menus: a watchtower at dusk with a lit window, drawn at
// each size the icon theme asks for.
#pragma once

#include <string>

namespace artgen {

// Writes DIR/hicolor/NxN/apps/brindlecast.png for N = 16 … 512.
bool drawAppIcons(const std::string& dir);

} // namespace artgen
