#include "InterfacePictures.h"

#include "ActorKit.h"
#include "ArtKit.h"
#include "ButtonKit.h"
#include "Palette.h"
#include "PictureBook.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

namespace artgen {
namespace {

const Colour kOutline = rgb(0x2a1a12);
const Colour kWoodLight = rgb(0xa8743f), kWoodDark = rgb(0x6a4122);
const Colour kParchLight = rgb(0xf4e2b8), kParchDark = rgb(0xcfae72);
const Colour kIronLight = rgb(0x9aa0a8), kIronDark = rgb(0x4a5058);
const Colour kGoldLight = rgb(0xffe27a), kGoldDark = rgb(0xc8861a);

using Draw = std::function<void(Canvas&)>;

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

// ---- icons, each drawn round (cx, cy) at about 2 × s across ----

void heartPath(Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, cx, cy + s * 0.9);
    cairo_curve_to(cr, cx - s * 1.3, cy + s * 0.05, cx - s * 1.0, cy - s * 1.05, cx, cy - s * 0.45);
    cairo_curve_to(cr, cx + s * 1.0, cy - s * 1.05, cx + s * 1.3, cy + s * 0.05, cx, cy + s * 0.9);
    cairo_close_path(cr);
}

void heart(Canvas& c, double cx, double cy, double s) {
    heartPath(c, cx, cy, s);
    shade(c, rgb(0xff5a5a), rgb(0xa01818), kOutline, std::max(2.0, s * 0.12));
    c.circle(cx - s * 0.45, cy - s * 0.4, s * 0.16);
    c.fillSolid(rgb(0xffffff, 0.8));
}

void coin(Canvas& c, double cx, double cy, double r) {
    c.circle(cx, cy, r);
    shade(c, kGoldLight, kGoldDark, kOutline, std::max(2.0, r * 0.12));
    c.circle(cx, cy, r * 0.66);
    c.stroke(rgb(0xa86a10), std::max(1.2, r * 0.1));
    c.roundedRect(cx - r * 0.14, cy - r * 0.4, r * 0.28, r * 0.8, r * 0.1);
    c.fillSolid(rgb(0xfff4c0));
}

void triangleRight(Canvas& c, double x, double cy, double w, double h) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, x, cy - h / 2);
    cairo_line_to(cr, x + w, cy);
    cairo_line_to(cr, x, cy + h / 2);
    cairo_close_path(cr);
    shade(c, rgb(0x9ccc65), rgb(0x33691e), kOutline, 2);
}

void pauseBars(Canvas& c, double cx, double cy, double s) {
    for (int i = 0; i < 2; ++i) {
        c.roundedRect(cx - s * 0.55 + i * s * 0.7, cy - s * 0.6, s * 0.4, s * 1.2, s * 0.1);
        shade(c, rgb(0xffb74d), rgb(0xe65100), kOutline, 2);
    }
}

void arrowIcon(Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    // shaft from lower left to upper right, the way the light falls on it
    limb(c, cx - s * 0.7, cy + s * 0.7, cx + s * 0.45, cy - s * 0.45, s * 0.18, rgb(0xb07a40), kOutline);
    cairo_move_to(cr, cx + s * 0.8, cy - s * 0.8);
    cairo_line_to(cr, cx + s * 0.15, cy - s * 0.55);
    cairo_line_to(cr, cx + s * 0.55, cy - s * 0.15);
    cairo_close_path(cr);
    shade(c, kIronLight, kIronDark, kOutline, 1.8);
    for (int i = 0; i < 2; ++i) {
        double fx = cx - s * (0.55 + i * 0.18), fy = cy + s * (0.55 + i * 0.18);
        cairo_move_to(cr, fx, fy);
        cairo_line_to(cr, fx - s * 0.35, fy - s * 0.05);
        cairo_line_to(cr, fx - s * 0.2, fy - s * 0.2);
        cairo_close_path(cr);
        shade(c, rgb(0xdce775), rgb(0x827717), kOutline, 1.4);
        cairo_move_to(cr, fx, fy);
        cairo_line_to(cr, fx + s * 0.05, fy + s * 0.35);
        cairo_line_to(cr, fx - s * 0.2, fy + s * 0.2);
        cairo_close_path(cr);
        shade(c, rgb(0xdce775), rgb(0x827717), kOutline, 1.4);
    }
}

void slowIcon(Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    // a fat drop of glue over a puddle
    cairo_save(cr);
    cairo_translate(cr, cx, cy + s * 0.65);
    cairo_scale(cr, 1, 0.35);
    c.circle(0, 0, s * 0.8);
    cairo_restore(cr);
    shade(c, rgb(0xc5e86c), rgb(0x558b2f), kOutline, 1.8);
    cairo_move_to(cr, cx, cy - s * 0.9);
    cairo_curve_to(cr, cx + s * 0.2, cy - s * 0.5, cx + s * 0.6, cy - s * 0.1, cx + s * 0.6, cy + s * 0.2);
    cairo_curve_to(cr, cx + s * 0.6, cy + s * 0.6, cx - s * 0.6, cy + s * 0.6, cx - s * 0.6, cy + s * 0.2);
    cairo_curve_to(cr, cx - s * 0.6, cy - s * 0.1, cx - s * 0.2, cy - s * 0.5, cx, cy - s * 0.9);
    cairo_close_path(cr);
    shade(c, rgb(0xd4f07a), rgb(0x689f38), kOutline, 2);
    c.circle(cx - s * 0.25, cy + s * 0.05, s * 0.12);
    c.fillSolid(rgb(0xffffff, 0.85));
}

void bombIcon(Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    c.circle(cx - s * 0.1, cy + s * 0.15, s * 0.7);
    shade(c, rgb(0x6a6f78), rgb(0x1e2228), kOutline, 2);
    c.roundedRect(cx + s * 0.15, cy - s * 0.65, s * 0.35, s * 0.3, s * 0.05);
    shade(c, kIronLight, kIronDark, kOutline, 1.5);
    cairo_move_to(cr, cx + s * 0.35, cy - s * 0.65);
    cairo_curve_to(cr, cx + s * 0.45, cy - s * 0.95, cx + s * 0.7, cy - s * 0.8, cx + s * 0.75,
                   cy - s * 0.95);
    c.stroke(rgb(0x8d6e63), 2);
    c.circle(cx + s * 0.78, cy - s * 0.98, s * 0.16);
    shade(c, rgb(0xfff176), rgb(0xff6f00), kOutline, 1);
    c.circle(cx - s * 0.35, cy - s * 0.1, s * 0.14);
    c.fillSolid(rgb(0xffffff, 0.6));
}

void machineIcon(Canvas& c, double cx, double cy, double s) {
    // three gatling barrels pointing right, held by two brass bands
    for (int i = 0; i < 3; ++i) {
        double y = cy - s * 0.45 + i * s * 0.32;
        c.roundedRect(cx - s * 0.85, y, s * 1.7, s * 0.26, s * 0.1);
        shade(c, kIronLight, kIronDark, kOutline, 1.6);
    }
    for (int i = 0; i < 2; ++i) {
        c.roundedRect(cx - s * 0.55 + i * s * 0.7, cy - s * 0.6, s * 0.22, s * 1.1, s * 0.06);
        shade(c, rgb(0xffd54f), rgb(0xb8860b), kOutline, 1.5);
    }
    c.roundedRect(cx - s * 0.95, cy - s * 0.7, s * 0.3, s * 1.3, s * 0.1);
    shade(c, rgb(0x6d4c41), rgb(0x3e2723), kOutline, 1.6);
}

void bottle(Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, cx - s * 0.18, cy - s * 0.5);
    cairo_line_to(cr, cx - s * 0.18, cy - s * 0.2);
    cairo_curve_to(cr, cx - s * 0.7, cy - s * 0.05, cx - s * 0.6, cy + s * 0.9, cx, cy + s * 0.9);
    cairo_curve_to(cr, cx + s * 0.6, cy + s * 0.9, cx + s * 0.7, cy - s * 0.05, cx + s * 0.18, cy - s * 0.2);
    cairo_line_to(cr, cx + s * 0.18, cy - s * 0.5);
    cairo_close_path(cr);
    shade(c, rgb(0xff8a50), rgb(0xbf360c), kOutline, 2);
    c.roundedRect(cx - s * 0.42, cy + s * 0.2, s * 0.84, s * 0.35, s * 0.05);
    shade(c, kParchLight, kParchDark, kOutline, 1.2);
    // a rag for a wick, and its flame
    c.roundedRect(cx - s * 0.16, cy - s * 0.62, s * 0.32, s * 0.2, s * 0.05);
    shade(c, rgb(0xd7ccc8), rgb(0x8d6e63), kOutline, 1.2);
    cairo_move_to(cr, cx, cy - s * 1.05);
    cairo_curve_to(cr, cx + s * 0.35, cy - s * 0.8, cx + s * 0.25, cy - s * 0.6, cx, cy - s * 0.6);
    cairo_curve_to(cr, cx - s * 0.25, cy - s * 0.6, cx - s * 0.3, cy - s * 0.8, cx, cy - s * 1.05);
    cairo_close_path(cr);
    shade(c, rgb(0xfff176), rgb(0xff6f00), kOutline, 1.4);
}

void star(Canvas& c, double cx, double cy, double r, const Colour& light, const Colour& dark) {
    cairo_t* cr = c.cr();
    for (int i = 0; i < 10; ++i) {
        double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * 0.45 : r;
        if (i == 0)
            cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
        else
            cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    cairo_close_path(cr);
    shade(c, light, dark, kOutline, 1.4);
}

void rocket(Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, cx - s * 0.15, cy + s * 0.15);
    cairo_rotate(cr, M_PI / 5);
    limb(c, 0, s * 0.35, 0, s * 1.0, s * 0.08, rgb(0xb07a40), kOutline);
    c.roundedRect(-s * 0.2, -s * 0.45, s * 0.4, s * 0.85, s * 0.08);
    shade(c, rgb(0x64b5f6), rgb(0x1e63b5), kOutline, 1.8);
    cairo_move_to(cr, -s * 0.24, -s * 0.45);
    cairo_line_to(cr, 0, -s * 0.85);
    cairo_line_to(cr, s * 0.24, -s * 0.45);
    cairo_close_path(cr);
    shade(c, rgb(0xff6e6e), rgb(0xb71c1c), kOutline, 1.6);
    cairo_restore(cr);
    star(c, cx + s * 0.55, cy - s * 0.6, s * 0.3, rgb(0xfff176), rgb(0xf9a825));
    star(c, cx - s * 0.6, cy - s * 0.55, s * 0.22, rgb(0xb9f6ca), rgb(0x2e7d32));
    star(c, cx + s * 0.65, cy + s * 0.25, s * 0.2, rgb(0xff80ab), rgb(0xc2185b));
}

void hammer(Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    limb(c, cx - s * 0.7, cy + s * 0.75, cx + s * 0.25, cy - s * 0.2, s * 0.22, rgb(0xb07a40), kOutline);
    cairo_save(cr);
    cairo_translate(cr, cx + s * 0.3, cy - s * 0.3);
    cairo_rotate(cr, -M_PI / 4);
    c.roundedRect(-s * 0.7, -s * 0.28, s * 1.3, s * 0.56, s * 0.1);
    shade(c, kIronLight, kIronDark, kOutline, 2);
    rivets(c, -s * 0.05, 0, -s * 0.05, 0, 1, s * 0.08);
    cairo_restore(cr);
}

void wrench(Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    limb(c, cx - s * 0.65, cy + s * 0.65, cx + s * 0.3, cy - s * 0.3, s * 0.28, kIronDark, kOutline);
    limb(c, cx - s * 0.65, cy + s * 0.65, cx + s * 0.3, cy - s * 0.3, s * 0.16, kIronLight, kIronLight);
    c.circle(cx + s * 0.45, cy - s * 0.45, s * 0.42);
    shade(c, kIronLight, kIronDark, kOutline, 2);
    // the jaw's gap, opening to the upper right
    cairo_save(cr);
    cairo_translate(cr, cx + s * 0.45, cy - s * 0.45);
    cairo_rotate(cr, -M_PI / 4);
    c.roundedRect(-s * 0.13, -s * 0.55, s * 0.26, s * 0.5, s * 0.05);
    cairo_restore(cr);
    c.fillSolid(kParchLight);
    // a small tower on the move beside it
    c.roundedRect(cx - s * 0.95, cy - s * 0.75, s * 0.55, s * 0.75, s * 0.08);
    shade(c, rgb(0xbcaaa4), rgb(0x6d4c41), kOutline, 1.5);
    for (int i = 0; i < 3; ++i) {
        c.roundedRect(cx - s * 0.95 + i * s * 0.2, cy - s * 0.9, s * 0.15, s * 0.2, s * 0.03);
        shade(c, rgb(0xbcaaa4), rgb(0x6d4c41), kOutline, 1.2);
    }
}

void cross(Canvas& c, double cx, double cy, double s) {
    c.roundedRect(cx - s * 0.18, cy - s * 0.55, s * 0.36, s * 1.1, s * 0.08);
    c.fillSolid(rgb(0xffffff));
    c.roundedRect(cx - s * 0.55, cy - s * 0.18, s * 1.1, s * 0.36, s * 0.08);
    c.fillSolid(rgb(0xffffff));
}

void healIcon(Canvas& c, double cx, double cy, double s) {
    heart(c, cx, cy, s);
    cross(c, cx, cy - s * 0.1, s * 0.6);
}

// ---- HUD ----

bool frames(const std::string& root) {
    // The top and bottom frames stretch to the window's width; the side frames stand between them.
    const int band = 24, width[2] = {960, 1136};
    const char* suffix[2] = {"", "5"};
    for (int i = 0; i < 2; ++i) {
        const int w = width[i];
        if (!writePicture(root, std::string("UI/game/frameTop") + suffix[i] + ".png", w, band,
                          [&](Canvas& c) { plank(c, -4, 1, w + 8, band - 2, 1); }) ||
            !writePicture(root, std::string("UI/game/frameBottom") + suffix[i] + ".png", w, band,
                          [&](Canvas& c) { plank(c, -4, 1, w + 8, band - 2, 2); }))
            return false;
    }
    const int sideH = 640 - 2 * band;
    return writePicture(root, "UI/game/frameLeft.png", 14, sideH,
                        [&](Canvas& c) { plank(c, 1, -4, 12, sideH + 8, 3); }) &&
           writePicture(root, "UI/game/frameRight.png", 14, sideH,
                        [&](Canvas& c) { plank(c, 1, -4, 12, sideH + 8, 4); });
}

// A rampart pillar for the margins of wide windows, in the world's stone and banner colours.
// `mirror` puts the banner on the side facing the battlefield.
void sidePillar(Canvas& c, int world, bool mirror) {
    const Palette& p = worldPalette(world);
    const double w = c.width(), h = c.height();
    const Colour stoneLight = mix(p.ground, rgb(0xb0aca0), 0.6),
                 stoneDark = mix(p.groundDark, rgb(0x4a4640), 0.6);
    c.roundedRect(10, 40, w - 20, h - 30, 6);
    shade(c, stoneLight, stoneDark, p.outline, 3);
    // courses of stone blocks, offset every other row
    for (int row = 0; row * 32 + 60 < h; ++row) {
        double y = 60 + row * 32;
        cairo_move_to(c.cr(), 12, y);
        cairo_line_to(c.cr(), w - 12, y);
        for (double x = (row % 2 ? 30 : 55); x < w - 14; x += 50) {
            cairo_move_to(c.cr(), x, y);
            cairo_line_to(c.cr(), x, y + 32);
        }
        c.stroke(mix(p.outline, stoneDark, 0.5), 1.5);
    }
    // battlements on top
    for (int i = 0; i < 3; ++i) {
        c.roundedRect(10 + i * (w - 20 - 26) / 2, 16, 26, 30, 3);
        shade(c, stoneLight, stoneDark, p.outline, 3);
    }
    // a banner hanging from an iron bar
    const double bx = mirror ? 18 : w - 18 - 44;
    c.roundedRect(bx - 4, 70, 52, 8, 3);
    shade(c, kIronLight, kIronDark, p.outline, 2);
    cairo_move_to(c.cr(), bx, 76);
    cairo_line_to(c.cr(), bx + 44, 76);
    cairo_line_to(c.cr(), bx + 44, 250);
    cairo_line_to(c.cr(), bx + 22, 228);
    cairo_line_to(c.cr(), bx, 250);
    cairo_close_path(c.cr());
    shade(c, p.accent, p.accentDark, p.outline, 2.5);
    c.circle(bx + 22, 140, 12);
    shade(c, p.glow, mix(p.glow, p.accentDark, 0.4), p.outline, 2);
    rivets(c, bx + 4, 74, bx + 40, 74, 2, 1.6);
}

bool hud(const std::string& root) {
    for (int world = 0; world < 4; ++world) {
        const std::string n = std::to_string(world);
        if (!writePicture(root, "UI/game/frameLeft" + n + ".png", 128, 640,
                          [&](Canvas& c) { sidePillar(c, world, false); }) ||
            !writePicture(root, "UI/game/frameRight" + n + ".png", 128, 640,
                          [&](Canvas& c) { sidePillar(c, world, true); }))
            return false;
    }
    auto roundButton = [](const Draw& icon) {
        return [icon](Canvas& c) {
            medallion(c, 28, 28, 25, kWoodLight, kWoodDark);
            icon(c);
        };
    };
    return frames(root) &&
           // the heart stands beside the hearts count, as the coin beside the coins
           writePicture(root, "UI/game/lifeHeart.png", 60, 60, [](Canvas& c) { heart(c, 30, 32, 25); }) &&
           writePicture(root, "UI/game/BigCoin.png", 48, 48, [](Canvas& c) { coin(c, 24, 24, 20); }) &&
           buttonPictures(root, "UI/game/buttonx1", 60, 60,
                          roundButton([](Canvas& c) { triangleRight(c, 21, 28, 17, 22); })) &&
           buttonPictures(root, "UI/game/buttonx2", 60, 60, roundButton([](Canvas& c) {
                              triangleRight(c, 13, 28, 15, 20);
                              triangleRight(c, 27, 28, 15, 20);
                          })) &&
           buttonPictures(root, "UI/game/buttonPause", 60, 60,
                          roundButton([](Canvas& c) { pauseBars(c, 28, 28, 16); })) &&
           // Calling the next wave: skip ahead to it, two arrows against a bar.
           buttonPictures(root, "UI/game/buttonCallWave", 60, 60, roundButton([](Canvas& c) {
                              triangleRight(c, 11, 28, 13, 20);
                              triangleRight(c, 23, 28, 13, 20);
                              c.roundedRect(37, 18, 6, 20, 1.5);
                              shade(c, rgb(0xffb74d), rgb(0xe65100), kOutline, 2);
                          }));
}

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

// The wave preview's "times" sign before each count: a light cross on a dark outline, so it
// reads over any ground.
bool waveTimes(const std::string& root) {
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

bool ring(const std::string& root) {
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

// ---- items ----

bool items(const std::string& root) {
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
        auto face = [&](Canvas& c, double cx, double cy) {
            medallion(c, cx, cy, 27, kWoodLight, kWoodDark);
            item.icon(c, cx, cy, 18);
        };
        if (!buttonPictures(root, item.stem, 60, 60, [&](Canvas& c) { face(c, 30, 30); })) return false;
        if (!item.press) continue;
        AnimationSpec a{item.press, 80, 80, 6, 100, true};
        bool ok = writeAnimation(root, a, [&](Canvas& c, int f, int n) {
            const double pulse = 0.5 + 0.5 * std::sin(2 * M_PI * f / n);
            cairo_pattern_t* g = cairo_pattern_create_radial(40, 40, 24, 40, 40, 40);
            cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.6, 0.9);
            cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.7, 0.2, 0);
            cairo_set_source(c.cr(), g);
            c.circle(40, 40, 32 + 6 * pulse);
            cairo_fill(c.cr());
            cairo_pattern_destroy(g);
            face(c, 40, 40);
        });
        if (!ok) return false;
    }
    return true;
}

// Corner brackets round a 2 × 2 area in the item's colour, with the tool's badge in the middle:
// the player sees which spot the constructor or the engineer is about to work on.
void selection(Canvas& c, const Colour& light, void (*badge)(Canvas&, double, double, double)) {
    cairo_t* cr = c.cr();
    const double lo = 8, hi = 88, l = 20;
    const double corners[4][2] = {{lo, lo}, {hi, lo}, {lo, hi}, {hi, hi}};
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& k : corners) {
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

bool marks(const std::string& root) {
    AnimationSpec bounce{"UI/game/pointDown", 40, 56, 6, 80, true};
    return writePicture(root, "UI/game/constructionSelecting.png", 96, 96,
                        [](Canvas& c) { selection(c, rgb(0xffca28), hammer); }) &&
           writePicture(root, "UI/game/engineerSelecting.png", 96, 96,
                        [](Canvas& c) { selection(c, rgb(0x90caf9), wrench); }) &&
           // a marker arrow that bobs over every place the item can be used
           writeAnimation(root, bounce,
                          [](Canvas& c, int f, int n) {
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
                            c.roundedRect(1, 1, 50, 10, 4);
                            shade(c, rgb(0x4a3a30), rgb(0x1a1008), kOutline, 2);
                        }) &&
           writePicture(root, "UI/game/buildGauge.png", 46, 6, [](Canvas& c) {
               c.roundedRect(0, 0, 46, 6, 2.5);
               c.fillGradientAndOutline(rgb(0xffd54f), rgb(0xe65100), rgb(0xe65100, 0), 0.1);
           });
}

} // namespace

void drawItemIcon(Canvas& c, ItemIcon item, double cx, double cy, double s) {
    void (*icons[5])(Canvas&, double, double, double) = {healIcon, bottle, rocket, hammer, wrench};
    icons[static_cast<int>(item)](c, cx, cy, s);
}

bool drawInterfacePictures(const std::string& root) {
    return hud(root) && ring(root) && items(root) && marks(root) && waveTimes(root);
}

} // namespace artgen
