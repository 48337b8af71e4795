// The item buttons of the battle screen, and the marks round the 2 × 2 area an item works on.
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
namespace {

// Corner brackets round a 2 × 2 area in the item's colour, with the tool's badge in the middle:
// the player sees which spot the constructor or the engineer is about to work on.
void selection(Canvas& c, const Colour& light, void (*badge)(Canvas&, double, double, double)) {
    cairo_t* cr = c.cr();
    // The canvas is 96 px square, so 8 and 88 mirror about its centre, 48, and an arm reaches 20
    // px in from its corner.
    const double lo = 8, hi = 88, l = 20;
    const double corners[4][2] = {{lo, lo}, {hi, lo}, {lo, hi}, {hi, hi}};
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The four wide dark brackets are finished before the narrower coloured ones go on top, which
    // leaves (9 - 5) / 2 = 2 px of outline on either side.
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& k : corners) {
            // The signs turn the arms towards the centre: at corner (88, 8) sx is -1 and sy is 1,
            // so the path runs (88, 28), (88, 8), (68, 8).
            double sx = k[0] < 48 ? 1 : -1, sy = k[1] < 48 ? 1 : -1;
            cairo_move_to(cr, k[0], k[1] + sy * l);
            cairo_line_to(cr, k[0], k[1]);
            cairo_line_to(cr, k[0] + sx * l, k[1]);
            if (pass == 0)
                c.stroke(kOutline, 9);
            else
                c.stroke(light, 5);
        }
    c.circle(48, 48, 36);
    c.fillSolid(Colour{light.r, light.g, light.b, 0.2});
    medallion(c, 48, 48, 20, kWoodLight, kWoodDark);
    badge(c, 48, 48, 11);
}

} // namespace

bool writeItems(const std::string& root) {
    struct Item {
        const char* stem;
        void (*icon)(Canvas&, double, double, double);
        const char* press; // the animation shown while the item waits for its target, or null
    };
    const Item all[5] = {{"UI/game/itemHeal", healIcon, nullptr},
                         {"UI/game/itemNapalm", bottle, "UI/game/itemNapalmPress"},
                         {"UI/game/itemFirework", rocket, nullptr},
                         {"UI/game/itemConstructor", hammer, "UI/game/itemConstructorPress"},
                         {"UI/game/itemEngineer", wrench, "UI/game/itemEngineerPress"}};
    for (const Item& item : all) {
        // One drawing serves both sizes: centred at 30 on the 60 px button and at 40 on the 80 px
        // frames, where the wider margin leaves room for the glow.
        auto face = [&](Canvas& c, double cx, double cy) {
            medallion(c, cx, cy, 27, kWoodLight, kWoodDark);
            item.icon(c, cx, cy, 18);
        };
        if (!buttonPictures(root, item.stem, 60, 60, [&](Canvas& c) { face(c, 30, 30); })) return false;
        if (!item.press) continue;
        AnimationSpec a{item.press, 80, 80, 6, 100, true};
        bool ok = writeAnimation(root, a, [&](Canvas& c, int f, int n) {
            // A whole sine turn over n frames ends where it began, so the loop has no jump. With n
            // = 6, pulse is 0.5 at f = 0, about 0.93 at 1 and 0.07 at 4.
            const double pulse = 0.5 + 0.5 * std::sin(2 * M_PI * f / n);
            cairo_pattern_t* g = cairo_pattern_create_radial(40, 40, 24, 40, 40, 40);
            cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.6, 0.9);
            cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.7, 0.2, 0);
            cairo_set_source(c.cr(), g);
            // The gradient is fixed and only the circle's edge moves, at most from radius 32 to
            // 38; it stays short of 40, so the canvas does not cut the glow.
            c.circle(40, 40, 32 + 6 * pulse);
            cairo_fill(c.cr());
            // The context holds its own reference to the pattern, so ours can go now; without this
            // a pattern would leak per frame.
            cairo_pattern_destroy(g);
            face(c, 40, 40);
        });
        if (!ok) return false;
    }
    return true;
}

bool writeMarks(const std::string& root) {
    AnimationSpec bounce{"UI/game/pointDown", 40, 56, 6, 80, true};
    return writePicture(root, "UI/game/constructionSelecting.png", 96, 96,
                        [](Canvas& c) { selection(c, rgb(0xffca28), hammer); }) &&
           writePicture(root, "UI/game/engineerSelecting.png", 96, 96,
                        [](Canvas& c) { selection(c, rgb(0x90caf9), wrench); }) &&
           // a marker arrow that bobs over every place the item can be used
           writeAnimation(root, bounce,
                          [](Canvas& c, int f, int n) {
                              // Half a sine turn, so the arrow dips and comes back: with n = 6, dy
                              // is 0, 3, 5.2, 6, 5.2, 3, then 0 again as the loop restarts.
                              const double dy = 6 * std::sin(M_PI * f / n);
                              groundShadow(c, 20, 50, 9 - dy * 0.6, 3, 0.4);
                              cairo_t* cr = c.cr();
                              cairo_move_to(cr, 13, 4 + dy);
                              cairo_line_to(cr, 27, 4 + dy);
                              cairo_line_to(cr, 27, 20 + dy);
                              cairo_line_to(cr, 36, 20 + dy);
                              cairo_line_to(cr, 20, 42 + dy);
                              cairo_line_to(cr, 4, 20 + dy);
                              cairo_line_to(cr, 13, 20 + dy);
                              cairo_close_path(cr);
                              shade(c, rgb(0xb9f6ca), rgb(0x2e7d32), kOutline, 2.5);
                          }) &&
           // the build bar over a tower under construction: the gauge fills the tube's inside
           writePicture(root, "UI/game/buildTube.png", 52, 12,
                        [](Canvas& c) {
                            // Inset by 1 px so the 2 px outline, centred on the path, stays whole
                            // inside 52 × 12. The 46 × 6 gauge is 6 px smaller both ways, so
                            // centred it clears the picture's edge by 3 px.
                            c.roundedRect(1, 1, 50, 10, 4);
                            shade(c, rgb(0x4a3a30), rgb(0x1a1008), kOutline, 2);
                        }) &&
           writePicture(root, "UI/game/buildGauge.png", 46, 6, [](Canvas& c) {
               c.roundedRect(0, 0, 46, 6, 2.5);
               c.fillGradientAndOutline(rgb(0xffd54f), rgb(0xe65100), rgb(0xe65100, 0), 0.1);
           });
}

} // namespace artgen::hud
