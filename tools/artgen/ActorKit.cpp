/*
 * Strokes and fills small shapes straight onto the caller's Canvas in layers; within each function
 * later calls cover earlier ones, so their order matters.
 */
#include "ActorKit.h"

#include <cmath>

namespace artgen {

void limb(Canvas& c, double x1, double y1, double x2, double y2, double width, const Colour& colour,
          const Colour& outline) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    // The extra 3 leaves 1.5 of outline showing along each side of the colour.
    c.stroke(outline, width + 3);
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    c.stroke(colour, width);
    // a thin light edge on the upper side keeps the top-left light on limbs too
    cairo_move_to(cr, x1 - width * 0.15, y1 - width * 0.2);
    cairo_line_to(cr, x2 - width * 0.15, y2 - width * 0.2);
    c.stroke(rgb(0xffffff, 0.18), width * 0.3);
}

void zombieEye(Canvas& c, double x, double y, double r, double look) {
    c.circle(x, y, r);
    c.fillSolid(rgb(0xfff3b0));
    cairo_arc(c.cr(), x, y, r, 0, 2 * M_PI);
    c.stroke(rgb(0x2a1a12), std::max(0.8, r * 0.35));
    // With `look` at 1 or -1 the pupil's far edge is about 0.81 r from the centre, still inside
    // the eye.
    c.circle(x + look * r * 0.35, y + r * 0.1, r * 0.45);
    c.fillSolid(rgb(0xc62828));
}

void rivets(Canvas& c, double x1, double y1, double x2, double y2, int count, double r) {
    for (int i = 0; i < count; ++i) {
        // A lone rivet sits at the midpoint, which also avoids dividing by zero; three land at 0,
        // 0.5 and 1.
        double t = count == 1 ? 0.5 : static_cast<double>(i) / (count - 1);
        double x = x1 + (x2 - x1) * t, y = y1 + (y2 - y1) * t;
        c.circle(x, y, r);
        c.fillSolid(rgb(0x2a1a12));
        c.circle(x - r * 0.3, y - r * 0.3, r * 0.45);
        c.fillSolid(rgb(0xd8dce0));
    }
}

} // namespace artgen
