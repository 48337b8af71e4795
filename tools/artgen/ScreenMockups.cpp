#include "ScreenMockups.h"

#include "ArtKit.h"
#include "ButtonKit.h"
#include "Canvas.h"

#include <cstdio>
#include <string>

namespace artgen {
namespace {

constexpr int kW = 960, kH = 640;

// Places use the game's space: points, y up, a picture's anchor at (x, y).
class Screen {
public:
    Screen(const std::string& root) : m_root(root), m_canvas(kW, kH) {}

    bool picture(const std::string& name, double x, double y, double ax = 0.5, double ay = 0.5) {
        cairo_surface_t* s = cairo_image_surface_create_from_png((m_root + "/" + name).c_str());
        const bool ok = cairo_surface_status(s) == CAIRO_STATUS_SUCCESS;
        if (ok) {
            const double w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
            cairo_set_source_surface(m_canvas.cr(), s, x - ax * w, kH - (y + (1 - ay) * h));
            cairo_paint(m_canvas.cr());
        } else {
            std::fprintf(stderr, "artgen: mock-up misses %s\n", name.c_str());
        }
        cairo_surface_destroy(s);
        m_ok = m_ok && ok;
        return ok;
    }
    // A label as the game's bitmap fonts write it: light glyphs in the label's colour, a dark
    // outline; ax 0 starts at x, 0.5 centres on it, 1 ends at it.
    void label(const std::string& text, double size, double x, double y, const Colour& colour,
               double ax = 0.5) {
        const double centre = x + (0.5 - ax) * menu::textWidth(text, size);
        m_ok = outlinedText(m_canvas, text, size, centre, kH - y, colour, colour, rgb(0x2a1a12), size / 14) &&
               m_ok;
    }
    void dim(double alpha) {
        cairo_set_source_rgba(m_canvas.cr(), 0, 0, 0, alpha);
        cairo_paint(m_canvas.cr());
    }
    bool write(const std::string& path) {
        const bool written = m_canvas.writePng(path);
        if (!written) std::fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
        return m_ok && written;
    }

private:
    std::string m_root;
    Canvas m_canvas;
    bool m_ok = true;
};

const Colour kYellow = rgb(0xffff00), kGreen = rgb(0x00ff00);
// The size Font_Yellow_45 is baked at (tools/make-assets.sh), which the dialogs scale.
constexpr double kDialogFont = 23;

// Three signboards down the right, three medallions along the bottom.
bool mainMenu(const std::string& root, const std::string& out) {
    Screen s(root);
    s.picture("UI/logo.png", 0, 0, 0, 0);
    const char* column[] = {"UI/buttonPlay.png", "UI/buttonOptions.png", "UI/buttonShop.png"};
    for (int i = 0; i < 3; ++i) s.picture(column[i], 812, 286 + 106 - i * 106);
    const char* row[] = {"UI/buttonHowtoplay.png", "UI/buttonAchievements.png", "UI/buttonRateus.png"};
    for (int i = 0; i < 3; ++i) s.picture(row[i], 480 - 144 + i * 144, 46);
    return s.write(out + "/screen-main-menu.png");
}

// The shop open on tower upgrades for a new player: level 1 of every kind owned, level 2
// buyable, the tops locked; level 1 of the arrow tower chosen.
bool shopTowers(const std::string& root, const std::string& out) {
    Screen s(root);
    s.picture("worlds/maps/bgEachMapW01.png", 0, 0, 0, 0);
    s.dim(96.0 / 255);
    s.picture("UI/menu/upgradeTabUpgradeTowerPress.png", 180, 583);
    s.picture("UI/menu/upgradeTabBuyItems.png", 480, 583);
    s.picture("UI/menu/upgradeTabBuySkulls.png", 780, 583);
    s.picture("UI/menu/padUpgrade.png", 480, 284);
    const char* kinds[] = {"arrow", "slow", "bomb", "machine"};
    const char* titles[] = {"Arrow", "Slow", "Bomb", "Gun"};
    const double at[4][2] = {{109, 268}, {109, 158}, {45, 52}, {173, 52}};
    const char* states[] = {".png", "Press.png", "Disable.png", "Disable.png"};
    for (int k = 0; k < 4; ++k) {
        const double x0 = 30 + 224 * k, y0 = 194;
        s.picture("UI/menu/padupgradeBg.png", x0, y0, 0, 0);
        s.label(titles[k], 35, x0 + 9, y0 + 300, kYellow, 0);
        for (int l = 0; l < 4; ++l) {
            const double x = x0 + at[l][0], y = y0 + at[l][1];
            s.picture("UI/menu/up" + std::string(kinds[k]) + std::to_string(l + 1) + states[l], x, y);
            s.label("LV." + std::to_string(l < 3 ? l + 1 : 3), 30, x, y + 27,
                    k == 0 && l == 0 ? kYellow : kGreen);
        }
        if (k == 0) s.picture("UI/menu/upgradeArrowDown.png", x0 + at[0][0], y0 + at[0][1] + 40);
    }
    s.picture("UI/menu/towerupgradeInfobar.png", 480, 94, 0.5, 0);
    const double bx = 30, by = 94; // the bar's lower-left corner
    s.label("Archer Post", kDialogFont * 0.9, bx + 16, by + 78, kYellow, 0);
    // the description hangs from y 67: its first line centres about 8 points lower
    s.label("A timber post with a sharp-eyed archer. Cheap, quick to put up,", kDialogFont * 0.7, bx + 16,
            by + 59, kYellow, 0);
    s.label("good against the common dead.", kDialogFont * 0.7, bx + 16, by + 43, kYellow, 0);
    s.picture("towers/bulletArrow.png", bx + 470, by + 94);
    s.label("Damage 12 Radius 0 Speed 300", kDialogFont * 0.7, bx + 500, by + 94, kYellow, 0);
    s.picture("UI/menu/shooterIcon/arrow1Shooter.png", bx + 450, by + 10, 0, 0);
    s.label("x 1", kDialogFont * 0.7, bx + 508, by + 18, kYellow, 0);
    s.label("Reload 0.8 Sec.", kDialogFont * 0.7, bx + 550, by + 48, kYellow, 0);
    s.label("Aura None 0%", kDialogFont * 0.7, bx + 550, by + 18, kYellow, 0);
    s.picture("UI/menu/smallPlusDisable.png", bx + 872, by + 28);
    s.picture("UI/menu/subPad_UpgradeScreenBottomBar.png", 480, 0, 0.5, 0);
    s.label("1250", 40, 160 + 330, 38, kYellow, 0);
    s.label("25", 40, 160 + 470, 38, kYellow, 0);
    s.picture("UI/menu/buttonExit.png", 94, 40);
    return s.write(out + "/screen-shop-towers.png");
}

// A level won with two stars, the counters run and the reward popped.
bool levelWon(const std::string& root, const std::string& out) {
    Screen s(root);
    s.picture("worlds/maps/bgEachMapW01.png", 0, 0, 0, 0);
    s.dim(96.0 / 255);
    s.picture("UI/menu/padSummary.png", 480, 320);
    const double px = 100, py = 60; // the pad's lower-left corner
    const double stars[3] = {246, 380, 514};
    for (int i = 0; i < 2; ++i) {
        s.picture("effects/FXRayLight02.png", px + stars[i], py + 408);
        s.picture("UI/menu/iconSummaryStar.png", px + stars[i], py + 408);
    }
    s.label("27", 70, px + 130, py + 322, kYellow);
    s.label("15", kDialogFont * 1.2, px + 378, py + 320, kGreen);
    s.label("12", kDialogFont * 1.2, px + 616, py + 320, kGreen);
    s.label("120", kDialogFont * 1.2, px + 270, py + 170, kGreen);
    s.label("0", kDialogFont * 1.2, px + 484, py + 170, kGreen);
    s.picture("UI/menu/buttonRetrySmall.png", 240, 76);
    s.picture("UI/menu/buttonUpgrade.png", 390, 76);
    s.picture("UI/menu/buttonContinue.png", 696, 74);
    return s.write(out + "/screen-level-won.png");
}

// The question a locked world asks before it takes the skulls.
bool unlockQuestion(const std::string& root, const std::string& out) {
    Screen s(root);
    s.picture("worlds/maps/bgEachMapW02.png", 0, 0, 0, 0);
    s.dim(112.0 / 255);
    s.picture("UI/menu/lockWorld.png", 480, 320);
    s.dim(96.0 / 255);
    s.picture("UI/menu/padAnnounce.png", 480, 320);
    const double px = 180, py = 130, ph = 380; // the panel's lower-left corner and height
    s.label("Unlocking World", kDialogFont * 1.8, px + 300, py + ph - 40, kYellow);
    s.label("You want to use 25 skulls for unlock this world.", kDialogFont, px + 300, py + ph * 3 / 5,
            kYellow);
    s.picture("UI/menu/buttonYes.png", 480 - 100, 320 - ph / 3);
    s.picture("UI/menu/buttonNo.png", 480 + 100, 320 - ph / 3);
    return s.write(out + "/screen-unlock-question.png");
}

// The guide a level opens with when it brings a new kind of zombie.
bool newZombie(const std::string& root, const std::string& out) {
    Screen s(root);
    s.picture("worlds/maps/bgEachMapW01.png", 0, 0, 0, 0);
    s.dim(96.0 / 255);
    s.picture("UI/menu/newEnemyDialog.png", 480, 320);
    s.picture("UI/menu/guiderunnerzombie.png", 480, 410);
    s.label("Runner", 55, 480, 320, kYellow);
    s.label("Fresh and fast, it outruns your bombs. Glue it", kDialogFont * 0.9, 480, 286, kYellow);
    s.label("down, or let the guns chew on it.", kDialogFont * 0.9, 480, 266, kYellow);
    s.picture("UI/menu/buttonOK.png", 480, 130);
    return s.write(out + "/screen-new-zombie.png");
}

} // namespace

bool writeScreenMockups(const std::string& root, const std::string& outDir) {
    return mainMenu(root, outDir) && shopTowers(root, outDir) && levelWon(root, outDir) &&
           unlockQuestion(root, outDir) && newZombie(root, outDir);
}

} // namespace artgen
