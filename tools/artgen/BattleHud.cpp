// The battle HUD: the counters' frames, the speed and pause buttons, the rampart pillars that
// fill the margins of wide windows.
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

} // namespace

bool writeHud(const std::string& root) {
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

} // namespace artgen::hud
