/*
 * Paints the shapes that the scenery sets share onto a Canvas through cairo, taking a world's
 * colours from its SceneryInk and positions and sizes from the caller. Most solid shapes go the
 * same way: clear the current path, add an outline, then pass it to shade with a light, a dark and
 * the ink's outline colour. No state is kept here between calls, so the order of calls is the
 * order of painting, and a later shape lies over an earlier one. The polygon helper only adds to
 * the path and leaves clearing and painting to its caller.
 */
#include "SceneryKit.h"

#include <cmath>

namespace artgen {

void polygon(Canvas& c, std::initializer_list<Point> points) {
    cairo_t* cr = c.cr();
    bool first = true;
    // The first point opens a new subpath, so several polygons can gather in one path and be
    // painted together. An empty list adds no point, yet the close below still acts on a subpath
    // left open before the call.
    for (const Point& p : points) {
        if (first)
            cairo_move_to(cr, p.x, p.y);
        else
            cairo_line_to(cr, p.x, p.y);
        first = false;
    }
    cairo_close_path(cr);
}

void outlinedStroke(Canvas& c, const Colour& outline, double outlineWidth, const Colour& colour, double width,
                    const std::function<void()>& path) {
    // The callback runs once for each stroke, so it must add the same lines both times. The rim
    // left showing on each side is half the difference in widths: 4 under 1.8 leaves 1.1.
    path();
    c.stroke(outline, outlineWidth);
    path();
    c.stroke(colour, width);
}

void block(Canvas& c, const SceneryInk& ink, double x, double y, double w, double h, const Colour& light,
           const Colour& dark, double lineWidth) {
    cairo_new_path(c.cr());
    cairo_rectangle(c.cr(), x, y, w, h);
    shade(c, light, dark, ink.outline, lineWidth);
}

void roundedBlock(Canvas& c, const SceneryInk& ink, double x, double y, double w, double h, double radius,
                  const Colour& light, const Colour& dark, double lineWidth) {
    cairo_new_path(c.cr());
    c.roundedRect(x, y, w, h, radius);
    shade(c, light, dark, ink.outline, lineWidth);
}

void glow(Canvas& c, double x, double y, const Colour& light, double alpha,
          const std::function<double(int)>& radius) {
    for (int i = 3; i >= 1; --i) {
        c.circle(x, y, radius(i));
        c.fillSolid(Colour{light.r, light.g, light.b, alpha});
    }
}

void rowShadow(Canvas& c, double from, double to, double top, double alpha) {
    cairo_new_path(c.cr());
    cairo_rectangle(c.cr(), from, top, to - from, 4);
    c.fillSolid(rgb(0x000000, alpha));
}

void ironRailing(Canvas& c, const SceneryInk& ink, bool leftPost, bool rightPost,
                 const RailingFinish& finish) {
    cairo_t* cr = c.cr();
    // An open end runs to the tile's edge. A closed end stops at its post, which spans 2 to 9 on
    // the left and 32 to 39 on the right, so the rails meet it without a gap.
    const double from = leftPost ? 8 : 0, to = rightPost ? 32 : 40;
    rowShadow(c, from, to, 32, 0.2);
    outlinedStroke(c, ink.outline, 4, ink.iron, 1.8, [&] {
        for (double y : {16.0, 28.0}) {
            cairo_move_to(cr, from, y);
            cairo_line_to(cr, to, y);
        }
        // Bars stand at 5, 15, 25 and 35, so the step from 35 to the next tile's 5 is again 10. A
        // left post drops the bar at 5, a right post the one at 35.
        for (double x = 5; x < 40; x += 10) {
            if (x < from || x > to) continue;
            cairo_move_to(cr, x, 33);
            cairo_line_to(cr, x, 11);
        }
    });
    // Called for every railing, while postCap runs only where a post stands; an empty
    // std::function would throw here. Posts come afterwards and so lie over the ends of whatever
    // this draws.
    finish.bars(c, from, to);
    for (int side = 0; side < 2; ++side) {
        if (!(side ? rightPost : leftPost)) continue;
        const double x = side ? 32 : 2;
        groundShadow(c, x + 4, 36, 6, 2, 0.35);
        block(c, ink, x, 10, 7, 26, ink.stone, ink.stoneDark, 1.6);
        finish.postCap(c, x);
    }
}

void boulder(Canvas& c, const SceneryInk& ink, double cx, double base, double w, double h, bool capped) {
    cairo_new_path(c.cr());
    boulderPath(c, cx, base, w, h);
    shade(c, ink.rock, ink.rockDark, ink.outline, 1.8);
    if (!capped) return;
    const BoulderCap& cap = ink.boulderCap;
    cairo_new_path(c.cr());
    // For the fen's cap on a boulder at cx 20, base 36, w 14, h 12, the centre is 17.9, 25.8 and
    // the radii are 8.4 and 2.64.
    ellipsePath(c, cx - w * cap.shift, base - h * cap.rise, w * cap.width, h * 0.22);
    shade(c, ink.cap, ink.capDark, ink.outline, 1.2);
}

void hoopedBarrel(Canvas& c, const SceneryInk& ink, double top, const Colour& light, const Colour& dark) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 35, 10, 3, 0.35);
    roundedBlock(c, ink, 12, top, 16, 36 - top, 5, light, dark, 1.8);
    for (double y : {top + 5, top + 17}) {
        cairo_move_to(cr, 12.5, y);
        cairo_line_to(cr, 27.5, y);
    }
    c.stroke(ink.iron, 2);
}

void bracedCrate(Canvas& c, const SceneryInk& ink, double x, double y, double w, double h,
                 const Colour& light, const Colour& dark, const Colour& brace, double lineWidth) {
    block(c, ink, x, y, w, h, light, dark, lineWidth);
    cairo_move_to(c.cr(), x + 2, y + 2);
    cairo_line_to(c.cr(), x + w - 2, y + h - 2);
    c.stroke(brace, lineWidth);
}

void snowCap(Canvas& c, const SceneryInk& ink, double x, double y, double w, double h) {
    roundedBlock(c, ink, x, y, w, h, h / 2, ink.cap, ink.capDark, 1.3);
}

void snowDrift(Canvas& c, const SceneryInk& ink, double left, double right, double base, double height) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, left, base);
    // The curve never reaches its control points: it peaks at about 0.79 of `height`, so a height
    // of 6 raises the snow some 4.7 units.
    cairo_curve_to(cr, left + 3, base - height, right - 6, base - height * 1.1, right, base);
    cairo_close_path(cr);
    shade(c, ink.cap, ink.capDark, ink.outline, 1.5);
}

void earthMound(Canvas& c, const SceneryInk& ink, double left, double right, double base, double height) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, left, base);
    cairo_curve_to(cr, left + 4, base - height, right - 4, base - height, right, base);
    cairo_close_path(cr);
    shade(c, ink.cap, ink.capDark, ink.outline, 1.5);
}

void iceShard(Canvas& c, const SceneryInk& ink, double x, double base, double w, double h, double lean) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    polygon(c,
            {{x - w, base}, {x - w * 0.4 + lean * 0.6, base - h * 0.8}, {x + lean, base - h}, {x + w, base}});
    shade(c, ink.water, ink.waterDark, ink.outline, 1.5);
    cairo_move_to(cr, x - w * 0.35 + lean * 0.5, base - h * 0.7);
    cairo_line_to(cr, x - w * 0.5, base - 3);
    c.stroke(rgb(0xffffff, 0.8), 1.1);
}

void pool(Canvas& c, const SceneryInk& ink, double cx, double cy, double rx, double ry) {
    cairo_new_path(c.cr());
    ellipsePath(c, cx, cy, rx, ry);
    shade(c, ink.water, ink.waterDark, ink.outline, 1.8);
    cairo_move_to(c.cr(), cx - rx * 0.5, cy - ry * 0.35);
    cairo_line_to(c.cr(), cx - rx * 0.1, cy - ry * 0.4);
    c.stroke(rgb(0xc8f0e0, 0.6), 1.1);
}

void toadstool(Canvas& c, const SceneryInk& ink, double x, double base, double s) {
    cairo_t* cr = c.cr();
    // The stem is 7s tall but the cap's flat side lies 6s up, so the cap, painted second, hides
    // the stem's top.
    block(c, ink, x - 1.5 * s, base - 7 * s, 3 * s, 7 * s, rgb(0xf0e8d0), rgb(0xb8ac90), 1.2);
    cairo_new_path(cr);
    cairo_arc(cr, x, base - 6 * s, 5 * s, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    shade(c, ink.lamp, rgb(0x6d7f36), ink.outline, 1.4);
}

} // namespace artgen
