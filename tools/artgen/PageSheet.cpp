// The parchment every explaining page is drawn on, in its timber frame.
#include "PageKit.h"

#include "ActorKit.h"

#include "MenuKit.h"

#include <cmath>

namespace artgen {

// ---- the page ----

namespace {

// The sheet darkened with age towards its edges, a few old stains, and the frame's shadow.
void agedParchment(Canvas& c) {
    cairo_t* cr = c.cr();
    const double W = c.width(), H = c.height(), t = kFrame;
    cairo_rectangle(cr, t - 2, t - 2, W - 2 * t + 4, H - 2 * t + 4);
    c.fillGradientAndOutline(kParchLight, mix(kParchLight, kParchDark, 0.55), rgb(0, 0), 0.1);
    cairo_save(cr);
    cairo_rectangle(cr, t, t, W - 2 * t, H - 2 * t);
    cairo_clip(cr);
    cairo_pattern_t* age = cairo_pattern_create_radial(W / 2, H / 2, H * 0.3, W / 2, H / 2, W * 0.62);
    cairo_pattern_add_color_stop_rgba(age, 0, 0.55, 0.35, 0.15, 0);
    cairo_pattern_add_color_stop_rgba(age, 1, 0.55, 0.35, 0.15, 0.42);
    cairo_set_source(cr, age);
    cairo_paint(cr);
    cairo_pattern_destroy(age);
    // a few old stains, always in the same places
    const double stains[][3] = {{0.12, 0.78, 34}, {0.83, 0.2, 26}, {0.64, 0.86, 40}, {0.33, 0.25, 22}};
    for (const auto& s : stains) {
        cairo_pattern_t* stain =
            cairo_pattern_create_radial(W * s[0], H * s[1], 0, W * s[0], H * s[1], s[2] * 1.4);
        cairo_pattern_add_color_stop_rgba(stain, 0, 0.6, 0.4, 0.15, 0.03);
        cairo_pattern_add_color_stop_rgba(stain, 0.8, 0.6, 0.4, 0.15, 0.08);
        cairo_pattern_add_color_stop_rgba(stain, 1, 0.6, 0.4, 0.15, 0);
        cairo_set_source(cr, stain);
        cairo_paint(cr);
        cairo_pattern_destroy(stain);
    }
    // the frame's shadow falls on the sheet from the top left
    const double sh = 12;
    cairo_pattern_t* top = cairo_pattern_create_linear(0, t, 0, t + sh);
    cairo_pattern_add_color_stop_rgba(top, 0, 0.16, 0.08, 0.03, 0.45);
    cairo_pattern_add_color_stop_rgba(top, 1, 0.16, 0.08, 0.03, 0);
    cairo_set_source(cr, top);
    cairo_rectangle(cr, t, t, W - 2 * t, sh);
    cairo_fill(cr);
    cairo_pattern_destroy(top);
    cairo_pattern_t* left = cairo_pattern_create_linear(t, 0, t + sh, 0);
    cairo_pattern_add_color_stop_rgba(left, 0, 0.16, 0.08, 0.03, 0.4);
    cairo_pattern_add_color_stop_rgba(left, 1, 0.16, 0.08, 0.03, 0);
    cairo_set_source(cr, left);
    cairo_rectangle(cr, t, t, sh, H - 2 * t);
    cairo_fill(cr);
    cairo_pattern_destroy(left);
    cairo_restore(cr);
}

// Four mitred planks, each with its own grain.
void framePlanks(Canvas& c) {
    cairo_t* cr = c.cr();
    const double W = c.width(), H = c.height(), t = kFrame;
    const double pts[4][8] = {{1, 1, W - 1, 1, W - t, t, t, t},
                              {1, H - 1, t, H - t, W - t, H - t, W - 1, H - 1},
                              {1, 1, t, t, t, H - t, 1, H - 1},
                              {W - 1, 1, W - 1, H - 1, W - t, H - t, W - t, t}};
    for (int p = 0; p < 4; ++p) {
        auto outline = [&] {
            cairo_move_to(cr, pts[p][0], pts[p][1]);
            for (int i = 1; i < 4; ++i) cairo_line_to(cr, pts[p][2 * i], pts[p][2 * i + 1]);
            cairo_close_path(cr);
        };
        outline();
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        shade(c, kWoodLight, kWoodDark, kOutline, 2.5);
        cairo_save(cr);
        outline();
        cairo_clip(cr);
        const bool across = p < 2;
        const double len = across ? W : H;
        for (int line = 1; line <= 2; ++line) {
            const double off = t * line / 3.0;
            for (double d = 0; d <= len; d += 4) {
                const double wave = 1.3 * std::sin(d * 0.045 + p * 1.9 + line) + 0.6 * std::sin(d * 0.11 + p);
                const double x = across ? d : (p == 2 ? off : W - off) + wave;
                const double y = across ? (p == 0 ? off : H - off) + wave : d;
                if (d == 0)
                    cairo_move_to(cr, x, y);
                else
                    cairo_line_to(cr, x, y);
            }
            c.stroke(rgb(0x4a2a14, 0.45), 1.2);
        }
        cairo_restore(cr);
    }
}

// Iron plates over the mitres, and rivets along the planks.
void ironFittings(Canvas& c) {
    const double W = c.width(), H = c.height(), t = kFrame;
    const double corners[4][2] = {
        {t / 2, t / 2}, {W - t / 2, t / 2}, {t / 2, H - t / 2}, {W - t / 2, H - t / 2}};
    for (const auto& k : corners) {
        c.roundedRect(k[0] - 13, k[1] - 13, 26, 26, 5);
        shade(c, kIronLight, kIronDark, kOutline, 2);
        rivets(c, k[0], k[1], k[0], k[1], 1, 2.6);
    }
    rivets(c, W * 0.25, t / 2, W * 0.75, t / 2, 2, 2.2);
    rivets(c, W * 0.25, H - t / 2, W * 0.75, H - t / 2, 2, 2.2);
    rivets(c, t / 2, H / 2, t / 2, H / 2, 1, 2.2);
    rivets(c, W - t / 2, H / 2, W - t / 2, H / 2, 1, 2.2);
}

} // namespace

// Parchment in a timber frame: mitred planks, iron corner plates, the sheet darkened with age
// towards its edges and shadowed by the frame.
void sheet(Canvas& c) {
    agedParchment(c);
    framePlanks(c);
    ironFittings(c);
}

// A faint ruled line between parts of a page.
void rule(Canvas& c, double x1, double y1, double x2, double y2) {
    cairo_move_to(c.cr(), x1, y1);
    cairo_line_to(c.cr(), x2, y2);
    const double dash[2] = {6, 6};
    cairo_set_dash(c.cr(), dash, 2, 0);
    c.stroke(rgb(0x8a5a28, 0.45), 2);
    cairo_set_dash(c.cr(), nullptr, 0, 0);
}

} // namespace artgen
