// The interface's icons: hearts, coins, the speed and pause signs, the four tower kinds, the
// five items.
#include "HudKit.h"

#include "ActorKit.h"
#include "ButtonKit.h"
#include "Palette.h"
#include "PictureBook.h"

#include "InterfacePictures.h"
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace artgen {
namespace hud {

// Leaves the outline as the current path and paints nothing, so the caller decides how to fill it,
// as heart does with shade. The path starts at the bottom tip, cy + 0.9 × s, climbs the left lobe
// to the notch at cy - 0.45 × s and comes down the right lobe with mirrored control points; change
// both curves together to keep it symmetric.
void heartPath(Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, cx, cy + s * 0.9);
    cairo_curve_to(cr, cx - s * 1.3, cy + s * 0.05, cx - s * 1.0, cy - s * 1.05, cx, cy - s * 0.45);
    cairo_curve_to(cr, cx + s * 1.0, cy - s * 1.05, cx + s * 1.3, cy + s * 0.05, cx, cy + s * 0.9);
    cairo_close_path(cr);
}

void heart(Canvas& c, double cx, double cy, double s) {
    heartPath(c, cx, cy, s);
    // The outline grows with the heart but never gets thinner than 2: s = 10 would give 1.2 and is
    // raised to 2, while s = 30 gives 3.6.
    shade(c, rgb(0xff5a5a), rgb(0xa01818), kOutline, std::max(2.0, s * 0.12));
    c.circle(cx - s * 0.45, cy - s * 0.4, s * 0.16);
    c.fillSolid(rgb(0xffffff, 0.8));
}

// Painted from the back forward: the shaded disc, an inner ring at two thirds of the radius, then
// the upright bar. Both line widths have a floor, so a small coin keeps its rim and ring visible.
void coin(Canvas& c, double cx, double cy, double r) {
    c.circle(cx, cy, r);
    shade(c, kGoldLight, kGoldDark, kOutline, std::max(2.0, r * 0.12));
    c.circle(cx, cy, r * 0.66);
    c.stroke(rgb(0xa86a10), std::max(1.2, r * 0.1));
    c.roundedRect(cx - r * 0.14, cy - r * 0.4, r * 0.28, r * 0.8, r * 0.1);
    c.fillSolid(rgb(0xfff4c0));
}

// Unlike the icons placed by their centre, this one takes x as its left edge; only cy is a middle.
// The tip lands at x + w.
void triangleRight(Canvas& c, double x, double cy, double w, double h) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, x, cy - h / 2);
    cairo_line_to(cr, x + w, cy);
    cairo_line_to(cr, x, cy + h / 2);
    cairo_close_path(cr);
    shade(c, rgb(0x9ccc65), rgb(0x33691e), kOutline, 2);
}

void pauseBars(Canvas& c, double cx, double cy, double s) {
    for (int i = 0; i < 2; ++i) {
        // The bars run from -0.55 × s to -0.15 × s and from 0.15 × s to 0.55 × s, which leaves a
        // gap of 0.3 × s centred on cx.
        c.roundedRect(cx - s * 0.55 + i * s * 0.7, cy - s * 0.6, s * 0.4, s * 1.2, s * 0.1);
        shade(c, rgb(0xffb74d), rgb(0xe65100), kOutline, 2);
    }
}

void arrowIcon(Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    // shaft from lower left to upper right, the way the light falls on it
    limb(c, cx - s * 0.7, cy + s * 0.7, cx + s * 0.45, cy - s * 0.45, s * 0.18, rgb(0xb07a40), kOutline);
    // The shaft ends at 0.45 × s, inside this triangle, so drawing the head afterwards hides the
    // joint.
    cairo_move_to(cr, cx + s * 0.8, cy - s * 0.8);
    cairo_line_to(cr, cx + s * 0.15, cy - s * 0.55);
    cairo_line_to(cr, cx + s * 0.55, cy - s * 0.15);
    cairo_close_path(cr);
    shade(c, kIronLight, kIronDark, kOutline, 1.8);
    for (int i = 0; i < 2; ++i) {
        // Both feather pairs start on the shaft's own diagonal, at 0.55 × s and 0.73 × s from the
        // centre on each axis. Each pass draws one vane above the shaft and one below it.
        double fx = cx - s * (0.55 + i * 0.18), fy = cy + s * (0.55 + i * 0.18);
        cairo_move_to(cr, fx, fy);
        cairo_line_to(cr, fx - s * 0.35, fy - s * 0.05);
        cairo_line_to(cr, fx - s * 0.2, fy - s * 0.2);
        cairo_close_path(cr);
        shade(c, rgb(0xdce775), rgb(0x827717), kOutline, 1.4);
        cairo_move_to(cr, fx, fy);
        cairo_line_to(cr, fx + s * 0.05, fy + s * 0.35);
        cairo_line_to(cr, fx - s * 0.2, fy + s * 0.2);
        cairo_close_path(cr);
        shade(c, rgb(0xdce775), rgb(0x827717), kOutline, 1.4);
    }
}

void slowIcon(Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    // a fat drop of glue over a puddle
    cairo_save(cr);
    // The squash turns the circle into an ellipse 0.8 × s by 0.28 × s in half-axes. The path
    // survives cairo_restore, so shade runs in the normal scale and its outline is not flattened
    // with the shape.
    cairo_translate(cr, cx, cy + s * 0.65);
    cairo_scale(cr, 1, 0.35);
    c.circle(0, 0, s * 0.8);
    cairo_restore(cr);
    shade(c, rgb(0xc5e86c), rgb(0x558b2f), kOutline, 1.8);
    // The drop's lower curve bottoms out at cy + 0.5 × s, below the puddle's back edge at about cy
    // + 0.37 × s. It is drawn second so that it stands in the puddle.
    cairo_move_to(cr, cx, cy - s * 0.9);
    cairo_curve_to(cr, cx + s * 0.2, cy - s * 0.5, cx + s * 0.6, cy - s * 0.1, cx + s * 0.6, cy + s * 0.2);
    cairo_curve_to(cr, cx + s * 0.6, cy + s * 0.6, cx - s * 0.6, cy + s * 0.6, cx - s * 0.6, cy + s * 0.2);
    cairo_curve_to(cr, cx - s * 0.6, cy - s * 0.1, cx - s * 0.2, cy - s * 0.5, cx, cy - s * 0.9);
    cairo_close_path(cr);
    shade(c, rgb(0xd4f07a), rgb(0x689f38), kOutline, 2);
    c.circle(cx - s * 0.25, cy + s * 0.05, s * 0.12);
    c.fillSolid(rgb(0xffffff, 0.85));
}

void bombIcon(Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    // The body sits a little low and left of the centre to leave room for the cap, fuse and spark
    // at the upper right.
    c.circle(cx - s * 0.1, cy + s * 0.15, s * 0.7);
    shade(c, rgb(0x6a6f78), rgb(0x1e2228), kOutline, 2);
    c.roundedRect(cx + s * 0.15, cy - s * 0.65, s * 0.35, s * 0.3, s * 0.05);
    shade(c, kIronLight, kIronDark, kOutline, 1.5);
    cairo_move_to(cr, cx + s * 0.35, cy - s * 0.65);
    cairo_curve_to(cr, cx + s * 0.45, cy - s * 0.95, cx + s * 0.7, cy - s * 0.8, cx + s * 0.75,
                   cy - s * 0.95);
    c.stroke(rgb(0x8d6e63), 2);
    // The spark is centred just past the fuse's end and painted after it, so it covers the bare
    // line end.
    c.circle(cx + s * 0.78, cy - s * 0.98, s * 0.16);
    shade(c, rgb(0xfff176), rgb(0xff6f00), kOutline, 1);
    c.circle(cx - s * 0.35, cy - s * 0.1, s * 0.14);
    c.fillSolid(rgb(0xffffff, 0.6));
}

void machineIcon(Canvas& c, double cx, double cy, double s) {
    // three gatling barrels pointing right, held by two brass bands
    for (int i = 0; i < 3; ++i) {
        // The barrels' tops lie at -0.45, -0.13 and 0.19 × s. With a height of 0.26 × s, that
        // leaves slits of 0.06 × s and centres the stack on cy.
        double y = cy - s * 0.45 + i * s * 0.32;
        c.roundedRect(cx - s * 0.85, y, s * 1.7, s * 0.26, s * 0.1);
        shade(c, kIronLight, kIronDark, kOutline, 1.6);
    }
    for (int i = 0; i < 2; ++i) {
        c.roundedRect(cx - s * 0.55 + i * s * 0.7, cy - s * 0.6, s * 0.22, s * 1.1, s * 0.06);
        shade(c, rgb(0xffd54f), rgb(0xb8860b), kOutline, 1.5);
    }
    // Drawn last because it covers the barrels' left ends, which start at -0.85 × s, within this
    // block's span of -0.95 to -0.65 × s.
    c.roundedRect(cx - s * 0.95, cy - s * 0.7, s * 0.3, s * 1.3, s * 0.1);
    shade(c, rgb(0x6d4c41), rgb(0x3e2723), kOutline, 1.6);
}

void bottle(Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    // The glass comes first, then the label across its belly, the rag over the mouth of the neck
    // and the flame on top. Each overlaps the part before it, so the order matters.
    cairo_move_to(cr, cx - s * 0.18, cy - s * 0.5);
    cairo_line_to(cr, cx - s * 0.18, cy - s * 0.2);
    cairo_curve_to(cr, cx - s * 0.7, cy - s * 0.05, cx - s * 0.6, cy + s * 0.9, cx, cy + s * 0.9);
    cairo_curve_to(cr, cx + s * 0.6, cy + s * 0.9, cx + s * 0.7, cy - s * 0.05, cx + s * 0.18, cy - s * 0.2);
    cairo_line_to(cr, cx + s * 0.18, cy - s * 0.5);
    cairo_close_path(cr);
    shade(c, rgb(0xff8a50), rgb(0xbf360c), kOutline, 2);
    c.roundedRect(cx - s * 0.42, cy + s * 0.2, s * 0.84, s * 0.35, s * 0.05);
    shade(c, kParchLight, kParchDark, kOutline, 1.2);
    // a rag for a wick, and its flame
    c.roundedRect(cx - s * 0.16, cy - s * 0.62, s * 0.32, s * 0.2, s * 0.05);
    shade(c, rgb(0xd7ccc8), rgb(0x8d6e63), kOutline, 1.2);
    cairo_move_to(cr, cx, cy - s * 1.05);
    cairo_curve_to(cr, cx + s * 0.35, cy - s * 0.8, cx + s * 0.25, cy - s * 0.6, cx, cy - s * 0.6);
    cairo_curve_to(cr, cx - s * 0.25, cy - s * 0.6, cx - s * 0.3, cy - s * 0.8, cx, cy - s * 1.05);
    cairo_close_path(cr);
    shade(c, rgb(0xfff176), rgb(0xff6f00), kOutline, 1.4);
}

void star(Canvas& c, double cx, double cy, double r, const Colour& light, const Colour& dark) {
    cairo_t* cr = c.cr();
    for (int i = 0; i < 10; ++i) {
        // Ten corners, 36 degrees apart, alternate between the full radius and 0.45 of it. Since y
        // grows downwards, -90 degrees puts the first point straight up; i = 1 is then an inner
        // corner at -54 degrees.
        double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * 0.45 : r;
        if (i == 0)
            cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
        else
            cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    cairo_close_path(cr);
    shade(c, light, dark, kOutline, 1.4);
}

void rocket(Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    // The shift and the 36 degree tilt apply to the stick, body and nose only. They carry the nose
    // tip from (0, -0.85 × s) to about (0.35 × s, -0.54 × s) from the centre. The restore comes
    // before the stars, which are placed from cx and cy and stay upright.
    cairo_save(cr);
    cairo_translate(cr, cx - s * 0.15, cy + s * 0.15);
    cairo_rotate(cr, M_PI / 5);
    limb(c, 0, s * 0.35, 0, s * 1.0, s * 0.08, rgb(0xb07a40), kOutline);
    c.roundedRect(-s * 0.2, -s * 0.45, s * 0.4, s * 0.85, s * 0.08);
    shade(c, rgb(0x64b5f6), rgb(0x1e63b5), kOutline, 1.8);
    cairo_move_to(cr, -s * 0.24, -s * 0.45);
    cairo_line_to(cr, 0, -s * 0.85);
    cairo_line_to(cr, s * 0.24, -s * 0.45);
    cairo_close_path(cr);
    shade(c, rgb(0xff6e6e), rgb(0xb71c1c), kOutline, 1.6);
    cairo_restore(cr);
    star(c, cx + s * 0.55, cy - s * 0.6, s * 0.3, rgb(0xfff176), rgb(0xf9a825));
    star(c, cx - s * 0.6, cy - s * 0.55, s * 0.22, rgb(0xb9f6ca), rgb(0x2e7d32));
    star(c, cx + s * 0.65, cy + s * 0.25, s * 0.2, rgb(0xff80ab), rgb(0xc2185b));
}

void hammer(Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    limb(c, cx - s * 0.7, cy + s * 0.75, cx + s * 0.25, cy - s * 0.2, s * 0.22, rgb(0xb07a40), kOutline);
    cairo_save(cr);
    cairo_translate(cr, cx + s * 0.3, cy - s * 0.3);
    cairo_rotate(cr, -M_PI / 4);
    c.roundedRect(-s * 0.7, -s * 0.28, s * 1.3, s * 0.56, s * 0.1);
    shade(c, kIronLight, kIronDark, kOutline, 2);
    // The same point given twice with a count of 1 places a single rivet. It sits at -0.05 × s,
    // the middle of a head that runs from -0.7 to 0.6 × s.
    rivets(c, -s * 0.05, 0, -s * 0.05, 0, 1, s * 0.08);
    cairo_restore(cr);
}

void wrench(Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    // Two strokes on one line: the wide dark one leaves a border round the narrow light one, which
    // takes its own fill colour as its outline so that no second dark edge appears.
    limb(c, cx - s * 0.65, cy + s * 0.65, cx + s * 0.3, cy - s * 0.3, s * 0.28, kIronDark, kOutline);
    limb(c, cx - s * 0.65, cy + s * 0.65, cx + s * 0.3, cy - s * 0.3, s * 0.16, kIronLight, kIronLight);
    c.circle(cx + s * 0.45, cy - s * 0.45, s * 0.42);
    shade(c, kIronLight, kIronDark, kOutline, 2);
    // the jaw's gap, opening to the upper right
    cairo_save(cr);
    cairo_translate(cr, cx + s * 0.45, cy - s * 0.45);
    cairo_rotate(cr, -M_PI / 4);
    c.roundedRect(-s * 0.13, -s * 0.55, s * 0.26, s * 0.5, s * 0.05);
    cairo_restore(cr);
    // The gap is painted rather than cut out, in the light parchment of the medallion's face. The
    // path set under the rotation keeps its place after the restore.
    c.fillSolid(kParchLight);
    // a small tower on the move beside it
    c.roundedRect(cx - s * 0.95, cy - s * 0.75, s * 0.55, s * 0.75, s * 0.08);
    shade(c, rgb(0xbcaaa4), rgb(0x6d4c41), kOutline, 1.5);
    for (int i = 0; i < 3; ++i) {
        // The battlements start every 0.2 × s and are 0.15 × s wide, so the third ends at -0.4 ×
        // s, flush with the tower's right wall. They reach 0.05 × s down into the wall, which
        // leaves no gap.
        c.roundedRect(cx - s * 0.95 + i * s * 0.2, cy - s * 0.9, s * 0.15, s * 0.2, s * 0.03);
        shade(c, rgb(0xbcaaa4), rgb(0x6d4c41), kOutline, 1.2);
    }
}

// The bars overlap in the middle, which stays unseen only because both are the same opaque white.
void cross(Canvas& c, double cx, double cy, double s) {
    c.roundedRect(cx - s * 0.18, cy - s * 0.55, s * 0.36, s * 1.1, s * 0.08);
    c.fillSolid(rgb(0xffffff));
    c.roundedRect(cx - s * 0.55, cy - s * 0.18, s * 1.1, s * 0.36, s * 0.08);
    c.fillSolid(rgb(0xffffff));
}

void healIcon(Canvas& c, double cx, double cy, double s) {
    heart(c, cx, cy, s);
    // At 0.6 of the heart's size and raised by 0.1 × s, the cross tops out at cy - 0.43 × s, just
    // under the heart's notch at cy - 0.45 × s.
    cross(c, cx, cy - s * 0.1, s * 0.6);
}

} // namespace hud

void drawItemIcon(Canvas& c, ItemIcon item, double cx, double cy, double s) {
    using namespace hud;
    void (*icons[5])(Canvas&, double, double, double) = {healIcon, bottle, rocket, hammer, wrench};
    // The enumerator's number is the index, so the table must keep the order of ItemIcon and the
    // value must lie between 0 and 4. A new item needs an entry here with this same signature.
    icons[static_cast<int>(item)](c, cx, cy, s);
}

} // namespace artgen
