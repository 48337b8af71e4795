// The building blocks of the menu screens' buttons: timber-framed parchment plaques, round
// medallions, fitted labels, and the three pictures of a button stem.
#pragma once

#include "ArtKit.h"
#include "Canvas.h"

#include <functional>
#include <string>
#include <vector>

namespace artgen::menu {

struct Face {
    Colour light, dark;
};

struct Box {
    double x, y, w, h;
};

using Draw = std::function<void(Canvas&)>;
using StateDraw = std::function<void(Canvas&, ButtonState)>;

// Writes "STEM.png", "STEMPress.png" and "STEMDisable.png", each drawn by draw for its state.
bool stemPictures(const std::string& root, const std::string& stem, int w, int h, const StateDraw& draw);
// The usual three states of one drawing: pressed sinks 2 points and darkens, disabled is greyed
// and flattened, so the outline is the same in all three.
StateDraw sameDrawing(Draw draw);

// Pixel passes over everything drawn so far.
void darken(Canvas& c, double factor);
void greyOut(Canvas& c);
// Desaturated and dark: what a locked level or tower looks like.
void lockedLook(Canvas& c, double saturation, double brightness);

// A timber frame with a parchment face (or a tinted one) and iron rivets at the ends; its drop
// shadow falls 3 points below, so leave that much room under it. Unstained faces stay plain
// for what the game writes on them.
void plaque(Canvas& c, const Box& box, const Face& face, int seed, bool stained = true);
// The inside of a plaque's frame, where labels go.
Box plaqueFace(const Box& box);
// Paints draw with a drop shadow 3 points below it, for shapes that are not on a plaque.
void withShadow(Canvas& c, const Draw& draw);
// A round wooden medallion with an iron-riveted rim and a face for an icon.
void medallion(Canvas& c, double cx, double cy, double r, const Face& rim, const Face& face);
// A closed polygon whose corners are rounded by radius, as the current path.
void roundedPolygon(Canvas& c, const std::vector<std::pair<double, double>>& points, double radius);
// Soft stains and scratches for weathered parchment, within the given box.
void weather(Canvas& c, double x, double y, double w, double h, int seed);

// The width of text in the display face at size.
double textWidth(const std::string& text, double size);
// An outlined label in the display face, shrunk below size when it would be wider than maxW.
bool label(Canvas& c, const std::string& text, double size, double cx, double cy, double maxW,
           const Colour& top, const Colour& bottom);

} // namespace artgen::menu
