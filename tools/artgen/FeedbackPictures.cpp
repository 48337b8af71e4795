// The pictures that tell the player what just happened: the count badge of an item button,
// the burn and slow marks over a zombie, the achievement toast, and the achievements screen
// (a medal per kind of goal, its row, its progress bar and the done tick).
#include "FeedbackPictures.h"

#include "ArtKit.h"
#include "ButtonKit.h"
#include "MenuIcons.h"
#include "MenuKit.h"
#include "PictureBook.h"

#include <cmath>
#include <string>

namespace artgen {
namespace {

using namespace menu;

const Face kWoodRim{kWoodLight, kWoodDark};
const Face kParchment{kParchLight, kParchDark};
const Colour kNight = hex(0x24160f), kNightLight = hex(0x4a3224);

// A dark disc with a gold rim: a number the game writes on it reads on any button.
void countDisc(Canvas& c, double cx, double cy, double r) {
    c.circle(cx, cy, r);
    shade(c, kGoldLight, kGoldDark, kOutline, 1.4);
    c.circle(cx, cy, r - 2.6);
    c.fillGradientAndOutline(kNightLight, kNight, kNight, 0.6);
}

void flame(Canvas& c, double cx, double cy, double s, const Colour& light, const Colour& dark) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - s);
    cairo_curve_to(cr, cx + s * 0.35, cy - s * 0.45, cx + s * 0.8, cy - s * 0.1, cx + s * 0.62,
                   cy + s * 0.45);
    cairo_curve_to(cr, cx + s * 0.45, cy + s * 0.95, cx - s * 0.45, cy + s * 0.95, cx - s * 0.62,
                   cy + s * 0.45);
    cairo_curve_to(cr, cx - s * 0.8, cy - s * 0.1, cx - s * 0.2, cy - s * 0.4, cx, cy - s);
    cairo_close_path(cr);
    shade(c, light, dark, kOutline, std::max(1.0, s * 0.14));
}

void burnMark(Canvas& c) {
    flame(c, 9, 10.5, 8.5, hex(0xffb040), hex(0xd8400c));
    flame(c, 9, 13, 4.2, hex(0xfff5a0), hex(0xffc040));
}

// Three crossed bars with tips: ice that holds a zombie back.
void slowMark(Canvas& c) {
    cairo_t* cr = c.cr();
    const double cx = 10, cy = 10, r = 8;
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < 3; ++i) {
            const double a = M_PI / 2 + i * M_PI / 3;
            cairo_move_to(cr, cx - r * std::cos(a), cy - r * std::sin(a));
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        }
        c.stroke(pass == 0 ? kOutline : hex(0x9fe0ff), pass == 0 ? 4.4 : 2.2);
    }
    c.circle(cx, cy, 2.6);
    shade(c, hex(0xffffff), hex(0x4aa8e0), kOutline, 1.2);
}

// The toast: a dark timber strip with a gold edge and a round socket on the left for the
// achievement's medal; the game writes the name on the right.
void toastPanel(Canvas& c) {
    const double w = c.width(), h = c.height();
    c.roundedRect(3, 5, w - 6, h - 8, 14);
    c.fillSolid(rgb(0x000000, 0.35));
    c.roundedRect(2, 2, w - 4, h - 8, 14);
    shade(c, kGoldLight, kGoldDark, kOutline, 2);
    darkBand(c, 7, 7, w - 14, h - 18, 5);
    socket(c, 40, (h - 6) / 2, 27);
}

using Icon = void (*)(Canvas&, double, double, double);

void tombstone(Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, cx - s * 0.62, cy + s * 0.8);
    cairo_line_to(cr, cx - s * 0.62, cy - s * 0.2);
    cairo_arc(cr, cx, cy - s * 0.2, s * 0.62, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + s * 0.62, cy + s * 0.8);
    cairo_close_path(cr);
    shade(c, hex(0xc8c4bc), hex(0x6e6a62), kOutline, 2);
    cairo_move_to(cr, cx, cy - s * 0.5);
    cairo_line_to(cr, cx, cy + s * 0.35);
    cairo_move_to(cr, cx - s * 0.3, cy - s * 0.18);
    cairo_line_to(cr, cx + s * 0.3, cy - s * 0.18);
    c.stroke(hex(0x4a4640), s * 0.14);
    c.roundedRect(cx - s * 0.9, cy + s * 0.72, s * 1.8, s * 0.26, s * 0.1);
    shade(c, hex(0x8fc25a), hex(0x4a7a22), kOutline, 1.4);
}
void skulls(Canvas& c, double cx, double cy, double s) {
    skullGem(c, cx, cy, s * 0.85);
}
void skullsSpent(Canvas& c, double cx, double cy, double s) {
    skullGem(c, cx - s * 0.35, cy + s * 0.1, s * 0.6);
    skullGem(c, cx + s * 0.35, cy - s * 0.15, s * 0.6);
}
void coins(Canvas& c, double cx, double cy, double s) {
    coin(c, cx, cy, s * 0.8);
}
void coinStack(Canvas& c, double cx, double cy, double s) {
    for (int i = 2; i >= 0; --i) coin(c, cx + (i - 1) * s * 0.34, cy + (i - 1) * s * 0.22, s * 0.55);
}
void tower(Canvas& c, double cx, double cy, double s) {
    towerIcon(c, cx, cy, s * 0.9);
}
void worldPass(Canvas& c, double cx, double cy, double s) {
    mapScroll(c, cx, cy, s * 0.9);
}
void worldClear(Canvas& c, double cx, double cy, double s) {
    goldStar(c, cx - s * 0.55, cy + s * 0.25, s * 0.42);
    goldStar(c, cx + s * 0.55, cy + s * 0.25, s * 0.42);
    goldStar(c, cx, cy - s * 0.3, s * 0.5);
}
void worldUnlock(Canvas& c, double cx, double cy, double s) {
    padlock(c, cx, cy, s * 0.85, true);
}
void medic(Canvas& c, double cx, double cy, double s) {
    heart(c, cx, cy, s * 0.85);
    plus(c, cx, cy - s * 0.05, s * 0.4);
}
void napalm(Canvas& c, double cx, double cy, double s) {
    flame(c, cx, cy, s * 0.9, hex(0xffb040), hex(0xd8400c));
    flame(c, cx, cy + s * 0.3, s * 0.45, hex(0xfff5a0), hex(0xffc040));
}
void noAds(Canvas& c, double cx, double cy, double s) {
    crossMark(c, cx, cy, s * 0.8);
}
void rate(Canvas& c, double cx, double cy, double s) {
    starHeart(c, cx, cy, s * 0.9);
}

// One medal a kind of goal, named after the goal's kind as the achievements document names
// it, in the order of that list.
struct Medal {
    const char* name;
    Icon icon;
};
const Medal kMedals[] = {
    {"TARGET_KILL_ZOMBIE", tombstone},
    {"TARGET_COLLECT_GEM", skulls},
    {"TARGET_COLLECT_COIN", coins},
    {"TARGET_GEM_USED", skullsSpent},
    {"TARGET_COIN_USED", coinStack},
    {"TARGET_UNLOCK_TOWER", tower},
    {"TARGET_WORLDPASS", worldPass},
    {"TARGET_WORLDCLEAR", worldClear},
    {"TARGET_UNLOCK_WORLD", worldUnlock},
    {"TARGET_USEITEM_MEDIC", medic},
    {"TARGET_USEITEM_NAPALM", napalm},
    {"TARGET_USEITEM_REMOVEAD", noAds},
    {"TARGET_RATEUS", rate},
};

bool medals(const std::string& root) {
    for (const Medal& medal : kMedals)
        if (!writePicture(root, std::string("UI/achievements/") + medal.name + ".png", 64, 64,
                          [&](Canvas& c) {
                              medallion(c, 32, 31, 29, kWoodRim, kParchment);
                              medal.icon(c, 32, 31, 18);
                          }))
            return false;
    return true;
}

// A row of the achievements list: a plaque with an inset for the medal at its left; the game
// writes the name, the progress and lays the bar on it.
void row(Canvas& c) {
    const double w = c.width(), h = c.height();
    plaque(c, Box{2, 2, w - 4, h - 7}, kParchment, 9, false);
    inset(c, 14, 10, 68, h - 25, 10);
}

void barBack(Canvas& c) {
    c.roundedRect(1, 1, c.width() - 2, c.height() - 2, (c.height() - 2) / 2.0);
    c.fillGradientAndOutline(kNight, kNightLight, kOutline, 1.5);
}

void barFill(Canvas& c) {
    c.roundedRect(1, 1, c.width() - 2, c.height() - 2, (c.height() - 2) / 2.0);
    shade(c, hex(0xb8f070), hex(0x3e8a1e), kOutline, 1.5);
}

void doneTick(Canvas& c) {
    c.circle(18, 18, 15);
    shade(c, kGoldLight, kGoldDark, kOutline, 2);
    tick(c, 18, 18.5, 9);
}

} // namespace

bool drawFeedbackPictures(const std::string& root) {
    return writePicture(root, "UI/game/itemCountBadge.png", 30, 30,
                        [](Canvas& c) { countDisc(c, 15, 15, 14); }) &&
           writePicture(root, "UI/game/burnMarker.png", 18, 20, burnMark) &&
           writePicture(root, "UI/game/slowMarker.png", 20, 20, slowMark) &&
           writePicture(root, "UI/game/achievementToast.png", 420, 84, toastPanel) && medals(root) &&
           writePicture(root, "UI/achievements/row.png", 420, 96, row) &&
           writePicture(root, "UI/achievements/barBack.png", 200, 16, barBack) &&
           writePicture(root, "UI/achievements/barFill.png", 200, 16, barFill) &&
           writePicture(root, "UI/achievements/done.png", 36, 36, doneTick) &&
           writePicture(root, "UI/achievements/title.png", 460, 90,
                        [](Canvas& c) { banner(c, 230, 44, 440, 64, "ACHIEVEMENTS", 34); });
}

} // namespace artgen
