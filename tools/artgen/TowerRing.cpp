// The ring round a tower plot or a tower: the build buttons by level, upgrade and sale, and the
// wave preview's "times" sign.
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

// ---- the tower ring ----

// Each level's medallion rim follows the tower's material: timber, stone, red-roofed stone and
// blue-bannered iron; pips at the top count the level.
bool buildButtons(const std::string& root) {
    const char* kinds[4] = {"arrow", "slow", "bomb", "machine"};
    void (*icons[4])(Canvas&, double, double, double) = {arrowIcon, slowIcon, bombIcon, machineIcon};
    const Colour rimLight[4] = {kWoodLight, rgb(0xb8b2a8), rgb(0xe05a4a), rgb(0x64a0e0)};
    const Colour rimDark[4] = {kWoodDark, rgb(0x6e6860), rgb(0x8e1f16), rgb(0x1e4f95)};
    for (int k = 0; k < 4; ++k)
        for (int level = 1; level <= 4; ++level) {
            const std::string stem = std::string("UI/game/") + kinds[k] + std::to_string(level) + "Build";
            bool ok = buttonPictures(root, stem, 60, 60, [&](Canvas& c) {
                medallion(c, 30, 30, 26, rimLight[level - 1], rimDark[level - 1]);
                icons[k](c, 30, 29, 16);
                // the game writes the cost over the lower rim
                for (int i = 0; i < level; ++i) {
                    double x = 30 + (i - (level - 1) / 2.0) * 9;
                    star(c, x, 6, 4.5, rgb(0xfff176), rgb(0xf9a825));
                }
            });
            if (!ok) return false;
        }
    return true;
}

} // namespace

// The wave preview's "times" sign before each count: a light cross on a dark outline, so it
// reads over any ground.
bool writeWaveTimes(const std::string& root) {
    return writePicture(root, "UI/game/waveTimes.png", 16, 16, [](Canvas& c) {
        cairo_t* cr = c.cr();
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int pass = 0; pass < 2; ++pass) {
            cairo_move_to(cr, 4, 4);
            cairo_line_to(cr, 12, 12);
            cairo_move_to(cr, 12, 4);
            cairo_line_to(cr, 4, 12);
            c.stroke(pass == 0 ? rgb(0x2a1a12) : rgb(0xfff4d6), pass == 0 ? 5.0 : 2.4);
        }
    });
}

bool writeRing(const std::string& root) {
    return buildButtons(root) &&
           buttonPictures(root, "UI/game/sellBtn", 60, 60,
                          [](Canvas& c) {
                              medallion(c, 30, 30, 26, kIronLight, kIronDark);
                              coin(c, 27, 32, 13);
                              // an arrow out of the coin: money back
                              cairo_t* cr = c.cr();
                              cairo_move_to(cr, 38, 12);
                              cairo_line_to(cr, 48, 20);
                              cairo_line_to(cr, 38, 28);
                              cairo_close_path(cr);
                              shade(c, rgb(0x9ccc65), rgb(0x33691e), kOutline, 1.6);
                              c.roundedRect(30, 17, 10, 6, 1);
                              shade(c, rgb(0x9ccc65), rgb(0x33691e), kOutline, 1.6);
                          }) &&
           writePicture(root, "UI/game/towerRing.png", 200, 200,
                        [](Canvas& c) {
                            c.circle(100, 100, 90);
                            c.fillSolid(rgb(0x1a1008, 0.18));
                            cairo_t* cr = c.cr();
                            cairo_arc(cr, 100, 100, 86, 0, 2 * M_PI);
                            cairo_close_path(cr);
                            cairo_new_sub_path(cr);
                            cairo_arc_negative(cr, 100, 100, 74, 2 * M_PI, 0);
                            cairo_close_path(cr);
                            shade(c, kWoodLight, kWoodDark, kOutline, 2.5);
                            for (int i = 0; i < 8; ++i) {
                                double a = i * M_PI / 4 + M_PI / 8;
                                double x = 100 + 80 * std::cos(a), y = 100 + 80 * std::sin(a);
                                rivets(c, x, y, x, y, 1, 2.2);
                            }
                        }) &&
           // half the width is the attack radius, so the rim sits on the picture's edge
           writePicture(root, "UI/game/towerRange.png", 256, 256, [](Canvas& c) {
               c.circle(128, 128, 126);
               c.fillSolid(rgb(0xfff3b0, 0.16));
               c.circle(128, 128, 125);
               c.stroke(rgb(0xfff3b0, 0.75), 3);
               const double dash[2] = {10, 8};
               cairo_set_dash(c.cr(), dash, 2, 0);
               c.circle(128, 128, 118);
               c.stroke(rgb(0xfff3b0, 0.35), 2);
               cairo_set_dash(c.cr(), nullptr, 0, 0);
           });
}

} // namespace artgen::hud
