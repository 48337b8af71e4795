#include "PageKit.h"

#include "ActorKit.h"

#include "MenuKit.h"

#include <algorithm>
#include <cmath>

namespace artgen {

// A picture centred on (cx, cy). Small pictures are only ever shown at 1× or smaller.
void paint(Canvas& c, Kit& kit, const std::string& name, double cx, double cy, double scale, double alpha) {
    cairo_surface_t* s = kit.picture(name);
    if (!s) return;
    cairo_t* cr = c.cr();
    const double w = double(cairo_image_surface_get_width(s)) / Canvas::pixelScale();
    const double h = double(cairo_image_surface_get_height(s)) / Canvas::pixelScale();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, s, -w / 2, -h / 2);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

// ---- text ----

void title(Canvas& c, Kit& kit, const std::string& text) {
    kit.text(outlinedText(c, text, 40, c.width() / 2.0, 64, kGoldLight, rgb(0xf08a00), kOutline, 3.2));
}

// Dark ink on the parchment, lifted by a pale rim so it stays crisp over the stains.
void caption(Canvas& c, Kit& kit, const std::vector<std::string>& lines, double cx, double cy, double size) {
    const double lead = size * 1.12;
    double y = cy - lead * (lines.size() - 1) / 2.0;
    for (const std::string& line : lines) {
        kit.text(outlinedText(c, line, size, cx, y, kInk, kInkDeep, rgb(0xfff8e4), std::max(1.5, size / 14)));
        y += lead;
    }
}

// The white numbers the game writes over buttons: costs and amounts.
void label(Canvas& c, Kit& kit, const std::string& text, double cx, double cy, double size) {
    kit.text(
        outlinedText(c, text, size, cx, cy, rgb(0xffffff), rgb(0xfff0c8), kOutline, std::max(2.0, size / 8)));
}

// ---- hand-drawn marks ----

// A pencil arrow bowed sideways by `bend`, with a filled head.
void handArrow(Canvas& c, double x1, double y1, double x2, double y2, double bend) {
    cairo_t* cr = c.cr();
    const double dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy);
    const double mx = (x1 + x2) / 2 - dy / len * bend, my = (y1 + y2) / 2 + dx / len * bend;
    const double a = std::atan2(y2 - my, x2 - mx), head = 15;
    // the line stops short of the tip so the head covers its end
    const double ex = x2 - std::cos(a) * head * 0.6, ey = y2 - std::sin(a) * head * 0.6;
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x1, y1);
    cairo_curve_to(cr, x1 + (mx - x1) * 2 / 3, y1 + (my - y1) * 2 / 3, ex + (mx - ex) * 2 / 3,
                   ey + (my - ey) * 2 / 3, ex, ey);
    c.stroke(kRedInk, 5);
    cairo_move_to(cr, x2, y2);
    cairo_line_to(cr, x2 - head * std::cos(a - 0.45), y2 - head * std::sin(a - 0.45));
    cairo_line_to(cr, x2 - head * 0.7 * std::cos(a), y2 - head * 0.7 * std::sin(a));
    cairo_line_to(cr, x2 - head * std::cos(a + 0.45), y2 - head * std::sin(a + 0.45));
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgba(cr, kRedInk.r, kRedInk.g, kRedInk.b, 1);
    cairo_fill_preserve(cr);
    c.stroke(kRedInk, 2.5);
    cairo_restore(cr);
}

// A pencil ring round something, drawn in one sweep that overshoots its start.
void handCircle(Canvas& c, double cx, double cy, double rx, double ry) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const double start = -2.3;
    for (int i = 0; i <= 60; ++i) {
        const double t = i / 60.0, a = start + t * (2 * M_PI + 0.5);
        const double grow = 1.0 + 0.1 * t; // the hand drifts outwards as it goes round
        const double x = cx + rx * grow * std::cos(a), y = cy + ry * grow * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    c.stroke(kRedInk, 4);
    cairo_restore(cr);
}

// A cartoon hand whose fingertip touches (x, y), with a tap ripple round the tip; the hand comes
// from the lower right, or from the lower left when `fromLeft`.
void tapHand(Canvas& c, double x, double y, bool fromLeft) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_translate(cr, x, y);
    if (fromLeft) cairo_scale(cr, -1, 1);
    for (int i = 0; i < 2; ++i) {
        cairo_arc(cr, 0, 0, 10 + i * 8, M_PI * 0.95, M_PI * 1.55);
        c.stroke(kRedInk, 3);
    }
    cairo_rotate(cr, -0.5);
    const Colour glove = rgb(0xffffff), gloveDark = rgb(0xc8c0b8);
    // palm and folded fingers first, the pointing finger over them
    c.roundedRect(-4, 20, 30, 30, 11);
    shade(c, glove, gloveDark, kOutline, 2.5);
    for (int i = 0; i < 3; ++i) {
        c.circle(20, 27 + i * 8, 5.5);
        shade(c, glove, gloveDark, kOutline, 2);
    }
    c.roundedRect(-5.5, 0, 11, 34, 5.5);
    shade(c, glove, gloveDark, kOutline, 2.5);
    c.roundedRect(-2, 48, 28, 10, 3);
    shade(c, rgb(0xe05a4a), rgb(0x8e1f16), kOutline, 2.5);
    cairo_restore(cr);
}

// A red wax seal with the step's number, so each page reads in order.
void stepSeal(Canvas& c, Kit& kit, int number, double cx, double cy) {
    cairo_t* cr = c.cr();
    for (int i = 0; i <= 24; ++i) {
        const double a = i * 2 * M_PI / 24, r = i % 2 ? 16 : 18;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
    shade(c, rgb(0xd8443a), rgb(0x7e1a12), kOutline, 2);
    c.circle(cx, cy, 12);
    c.stroke(rgb(0x5e100a, 0.6), 1.5);
    kit.text(outlinedText(c, std::to_string(number), 18, cx, cy + 1, rgb(0xfff0d0), rgb(0xf4c890),
                          rgb(0x5e100a), 1.5));
}

// ---- things the pages show that have no picture of their own ----

void star(Canvas& c, double cx, double cy, double r, bool earned) {
    cairo_t* cr = c.cr();
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * 0.48 : r;
        if (i == 0)
            cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
        else
            cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (earned)
        shade(c, rgb(0xfff176), rgb(0xf59e00), kOutline, std::max(2.0, r * 0.1));
    else
        shade(c, rgb(0xb8a888), rgb(0x7a6a50), mix(kOutline, rgb(0x7a6a50), 0.3), std::max(2.0, r * 0.1));
}

void padlock(Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    cairo_arc(cr, cx, cy - s * 0.15, s * 0.5, M_PI, 2 * M_PI);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    c.stroke(kOutline, s * 0.32);
    cairo_arc(cr, cx, cy - s * 0.15, s * 0.5, M_PI, 2 * M_PI);
    c.stroke(kIronLight, s * 0.17);
    c.roundedRect(cx - s * 0.8, cy - s * 0.2, s * 1.6, s * 1.2, s * 0.2);
    shade(c, kGoldLight, kGoldDark, kOutline, std::max(2.0, s * 0.1));
    c.circle(cx, cy + s * 0.25, s * 0.16);
    c.fillSolid(kOutline);
    c.roundedRect(cx - s * 0.07, cy + s * 0.28, s * 0.14, s * 0.4, s * 0.04);
    c.fillSolid(kOutline);
}

// A built tower as the battlefield shows it: the level's picture with its shooters standing on the
// platform. (footX, footY) is its foot, 4 points above the picture's bottom.
void arrowTower(Canvas& c, Kit& kit, int level, double footX, double footY) {
    const int platform[4] = {62, 70, 84, 78}; // platform height above the foot, by level
    const std::string name = "towers/arrow" + std::to_string(level);
    groundShadow(c, footX, footY, 38, 7, 0.35);
    paint(c, kit, name + "idle__000.png", footX, footY + 4 - 60);
    // the shooter's swivel is at (32, 38) of its 64-point picture; the fire archers are two
    const std::vector<double> offsets = level == 3 ? std::vector<double>{-14, 14} : std::vector<double>{0};
    for (double dx : offsets)
        paint(c, kit, name + "ShooterIdle__000.png", footX + dx, footY - platform[level - 1] - 6);
}

// A coin with the amount beside it, as the HUD counts money.
void coinAmount(Canvas& c, Kit& kit, const std::string& amount, double x, double cy, double size) {
    paint(c, kit, "UI/game/BigCoin.png", x, cy, size / 48 * 1.1);
    label(c, kit, amount, x + size * 0.5 + amount.size() * size * 0.27, cy + 1, size * 0.85);
}

} // namespace artgen
