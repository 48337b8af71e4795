#include "AppIcon.h"

#include "Canvas.h"

#include <cairo.h>
#include <filesystem>

namespace artgen {
namespace {

// Drawn on a 64-unit square and scaled: at 16 and 24 px the details would only blur, so the
// small sizes leave out the stones and keep the outline bold.
void drawIcon(Canvas& c, int size) {
    cairo_t* cr = c.cr();
    const double s = size / 64.0;
    const bool small = size < 32;
    cairo_scale(cr, s, s);

    c.roundedRect(2, 2, 60, 60, 12);
    c.fillGradientAndOutline({0.22, 0.16, 0.36}, {0.55, 0.30, 0.22}, {0.08, 0.06, 0.10}, small ? 3 : 2);
    // Everything else stays inside the badge.
    c.roundedRect(3, 3, 58, 58, 11);
    cairo_clip(cr);

    // A low moon behind the tower.
    c.circle(46, 18, small ? 7 : 6);
    c.fillSolid({0.96, 0.90, 0.68});

    // Hills.
    cairo_move_to(cr, 3, 50);
    cairo_curve_to(cr, 20, 40, 40, 46, 61, 42);
    cairo_line_to(cr, 64, 64);
    cairo_line_to(cr, 0, 64);
    cairo_close_path(cr);
    c.fillSolid({0.16, 0.28, 0.16});

    // The tower with its battlements.
    cairo_move_to(cr, 20, 54);
    cairo_line_to(cr, 23, 24);
    cairo_line_to(cr, 19, 24);
    cairo_line_to(cr, 19, 14);
    for (int i = 0; i < 4; ++i) {
        const double x = 19 + i * 7;
        cairo_line_to(cr, x + 4, 14);
        cairo_line_to(cr, x + 4, 18);
        cairo_line_to(cr, x + 7, 18);
        cairo_line_to(cr, x + 7, 14);
    }
    cairo_line_to(cr, 45, 14);
    cairo_line_to(cr, 45, 24);
    cairo_line_to(cr, 41, 24);
    cairo_line_to(cr, 44, 54);
    cairo_close_path(cr);
    c.fillGradientAndOutline({0.70, 0.68, 0.62}, {0.42, 0.40, 0.38}, {0.10, 0.09, 0.10}, small ? 2.5 : 1.6);

    if (!small) {
        cairo_set_line_width(cr, 0.9);
        cairo_set_source_rgba(cr, 0.15, 0.14, 0.15, 0.55);
        for (double y = 30; y < 52; y += 6) {
            cairo_move_to(cr, 24, y);
            cairo_line_to(cr, 40, y);
        }
        cairo_stroke(cr);
    }

    // The lit window: somebody keeps watch.
    c.roundedRect(29, 27, 6, 9, 2.5);
    c.fillSolid({1.0, 0.80, 0.25});

    // Two green eyes in the grass, the night's visitors.
    const Colour eye{0.55, 1.0, 0.35};
    for (double x : {10.0, 14.0}) {
        c.circle(x, 49, small ? 1.8 : 1.3);
        c.fillSolid(eye);
    }
    if (!small) {
        for (double x : {51.0, 55.0}) {
            c.circle(x, 47, 1.3);
            c.fillSolid(eye);
        }
        c.gloss(3, 3, 58, 22, 0.16);
    }
}

} // namespace

bool drawAppIcons(const std::string& dir) {
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        const std::string folder =
            dir + "/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        Canvas canvas(size, size);
        drawIcon(canvas, size);
        if (!canvas.writePng(folder + "/brindlecast.png")) return false;
    }
    return true;
}

} // namespace artgen
