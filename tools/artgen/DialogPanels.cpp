// The dialogs' grounds: options, announcements, the level's result, game over, pause, the new
// zombie's notice and the level panel.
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

bool options(const std::string& root) {
    return panelPicture(root, "UI/menu/padOptions.png", 520, 360, [](Canvas& c, const Flip& f) {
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
    return panelPicture(root, "UI/menu/padAnnounce.png", 680, 380, [](Canvas& c, const Flip& f) {
        timberFrame(c, 0, 30, 680, 350, 20, 2);
        // the yellow message lines read on a dark slate (they run down from 228)
        plaque(c, 40, f.top(262), 600, 124, 14);
        // the band is centred where the game writes the title
        return banner(c, 340, 48, 540, 80, "");
    });
}

bool summary(const std::string& root) {
    return panelPicture(root, "UI/menu/padSummary.png", 760, 520, [](Canvas& c, const Flip& f) {
        timberFrame(c, 0, 26, 760, 494, 22, 3);
        const double stars[3] = {246, 380, 514}; // about the panel's middle, under the banner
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
    return panelPicture(root, "UI/menu/gameOverDialog.png", 700, 440, [](Canvas& c, const Flip& f) {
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
    return panelPicture(root, "UI/menu/pauseDialog.png", 420, 400, [](Canvas& c, const Flip& f) {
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
    return panelPicture(root, "UI/menu/newEnemyDialog.png", 720, 500, [](Canvas& c, const Flip& f) {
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
    return panelPicture(root, "UI/menu/mapLevelDialog.png", 800, 440, [](Canvas& c, const Flip& f) {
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

} // namespace

bool writeDialogPanels(const std::string& root) {
    return options(root) && announce(root) && summary(root) && gameOver(root) && pause(root) &&
           newEnemy(root) && mapLevel(root);
}

} // namespace artgen
