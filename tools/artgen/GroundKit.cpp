#include "GroundKit.h"

#include <cmath>

namespace artgen::ground {

// The road band runs through the tile centre towards each exit. Arms reach past the edge and
// the tile clips them, so the band meets its neighbour's band at the same width and offsets.
void bandPath(Canvas& c, int exits) {
    cairo_t* cr = c.cr();
    const double mid = kTile / 2.0;
    const struct {
        int exit;
        double x, y;
    } arms[4] = {{Left, -20, mid}, {Right, kTile + 20, mid}, {Up, mid, -20}, {Down, mid, kTile + 20}};
    for (const auto& arm : arms) {
        if (!(exits & arm.exit)) continue;
        cairo_move_to(cr, mid, mid);
        cairo_line_to(cr, arm.x, arm.y);
    }
}

void roadBand(Canvas& c, int exits, double width, const Colour& colour) {
    bandPath(c, exits);
    c.stroke(colour, width);
}

// Paints `detail` only where a band of `width` lies: the band goes into a group, the detail
// lands on top of it alone, and the group is laid onto the tile.
void insideBand(Canvas& c, int exits, double width, const Colour& base, const std::function<void()>& detail) {
    cairo_t* cr = c.cr();
    cairo_push_group(cr);
    roadBand(c, exits, width, base);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    detail();
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

// Two strips along the band's sides between widths `outer` and `inner`, as a ring stroke.
void bandSides(Canvas& c, int exits, double outer, double inner, const Colour& colour) {
    cairo_t* cr = c.cr();
    cairo_push_group(cr);
    roadBand(c, exits, outer, colour);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    roadBand(c, exits, inner, colour);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

// Stones laid in rows: every row starts a joint on the tile edge and every joint on the edge
// is mortar on both sides, so the stones run on into the next tile without a step.
void pavingStones(Canvas& c, double rowHeight, const std::vector<std::vector<double>>& joints,
                  const Colour& light, const Colour& dark, const Colour& outline, double radius) {
    const int rows = static_cast<int>(kTile / rowHeight);
    for (int r = 0; r < rows; ++r) {
        const std::vector<double>& row = joints[static_cast<size_t>(r) % joints.size()];
        for (size_t k = 0; k < row.size(); ++k) {
            const double x0 = row[k], x1 = k + 1 < row.size() ? row[k + 1] : kTile;
            c.roundedRect(x0 + 1.5, r * rowHeight + 1.5, x1 - x0 - 3, rowHeight - 3, radius);
            shade(c, mix(light, dark, 0.25 * scatter(r * 11 + static_cast<int>(k))), dark, outline, 0.8);
        }
    }
}

// The end point's arch: a building filling the tile, so a road arriving from any side runs up
// to its wall and into the dark doorway where two eyes wait.
void archGate(Canvas& c, const Colour& light, const Colour& dark, const Colour& outline,
              const std::function<void()>& joints, const Colour& eyes) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 2, 39);
    cairo_line_to(cr, 2, 14);
    cairo_arc(cr, 20, 14, 18, M_PI, 2 * M_PI);
    cairo_line_to(cr, 38, 39);
    cairo_close_path(cr);
    shade(c, light, dark, outline, 2);
    joints();
    cairo_move_to(cr, 9, 39);
    cairo_line_to(cr, 9, 17);
    cairo_arc(cr, 20, 17, 11, M_PI, 2 * M_PI);
    cairo_line_to(cr, 31, 39);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.08, 0.05, 0.06);
    cairo_fill_preserve(cr);
    c.stroke(outline, 1.5);
    c.circle(17, 25, 1.4);
    c.circle(23, 25, 1.4);
    c.fillSolid(eyes);
}

void stoneJoints(Canvas& c, const Colour& colour) {
    cairo_t* cr = c.cr();
    for (double y : {24.0, 33.0}) {
        cairo_move_to(cr, 3, y);
        cairo_line_to(cr, 9, y);
        cairo_move_to(cr, 31, y);
        cairo_line_to(cr, 37, y);
    }
    c.stroke(colour, 1.2);
}

// Small marks on plain ground keep clear of the edges, so neighbouring tiles meet on the bare
// colour; few and faint, because the one ground tile repeats over the whole field.
void groundMarks(int count, int seed, const std::function<void(double x, double y, int i)>& mark) {
    for (int i = 0; i < count; ++i)
        mark(5 + scatter(seed + i * 3 + 1) * 30, 7 + scatter(seed + i * 3 + 2) * 28, i);
}

// The same for marks that spread up to `reach` either side of their point.
void widerGroundMarks(int count, int seed, double reach,
                      const std::function<void(double x, double y, int i)>& mark) {
    const double from = reach + 2, span = kTile - 2 * from;
    for (int i = 0; i < count; ++i)
        mark(from + scatter(seed + i * 3 + 1) * span, from + scatter(seed + i * 3 + 2) * span, i);
}

} // namespace artgen::ground
