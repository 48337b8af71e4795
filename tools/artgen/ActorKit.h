// Drawing moves shared by the combat actors: outlined limbs, glowing eyes, riveted plates, and
// the fade used by death animations.
#pragma once

#include "Canvas.h"

namespace artgen {

// A round-capped limb from (x1, y1) to (x2, y2): the outline stroked wide, then the colour on top,
// so a limb reads as one solid shape at 40 points.
void limb(Canvas& c, double x1, double y1, double x2, double y2, double width, const Colour& colour,
          const Colour& outline);
// A sickly glowing eye with a red pupil; `look` shifts the pupil towards the walking direction.
void zombieEye(Canvas& c, double x, double y, double r, double look);
// Iron rivets along a line, for straps and plates.
void rivets(Canvas& c, double x1, double y1, double x2, double y2, int count, double r);
// Paints the drawing of `draw` with an overall opacity (death animations fade out this way).
template <typename Draw> void withOpacity(Canvas& c, double alpha, Draw draw) {
    cairo_push_group(c.cr());
    draw();
    cairo_pop_group_to_source(c.cr());
    cairo_paint_with_alpha(c.cr(), alpha);
}

} // namespace artgen
