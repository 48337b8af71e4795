/*
 * Lays out one page of zombie cards from a fixed table and draws them onto a canvas the caller
 * supplies. The page number picks a list in the table; its length sets the columns, the card width
 * and the rows, and each entry is then drawn on its own: slip, pin, figure, captions, heart count.
 * Success is passed up as a bool, and a failed card does not stop the ones after it.
 */
#include "ZombiePages.h"

#include "ArtKit.h"
#include "EnemyPictures.h"

#include <cmath>
#include <string>
#include <vector>

namespace artgen {
namespace {

const Colour kOutline = rgb(0x2a1a12);
const Colour kInk = rgb(0x4a2410), kInkDeep = rgb(0x2e1408), kRim = rgb(0xfff8e4);
const Colour kRedInk = rgb(0xc0301c);

// One table row: kind is the key handed to drawEnemyPose, while name is only the printed caption.
// A larger scale also lowers the figure slightly, since card() shifts it by 4 * scale.
struct Card {
    const char* kind;
    const char* name;
    const char* lines[2]; // what it does, and how to answer it
    double scale;
    int hearts; // taken at the gate
};

// The order the campaign brings them in, with the words of their guides cut to a line each.
const std::vector<Card> kPages[kZombiePages] = {
    {{"zombie", "SHAMBLER", {"SLOW AND MANY", "ANY TOWER"}, 1.25, 1},
     {"runner", "RUNNER", {"FAST", "GLUE, GUNS"}, 1.25, 1},
     {"crawler", "CRAWLER", {"BY THE DOZEN", "BOMBS, FIRE"}, 1.6, 1},
     {"batzombie", "BAT ZOMBIE", {"QUICK AND LIGHT", "ARROWS, GUNS"}, 1.3, 1},
     {"brute", "BRUTE", {"SLOW AND HEAVY", "EVERYTHING"}, 1.0, 3},
     {"boss", "GRAVE LORD", {"ENDS A WORLD", "YOUR BEST TOWERS"}, 0.85, 10}},
    {{"bogling", "BOGLING", {"A QUICK SWARM", "GLUE, GUNS"}, 1.6, 1},
     {"drowned", "DROWNED", {"BLOATED, SLOW", "FIRE, BIG BOMBS"}, 1.1, 2},
     {"mummy", "MUMMY", {"WRAPPED TIGHT", "TOP TOWERS ONLY"}, 1.05, 3},
     {"outlaw", "OUTLAW", {"THE FASTEST", "GUNS, GLUE"}, 1.15, 1},
     {"wraith", "FROST WRAITH", {"A QUICK GHOST", "ARROWS, GUNS"}, 1.1, 2},
     {"knight", "ICE KNIGHT", {"AN ARMOURED LINE", "SLOW, IN DEPTH"}, 1.1, 2},
     {"frostgiant", "FROST GIANT", {"ENDS THE WAVES", "YOUR BEST TOWERS"}, 0.8, 6}},
};

// The last argument stays at 1.5 up to size 21, so the 17 and 12 point captions here both get 1.5.
bool ink(Canvas& c, const std::string& text, double size, double cx, double cy) {
    return outlinedText(c, text, size, cx, cy, kInk, kInkDeep, kRim, std::max(1.5, size / 14));
}

// A small heart, as the HUD counts them, with the number a kind takes at the gate.
bool hearts(Canvas& c, int count, double cx, double cy) {
    cairo_t* cr = c.cr();
    const double s = 7;
    cairo_new_path(cr);
    // The outline starts at the bottom tip, runs up the left lobe to the notch and back down the
    // right one, centred 14 left of cx to leave room for the number.
    cairo_move_to(cr, cx - 14, cy + s * 0.9);
    cairo_curve_to(cr, cx - 14 - s * 1.6, cy - s * 0.2, cx - 14 - s * 0.9, cy - s * 1.4, cx - 14,
                   cy - s * 0.5);
    cairo_curve_to(cr, cx - 14 + s * 0.9, cy - s * 1.4, cx - 14 + s * 1.6, cy - s * 0.2, cx - 14,
                   cy + s * 0.9);
    cairo_close_path(cr);
    shade(c, rgb(0xff6a5a), rgb(0xb81e14), kOutline, 1.6);
    return outlinedText(c, "-" + std::to_string(count), 16, cx + 6, cy, rgb(0xffffff), rgb(0xffe0d0), kRedInk,
                        2.2);
}

bool card(Canvas& c, const Card& k, double cx, double top, double w, double h) {
    cairo_t* cr = c.cr();
    // a paper slip pinned to the sheet
    c.roundedRect(cx - w / 2 + 2, top + 3, w, h, 8);
    c.fillSolid(rgb(0x5a3a1a, 0.25));
    c.roundedRect(cx - w / 2, top, w, h, 8);
    shade(c, rgb(0xfbefd2), rgb(0xe6d0a0), mix(kOutline, rgb(0xcfae72), 0.5), 1.6);
    c.circle(cx, top + 6, 4);
    shade(c, rgb(0xd8443a), rgb(0x7e1a12), kOutline, 1.2);
    const double feet = top + h * 0.6;
    // A figure that cannot be drawn ends the card here, leaving the slip without captions or
    // heart.
    if (!drawEnemyPose(c, k.kind, EnemyView::Front, 0.1, cx, feet + 4 * k.scale, k.scale)) return false;
    cairo_new_path(cr);
    bool ok = ink(c, k.name, 17, cx, feet + 16);
    // The call stands before && ok so that this line is still drawn when an earlier caption
    // failed.
    ok = ink(c, k.lines[0], 12, cx, feet + 34) && ok;
    ok =
        outlinedText(c, k.lines[1], 12, cx, feet + 49, kRedInk, mix(kRedInk, kInkDeep, 0.4), kRim, 1.5) && ok;
    return hearts(c, k.hearts, cx + w / 2 - 22, top + 18) && ok;
}

} // namespace

const char* zombiePageTitle(int page) {
    return page == 0 ? "KNOW YOUR ZOMBIES" : "ZOMBIES OF THE LATER WORLDS";
}

bool drawZombieCards(Canvas& c, int page) {
    const std::vector<Card>& cards = kPages[page];
    const int columns = cards.size() > 6 ? 4 : 3;
    // Rounds up: seven cards in four columns give (7 + 3) / 4 = 2 rows.
    const int rows = static_cast<int>((cards.size() + columns - 1) / columns);
    const double w = columns == 4 ? 158 : 186, h = 172, gap = 12;
    const double top = 104;
    bool ok = true;
    for (size_t i = 0; i < cards.size(); ++i) {
        const int row = static_cast<int>(i) / columns;
        // the last row's cards are centred when it is not full
        const int inRow = row == rows - 1 ? static_cast<int>(cards.size()) - row * columns : columns;
        const int col = static_cast<int>(i) % columns;
        // Offsets are counted from the row's middle: four cards of 158 with gap 12 sit at -255,
        // -85, 85 and 255, a last row of three at -170, 0 and 170.
        const double cx = c.width() / 2.0 + (col - (inRow - 1) / 2.0) * (w + gap);
        ok = card(c, cards[i], cx, top + row * (h + gap), w, h) && ok;
    }
    return ok;
}

} // namespace artgen
