// The small icons of the menu screens, each drawn round (cx, cy) at about 2 × s across, bold
// enough to read at the size of the button that carries it.
#pragma once

#include "Canvas.h"

namespace artgen::menu {

constexpr Colour hex(unsigned v) {
    return {((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0, 1.0};
}

// The kit's shared colours: world 0's outline, weathered timber, parchment, iron and gold. Constant
// expressions, so other files' constants can be built from them safely.
inline constexpr Colour kOutline = hex(0x2a1a12);
inline constexpr Colour kWoodLight = hex(0xa8743f), kWoodDark = hex(0x6a4122);
inline constexpr Colour kParchLight = hex(0xf4e2b8), kParchDark = hex(0xcfae72);
inline constexpr Colour kIronLight = hex(0x9aa0a8), kIronDark = hex(0x4a5058);
inline constexpr Colour kGoldLight = hex(0xffe27a), kGoldDark = hex(0xc8861a);

void starShape(Canvas& c, double cx, double cy, double r, double inner);
void goldStar(Canvas& c, double cx, double cy, double r);
void heart(Canvas& c, double cx, double cy, double s);
// An open book with a question mark standing on it: how to play.
void bookQuestion(Canvas& c, double cx, double cy, double s);
void trophy(Canvas& c, double cx, double cy, double s);
// A gold star holding a heart: rate us.
void starHeart(Canvas& c, double cx, double cy, double s);
// The premium currency: a purple crystal skull.
void skullGem(Canvas& c, double cx, double cy, double s);
void potion(Canvas& c, double cx, double cy, double s);
void towerIcon(Canvas& c, double cx, double cy, double s);
// A half-unrolled map with a dotted road to a cross: back to the world map.
void mapScroll(Canvas& c, double cx, double cy, double s);
// Most of a circle ending in an arrowhead, turning clockwise.
void retryArrow(Canvas& c, double cx, double cy, double s);
// An open door with an arrow coming out of it to the left.
void doorExit(Canvas& c, double cx, double cy, double s);
// A block arrow; dir is +1 for right, −1 for left.
void blockArrow(Canvas& c, double cx, double cy, double w, double h, int dir, const Colour& light,
                const Colour& dark);
void tick(Canvas& c, double cx, double cy, double s);
void crossMark(Canvas& c, double cx, double cy, double s);
// A cream plus with the outline, for green buttons and badges.
void plus(Canvas& c, double cx, double cy, double s);
// An iron padlock; with skullKeyhole the keyhole is set in a skull gem (a locked world).
void padlock(Canvas& c, double cx, double cy, double s, bool skullKeyhole = false);

} // namespace artgen::menu
