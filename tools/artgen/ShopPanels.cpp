// The shop's boards and bars, and the six gem packages from a small pile to a gilded chest.
#include "PanelKit.h"

#include "ActorKit.h"
#include "ArtKit.h"
#include "EnemyPictures.h"
#include "MenuKit.h"
#include "Palette.h"
#include "SplashPictures.h"

#include <cmath>
#include <string>
#include <vector>

namespace artgen {
namespace {

using namespace menu;

// A parchment panel `height` tall from the top of a 940 × 540 picture, folded down the middle
// between the item columns.
bool foldedPanel(Canvas& c, double height) {
    timberFrame(c, 0, 0, 940, height, 13, 8);
    cairo_move_to(c.cr(), 470, 24);
    cairo_line_to(c.cr(), 470, height - 28);
    c.stroke(rgb(0x8a5a2a, 0.25), 2);
    cairo_move_to(c.cr(), 472, 24);
    cairo_line_to(c.cr(), 472, height - 28);
    c.stroke(rgb(0xfff8e0, 0.35), 1);
    return true;
}

bool upgradePanel(const std::string& root) {
    // The shop's tabs lay themselves out on the same 940 × 540 as the achievements, but the coin
    // bar stands over the lowest 50 points: there the shop's panel ends above the bar, the strip
    // under it left clear, so that its bottom edge shows.
    return panelPicture(root, "UI/menu/padUpgrade.png", 940, 540,
                        [](Canvas& c, const Flip&) { return foldedPanel(c, 540); }) &&
           panelPicture(root, "UI/menu/padShop.png", 940, 540,
                        [](Canvas& c, const Flip&) { return foldedPanel(c, 540 - 52); });
}

bool upgradeColumn(const std::string& root) {
    return panelPicture(root, "UI/menu/padupgradeBg.png", 218, 340, [](Canvas& c, const Flip& f) {
        timberFrame(c, 0, 0, 218, 340, 8, 9, 0);
        const double l1x = 109, l1y = f.y(268), l2y = f.y(158), topY = f.y(52);
        // the levels hang from one another: 1 to 2, then 2 forks to the two tops
        chain(c, l1x, l1y, l1x, l2y, 8);
        chain(c, l1x, l2y, 45, topY, 8);
        chain(c, l1x, l2y, 173, topY, 8);
        socket(c, l1x, l1y, 33);
        socket(c, l1x, l2y, 33);
        socket(c, 45, topY, 33);
        socket(c, 173, topY, 33);
        // the kind's name is written on the band; it stays plain
        darkBand(c, 3, 3, 210, f.top(282) - 3, 9);
        return true;
    });
}

bool infoBar(const std::string& root) {
    return panelPicture(root, "UI/menu/towerupgradeInfobar.png", 900, 124, [](Canvas& c, const Flip& f) {
        timberFrame(c, 0, 0, 900, 124, 9, 10);
        // dark slates under the yellow text: the name and description, and the weapon's figures
        // (the screen writes them right of the weapon and the shooter icon, from x 500)
        plaque(c, 12, f.top(114), 432, 104, 10);
        plaque(c, 500, f.top(114), 270, 104, 10);
        inset(c, 446, f.top(118), 50, 50, 6); // the weapon, turned on its side, from x 450
        inset(c, 446, f.top(62), 54, 56, 6);  // the shooter icon at (450, 10)
        // the price and its skull are the screen's own, left of the plus button at 872
        return true;
    });
}

bool shopItem(const std::string& root) {
    return panelPicture(root, "UI/menu/shopItemBar.png", 420, 150, [](Canvas& c, const Flip& f) {
        // a board with the gap above it that separates it from the row over it
        plank(c, 1, 24, 418, 125, 11);
        inset(c, 6, f.top(109), 100, 100, 10);
        c.roundedRect(6, f.top(109), 100, 100, 10);
        c.fillSolid(rgb(0xf4e2b8, 0.85));
        inset(c, 6, f.top(109), 100, 100, 10);
        plaque(c, 110, f.top(109), 302, 34, 10);
        plaque(c, 144, f.top(34), 54, 30, 8);
        skullGem(c, 132, f.y(18), 13);
        plaque(c, 290, f.top(34), 62, 30, 8);
        coin(c, 278, f.y(18), 12);
        return true;
    });
}

bool scrollRail(const std::string& root) {
    return panelPicture(root, "UI/menu/scrollBarLike.png", 24, 440, [](Canvas& c, const Flip&) {
        cairo_t* cr = c.cr();
        c.roundedRect(5, 4, 14, 432, 7);
        shade(c, kWoodLight, kWoodDark, kOutline, 2);
        c.roundedRect(9, 12, 6, 416, 3);
        c.fillSolid(rgb(0x2a1a0e, 0.8));
        // iron caps at both ends
        for (double y : {2.0, 424.0}) {
            c.roundedRect(3, y, 18, 14, 5);
            shade(c, kIronLight, kIronDark, kOutline, 2);
            rivets(c, 12, y + 7, 12, y + 7, 1, 2);
        }
        // the thumb: a carved grip with three ridges
        c.roundedRect(2, 48, 20, 84, 8);
        shade(c, rgb(0xc89058), kWoodDark, kOutline, 2);
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, 6, 76 + i * 14);
            cairo_line_to(cr, 18, 76 + i * 14);
            c.stroke(rgb(0x4a2a14, 0.7), 2);
            cairo_move_to(cr, 6, 78 + i * 14);
            cairo_line_to(cr, 18, 78 + i * 14);
            c.stroke(rgb(0xffe0b0, 0.4), 1);
        }
        return true;
    });
}

bool currencyBar(const std::string& root) {
    return panelPicture(root, "UI/menu/subPad_UpgradeScreenBottomBar.png", 640, 64,
                        [](Canvas& c, const Flip& f) {
                            // a whole board standing on the screen's foot, its rim all round,
                            // so that it never looks cut off by the window's edge
                            c.roundedRect(1, 3, 638, 60, 12);
                            c.fillSolid(rgb(0x000000, 0.3));
                            plank(c, 2, 1, 636, 60, 12);
                            for (double x : {40.0, 600.0}) {
                                c.roundedRect(x - 9, 1, 18, 60, 3);
                                shade(c, kIronLight, kIronDark, kOutline, 2);
                                rivets(c, x, 10, x, 52, 2, 2.4);
                            }
                            plaque(c, 324, f.top(56), 108, 36, 10);
                            plaque(c, 466, f.top(56), 108, 36, 10);
                            coin(c, 305, f.y(36), 14);
                            skullGem(c, 447, f.y(36), 16);
                            return true;
                        });
}

// ---- gem packages ----

void gemPile(Canvas& c, int n) {
    const double cx = 52, cy = 58;
    switch (n) {
    case 1:
        groundShadow(c, cx, cy + 26, 24, 6, 0.4);
        skullGem(c, cx, cy, 24);
        break;
    case 2:
        groundShadow(c, cx, cy + 26, 36, 7, 0.4);
        skullGem(c, cx + 14, cy - 2, 20);
        skullGem(c, cx - 14, cy + 6, 20);
        break;
    case 3:
        groundShadow(c, cx, cy + 30, 40, 7, 0.4);
        skullGem(c, cx, cy - 12, 18);
        skullGem(c, cx - 20, cy + 12, 18);
        skullGem(c, cx + 20, cy + 12, 18);
        break;
    case 4: {
        groundShadow(c, cx, cy + 32, 44, 8, 0.4);
        const double at[6][2] = {{0, -28}, {-14, -6}, {14, -6}, {-28, 18}, {0, 18}, {28, 18}};
        for (const auto& a : at) skullGem(c, cx + a[0], cy + a[1], 15);
        break;
    }
    case 5: {
        // a sack bursting at its neck
        cairo_t* cr = c.cr();
        groundShadow(c, cx, cy + 36, 46, 8, 0.45);
        cairo_move_to(cr, cx - 20, cy - 24);
        cairo_curve_to(cr, cx - 52, cy - 6, cx - 48, cy + 38, cx, cy + 38);
        cairo_curve_to(cr, cx + 48, cy + 38, cx + 52, cy - 6, cx + 20, cy - 24);
        cairo_close_path(cr);
        shade(c, rgb(0xc8a070), rgb(0x7a5a36), kOutline, 2.5);
        c.roundedRect(cx - 24, cy - 28, 48, 9, 4);
        shade(c, rgb(0x9a7a50), rgb(0x5a3a20), kOutline, 2);
        const double at[5][2] = {{-16, -34}, {14, -36}, {0, -44}, {-30, 28}, {34, 30}};
        for (const auto& a : at) skullGem(c, cx + a[0], cy + a[1], 13);
        coin(c, cx + 8, cy + 32, 8);
        break;
    }
    default: {
        // an open chest overflowing, glowing from inside
        cairo_t* cr = c.cr();
        cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy - 10, 4, cx, cy - 10, 56);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.85, 1, 0.7);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.8, 0.4, 1, 0);
        cairo_set_source(cr, g);
        c.circle(cx, cy - 10, 56);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        groundShadow(c, cx, cy + 40, 48, 8, 0.45);
        // the lid thrown back: we see its dark inside, banded in gold
        cairo_move_to(cr, cx - 40, cy - 2);
        cairo_line_to(cr, cx - 34, cy - 46);
        cairo_line_to(cr, cx + 34, cy - 46);
        cairo_line_to(cr, cx + 40, cy - 2);
        cairo_close_path(cr);
        shade(c, rgb(0x7a4a26), rgb(0x3a2212), kOutline, 2.5);
        cairo_move_to(cr, cx - 34, cy - 46);
        cairo_line_to(cr, cx + 34, cy - 46);
        cairo_line_to(cr, cx + 35, cy - 39);
        cairo_line_to(cr, cx - 35, cy - 39);
        cairo_close_path(cr);
        shade(c, kGoldLight, kGoldDark, kOutline, 1.5);
        const double at[7][2] = {{-28, -18}, {-8, -24}, {14, -22}, {32, -16}, {-18, -8}, {4, -10}, {24, -6}};
        for (const auto& a : at) skullGem(c, cx + a[0], cy + a[1], 12);
        coin(c, cx - 36, cy - 4, 7);
        coin(c, cx + 38, cy - 2, 7);
        c.roundedRect(cx - 42, cy - 4, 84, 44, 6);
        shade(c, kWoodLight, kWoodDark, kOutline, 2.5);
        for (double x : {cx - 30, cx + 30}) {
            c.roundedRect(x - 5, cy - 4, 10, 44, 2);
            shade(c, kGoldLight, kGoldDark, kOutline, 1.5);
        }
        c.roundedRect(cx - 7, cy + 4, 14, 16, 3);
        shade(c, kGoldLight, kGoldDark, kOutline, 1.5);
        skullGem(c, cx + 24, cy + 40, 11);
        break;
    }
    }
}

// Timber for the small packages, stone for the middle ones, gilding for the richest; each step
// adds a detail, so the six bars climb visibly.
void packageFrame(Canvas& c, int n) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height(), t = 9;
    const int tier = (n - 1) / 2;
    const Colour light[3] = {kWoodLight, rgb(0xc0bab0), kGoldLight};
    const Colour dark[3] = {kWoodDark, rgb(0x6e6860), kGoldDark};
    c.roundedRect(2, 4, w - 2, h - 4, 12);
    c.fillSolid(rgb(0x000000, 0.35));
    if (tier == 0) {
        plank(c, 0, 0, w - 2, h - 4, 20 + n);
    } else {
        c.roundedRect(0, 0, w - 2, h - 4, 12);
        shade(c, light[tier], dark[tier], kOutline, 2.5);
    }
    if (tier == 1) {
        // stone blocks round the rim
        for (double x = 40; x < w - 20; x += 56) {
            cairo_move_to(cr, x, 1);
            cairo_line_to(cr, x, t);
            cairo_move_to(cr, x + 28, h - 5);
            cairo_line_to(cr, x + 28, h - 4 - t);
        }
        c.stroke(rgb(0x3a3430, 0.6), 1.5);
    }
    if (tier == 2) {
        // a bead of light along the gilding
        c.roundedRect(3.5, 3.5, w - 9, h - 11, 10);
        c.stroke(rgb(0xfff8d0, 0.7), 1.5);
    }
    parchment(c, t, t, w - 2 - 2 * t, h - 4 - 2 * t, 6, 30 + n);
    // the plus button stands in a socket at the right
    socket(c, 352, 110 - 52, 44);
    if (n % 2 == 0) {
        const double corners[4][4] = {
            {1, 1, 1, 1}, {w - 3, 1, -1, 1}, {w - 3, h - 5, -1, -1}, {1, h - 5, 1, -1}};
        for (const auto& k : corners) cornerBracket(c, k[0], k[1], k[2], k[3], 22);
    }
    if (n == 6)
        // the richest bar carries a gem in its crown
        for (double x : {w / 2 - 20, w / 2 + 20}) {
            c.circle(x, 4.5, 3.5);
            shade(c, rgb(0xe0b0ff), rgb(0x5a1f9a), kOutline, 1.2);
        }
}

bool gemPackages(const std::string& root) {
    for (int n = 1; n <= 6; ++n) {
        const std::string name = "UI/menu/barskull" + std::to_string(n) + ".png";
        if (!panelPicture(root, name, 420, 110, [n](Canvas& c, const Flip&) {
                packageFrame(c, n);
                gemPile(c, n);
                return true;
            }))
            return false;
    }
    return true;
}

} // namespace

bool writeShopPanels(const std::string& root) {
    return upgradePanel(root) && upgradeColumn(root) && infoBar(root) && shopItem(root) && scrollRail(root) &&
           currencyBar(root) && gemPackages(root);
}

} // namespace artgen
