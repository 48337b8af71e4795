// The menu kit's shared colours: world 0's outline, weathered timber, parchment, iron and gold.
// Constant expressions, so other files' constants can be built from them at any start-up order.
#pragma once

#include "Canvas.h"

namespace artgen::menu {

constexpr Colour hex(unsigned v) {
    return {((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0, 1.0};
}

inline constexpr Colour kOutline = hex(0x2a1a12);
inline constexpr Colour kWoodLight = hex(0xa8743f), kWoodDark = hex(0x6a4122);
inline constexpr Colour kParchLight = hex(0xf4e2b8), kParchDark = hex(0xd8ba82);
inline constexpr Colour kIronLight = hex(0x9aa0a8), kIronDark = hex(0x4a5058);
inline constexpr Colour kGoldLight = hex(0xffe27a), kGoldDark = hex(0xc8861a);

} // namespace artgen::menu
