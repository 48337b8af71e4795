// The drawing moves of our art direction on top of Canvas: shaded and outlined shapes, soft
// shadows, outlined text in our display face, and buttons with their label.
#pragma once

#include "Canvas.h"
#include "Palette.h"

#include <string>

namespace artgen {

// The display face of docs/art.md, used for titles on pictures.
extern const char* const kDisplayFont;
// That face for cairo, loaded once for the run; null (and one line on stderr) when it is missing.
cairo_font_face_t* displayFace();
// A fixed scatter in [0, 1) from a seed: stains, grain, stars and tufts land in the same places
// on every run, so regenerating writes the same bytes.
double scatter(int seed);

// Fills the current path with a top-to-bottom gradient, adds a rim of light along its top
// and a darker band at its foot, and strokes the outline: the one shading style of the game.
void shade(Canvas& c, const Colour& light, const Colour& dark, const Colour& outline, double lineWidth);
// A blurred-looking ground shadow: stacked translucent ellipses.
void groundShadow(Canvas& c, double cx, double cy, double rx, double ry, double strength);
// Text centred on (cx, cy) with a gradient fill, a dark outline and a drop shadow. False when
// the font cannot be read (the picture then lacks its text, and artgen fails).
bool outlinedText(Canvas& c, const std::string& text, double size, double cx, double cy, const Colour& top,
                  const Colour& bottom, const Colour& outline, double outlineWidth);
// A rounded button with its label, in the three states the game's button pictures use.
enum class ButtonState { Normal, Pressed, Disabled };
bool button(Canvas& c, double x, double y, double w, double h, const Palette& p, ButtonState state,
            const std::string& label);

} // namespace artgen
