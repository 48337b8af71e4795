// What lies under the towers: the aura's glow and each world's free plot.
#include "TowerKit.h"

#include "ActorKit.h"
#include "PictureBook.h"

#include <algorithm>
#include <cmath>

namespace artgen {
namespace {

// The free tower plot of each world, in the order of worlds.xml: a paved ring round trodden
// earth with corner posts.
struct BaseLook {
    unsigned earth, earthDark, stone, stoneDark, post;
    bool snow;
};
const BaseLook kBases[4] = {
    {0x7a6a3a, 0x4a3f22, 0xa39a90, 0x5c544c, 0x6a4a2a, false}, // ashen plains
    {0x5a6a32, 0x333f1c, 0x8a9a7a, 0x4c5a44, 0x4a3a22, false}, // marsh: mossy stones
    {0xd8b878, 0x9a7a42, 0xd8c09a, 0x9a7e58, 0x8a6a3a, false}, // desert town
    {0xc8d4e0, 0x8a9ab0, 0xb0bcc8, 0x6a7888, 0x5a4a3a, true},  // frozen city
};

void plot(Canvas& c, const BaseLook& b) {
    cairo_t* cr = c.cr();
    c.roundedRect(4, 8, 72, 66, 16);
    shade(c, rgb(b.stone), rgb(b.stoneDark), kOutline, 2.2);
    for (int i = 0; i < 12; ++i) {
        double a = i * M_PI / 6;
        cairo_move_to(cr, 40 + 24 * std::cos(a), 41 + 21 * std::sin(a));
        cairo_line_to(cr, 40 + 34 * std::cos(a), 41 + 31 * std::sin(a));
    }
    c.stroke(rgb(0x2a1a12, 0.35), 1.3);
    c.roundedRect(14, 18, 52, 46, 12);
    shade(c, rgb(b.earth), rgb(b.earthDark), kOutline, 1.8);
    if (b.snow) {
        c.roundedRect(8, 9, 64, 10, 5);
        c.fillSolid(rgb(0xffffff, 0.8));
    }
}

} // namespace

// The glow under a tower with an aura: kept pale so the game's tint shows its kind.
bool writeAura(const std::string& root, const KindLook& k, int level) {
    const int size = 96 + 8 * level;
    return writePicture(root, "towers/aura/aura" + levelName(k, level) + ".png", size, size, [&](Canvas& c) {
        cairo_t* cr = c.cr();
        const double cx = size / 2.0, r = size / 2.0 - 2;
        cairo_pattern_t* g = cairo_pattern_create_radial(cx, cx, r * 0.2, cx, cx, r);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0);
        cairo_pattern_add_color_stop_rgba(g, 0.7, 1, 1, 1, 0.35);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
        // a ring of runes, one more ring for every level
        for (int ring = 0; ring < std::min(level, 3); ++ring) {
            double rr = r * (0.82 - 0.12 * ring);
            cairo_arc(cr, cx, cx, rr, 0, 2 * M_PI);
            c.stroke(rgb(0xffffff, 0.7), 1.5);
            const int marks = 8 + 4 * static_cast<int>(k.kind);
            for (int i = 0; i < marks; ++i) {
                double a = 2 * M_PI * i / marks + ring * 0.3;
                cairo_move_to(cr, cx + (rr - 3) * std::cos(a), cx + (rr - 3) * std::sin(a));
                cairo_line_to(cr, cx + (rr + 3) * std::cos(a + 0.05), cx + (rr + 3) * std::sin(a + 0.05));
            }
            c.stroke(rgb(0xffffff, 0.8), 1.5);
        }
    });
}

bool writePlots(const std::string& root) {
    for (int w = 0; w < 4; ++w) {
        const BaseLook& b = kBases[w];
        if (!writePicture(root, "towers/towerbase" + std::to_string(w + 1) + ".png", 80, 80, [&](Canvas& c) {
                plot(c, b);
                // a stake in every corner marks the plot as buildable
                for (auto [x, y] : {std::pair{12.0, 16.0}, {68.0, 16.0}, {12.0, 66.0}, {68.0, 66.0}}) {
                    limb(c, x, y + 6, x, y - 6, 3, rgb(b.post), kOutline);
                    c.circle(x, y - 7, 2.2);
                    c.fillSolid(rgb(0xffb74d));
                }
            }))
            return false;
    }
    return writePicture(root, "towers/buildingProcess.png", 80, 80, [](Canvas& c) {
        plot(c, kBases[0]);
        // scaffolding and a stack of planks: work in progress
        for (double x : {20.0, 60.0}) limb(c, x, 66, x, 14, 3, kTimber, kOutline);
        limb(c, 18, 24, 62, 24, 3, kTimber, kOutline);
        limb(c, 18, 44, 62, 44, 3, kTimber, kOutline);
        limb(c, 20, 64, 60, 26, 2.5, kTimberDark, kOutline);
        for (int i = 0; i < 3; ++i) {
            c.roundedRect(26 + i * 2, 58 - i * 5, 28, 5, 1.5);
            shade(c, kTimber, kTimberDark, kOutline, 1.3);
        }
    });
}
} // namespace artgen
