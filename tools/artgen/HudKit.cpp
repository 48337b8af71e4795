#include "HudKit.h"

#include "ActorKit.h"
#include "ButtonKit.h"
#include "Palette.h"
#include "PictureBook.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace artgen::hud {

// Weathered planks: the shaded board, a few grain lines that never repeat exactly along a long
// frame, and a rivet near each end so it reads as bolted on.
void plank(Canvas& c, double x, double y, double w, double h, int seed) {
    cairo_t* cr = c.cr();
    c.roundedRect(x, y, w, h, std::min(w, h) * 0.25);
    shade(c, kWoodLight, kWoodDark, kOutline, 2);
    cairo_save(cr);
    c.roundedRect(x + 1, y + 1, w - 2, h - 2, std::min(w, h) * 0.25);
    cairo_clip(cr);
    const bool across = w >= h;
    const double len = across ? w : h, thick = across ? h : w;
    for (int line = 1; line <= 2; ++line) {
        const double off = thick * line / 3.0;
        for (double t = 0; t <= len; t += 4) {
            double wave = 1.2 * std::sin(t * 0.05 + seed * 1.7 + line) + 0.6 * std::sin(t * 0.13 + seed);
            double px = across ? x + t : x + off + wave, py = across ? y + off + wave : y + t;
            if (t == 0)
                cairo_move_to(cr, px, py);
            else
                cairo_line_to(cr, px, py);
        }
        c.stroke(rgb(0x4a2a14, 0.45), 1);
    }
    cairo_restore(cr);
    const double r = std::max(1.4, thick * 0.12);
    if (across)
        rivets(c, x + thick * 0.5, y + h / 2, x + w - thick * 0.5, y + h / 2, std::max(2, int(w / 120) + 1),
               r);
    else
        rivets(c, x + w / 2, y + thick * 0.5, x + w / 2, y + h - thick * 0.5, std::max(2, int(h / 120) + 1),
               r);
}

// The round wooden medallion every battle button stands on: an iron rim, a parchment face for
// the icon, a shadow underneath so it lifts off the map.
void medallion(Canvas& c, double cx, double cy, double r, const Colour& rimLight, const Colour& rimDark) {
    c.circle(cx + 1.5, cy + 2.5, r);
    c.fillSolid(rgb(0x000000, 0.3));
    c.circle(cx, cy, r);
    shade(c, rimLight, rimDark, kOutline, 2.5);
    c.circle(cx, cy, r * 0.78);
    shade(c, kParchLight, kParchDark, mix(kOutline, rimDark, 0.3), 1.5);
    for (int i = 0; i < 4; ++i) {
        double a = M_PI / 4 + i * M_PI / 2;
        double x = cx + std::cos(a) * r * 0.89, y = cy + std::sin(a) * r * 0.89;
        rivets(c, x, y, x, y, 1, std::max(1.3, r * 0.06));
    }
}

// "STEM.png", "STEMPress.png" and "STEMDisable.png", as the game's menu items ask for them: one
// drawing gives all three states, so they always match.
bool buttonPictures(const std::string& root, const std::string& stem, int w, int h, const Draw& draw) {
    return menu::stemPictures(root, stem, w, h, menu::sameDrawing(draw));
}

} // namespace artgen::hud
