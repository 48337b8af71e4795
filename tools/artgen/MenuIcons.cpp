/*
 * Draws the small menu pictures as cairo paths, with every measure a fraction of the size passed
 * in, so one function serves all button sizes. An icon lays a path on the canvas's context and
 * hands it to shade, stroke or fillSolid, and the next shape relies on that call having used the
 * path up. Parts are painted from back to front, so the order of the blocks decides what hides
 * what. Marks made of open lines go through boldStroke, while closed shapes go through shade.
 */
#include "MenuIcons.h"

#include "ActorKit.h"
#include "ArtKit.h"

#include <algorithm>
#include <cmath>

namespace artgen::menu {

namespace {

const Colour kEmberLight = rgb(0xffb74d), kEmberDark = rgb(0xe65100);
const Colour kGreenLight = rgb(0xa5d86a), kGreenDark = rgb(0x2e6b1a);

// Outline width is 12% of the icon size, held between 1.4 and 3: size 10 would give 1.2 and gets
// 1.4, size 20 gets 2.4, and from 25 upwards it stays at 3.
double line(double s) {
    return std::clamp(s * 0.12, 1.4, 3.0);
}

// A thick stroke along the current path in three passes (outline, body, light edge) so a mark
// keeps the cel look of the filled shapes.
void boldStroke(Canvas& c, double width, const Colour& light, const Colour& dark) {
    cairo_t* cr = c.cr();
    // c.stroke uses up the current path, so a copy is kept and appended again before the second
    // and third passes.
    cairo_path_t* path = cairo_copy_path(cr);
    // The extra 3 leaves 1.5 of outline showing on either side of the body.
    c.stroke(kOutline, width + 3);
    cairo_append_path(cr, path);
    c.stroke(dark, width);
    cairo_save(cr);
    // The light pass is moved up and left, towards the light. At width 10 it shifts by 0.8 and 1.6
    // and is 5.5 wide, so its sides still lie within the body's 10.
    cairo_translate(cr, -width * 0.08, -width * 0.16);
    cairo_append_path(cr, path);
    cairo_restore(cr);
    c.stroke(light, width * 0.55);
    // cairo_copy_path hands ownership to the caller, so the copy has to be freed here.
    cairo_path_destroy(path);
}

} // namespace

// Only lays the path; the caller paints it. Ten points stand 36 degrees apart from the top, the
// even ones at r and the odd ones at r * inner, so r 10 with inner 0.48 puts tips at 10 and
// notches at 4.8.
void starShape(Canvas& c, double cx, double cy, double r, double inner) {
    cairo_t* cr = c.cr();
    for (int i = 0; i < 10; ++i) {
        double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * inner : r;
        if (i == 0)
            cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
        else
            cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    cairo_close_path(cr);
}

void goldStar(Canvas& c, double cx, double cy, double r) {
    starShape(c, cx, cy, r, 0.48);
    // The outline grows with the star, at a tenth of r, but stops at 3.5 from r 35 upwards and
    // never drops under 1.3.
    shade(c, kGoldLight, kGoldDark, kOutline, std::clamp(r * 0.1, 1.3, 3.5));
    // a glint on the upper-left arm
    c.circle(cx - r * 0.22, cy - r * 0.25, r * 0.12);
    c.fillSolid(rgb(0xffffff, 0.85));
}

void bookQuestion(Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    const double by = cy + s * 0.3; // the spine's top
    // Lays one half of the book: side is -1 or 1 and mirrors it about the spine, dy lowers it, and
    // grow stretches it sideways only, so the spine stays put.
    auto page = [&](double side, double dy, double grow) {
        cairo_move_to(cr, cx, by + dy);
        cairo_curve_to(cr, cx + side * s * 0.35 * grow, by - s * 0.18 + dy, cx + side * s * 0.7 * grow,
                       by - s * 0.2 + dy, cx + side * s * 0.98 * grow, by - s * 0.08 + dy);
        cairo_line_to(cr, cx + side * s * 0.98 * grow, by + s * 0.5 + dy);
        cairo_curve_to(cr, cx + side * s * 0.7 * grow, by + s * 0.4 + dy, cx + side * s * 0.35 * grow,
                       by + s * 0.42 + dy, cx, by + s * 0.6 + dy);
        cairo_close_path(cr);
    };
    // the cover shows under the pages
    page(-1, s * 0.1, 1.04);
    // Both cover halves go into one path and are shaded together. Being lowered by 0.1 s and 4%
    // wider, they show as a rim below and beside the pages.
    page(1, s * 0.1, 1.04);
    shade(c, rgb(0xc0503a), rgb(0x6e1c12), kOutline, line(s));
    for (int side = -1; side <= 1; side += 2) {
        page(side, 0, 1);
        shade(c, rgb(0xfff8e6), kParchDark, kOutline, line(s) * 0.8);
        // Three rows of writing, 0.12 s apart, curved roughly like the page's top edge.
        for (int l = 1; l <= 3; ++l) {
            double t = l * 0.12;
            cairo_move_to(cr, cx + side * s * 0.14, by + s * (0.02 + t));
            cairo_curve_to(cr, cx + side * s * 0.4, by - s * 0.1 + s * t, cx + side * s * 0.65,
                           by - s * 0.12 + s * t, cx + side * s * 0.86, by - s * 0.04 + s * t);
            c.stroke(rgb(0x8a6a40, 0.6), std::max(1.0, s * 0.05));
        }
    }
    // Painted last so that the mark stands in front of the pages.
    outlinedText(c, "?", s * 1.35, cx, cy - s * 0.38, kEmberLight, kEmberDark, kOutline,
                 std::max(1.5, s * 0.09));
}

void trophy(Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    // handles first, so the bowl covers their roots
    for (int side = -1; side <= 1; side += 2) {
        // cairo_arc joins itself to a current point with a straight line, so the path is emptied
        // before the handle's ring.
        cairo_new_path(cr);
        cairo_arc(cr, cx + side * s * 0.58, cy - s * 0.42, s * 0.26, 0, 2 * M_PI);
        boldStroke(c, s * 0.12, kGoldLight, kGoldDark);
    }
    cairo_move_to(cr, cx - s * 0.68, cy - s * 0.78);
    cairo_line_to(cr, cx + s * 0.68, cy - s * 0.78);
    cairo_curve_to(cr, cx + s * 0.68, cy - s * 0.05, cx + s * 0.3, cy + s * 0.18, cx, cy + s * 0.18);
    cairo_curve_to(cr, cx - s * 0.3, cy + s * 0.18, cx - s * 0.68, cy - s * 0.05, cx - s * 0.68,
                   cy - s * 0.78);
    cairo_close_path(cr);
    shade(c, kGoldLight, kGoldDark, kOutline, line(s));
    // The stem begins 0.06 s above the bowl's lowest point and ends 0.03 s inside the base, so no
    // gap can open at either joint.
    c.roundedRect(cx - s * 0.12, cy + s * 0.12, s * 0.24, s * 0.36, s * 0.04);
    shade(c, kGoldLight, kGoldDark, kOutline, line(s) * 0.8);
    c.roundedRect(cx - s * 0.5, cy + s * 0.45, s * 1.0, s * 0.42, s * 0.08);
    shade(c, kWoodLight, kWoodDark, kOutline, line(s));
    c.roundedRect(cx - s * 0.26, cy + s * 0.55, s * 0.52, s * 0.2, s * 0.04);
    c.fillSolid(kGoldLight);
    // the rim's opening and a star on the bowl
    cairo_save(cr);
    cairo_translate(cr, cx, cy - s * 0.78);
    // Squashing a circle to a fifth of its height gives the rim seen at a slant, 1.2 s wide and
    // 0.24 s high.
    cairo_scale(cr, 1, 0.2);
    c.circle(0, 0, s * 0.6);
    cairo_restore(cr);
    c.fillSolid(rgb(0x8a5a10));
    starShape(c, cx, cy - s * 0.35, s * 0.26, 0.45);
    c.fillSolid(rgb(0xfff8d0));
    c.roundedRect(cx - s * 0.55, cy - s * 0.68, s * 0.14, s * 0.42, s * 0.07);
    c.fillSolid(rgb(0xffffff, 0.45));
}

// The heart comes second so that it lies on the star, and sits a little below the star's centre.
void starHeart(Canvas& c, double cx, double cy, double s) {
    goldStar(c, cx, cy + s * 0.05, s);
    heart(c, cx, cy + s * 0.12, s * 0.36);
}

void potion(Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    // The outline is needed three times, for the glass, the clip and the final line, and each use
    // consumes it, hence a lambda that starts from an empty path.
    auto flask = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - s * 0.2, cy - s * 0.62);
        cairo_line_to(cr, cx - s * 0.2, cy - s * 0.28);
        // Runs the long way round from the left of the neck to the right, leaving out 0.32 radians
        // on either side of the top. That angle fits the neck: 0.64 * sin(0.32) is about 0.2, its
        // half width. Change the radius, neck or angle together.
        cairo_arc_negative(cr, cx, cy + s * 0.3, s * 0.64, -M_PI / 2 - 0.32, -M_PI / 2 + 0.32 - 2 * M_PI);
        cairo_line_to(cr, cx + s * 0.2, cy - s * 0.62);
        cairo_close_path(cr);
    };
    flask();
    c.fillSolid(rgb(0xe8f6ff, 0.9));
    cairo_save(cr);
    flask();
    cairo_clip(cr);
    // The liquid is an oversized rectangle whose top is the surface; the clip cuts its sides and
    // bottom to the flask.
    cairo_rectangle(cr, cx - s, cy + s * 0.05, 2 * s, 2 * s);
    // shade takes an outline colour, so a fully transparent one is passed to keep a line off the
    // liquid.
    shade(c, rgb(0x7df07a), rgb(0x1e7a2a), Colour{0, 0, 0, 0}, 0.1);
    c.circle(cx + s * 0.2, cy + s * 0.5, s * 0.1);
    c.circle(cx - s * 0.15, cy + s * 0.3, s * 0.07);
    c.fillSolid(rgb(0xffffff, 0.6));
    // The clip has to go before the outline is stroked, or the outer half of that line would be
    // cut away.
    cairo_restore(cr);
    flask();
    c.stroke(kOutline, line(s));
    cairo_save(cr);
    cairo_translate(cr, cx - s * 0.3, cy + s * 0.12);
    cairo_rotate(cr, -0.6);
    cairo_scale(cr, 0.45, 1);
    c.circle(0, 0, s * 0.28);
    cairo_restore(cr);
    c.fillSolid(rgb(0xffffff, 0.7));
    // The cork reaches 0.04 s below the flask's mouth and so hides its top edge.
    c.roundedRect(cx - s * 0.27, cy - s * 0.9, s * 0.54, s * 0.32, s * 0.08);
    shade(c, rgb(0xc8925a), rgb(0x7a4a22), kOutline, line(s) * 0.9);
}

void towerIcon(Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    const Colour stone = rgb(0xc4bab0), stoneDark = rgb(0x6a6058);
    // the pennant on its pole
    cairo_move_to(cr, cx, cy - s * 0.55);
    cairo_line_to(cr, cx, cy - s * 1.0);
    c.stroke(kOutline, std::max(2.0, s * 0.1));
    cairo_move_to(cr, cx + s * 0.02, cy - s * 1.0);
    cairo_line_to(cr, cx + s * 0.5, cy - s * 0.88);
    cairo_line_to(cr, cx + s * 0.02, cy - s * 0.74);
    cairo_close_path(cr);
    shade(c, kEmberLight, kEmberDark, kOutline, line(s) * 0.8);
    cairo_move_to(cr, cx - s * 0.5, cy + s * 0.95);
    cairo_line_to(cr, cx - s * 0.4, cy - s * 0.3);
    cairo_line_to(cr, cx + s * 0.4, cy - s * 0.3);
    cairo_line_to(cr, cx + s * 0.5, cy + s * 0.95);
    cairo_close_path(cr);
    shade(c, stone, stoneDark, kOutline, line(s));
    // Battlements start at -0.62, -0.16 and 0.3 s and are 0.32 s wide, so they stand evenly about
    // the centre with gaps of 0.14 s. The ledge drawn next covers their feet.
    for (int i = 0; i < 3; ++i) {
        c.roundedRect(cx - s * 0.62 + i * s * 0.46, cy - s * 0.72, s * 0.32, s * 0.3, s * 0.04);
        shade(c, stone, stoneDark, kOutline, line(s) * 0.8);
    }
    c.roundedRect(cx - s * 0.65, cy - s * 0.48, s * 1.3, s * 0.28, s * 0.06);
    shade(c, stone, stoneDark, kOutline, line(s));
    c.roundedRect(cx - s * 0.08, cy - s * 0.05, s * 0.16, s * 0.34, s * 0.08);
    c.fillSolid(kOutline);
    cairo_move_to(cr, cx - s * 0.2, cy + s * 0.95);
    // With y pointing down, the angles from pi to 2 pi trace the upper half of the circle, which
    // gives the arched top.
    cairo_arc(cr, cx, cy + s * 0.62, s * 0.2, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + s * 0.2, cy + s * 0.95);
    cairo_close_path(cr);
    shade(c, kWoodLight, kWoodDark, kOutline, line(s) * 0.7);
}

void mapScroll(Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    c.roundedRect(cx - s * 0.72, cy - s * 0.62, s * 1.44, s * 1.24, s * 0.06);
    shade(c, rgb(0xfff4d6), kParchDark, kOutline, line(s));
    // hills and the dotted road to the cross
    cairo_move_to(cr, cx - s * 0.7, cy + s * 0.35);
    cairo_curve_to(cr, cx - s * 0.4, cy + s * 0.05, cx - s * 0.2, cy + s * 0.1, cx, cy + s * 0.35);
    cairo_line_to(cr, cx - s * 0.7, cy + s * 0.6);
    cairo_close_path(cr);
    c.fillSolid(rgb(0x8fb85a, 0.8));
    const double dash[2] = {s * 0.16, s * 0.14};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_move_to(cr, cx - s * 0.5, cy + s * 0.4);
    cairo_curve_to(cr, cx - s * 0.1, cy + s * 0.5, cx - s * 0.3, cy - s * 0.2, cx + s * 0.25, cy - s * 0.2);
    c.stroke(rgb(0xb3261e), std::max(1.5, s * 0.1));
    // The dash belongs to the context, so it is cleared here; otherwise the cross and the strokes
    // after it would be dashed too.
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_move_to(cr, cx + s * 0.25, cy - s * 0.42);
    cairo_line_to(cr, cx + s * 0.5, cy - s * 0.17);
    cairo_move_to(cr, cx + s * 0.5, cy - s * 0.42);
    cairo_line_to(cr, cx + s * 0.25, cy - s * 0.17);
    c.stroke(rgb(0xb3261e), std::max(1.8, s * 0.13));
    // the rolled ends
    for (int side = -1; side <= 1; side += 2) {
        // Each roll is centred on the sheet's side edge and is 0.12 s longer than the sheet at
        // both ends. The radius is half its width, so the ends are fully round.
        c.roundedRect(cx + side * s * 0.72 - s * 0.14, cy - s * 0.74, s * 0.28, s * 1.48, s * 0.14);
        shade(c, rgb(0xf0d8a0), rgb(0xa07a40), kOutline, line(s));
    }
}

void retryArrow(Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    const double r = s * 0.62, w = s * 0.3;
    // The arc leaves a gap of 1.15 radians, about 66 degrees, for the head. Angles grow clockwise
    // on screen because y points down.
    const double a0 = -M_PI / 2 + 0.2, a1 = a0 + 2 * M_PI - 1.15;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, a0, a1);
    boldStroke(c, w, kEmberLight, kEmberDark);
    // the head points along the turn
    const double px = cx + r * std::cos(a1), py = cy + r * std::sin(a1);
    // t is the direction of travel at the arc's end and n points outwards from the centre. The tip
    // lies 0.48 s ahead along t, and the head's two corners lie 0.38 s to either side along n.
    const double tx = -std::sin(a1), ty = std::cos(a1), nx = std::cos(a1), ny = std::sin(a1);
    cairo_move_to(cr, px + tx * s * 0.48, py + ty * s * 0.48);
    cairo_line_to(cr, px + nx * s * 0.38 - tx * s * 0.05, py + ny * s * 0.38 - ty * s * 0.05);
    cairo_line_to(cr, px - nx * s * 0.38 - tx * s * 0.05, py - ny * s * 0.38 - ty * s * 0.05);
    cairo_close_path(cr);
    shade(c, kEmberLight, kEmberDark, kOutline, line(s));
}

void doorExit(Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    const double left = cx - s * 0.2, right = cx + s * 0.55, top = cy - s * 0.8, foot = cy + s * 0.85;
    // frame and dark doorway
    cairo_move_to(cr, left - s * 0.12, foot);
    cairo_line_to(cr, left - s * 0.12, top + s * 0.3);
    // Frame and opening share the arch's centre; the frame's radius is 0.12 s larger, which keeps
    // the stone equally thick all round.
    cairo_arc(cr, (left + right) / 2, top + s * 0.3, (right - left) / 2 + s * 0.12, M_PI, 2 * M_PI);
    cairo_line_to(cr, right + s * 0.12, foot);
    cairo_close_path(cr);
    shade(c, rgb(0xb8aea4), rgb(0x5e564e), kOutline, line(s));
    cairo_move_to(cr, left, foot);
    cairo_line_to(cr, left, top + s * 0.3);
    cairo_arc(cr, (left + right) / 2, top + s * 0.3, (right - left) / 2, M_PI, 2 * M_PI);
    cairo_line_to(cr, right, foot);
    cairo_close_path(cr);
    c.fillSolid(rgb(0x2a1a12));
    // the door swung open towards us, hinged on the right
    cairo_move_to(cr, right, top + s * 0.12);
    // The free edge is set lower than the hinged edge, at the top and the foot, to make the leaf
    // look nearer.
    cairo_line_to(cr, right + s * 0.38, top + s * 0.32);
    cairo_line_to(cr, right + s * 0.38, foot + s * 0.08);
    cairo_line_to(cr, right, foot);
    cairo_close_path(cr);
    shade(c, kWoodLight, kWoodDark, kOutline, line(s));
    c.circle(right + s * 0.28, cy + s * 0.1, s * 0.06);
    c.fillSolid(kGoldLight);
    // Drawn last, over the frame. It runs from cx + 0.4 s, inside the doorway, out to cx - 0.9 s.
    blockArrow(c, cx - s * 0.25, cy + s * 0.12, s * 1.3, s * 0.95, -1, kGreenLight, kGreenDark);
}

void blockArrow(Canvas& c, double cx, double cy, double w, double h, int dir, const Colour& light,
                const Colour& dark) {
    cairo_t* cr = c.cr();
    // The head takes the smaller limit so that a shaft always remains: for w 100 and h 40 it is 30
    // long, not 55, and the shaft is 18.4 thick.
    const double head = std::min(w * 0.55, h * 0.75), shaft = h * 0.46;
    // dir is used as a factor, so it must be exactly 1 or -1. With w 100 and head 30, dir 1 puts
    // tail, neck and tip at -50, 20 and 50 from cx, and dir -1 mirrors them.
    const double x0 = cx - dir * w / 2, x1 = cx + dir * w / 2, xh = x1 - dir * head;
    cairo_move_to(cr, x0, cy - shaft / 2);
    cairo_line_to(cr, xh, cy - shaft / 2);
    cairo_line_to(cr, xh, cy - h / 2);
    cairo_line_to(cr, x1, cy);
    cairo_line_to(cr, xh, cy + h / 2);
    cairo_line_to(cr, xh, cy + shaft / 2);
    cairo_line_to(cr, x0, cy + shaft / 2);
    cairo_close_path(cr);
    shade(c, light, dark, kOutline, std::clamp(h * 0.07, 1.6, 3.5));
}

void tick(Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, cx - s * 0.68, cy + s * 0.02);
    cairo_line_to(cr, cx - s * 0.22, cy + s * 0.5);
    cairo_line_to(cr, cx + s * 0.72, cy - s * 0.6);
    boldStroke(c, s * 0.36, rgb(0x9be05a), rgb(0x2e7d1a));
}

void crossMark(Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, cx - s * 0.55, cy - s * 0.55);
    cairo_line_to(cr, cx + s * 0.55, cy + s * 0.55);
    cairo_move_to(cr, cx + s * 0.55, cy - s * 0.55);
    cairo_line_to(cr, cx - s * 0.55, cy + s * 0.55);
    // Both bars are in one path, so each pass paints the two together and neither bar's outline
    // cuts across the other.
    boldStroke(c, s * 0.36, rgb(0xff6a5a), rgb(0xa81c12));
}

void plus(Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    // a is half the bar's thickness and b half its length: at s 20 the plus is 9.6 thick and 31.2
    // across.
    const double a = s * 0.24, b = s * 0.78;
    const double pts[12][2] = {{-a, -b}, {a, -b}, {a, -a}, {b, -a}, {b, a},   {a, a},
                               {a, b},   {-a, b}, {-a, a}, {-b, a}, {-b, -a}, {-a, -a}};
    for (int i = 0; i < 12; ++i) {
        if (i == 0)
            cairo_move_to(cr, cx + pts[i][0], cy + pts[i][1]);
        else
            cairo_line_to(cr, cx + pts[i][0], cy + pts[i][1]);
    }
    cairo_close_path(cr);
    shade(c, rgb(0xfffbea), rgb(0xe2cf96), kOutline, line(s));
}

void padlock(Canvas& c, double cx, double cy, double s, bool skullKeyhole) {
    cairo_t* cr = c.cr();
    // the shackle: an iron hoop into the body
    cairo_new_path(cr);
    cairo_move_to(cr, cx - s * 0.46, cy - s * 0.1);
    cairo_line_to(cr, cx - s * 0.46, cy - s * 0.42);
    cairo_arc(cr, cx, cy - s * 0.42, s * 0.46, M_PI, 2 * M_PI);
    // The hoop's legs end 0.1 s below the body's top edge, and the body painted next covers them.
    cairo_line_to(cr, cx + s * 0.46, cy - s * 0.1);
    boldStroke(c, s * 0.2, rgb(0xc8ccd2), kIronDark);
    c.roundedRect(cx - s * 0.75, cy - s * 0.2, s * 1.5, s * 1.12, s * 0.18);
    shade(c, rgb(0x8a9098), rgb(0x363a42), kOutline, line(s) * 1.1);
    // iron bands and rivets
    c.roundedRect(cx - s * 0.75, cy - s * 0.1, s * 1.5, s * 0.12, s * 0.04);
    c.fillSolid(rgb(0xffffff, 0.18));
    const double rr = std::max(1.2, s * 0.07);
    rivets(c, cx - s * 0.6, cy - s * 0.04, cx + s * 0.6, cy - s * 0.04, 2, rr);
    rivets(c, cx - s * 0.6, cy + s * 0.78, cx + s * 0.6, cy + s * 0.78, 2, rr);
    if (skullKeyhole) {
        skullGem(c, cx, cy + s * 0.36, s * 0.44);
        // The gem takes the keyhole's place, so the plain hole and slot below must not be painted
        // over it.
        return;
    }
    c.circle(cx, cy + s * 0.28, s * 0.14);
    c.fillSolid(rgb(0x140c08));
    // The slot starts inside the round hole, so the two merge, and it widens from 0.16 s to 0.22 s
    // at the foot.
    cairo_move_to(cr, cx - s * 0.08, cy + s * 0.32);
    cairo_line_to(cr, cx + s * 0.08, cy + s * 0.32);
    cairo_line_to(cr, cx + s * 0.11, cy + s * 0.6);
    cairo_line_to(cr, cx - s * 0.11, cy + s * 0.6);
    cairo_close_path(cr);
    c.fillSolid(rgb(0x140c08));
}

} // namespace artgen::menu
