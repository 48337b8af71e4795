#include "DemoPictures.h"

#include "Canvas.h"

#include <cmath>
#include <cstdio>

namespace artgen {
namespace {

const Colour OUTLINE = rgb(0x2a1a12);

bool save(Canvas& c, const std::string& dir, const char* name) {
    std::string path = dir + "/" + name;
    if (!c.writePng(path)) {
        std::fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

// A round-headed walker seen from the front: green skin, torn ear, stitched grin.
bool zombie(const std::string& dir) {
    Canvas c(64, 64);
    cairo_t* cr = c.cr();
    // shadow on the ground
    cairo_save(cr);
    cairo_translate(cr, 32, 58);
    cairo_scale(cr, 1.0, 0.3);
    c.circle(0, 0, 20);
    cairo_restore(cr);
    c.fillSolid(rgb(0x000000, 0.25));
    // body
    c.roundedRect(18, 34, 28, 22, 8);
    c.fillGradientAndOutline(rgb(0x6b5b8a), rgb(0x463a5e), OUTLINE, 2.5);
    // head
    c.circle(32, 26, 18);
    c.fillGradientAndOutline(rgb(0x9ccc65), rgb(0x5f8f3a), OUTLINE, 2.5);
    c.gloss(20, 10, 22, 8, 0.35);
    // eyes: one big, one small, for a lopsided stare
    c.circle(25, 24, 5.5);
    c.fillGradientAndOutline(rgb(0xfffbe0), rgb(0xe8dfa8), OUTLINE, 1.5);
    c.circle(39, 23, 4);
    c.fillGradientAndOutline(rgb(0xfffbe0), rgb(0xe8dfa8), OUTLINE, 1.5);
    c.circle(26, 25, 2);
    c.fillSolid(rgb(0xc62828));
    c.circle(39, 24, 1.5);
    c.fillSolid(rgb(0xc62828));
    // stitched mouth
    cairo_move_to(cr, 23, 34);
    cairo_curve_to(cr, 28, 37, 36, 37, 41, 33);
    c.stroke(OUTLINE, 2);
    for (int i = 0; i < 4; ++i) {
        double x = 25 + i * 4.5;
        cairo_move_to(cr, x, 33);
        cairo_line_to(cr, x + 0.5, 38);
    }
    c.stroke(OUTLINE, 1.2);
    return save(c, dir, "zombie.png");
}

// The button family: normal, pressed (darker, sunk by 3 px) and disabled (grey).
bool button(const std::string& dir) {
    struct State {
        const char* name;
        unsigned top, bottom;
        double sink;
        double gloss;
    };
    const State states[] = {{"button.png", 0xffb74d, 0xe65100, 0, 0.45},
                            {"buttonPress.png", 0xef8f2a, 0xb33f00, 3, 0.2},
                            {"buttonDisable.png", 0xb0aca8, 0x77716c, 0, 0.2}};
    for (const State& s : states) {
        Canvas c(200, 72);
        c.roundedRect(6, 10, 188, 58, 18);
        c.fillSolid(rgb(0x000000, 0.3));
        c.roundedRect(4, 4 + s.sink, 192, 58, 18);
        c.fillGradientAndOutline(rgb(s.top), rgb(s.bottom), OUTLINE, 3.5);
        c.gloss(16, 8 + s.sink, 168, 18, s.gloss);
        if (!save(c, dir, s.name)) return false;
    }
    return true;
}

bool bar(const std::string& dir) {
    Canvas frame(220, 28);
    frame.roundedRect(2, 2, 216, 24, 12);
    frame.fillGradientAndOutline(rgb(0x3b2a22), rgb(0x22160f), OUTLINE, 3);
    if (!save(frame, dir, "bar-frame.png")) return false;
    Canvas fill(208, 16);
    fill.roundedRect(0, 0, 208, 16, 8);
    fill.fillGradientAndOutline(rgb(0xff6b5a), rgb(0xb71c1c), rgb(0x000000, 0), 0.1);
    fill.gloss(6, 1, 196, 6, 0.5);
    return save(fill, dir, "bar-fill.png");
}

// A 960 × 640 patch of field with a dirt road, so the demo has a ground to stand on.
bool field(const std::string& dir) {
    Canvas c(960, 640);
    cairo_t* cr = c.cr();
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 640);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.36, 0.55, 0.27);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.25, 0.42, 0.2);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // tufts of grass on a fixed grid with a fixed jitter: no randomness, same bytes every run
    for (int y = 0; y < 640; y += 40) {
        for (int x = 0; x < 960; x += 48) {
            double jx = std::fmod(x * 7.3 + y * 3.1, 23.0);
            double jy = std::fmod(x * 1.7 + y * 5.9, 17.0);
            cairo_move_to(cr, x + jx, y + jy + 8);
            cairo_line_to(cr, x + jx + 3, y + jy);
            cairo_move_to(cr, x + jx + 5, y + jy + 8);
            cairo_line_to(cr, x + jx + 7, y + jy + 1);
            c.stroke(rgb(0x2f5e22, 0.6), 2);
        }
    }
    // the road: a wide curve from left to right
    cairo_move_to(cr, -20, 430);
    cairo_curve_to(cr, 240, 430, 300, 220, 520, 240);
    cairo_curve_to(cr, 720, 260, 760, 420, 980, 400);
    c.stroke(rgb(0x4a3424), 92);
    cairo_move_to(cr, -20, 430);
    cairo_curve_to(cr, 240, 430, 300, 220, 520, 240);
    cairo_curve_to(cr, 720, 260, 760, 420, 980, 400);
    c.stroke(rgb(0xa07850), 80);
    return save(c, dir, "field.png");
}

} // namespace

bool drawDemoPictures(const std::string& dir) {
    return zombie(dir) && button(dir) && bar(dir) && field(dir);
}

} // namespace artgen
