// The shared kit of the menu panels: timber frames with iron corner brackets, parchment insets,
// cloth banners, recessed plaques and slots, and the currency icons they carry.
#pragma once

#include "Canvas.h"
#include "MenuColours.h"

#include <string>

namespace artgen::menu {

// All rectangles are in cairo's top-left space; callers convert from the game's lower-left.

// One shaded board with a wavering grain along its length; `seed` varies the grain.
void plank(Canvas& c, double x, double y, double w, double h, int seed, const Colour& light = kWoodLight,
           const Colour& dark = kWoodDark);
// Aged paper: a warm gradient, soft stains and a shadow along its upper inner edge, so it reads
// as set into the frame.
void parchment(Canvas& c, double x, double y, double w, double h, double radius, int seed);
// A frame of four mitred planks of thickness t round a parchment inset, a shadow under it and an
// iron bracket on each corner whose bit of `bracketMask` is set (1 top left, 2 top right,
// 4 bottom right, 8 bottom left).
void timberFrame(Canvas& c, double x, double y, double w, double h, double t, int seed, int bracketMask = 15);
// A stick of iron chain from (x1, y1) to (x2, y2), links alternately face-on and edge-on.
void chain(Canvas& c, double x1, double y1, double x2, double y2, double link);
// A shallow frame-less inset in parchment, for a picture or an icon the game puts there.
void inset(Canvas& c, double x, double y, double w, double h, double radius);
// An L-shaped iron plate with rivets; (sx, sy) point from the corner into the frame.
void cornerBracket(Canvas& c, double x, double y, double sx, double sy, double size);
// A dark recess with its shadow on the top edge and light on the bottom edge: text sits on it.
void plaque(Canvas& c, double x, double y, double w, double h, double radius);
// A cloth banner centred on (cx, cy) with folded tails; the title is set on it when not empty.
bool banner(Canvas& c, double cx, double cy, double w, double h, const std::string& title,
            double textSize = 0);
// A dark timber band, plain, for a line the game writes in yellow.
void darkBand(Canvas& c, double x, double y, double w, double h, int seed);
// A caption in the display face, dark on parchment.
bool caption(Canvas& c, const std::string& text, double size, double cx, double cy);
// A title in the display face, cream with the dark outline.
bool title(Canvas& c, const std::string& text, double size, double cx, double cy);

// Icons, drawn round (cx, cy) at about 2 × s across.
void coin(Canvas& c, double cx, double cy, double s);
void heart(Canvas& c, double cx, double cy, double s);
// The premium currency: a faceted purple crystal skull.
void skullGem(Canvas& c, double cx, double cy, double s);
// An empty round socket (for a star, a button) sunk into the surface.
void socket(Canvas& c, double cx, double cy, double r);
void starSocket(Canvas& c, double cx, double cy, double r);

} // namespace artgen::menu
