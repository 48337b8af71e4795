#include "MenuPanels.h"

#include "ActorKit.h"
#include "ArtKit.h"
#include "EnemyPictures.h"
#include "MenuKit.h"
#include "Palette.h"
#include "PictureBook.h"
#include "SplashPictures.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace artgen {
namespace {

using namespace menu;

// The screens place things from the lower-left corner, y up; cairo counts from the top. Every
// picture below takes its positions as the screens give them and turns them here.
struct Flip {
    double h;
    double y(double gameY) const { return h - gameY; }
    // the cairo top of a band spanning gameY0 … gameY1
    double top(double gameY1) const { return h - gameY1; }
};

// Draws one picture, remembering whether any text failed (a missing display face).
bool picture(const std::string& root, const std::string& name, int w, int h,
             const std::function<bool(Canvas&, const Flip&)>& draw) {
    bool ok = true;
    const bool written = writePicture(root, name, w, h, [&](Canvas& c) { ok = draw(c, Flip{double(h)}); });
    return ok && written;
}

// ---- the main menu ----

// The launch picture's dusk over the rampart, rearranged for the menu: moon and title on the
// left, the sky plain behind the signboards on the right, the wall plain behind the round buttons.
bool logoScene(Canvas& c, double columnLeft, double columnRight) {
    const Palette& p = worldPalette(0);
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    // no stars where the signboards stand
    duskSky(c, 70,
            [=](double x, double y) { return x > columnLeft - 16 && x < columnRight + 16 && y > 170; });
    // the moon at the top left, where the light of every picture comes from
    const double mx = 118, my = 100;
    cairo_pattern_t* halo = cairo_pattern_create_radial(mx, my, 30, mx, my, 190);
    cairo_pattern_add_color_stop_rgba(halo, 0, p.glow.r, p.glow.g, p.glow.b, 0.45);
    cairo_pattern_add_color_stop_rgba(halo, 1, p.glow.r, p.glow.g, p.glow.b, 0);
    cairo_set_source(cr, halo);
    cairo_paint(cr);
    cairo_pattern_destroy(halo);
    c.circle(mx, my, 54);
    shade(c, p.glow, rgb(0xe8c77a), p.outline, 3);
    c.circle(mx + 16, my + 12, 9);
    c.fillSolid(rgb(0xc8a060, 0.35));
    c.circle(mx - 18, my + 20, 6);
    c.fillSolid(rgb(0xc8a060, 0.3));
    // far hills with a church and a few graves against the glow of the horizon
    const Colour hill = mix(p.skyTop, rgb(0x000000), 0.3);
    cairo_move_to(cr, 0, 470);
    for (double x = 0; x <= w; x += 40) cairo_line_to(cr, x, 452 + 16 * std::sin(x / 90.0));
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    c.fillSolid(hill);
    const double church = 430;
    cairo_move_to(cr, church - 30, 462);
    cairo_line_to(cr, church - 30, 430);
    cairo_line_to(cr, church, 412);
    cairo_line_to(cr, church + 30, 430);
    cairo_line_to(cr, church + 30, 462);
    cairo_close_path(cr);
    cairo_rectangle(cr, church + 30, 400, 18, 62);
    cairo_move_to(cr, church + 28, 402);
    cairo_line_to(cr, church + 39, 380);
    cairo_line_to(cr, church + 50, 402);
    cairo_close_path(cr);
    c.fillSolid(hill);
    c.roundedRect(church - 6, 436, 10, 14, 5);
    c.fillSolid(rgb(0xffca60, 0.8));
    for (int i = 0; i < 6; ++i) {
        double gx = 60 + i * 48 + 10 * std::sin(i * 1.3), gy = 452 + 16 * std::sin(gx / 90.0) - 6;
        c.roundedRect(gx - 5, gy - 12, 10, 18, 5);
        c.fillSolid(hill);
    }
    // the horde behind the rampart: the game's own zombies, only their heads and shoulders over
    // the battlements; none in front of the signboards
    const double top = 500;
    const int count = int((columnLeft - 60) / 105);
    std::vector<double> heads;
    for (int i = 0; i < count; ++i)
        heads.push_back(64 + i * (columnLeft - 130) / (count - 1) + 10 * std::sin(i * 2.1));
    // scaled so their heads come up alike, the boss a head taller in the middle
    static const struct {
        const char* kind;
        double scale;
    } horde[] = {{"zombie", 2.3}, {"brute", 2.0}, {"runner", 2.3}, {"boss", 1.8},
                 {"zombie", 2.3}, {"brute", 2.0}, {"runner", 2.3}};
    for (int i = 0; i < count; ++i)
        drawEnemyPose(c, horde[i % 7].kind, EnemyView::Front, 0.2 * i, heads[i], top + 40 - 8 * (i % 2),
                      horde[i % 7].scale);
    // the rampart: a stone wall with battlements
    rampartWall(c, top, true, 0.3);
    // torches on the battlements between them, their light pooling on the stone
    for (int gap : {1, count - 2}) {
        const double tx = (heads[gap] + heads[gap + 1]) / 2;
        cairo_pattern_t* g = cairo_pattern_create_radial(tx, 470, 4, tx, 470, 70);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.75, 0.3, 0.5);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.6, 0.2, 0);
        cairo_set_source(cr, g);
        c.circle(tx, 470, 70);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        limb(c, tx, 500, tx, 468, 5, rgb(0x6a4122), p.outline);
        cairo_move_to(cr, tx, 436);
        cairo_curve_to(cr, tx + 13, 450, tx + 11, 468, tx, 470);
        cairo_curve_to(cr, tx - 11, 468, tx - 13, 450, tx, 436);
        cairo_close_path(cr);
        shade(c, rgb(0xfff176), rgb(0xff6f00), p.outline, 2);
    }
    // the title, and the line under it
    const double tx = columnLeft * 0.5 + 10;
    return outlinedText(c, "BRINDLECAST", 100, tx, 232, rgb(0xffe08a), p.accentDark, p.outline, 6) &&
           outlinedText(c, "HOLD THE RAMPART", 34, tx, 312, rgb(0xfff3b0), rgb(0xffb74d), p.outline, 3);
}

bool logos(const std::string& root) {
    // the signboards are 240 wide centred 148 from the right edge: at 812, 988 on 16:9 windows,
    // 1292 on the longest phones
    return picture(root, "UI/logo.png", 960, 640,
                   [](Canvas& c, const Flip&) { return logoScene(c, 680, 945); }) &&
           picture(root, "UI/logo5.png", 1136, 640,
                   [](Canvas& c, const Flip&) { return logoScene(c, 856, 1121); }) &&
           picture(root, "UI/logoExtraWide.png", 1440, 640,
                   [](Canvas& c, const Flip&) { return logoScene(c, 1160, 1425); });
}

// ---- dialogs ----

bool options(const std::string& root) {
    return picture(root, "UI/menu/padOptions.png", 520, 360, [](Canvas& c, const Flip& f) {
        // the exit button covers the bottom-left corner, so no bracket there
        timberFrame(c, 0, 24, 520, 336, 20, 1, 1 | 2 | 4);
        bool ok = true;
        const double rows[2] = {237, 119};
        const char* words[2] = {"MUSIC", "SOUND"};
        for (int i = 0; i < 2; ++i) {
            const double y = f.y(rows[i]);
            plaque(c, 222, y - 30, 246, 60, 30);
            ok = caption(c, words[i], 40, 122, y) && ok;
        }
        cairo_move_to(c.cr(), 40, f.y(178));
        cairo_line_to(c.cr(), 480, f.y(178));
        c.stroke(rgb(0x8a5a2a, 0.35), 1.5);
        return banner(c, 260, 32, 320, 60, "OPTIONS") && ok;
    });
}

bool announce(const std::string& root) {
    // wide enough for the game's longest question on one line
    return picture(root, "UI/menu/padAnnounce.png", 680, 380, [](Canvas& c, const Flip& f) {
        timberFrame(c, 0, 30, 680, 350, 20, 2);
        // the yellow message lines read on a dark slate (they run down from 228)
        plaque(c, 40, f.top(262), 600, 124, 14);
        // the band is centred where the game writes the title
        return banner(c, 340, 48, 540, 80, "");
    });
}

bool summary(const std::string& root) {
    return picture(root, "UI/menu/padSummary.png", 760, 520, [](Canvas& c, const Flip& f) {
        timberFrame(c, 0, 26, 760, 494, 22, 3);
        const double stars[3] = {166, 300, 436};
        for (double x : stars) starSocket(c, x, f.y(408), 42);
        // the score, the hearts kept and the coins earned
        plaque(c, 40, f.y(322) - 25, 180, 50, 10);
        heart(c, 290, f.y(320), 17);
        plaque(c, 314, f.y(320) - 25, 128, 50, 10);
        coin(c, 530, f.y(320), 17);
        plaque(c, 554, f.y(320) - 25, 124, 50, 10);
        // the reward and the gem bonus
        coin(c, 184, f.y(170), 17);
        plaque(c, 208, f.y(170) - 25, 124, 50, 10);
        skullGem(c, 398, f.y(170), 20);
        plaque(c, 424, f.y(170) - 25, 120, 50, 10);
        return caption(c, "SCORE", 22, 130, f.y(275)) && caption(c, "REWARD", 22, 270, f.y(124)) &&
               caption(c, "BONUS", 22, 484, f.y(124)) && banner(c, 380, 32, 400, 62, "VICTORY");
    });
}

// A green hand reaching through a splintered hole in the boards.
void handThroughBoards(Canvas& c, double x, double y, double w, double h) {
    cairo_t* cr = c.cr();
    const Palette& p = worldPalette(0);
    const int boards = 5;
    for (int i = 0; i < boards; ++i) plank(c, x, y + i * h / boards, w, h / boards, 40 + i);
    const double hx = x + w * 0.42, hy = y + h * 0.5;
    // the hole, with splinters pointing out
    cairo_move_to(cr, hx - 70, hy);
    const double jag[14][2] = {{-55, -30}, {-40, -38}, {-20, -52}, {0, -40}, {22, -56}, {40, -34}, {66, -28},
                               {72, 2},    {60, 24},   {30, 40},   {10, 58}, {-18, 42}, {-44, 46}, {-62, 20}};
    for (const auto& j : jag) cairo_line_to(cr, hx + j[0], hy + j[1]);
    cairo_close_path(cr);
    cairo_path_t* hole = cairo_copy_path(cr);
    c.fillSolid(rgb(0x120a06));
    for (int i = 0; i < 14; i += 2) {
        const double jx = hx + jag[i][0], jy = hy + jag[i][1];
        const double ox = jag[i][0] * 0.3, oy = jag[i][1] * 0.3;
        cairo_move_to(cr, jx - oy * 0.3, jy + ox * 0.3);
        cairo_line_to(cr, jx + ox, jy + oy);
        cairo_line_to(cr, jx + oy * 0.3, jy - ox * 0.3);
        cairo_close_path(cr);
        shade(c, rgb(0xd0a060), kWoodDark, kOutline, 1.5);
    }
    cairo_append_path(cr, hole);
    c.stroke(kOutline, 2.5);
    cairo_path_destroy(hole);
    // the arm reaches out of the dark towards the top left: a torn sleeve at the hole, the
    // forearm, the palm open and the fingers clawing
    const double bx = hx + 22, by = hy + 26, px = hx - 26, py = hy - 24, k = 1.5;
    limb(c, bx, by, px, py, 30, p.zombie, p.outline);
    limb(c, bx + 4, by + 4, bx - (bx - px) * 0.22, by - (by - py) * 0.22, 38, rgb(0x6a5e8a), p.outline);
    c.circle(px, py, 14 * k);
    shade(c, p.zombie, p.zombieDark, p.outline, 2.5);
    const double fingers[4][2] = {{-34, -8}, {-28, -22}, {-14, -30}, {2, -30}};
    for (const auto& fg : fingers)
        limb(c, px, py - 4, px + fg[0] * k, py + fg[1] * k, 7 * k, p.zombie, p.outline);
    limb(c, px + 8, py + 4, px + 24 * k, py - 12 * k, 7 * k, p.zombie, p.outline);
    for (const auto& fg : fingers) {
        c.circle(px + fg[0] * k, py + fg[1] * k, 3);
        c.fillSolid(rgb(0x3a4a20));
    }
}

void crackedHeart(Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    heart(c, cx, cy, s);
    const double z[6][2] = {{0.0, -0.45}, {-0.12, -0.2}, {0.1, 0.0}, {-0.1, 0.25}, {0.08, 0.5}, {0.0, 0.9}};
    cairo_move_to(cr, cx + z[0][0] * s, cy + z[0][1] * s);
    for (int i = 1; i < 6; ++i) cairo_line_to(cr, cx + z[i][0] * s, cy + z[i][1] * s);
    c.stroke(kOutline, std::max(2.5, s * 0.12));
    cairo_move_to(cr, cx + z[0][0] * s + 2, cy + z[0][1] * s);
    for (int i = 1; i < 6; ++i) cairo_line_to(cr, cx + z[i][0] * s + 2.5, cy + z[i][1] * s);
    c.stroke(rgb(0xffb0a0, 0.7), 1.2);
}

bool gameOver(const std::string& root) {
    return picture(root, "UI/menu/gameOverDialog.png", 700, 440, [](Canvas& c, const Flip& f) {
        timberFrame(c, 0, 26, 700, 414, 22, 4);
        handThroughBoards(c, 44, f.top(370), 440, 224);
        crackedHeart(c, 400, f.y(268), 36);
        // the heal offer: the heart button stands in the socket under its caption
        plaque(c, 506, f.top(276), 148, 124, 12);
        socket(c, 580, f.y(190), 33);
        return title(c, "REFILL", 26, 580, f.y(244)) && banner(c, 350, 34, 420, 64, "GAME OVER");
    });
}

bool pause(const std::string& root) {
    return picture(root, "UI/menu/pauseDialog.png", 420, 400, [](Canvas& c, const Flip& f) {
        timberFrame(c, 0, 28, 420, 372, 20, 5);
        // a shallow recess the three buttons stand in
        inset(c, 80, f.top(284), 260, 236, 14);
        return banner(c, 210, 36, 320, 66, "PAUSED");
    });
}

// Three gouges torn into the parchment: tapered at both ends, dark inside, a light lip below.
void clawMarks(Canvas& c, double x, double y, double len, double dir) {
    cairo_t* cr = c.cr();
    for (int i = 0; i < 3; ++i) {
        const double ox = x + dir * i * 16, oy = y + i * 8;
        auto point = [&](double t, double side, double& px, double& py) {
            const double cx = ox + dir * len * (0.5 * t - 0.15 * t * t), cy = oy + len * t;
            const double half = 4.5 * std::sin(M_PI * t);
            px = cx + side * half;
            py = cy - dir * side * half * 0.3;
        };
        double px, py;
        for (int pass = 0; pass < 2; ++pass) {
            const double shift = pass == 0 ? 1.5 : 0;
            for (int k = 0; k <= 20; ++k) {
                point(k / 20.0, 1, px, py);
                if (k == 0)
                    cairo_move_to(cr, px + shift, py + shift);
                else
                    cairo_line_to(cr, px + shift, py + shift);
            }
            for (int k = 20; k >= 0; --k) {
                point(k / 20.0, -1, px, py);
                cairo_line_to(cr, px + shift, py + shift);
            }
            cairo_close_path(cr);
            c.fillSolid(pass == 0 ? rgb(0xfff8e0, 0.7) : rgb(0x4a2410, 0.75));
        }
    }
}

bool newEnemy(const std::string& root) {
    return picture(root, "UI/menu/newEnemyDialog.png", 720, 500, [](Canvas& c, const Flip& f) {
        timberFrame(c, 0, 28, 720, 472, 20, 6);
        clawMarks(c, 548, 104, 96, 1);
        clawMarks(c, 172, 112, 86, -1);
        // the yellow name and the description under it read on a dark slate
        plaque(c, 40, f.top(282), 640, 184, 14);
        // the portrait's window: a riveted iron rim round a dark pane
        const double px = 260, py = f.top(400);
        c.roundedRect(px - 9, py - 9, 218, 138, 8);
        shade(c, kIronLight, kIronDark, kOutline, 2.5);
        c.roundedRect(px - 1, py - 1, 202, 122, 4);
        c.fillGradientAndOutline(rgb(0x2b2050), rgb(0x6a3a40), kOutline, 2);
        for (double rx : {px - 4.0, px + 204.0})
            for (double ry : {py - 4.0, py + 124.0}) rivets(c, rx, ry, rx, ry, 1, 2.4);
        return banner(c, 360, 36, 440, 66, "NEW ZOMBIE!");
    });
}

bool mapLevel(const std::string& root) {
    return picture(root, "UI/menu/mapLevelDialog.png", 800, 440, [](Canvas& c, const Flip& f) {
        timberFrame(c, 0, 0, 800, 440, 12, 7, 0);
        // the grid's board: a faint recess the level buttons sit in
        inset(c, 20, f.top(378), 760, 364, 10);
        // the day's name is written on this band in yellow
        darkBand(c, 6, 4, 786, f.top(372) - 4, 7);
        cornerBracket(c, 1, 1, 1, 1, 26);
        cornerBracket(c, 797, 1, -1, 1, 26);
        cornerBracket(c, 1, 435, 1, -1, 20);
        cornerBracket(c, 797, 435, -1, -1, 20);
        return true;
    });
}

// ---- the shop ----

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
    return picture(root, "UI/menu/padUpgrade.png", 940, 540,
                   [](Canvas& c, const Flip&) { return foldedPanel(c, 540); }) &&
           picture(root, "UI/menu/padShop.png", 940, 540,
                   [](Canvas& c, const Flip&) { return foldedPanel(c, 540 - 52); });
}

bool upgradeColumn(const std::string& root) {
    return picture(root, "UI/menu/padupgradeBg.png", 218, 340, [](Canvas& c, const Flip& f) {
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
    return picture(root, "UI/menu/towerupgradeInfobar.png", 900, 124, [](Canvas& c, const Flip& f) {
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
    return picture(root, "UI/menu/shopItemBar.png", 420, 150, [](Canvas& c, const Flip& f) {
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
    return picture(root, "UI/menu/scrollBarLike.png", 24, 440, [](Canvas& c, const Flip&) {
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
    return picture(root, "UI/menu/subPad_UpgradeScreenBottomBar.png", 640, 64, [](Canvas& c, const Flip& f) {
        // the bar's foot is the screen's bottom edge: the planks run off it
        c.roundedRect(1, 2, 638, 80, 12);
        c.fillSolid(rgb(0x000000, 0.3));
        plank(c, 2, 1, 636, 80, 12);
        for (double x : {40.0, 600.0}) {
            c.roundedRect(x - 9, 1, 18, 70, 3);
            shade(c, kIronLight, kIronDark, kOutline, 2);
            rivets(c, x, 12, x, 54, 2, 2.4);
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
        if (!picture(root, name, 420, 110, [n](Canvas& c, const Flip&) {
                packageFrame(c, n);
                gemPile(c, n);
                return true;
            }))
            return false;
    }
    return true;
}

} // namespace

bool drawMenuPanels(const std::string& root) {
    return logos(root) && options(root) && announce(root) && summary(root) && gameOver(root) && pause(root) &&
           newEnemy(root) && mapLevel(root) && upgradePanel(root) && upgradeColumn(root) && infoBar(root) &&
           shopItem(root) && scrollRail(root) && currencyBar(root) && gemPackages(root);
}

} // namespace artgen
