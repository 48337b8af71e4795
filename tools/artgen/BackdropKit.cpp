#include "BackdropKit.h"

#include <cmath>

namespace artgen {

void paintSky(Canvas& c, const Colour& top, const Colour& bottom, double bottomAt) {
    cairo_t* cr = c.cr();
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, kHeight);
    cairo_pattern_add_color_stop_rgb(sky, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(sky, bottomAt, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
}

// The light comes from the top left in every world, so the sun or moon hangs there.
void glowDisc(Canvas& c, double cx, double cy, double r, const Colour& light, const Colour& rim,
              const Colour& outline) {
    cairo_t* cr = c.cr();
    cairo_pattern_t* halo = cairo_pattern_create_radial(cx, cy, r * 0.6, cx, cy, r * 2.6);
    cairo_pattern_add_color_stop_rgba(halo, 0, light.r, light.g, light.b, 0.45);
    cairo_pattern_add_color_stop_rgba(halo, 1, light.r, light.g, light.b, 0);
    cairo_set_source(cr, halo);
    cairo_paint(cr);
    cairo_pattern_destroy(halo);
    c.circle(cx, cy, r);
    shade(c, light, rim, outline, 3);
}

// A rolling ridge from the left edge to the right and down to the bottom; far ridges go
// without outline so they sit back in the haze.
void ridge(Canvas& c, double baseY, double amplitude, double period, double phase, const Colour& top,
           const Colour& bottom, const Colour* outline) {
    cairo_t* cr = c.cr();
    const double w = c.width();
    cairo_new_path(cr);
    cairo_move_to(cr, -10, baseY + amplitude * std::sin(phase));
    for (double x = 0; x <= w + 20; x += 16)
        cairo_line_to(cr, x,
                      baseY + amplitude * std::sin(x / period + phase) +
                          amplitude * 0.4 * std::sin(x / (period * 0.37) + phase * 2));
    cairo_line_to(cr, w + 10, kHeight + 10);
    cairo_line_to(cr, -10, kHeight + 10);
    cairo_close_path(cr);
    if (outline)
        shade(c, top, bottom, *outline, 4);
    else
        c.fillGradientAndOutline(top, bottom, Colour{0, 0, 0, 0}, 0);
}

void stars(Canvas& c, int count, double maxY, double alpha) {
    for (int i = 0; i < count; ++i) {
        c.circle(scatter(i * 2 + 11) * c.width(), scatter(i * 2 + 12) * maxY, 0.9 + (i % 3) * 0.5);
        c.fillSolid(rgb(0xffffff, alpha * (0.5 + 0.25 * (i % 3))));
    }
}

// Things spread along the width: the wide picture gets more of them, not stretched ones.
void alongWidth(Canvas& c, double spacing, const std::function<void(double x, int i)>& draw) {
    int i = 0;
    for (double x = spacing * 0.4; x < c.width() + spacing * 0.5; x += spacing, ++i)
        draw(x + (scatter(i + 40) - 0.5) * spacing * 0.5, i);
}

void reeds(Canvas& c, double x, double y, const Palette& p) {
    cairo_t* cr = c.cr();
    for (int i = 0; i < 5; ++i) {
        const double bx = x + (i - 2) * 7, lean = (i - 2) * 5, top = y - 40 - 14 * scatter(i + int(x));
        cairo_move_to(cr, bx, y);
        cairo_curve_to(cr, bx, y - 20, bx + lean, top + 10, bx + lean, top);
        c.stroke(p.outline, 5);
        cairo_move_to(cr, bx, y);
        cairo_curve_to(cr, bx, y - 20, bx + lean, top + 10, bx + lean, top);
        c.stroke(rgb(0x7a9a48), 2.5);
        if (i % 2 == 1) {
            c.roundedRect(bx + lean - 3.5, top + 4, 7, 16, 3.5);
            shade(c, rgb(0x8a5a32), rgb(0x4a2e18), p.outline, 2);
        }
    }
}

void cactus(Canvas& c, double x, double y, double s, const Palette& p) {
    cairo_t* cr = c.cr();
    // the arms first, as thick elbows, so the trunk covers their joins and no line crosses them
    const Colour armColour = rgb(0x74a444);
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, x, y - 26 * s);
        cairo_line_to(cr, x - 22 * s, y - 26 * s);
        cairo_line_to(cr, x - 22 * s, y - 50 * s);
        cairo_move_to(cr, x, y - 36 * s);
        cairo_line_to(cr, x + 22 * s, y - 36 * s);
        cairo_line_to(cr, x + 22 * s, y - 58 * s);
        if (pass == 0)
            c.stroke(p.outline, 12 * s + 6);
        else
            c.stroke(armColour, 12 * s);
    }
    cairo_new_path(cr);
    c.roundedRect(x - 9 * s, y - 70 * s, 18 * s, 70 * s, 9 * s);
    shade(c, rgb(0x8ab84e), rgb(0x3e6a2a), p.outline, 3);
    cairo_move_to(cr, x, y - 64 * s);
    cairo_line_to(cr, x, y - 6 * s);
    c.stroke(rgb(0x2e5a22, 0.6), 2);
}

} // namespace artgen
