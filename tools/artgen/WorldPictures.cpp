#include "WorldPictures.h"

#include "ArtKit.h"
#include "PictureBook.h"

#include <cmath>
#include <cstdio>
#include <functional>

namespace artgen {
namespace {

constexpr int kHeight = 640;
// 3:2, 16:9 and 9:4: cut to any window from 4:3 to 21:9, a page loses at most about a tenth
constexpr int kNormalWidth = 960, kWideWidth = 1136, kExtraWideWidth = 1440;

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

// ---- Ashen Fields: a graveyard countryside at dusk ----

void tombstone(Canvas& c, double x, double y, double s, const Palette& p) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, x - 14 * s, y);
    cairo_line_to(cr, x - 14 * s, y - 26 * s);
    cairo_arc(cr, x, y - 26 * s, 14 * s, M_PI, 2 * M_PI);
    cairo_line_to(cr, x + 14 * s, y);
    cairo_close_path(cr);
    shade(c, rgb(0xa8a49c), rgb(0x55514c), p.outline, 3);
    cairo_move_to(cr, x - 6 * s, y - 26 * s);
    cairo_line_to(cr, x + 6 * s, y - 26 * s);
    cairo_move_to(cr, x, y - 32 * s);
    cairo_line_to(cr, x, y - 18 * s);
    c.stroke(rgb(0x3e3a36), 2.5 * s);
}

void graveCross(Canvas& c, double x, double y, double s, double tilt, const Palette& p) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, tilt);
    cairo_new_path(cr);
    cairo_rectangle(cr, -4 * s, -46 * s, 8 * s, 46 * s);
    cairo_rectangle(cr, -15 * s, -36 * s, 30 * s, 8 * s);
    cairo_restore(cr);
    shade(c, rgb(0x9a7048), rgb(0x4e3018), p.outline, 3);
}

void deadTree(Canvas& c, double x, double y, double s, const Colour& bark, const Colour& outline) {
    cairo_t* cr = c.cr();
    const double branches[5][4] = {{0, -120, -40, -170},
                                   {0, -90, 46, -140},
                                   {-20, -150, -50, -160},
                                   {20, -125, 40, -175},
                                   {0, -120, 8, -190}};
    cairo_new_path(cr);
    cairo_move_to(cr, x - 14 * s, y);
    cairo_curve_to(cr, x - 8 * s, y - 50 * s, x - 6 * s, y - 90 * s, x, y - 125 * s);
    cairo_curve_to(cr, x + 6 * s, y - 90 * s, x + 8 * s, y - 50 * s, x + 14 * s, y);
    cairo_close_path(cr);
    for (const auto& b : branches) {
        cairo_move_to(cr, x + b[0] * s, y + b[1] * s);
        cairo_line_to(cr, x + b[2] * s, y + b[3] * s);
    }
    cairo_set_source_rgba(cr, outline.r, outline.g, outline.b, 1);
    cairo_set_line_width(cr, 9 * s);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgba(cr, bark.r, bark.g, bark.b, 1);
    cairo_set_line_width(cr, 4.5 * s);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
}

void ashenFields(Canvas& c) {
    const Palette& p = worldPalette(0);
    paintSky(c, p.skyTop, p.skyBottom, 0.62);
    stars(c, 50, 260, 0.8);
    glowDisc(c, 150, 120, 58, p.glow, rgb(0xe8c77a), p.outline);
    const Colour farTop = mix(p.skyTop, p.skyBottom, 0.55), farBottom = mix(p.skyTop, rgb(0x000000), 0.2);
    ridge(c, 420, 22, 120, 0.5, farTop, farBottom, nullptr);
    // a church on the far hill, black against the ember sky
    cairo_t* cr = c.cr();
    const double chx = c.width() * 0.78, chy = 408;
    cairo_new_path(cr);
    cairo_rectangle(cr, chx - 40, chy - 40, 56, 44);
    cairo_rectangle(cr, chx + 16, chy - 80, 22, 84);
    cairo_move_to(cr, chx + 12, chy - 80);
    cairo_line_to(cr, chx + 27, chy - 116);
    cairo_line_to(cr, chx + 42, chy - 80);
    cairo_move_to(cr, chx - 46, chy - 40);
    cairo_line_to(cr, chx - 12, chy - 64);
    cairo_line_to(cr, chx + 22, chy - 40);
    c.fillSolid(mix(farBottom, rgb(0x000000), 0.35));
    c.roundedRect(chx + 23, chy - 66, 8, 12, 4);
    c.fillSolid(Colour{p.glow.r, p.glow.g, p.glow.b, 0.9});
    ridge(c, 480, 16, 150, 2.0, mix(p.ground, p.skyTop, 0.45), mix(p.groundDark, p.skyTop, 0.45), nullptr);
    ridge(c, 545, 12, 200, 1.2, p.ground, p.groundDark, &p.outline);
    deadTree(c, 70, 600, 1.25, rgb(0x4e3a2c), p.outline);
    deadTree(c, c.width() - 90, 590, 1.0, rgb(0x4e3a2c), p.outline);
    // a leaning fence along the field's edge
    alongWidth(c, 46, [&](double x, int i) {
        if (x < 130 || x > c.width() - 150) return;
        cairo_new_path(cr);
        const double y = 560 + 6 * std::sin(x / 200 + 1.2);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, (scatter(i + 7) - 0.5) * 0.25);
        cairo_rectangle(cr, -4, -34, 8, 36);
        cairo_restore(cr);
        shade(c, rgb(0x8a6a4a), rgb(0x4a3422), p.outline, 2.5);
    });
    alongWidth(c, 170, [&](double x, int i) {
        if (x < 140 || x > c.width() - 160) return;
        const double y = 620 + 6 * scatter(i + 3);
        if (i % 2)
            tombstone(c, x, y, 1.0 + 0.2 * scatter(i + 9), p);
        else
            graveCross(c, x, y, 1.0, (scatter(i + 5) - 0.5) * 0.3, p);
    });
}

// ---- Mirewater Fen: a swamp under green mist ----

void cypress(Canvas& c, double x, double y, double s, const Palette& p) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, x - 26 * s, y);
    cairo_curve_to(cr, x - 10 * s, y - 20 * s, x - 8 * s, y - 60 * s, x - 6 * s, y - 150 * s);
    cairo_line_to(cr, x + 6 * s, y - 150 * s);
    cairo_curve_to(cr, x + 8 * s, y - 60 * s, x + 10 * s, y - 20 * s, x + 26 * s, y);
    cairo_close_path(cr);
    shade(c, rgb(0x5a5a3a), rgb(0x2c2a1a), p.outline, 3);
    cairo_new_path(cr);
    c.circle(x - 28 * s, y - 150 * s, 30 * s);
    c.circle(x + 22 * s, y - 160 * s, 34 * s);
    c.circle(x - 4 * s, y - 190 * s, 32 * s);
    shade(c, rgb(0x6e8a44), rgb(0x2e4420), p.outline, 3);
    // hanging moss
    for (int i = 0; i < 6; ++i) {
        const double mx = x + (-44 + i * 17) * s, my = y - (140 - 8 * (i % 2)) * s;
        cairo_move_to(cr, mx, my);
        cairo_curve_to(cr, mx - 4 * s, my + 18 * s, mx + 4 * s, my + 26 * s, mx,
                       my + (34 + 10 * (i % 3)) * s);
        c.stroke(rgb(0x8a9a5a), 3 * s);
    }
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

void mirewaterFen(Canvas& c) {
    const Palette& p = worldPalette(1);
    cairo_t* cr = c.cr();
    paintSky(c, p.skyTop, p.skyBottom, 0.6);
    stars(c, 24, 200, 0.5);
    glowDisc(c, 140, 110, 50, p.glow, rgb(0xa8c070), p.outline);
    ridge(c, 400, 14, 110, 0.2, mix(p.skyBottom, p.skyTop, 0.4), mix(p.skyTop, rgb(0x000000), 0.15), nullptr);
    // far trees as soft silhouettes in the mist: lumpy crowns, not lollipops
    alongWidth(c, 90, [&](double x, int i) {
        const double h = 40 + 40 * scatter(i + 21), r = 22 + 10 * scatter(i);
        cairo_new_path(cr);
        cairo_rectangle(cr, x - 4, 400 - h, 8, h);
        c.circle(x, 400 - h - r * 0.3, r);
        c.circle(x - r * 0.8, 400 - h + r * 0.2, r * 0.7);
        c.circle(x + r * 0.8, 400 - h + r * 0.1, r * 0.75);
        c.fillSolid(mix(p.skyTop, p.skyBottom, 0.35 + 0.15 * scatter(i + 5)));
    });
    // the still water, with the moon's streak across it
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 440, c.width(), kHeight - 440);
    c.fillGradientAndOutline(mix(p.skyBottom, p.accentDark, 0.5), mix(p.accentDark, rgb(0x000000), 0.5),
                             Colour{0, 0, 0, 0}, 0);
    for (int i = 0; i < 8; ++i) {
        const double y = 456 + i * 22, half = 60 - i * 5;
        cairo_move_to(cr, 200 - half, y);
        cairo_line_to(cr, 200 + half, y);
        c.stroke(Colour{p.glow.r, p.glow.g, p.glow.b, 0.45 - i * 0.04}, 3);
    }
    // mist banks over the water
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, c.width() * (0.2 + 0.35 * i), 448);
        cairo_scale(cr, 220, 18);
        c.circle(0, 0, 1);
        cairo_restore(cr);
        c.fillSolid(rgb(0xd8f0e0, 0.18));
    }
    // mud banks in front, lily pads between them
    ridge(c, 590, 14, 130, 0.8, p.ground, p.groundDark, &p.outline);
    alongWidth(c, 150, [&](double x, int i) {
        if (x < 160 || x > c.width() - 180) return;
        const double y = 500 + 40 * scatter(i + 30);
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, 18, 7);
        cairo_arc(cr, 0, 0, 1, 0.5, 2 * M_PI - 0.1);
        cairo_line_to(cr, 0, 0);
        cairo_close_path(cr);
        cairo_restore(cr);
        shade(c, rgb(0x8ac05a), rgb(0x3e6a2a), p.outline, 2.5);
    });
    cypress(c, 60, 600, 1.1, p);
    cypress(c, c.width() - 100, 590, 1.0, p);
    alongWidth(c, 210, [&](double x, int) {
        if (x < 180 || x > c.width() - 200) return;
        reeds(c, x, 600 + 10 * std::sin(x / 130 + 0.8), p);
    });
}

// ---- Sunscorch Town: a desert town under a white sun ----

void adobe(Canvas& c, double x, double ground, double w, double h, int seed, const Palette& p) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    c.roundedRect(x, ground - h, w, h + 6, 6);
    shade(c, mix(rgb(0xf2d2a0), p.skyBottom, 0.2), rgb(0xb0784a), p.outline, 3.5);
    // the sunlit roof edge and beam ends poking out
    cairo_move_to(cr, x + 4, ground - h + 3);
    cairo_line_to(cr, x + w - 6, ground - h + 3);
    c.stroke(rgb(0xffffff, 0.5), 3);
    for (double bx = x + 12; bx + 10 < x + w - 6; bx += 22) {
        c.roundedRect(bx, ground - h + 14, 10, 6, 2);
        shade(c, rgb(0x9a6a3a), rgb(0x5a3a1c), p.outline, 2);
    }
    const int windows = static_cast<int>(w / 44);
    for (int i = 0; i < windows; ++i) {
        const double wx = x + (seed % 2 ? w - 44 : w) * (i + 0.5) / windows - 9;
        c.roundedRect(wx, ground - h + 32, 18, 20, 8);
        shade(c, rgb(0x3a2a30), rgb(0x1e1418), p.outline, 2.5);
    }
    if (seed % 2) {
        c.roundedRect(x + w - 40, ground - 44, 26, 44, 12);
        shade(c, p.accentDark, mix(p.accentDark, rgb(0x000000), 0.4), p.outline, 3);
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

void sunscorchTown(Canvas& c) {
    const Palette& p = worldPalette(2);
    cairo_t* cr = c.cr();
    paintSky(c, p.skyTop, p.skyBottom, 0.65);
    glowDisc(c, 140, 105, 62, p.glow, rgb(0xffd86a), p.outline);
    // far mesas
    cairo_new_path(cr);
    const double mw = c.width();
    cairo_move_to(cr, 0, 430);
    cairo_line_to(cr, mw * 0.06, 430);
    cairo_line_to(cr, mw * 0.1, 360);
    cairo_line_to(cr, mw * 0.24, 360);
    cairo_line_to(cr, mw * 0.28, 430);
    cairo_line_to(cr, mw * 0.6, 430);
    cairo_line_to(cr, mw * 0.64, 380);
    cairo_line_to(cr, mw * 0.72, 374);
    cairo_line_to(cr, mw * 0.75, 430);
    cairo_line_to(cr, mw, 430);
    cairo_line_to(cr, mw, kHeight);
    cairo_line_to(cr, 0, kHeight);
    cairo_close_path(cr);
    c.fillSolid(mix(rgb(0xd89a6a), p.skyBottom, 0.45));
    ridge(c, 470, 10, 140, 0.4, mix(p.ground, p.skyBottom, 0.35), mix(p.groundDark, p.skyBottom, 0.4),
          nullptr);
    // the town: flat-roofed houses and a water tower, across the width
    const double ground = 560;
    alongWidth(c, 160, [&](double x, int i) {
        if (x < 130 || x > c.width() - 130) return;
        if (i == 3) {
            // water tower on stilts
            cairo_new_path(cr);
            cairo_move_to(cr, x - 30, ground);
            cairo_line_to(cr, x - 20, ground - 100);
            cairo_move_to(cr, x + 30, ground);
            cairo_line_to(cr, x + 20, ground - 100);
            cairo_move_to(cr, x - 26, ground - 40);
            cairo_line_to(cr, x + 26, ground - 70);
            c.stroke(p.outline, 7);
            cairo_move_to(cr, x - 30, ground);
            cairo_line_to(cr, x - 20, ground - 100);
            cairo_move_to(cr, x + 30, ground);
            cairo_line_to(cr, x + 20, ground - 100);
            c.stroke(rgb(0x8a5a32), 3.5);
            c.roundedRect(x - 36, ground - 160, 72, 64, 10);
            shade(c, rgb(0xc0b8a8), rgb(0x6a6258), p.outline, 3.5);
            cairo_new_path(cr);
            cairo_move_to(cr, x - 42, ground - 158);
            cairo_line_to(cr, x, ground - 190);
            cairo_line_to(cr, x + 42, ground - 158);
            cairo_close_path(cr);
            shade(c, p.accentDark, mix(p.accentDark, rgb(0x000000), 0.4), p.outline, 3.5);
            return;
        }
        const double w = 110 + 40 * scatter(i + 50), h = 70 + 50 * scatter(i + 60);
        adobe(c, x - w / 2, ground, w, h, i, p);
    });
    // the sand street in front
    ridge(c, 580, 8, 170, 1.5, p.ground, p.groundDark, &p.outline);
    for (int i = 0; i < 30; ++i) {
        const double x = scatter(i + 70) * c.width(), y = 600 + scatter(i + 90) * 34;
        c.circle(x, y, 2 + 2 * scatter(i + 110));
        c.fillSolid(mix(p.groundDark, p.outline, 0.3));
    }
    cactus(c, 70, 612, 1.3, p);
    cactus(c, c.width() - 80, 606, 1.05, p);
}

// ---- Frostgate City: a frozen city at night ----

void cityBlock(Canvas& c, double x, double ground, double w, double h, int seed, const Colour& wall,
               const Colour& wallDark, const Palette& p, bool near) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_rectangle(cr, x, ground - h, w, h + 8);
    if (near)
        shade(c, wall, wallDark, p.outline, 3.5);
    else
        c.fillSolid(wall);
    // a cap of snow on the roof
    cairo_new_path(cr);
    c.roundedRect(x - 4, ground - h - 7, w + 8, 12, 6);
    if (near)
        shade(c, p.glow, p.groundDark, p.outline, 3);
    else
        c.fillSolid(mix(p.ground, wall, 0.4));
    // warm windows: most dark, some lit
    const int cols = static_cast<int>(w / 22), rows = static_cast<int>((h - 24) / 30);
    for (int r = 0; r < rows; ++r)
        for (int k = 0; k < cols; ++k) {
            const bool lit = scatter(seed * 97 + r * 13 + k) < 0.3;
            cairo_rectangle(cr, x + 8 + k * (w - 12) / cols, ground - h + 20 + r * 30, 10, 14);
            c.fillSolid(lit ? rgb(0xffd27a, near ? 1.0 : 0.7)
                            : mix(wallDark, rgb(0x000000), near ? 0.4 : 0.2));
        }
}

void frostgateCity(Canvas& c) {
    const Palette& p = worldPalette(3);
    cairo_t* cr = c.cr();
    paintSky(c, mix(p.skyTop, rgb(0x000000), 0.3), p.skyBottom, 0.8);
    stars(c, 60, 300, 0.9);
    glowDisc(c, 145, 110, 54, p.glow, rgb(0xc8dcf0), p.outline);
    // far skyline, pale in the cold air
    const Colour far = mix(p.skyTop, p.skyBottom, 0.45);
    alongWidth(c, 70, [&](double x, int i) {
        const double w = 50 + 30 * scatter(i + 200), h = 90 + 120 * scatter(i + 210);
        cityBlock(c, x - w / 2, 470, w, h, i + 300, far, far, p, false);
        if (i % 4 == 1) { // a spire
            cairo_new_path(cr);
            cairo_move_to(cr, x - 8, 470 - h);
            cairo_line_to(cr, x, 470 - h - 50);
            cairo_line_to(cr, x + 8, 470 - h);
            c.fillSolid(far);
        }
    });
    // the near city
    alongWidth(c, 150, [&](double x, int i) {
        if (x < 140 || x > c.width() - 150) return;
        const double w = 110 + 30 * scatter(i + 220), h = 120 + 70 * scatter(i + 230);
        cityBlock(c, x - w / 2, 560, w, h, i, rgb(0x5a6a88), rgb(0x2e3850), p, true);
    });
    // the gate: two towers and an arch on the left, the way into the city
    const double gx = 80;
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        cairo_rectangle(cr, gx + side * 48 - 22, 380, 44, 200);
        shade(c, rgb(0x8898b0), rgb(0x404c64), p.outline, 3.5);
        cairo_new_path(cr);
        cairo_move_to(cr, gx + side * 48 - 28, 382);
        cairo_line_to(cr, gx + side * 48, 336);
        cairo_line_to(cr, gx + side * 48 + 28, 382);
        cairo_close_path(cr);
        shade(c, p.accent, p.accentDark, p.outline, 3.5);
    }
    cairo_new_path(cr);
    cairo_rectangle(cr, gx - 26, 420, 52, 30);
    shade(c, rgb(0x8898b0), rgb(0x5a6680), p.outline, 3);
    // snow over the street, then a last heavy drift in front
    ridge(c, 585, 10, 160, 0.6, p.glow, p.groundDark, &p.outline);
    // icicles under the gate's arch
    for (int i = 0; i < 5; ++i) {
        const double ix = gx - 20 + i * 10;
        cairo_new_path(cr);
        cairo_move_to(cr, ix - 3, 450);
        cairo_line_to(cr, ix, 462 + 6 * (i % 2));
        cairo_line_to(cr, ix + 3, 450);
        cairo_close_path(cr);
        shade(c, rgb(0xffffff), p.accent, p.outline, 1.5);
    }
    // falling snow
    for (int i = 0; i < 140; ++i) {
        c.circle(scatter(i * 3 + 500) * c.width(), scatter(i * 3 + 501) * kHeight,
                 1.2 + 1.6 * scatter(i * 3 + 502));
        c.fillSolid(rgb(0xffffff, 0.75));
    }
}

// ---- decorations of a 2 × 2 area, 80 × 80 ----

void fenReeds(Canvas& c) {
    const Palette& p = worldPalette(1);
    cairo_t* cr = c.cr();
    groundShadow(c, 40, 66, 34, 8, 0.4);
    // a muddy puddle the reeds grow from
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 40, 64);
    cairo_scale(cr, 32, 10);
    c.circle(0, 0, 1);
    cairo_restore(cr);
    shade(c, rgb(0x5a8a7a), rgb(0x2e4a3e), p.outline, 2.5);
    reeds(c, 30, 66, p);
    reeds(c, 52, 68, p);
}

void fenLog(Canvas& c) {
    const Palette& p = worldPalette(1);
    cairo_t* cr = c.cr();
    groundShadow(c, 40, 64, 34, 8, 0.4);
    cairo_new_path(cr);
    c.roundedRect(8, 40, 64, 24, 12);
    shade(c, rgb(0x7a5a3a), rgb(0x3a2818), p.outline, 2.5);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 66, 52);
    cairo_scale(cr, 6, 11);
    c.circle(0, 0, 1);
    cairo_restore(cr);
    shade(c, rgb(0xc8a070), rgb(0x8a6440), p.outline, 2);
    // moss on top and a few pale toadstools
    cairo_new_path(cr);
    c.roundedRect(14, 36, 40, 9, 4.5);
    shade(c, rgb(0x9ab85a), rgb(0x4e6a2a), p.outline, 2);
    const double caps[3][2] = {{22, 34}, {34, 30}, {46, 35}};
    for (const auto& m : caps) {
        cairo_new_path(cr);
        cairo_rectangle(cr, m[0] - 2, m[1], 4, 8);
        shade(c, rgb(0xf0e8d0), rgb(0xb8ac90), p.outline, 1.5);
        cairo_new_path(cr);
        cairo_arc(cr, m[0], m[1] + 1, 7, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        shade(c, p.glow, p.zombieDark, p.outline, 1.8);
    }
}

void desertCacti(Canvas& c) {
    const Palette& p = worldPalette(2);
    cairo_t* cr = c.cr();
    groundShadow(c, 40, 68, 32, 7, 0.4);
    cactus(c, 34, 70, 0.85, p);
    cactus(c, 58, 72, 0.5, p);
    // a bleached steer skull at their feet
    cairo_new_path(cr);
    c.roundedRect(12, 60, 16, 12, 5);
    shade(c, rgb(0xfff8e8), rgb(0xc8b89a), p.outline, 1.8);
    cairo_move_to(cr, 12, 62);
    cairo_curve_to(cr, 6, 60, 5, 55, 8, 52);
    cairo_move_to(cr, 28, 62);
    cairo_curve_to(cr, 34, 60, 35, 55, 32, 52);
    c.stroke(p.outline, 3.5);
    cairo_move_to(cr, 12, 62);
    cairo_curve_to(cr, 6, 60, 5, 55, 8, 52);
    cairo_move_to(cr, 28, 62);
    cairo_curve_to(cr, 34, 60, 35, 55, 32, 52);
    c.stroke(rgb(0xf0e6cc), 1.6);
    c.circle(17, 65, 1.6);
    c.circle(23, 65, 1.6);
    c.fillSolid(p.outline);
}

void desertCrates(Canvas& c) {
    const Palette& p = worldPalette(2);
    cairo_t* cr = c.cr();
    groundShadow(c, 40, 68, 34, 8, 0.4);
    const double boxes[3][3] = {{8, 42, 28}, {36, 46, 24}, {18, 16, 26}};
    for (const auto& b : boxes) {
        cairo_new_path(cr);
        cairo_rectangle(cr, b[0], b[1], b[2], b[2]);
        shade(c, rgb(0xd8a868), rgb(0x8a5a2e), p.outline, 2.5);
        cairo_move_to(cr, b[0] + 3, b[1] + 3);
        cairo_line_to(cr, b[0] + b[2] - 3, b[1] + b[2] - 3);
        c.stroke(rgb(0x6a4220, 0.8), 2.5);
    }
    // a water barrel beside the stack
    cairo_new_path(cr);
    c.roundedRect(58, 40, 18, 32, 6);
    shade(c, rgb(0xb07040), rgb(0x5a3418), p.outline, 2.5);
    for (double y : {47.0, 64.0}) {
        cairo_move_to(cr, 59, y);
        cairo_line_to(cr, 75, y);
        c.stroke(rgb(0x4a4a52), 2.5);
    }
}

void frostShards(Canvas& c) {
    const Palette& p = worldPalette(3);
    cairo_t* cr = c.cr();
    groundShadow(c, 40, 66, 34, 8, 0.4);
    cairo_new_path(cr);
    c.roundedRect(6, 56, 68, 16, 8);
    shade(c, p.glow, p.groundDark, p.outline, 2.5);
    const double shards[4][4] = {{22, 60, 9, 30}, {40, 62, 12, 50}, {57, 60, 9, 34}, {31, 64, 6, 20}};
    for (const auto& s : shards) {
        cairo_new_path(cr);
        cairo_move_to(cr, s[0] - s[2], s[1]);
        cairo_line_to(cr, s[0] - s[2] * 0.4, s[1] - s[3]);
        cairo_line_to(cr, s[0] + s[2] * 0.2, s[1] - s[3] - 6);
        cairo_line_to(cr, s[0] + s[2], s[1]);
        cairo_close_path(cr);
        shade(c, rgb(0xe8f6ff), p.accentDark, p.outline, 2);
        cairo_move_to(cr, s[0] - s[2] * 0.3, s[1] - s[3] * 0.8);
        cairo_line_to(cr, s[0] - s[2] * 0.5, s[1] - 4);
        c.stroke(rgb(0xffffff, 0.8), 1.5);
    }
}

void frostWreck(Canvas& c) {
    const Palette& p = worldPalette(3);
    cairo_t* cr = c.cr();
    groundShadow(c, 40, 68, 34, 8, 0.4);
    // a snowed-in heap of bricks with a bent street sign: the drift below, bricks poking out,
    // snow caps on the top ones
    cairo_new_path(cr);
    cairo_move_to(cr, 6, 72);
    cairo_curve_to(cr, 14, 58, 64, 56, 74, 72);
    cairo_close_path(cr);
    shade(c, p.glow, p.groundDark, p.outline, 2.5);
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, 58, 60);
        cairo_line_to(cr, 62, 20);
        c.stroke(pass ? rgb(0x8a96a8) : p.outline, pass ? 3 : 6);
    }
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 62, 22);
    cairo_rotate(cr, -0.2);
    c.roundedRect(-20, -8, 30, 14, 3);
    cairo_restore(cr);
    shade(c, rgb(0x4a9a5a), rgb(0x23502c), p.outline, 2);
    const double bricks[5][2] = {{12, 56}, {32, 58}, {20, 45}, {40, 46}, {48, 59}};
    for (const auto& b : bricks) {
        cairo_new_path(cr);
        c.roundedRect(b[0], b[1], 20, 10, 2);
        shade(c, rgb(0xb0645a), rgb(0x5e2e28), p.outline, 2);
    }
    for (int i = 2; i < 4; ++i) {
        cairo_new_path(cr);
        c.roundedRect(bricks[i][0] - 1, bricks[i][1] - 4, 22, 7, 3.5);
        shade(c, rgb(0xffffff), p.groundDark, p.outline, 1.8);
    }
}

} // namespace

bool drawWorldPictures(const std::string& root) {
    const std::function<void(Canvas&)> backgrounds[4] = {ashenFields, mirewaterFen, sunscorchTown,
                                                         frostgateCity};
    for (int world = 0; world < 4; ++world) {
        char normal[64], wide[64], extraWide[64];
        std::snprintf(normal, sizeof normal, "worlds/maps/bgEachMapW%02d.png", world + 1);
        std::snprintf(wide, sizeof wide, "worlds/maps/bgEachMapW%02d_iPhone5.png", world + 1);
        std::snprintf(extraWide, sizeof extraWide, "worlds/maps/bgEachMapW%02d_extraWide.png", world + 1);
        if (!writePicture(root, normal, kNormalWidth, kHeight, backgrounds[world]) ||
            !writePicture(root, wide, kWideWidth, kHeight, backgrounds[world]) ||
            !writePicture(root, extraWide, kExtraWideWidth, kHeight, backgrounds[world]))
            return false;
    }
    const std::function<void(Canvas&)> decorations[3][2] = {
        {fenReeds, fenLog}, {desertCacti, desertCrates}, {frostShards, frostWreck}};
    for (int world = 2; world <= 4; ++world)
        for (int variant = 1; variant <= 2; ++variant) {
            const std::string name =
                "UI/game/buildableW" + std::to_string(world) + "_" + std::to_string(variant) + ".png";
            if (!writePicture(root, name, 80, 80, decorations[world - 2][variant - 1])) return false;
        }
    return true;
}

} // namespace artgen
