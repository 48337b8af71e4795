// The small icons of the menu screens (the heart, coin and skull gem are the panels' kit's), each drawn round
// (cx, cy) at about 2 × s across, bold enough to read at the size of the button that carries it.
#pragma once

#include "Canvas.h"
#include "MenuColours.h"
#include "MenuKit.h"

namespace artgen::menu {

void starShape(Canvas& c, double cx, double cy, double r, double inner);
void goldStar(Canvas& c, double cx, double cy, double r);
// An open book with a question mark standing on it: how to play.
void bookQuestion(Canvas& c, double cx, double cy, double s);
void trophy(Canvas& c, double cx, double cy, double s);
// A gold star holding a heart: rate us.
void starHeart(Canvas& c, double cx, double cy, double s);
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
