/*
 * Draws the menu screens' buttons and small pictures and writes them under root. Functions such as
 * signboard, labelled and roundButton draw nothing themselves: they return a closure holding its
 * sizes, colours and text, which is handed to stemPictures. sameDrawing adapts a drawing that
 * ignores the button's state; choice, shopTab and the level tile take the state and decide for
 * themselves how pressed or disabled looks. Within a drawing, later shapes cover earlier ones, so
 * the order of the calls matters. The writers return false on failure, and that ends the run.
 */
#include "MenuButtons.h"

#include "ActorKit.h"
#include "ArtKit.h"
#include "ButtonKit.h"
#include "MenuIcons.h"
#include "PictureBook.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace artgen {
namespace {

using namespace menu;

const Face kParchment{kParchLight, kParchDark};
const Face kGreenFace{rgb(0xd8efb0), rgb(0x7fae48)};
const Face kRedFace{rgb(0xf8c8b0), rgb(0xc0563a)};
const Face kEmberFace{rgb(0xffc870), rgb(0xe65100)}; // world 0's accent
const Face kGoldFace{kGoldLight, kGoldDark};
const Face kWoodRim{kWoodLight, kWoodDark};
const Face kIronRim{kIronLight, kIronDark};
const Face kGreenDisc{rgb(0xa5d86a), rgb(0x2e6b1a)};

struct Ink {
    Colour top, bottom;
};
// Cream letters on coloured faces; on plain parchment cream would vanish, so ember letters.
const Ink kCream{hex(0xffffff), hex(0xffe6b0)};
const Ink kEmberInk{hex(0xffc060), hex(0xe65100)};

// A face with the letters that read on it.
struct Plate {
    Face face;
    Ink ink;
};
// Plates copy the faces and inks above. Constants in one file are initialised from top to bottom,
// so these must stay below what they are built from.
const Plate kParchPlate{kParchment, kEmberInk}, kGreenPlate{kGreenFace, kCream}, kRedPlate{kRedFace, kCream},
    kEmberPlate{kEmberFace, kCream}, kGoldPlate{kGoldFace, kCream};

using Icon = void (*)(Canvas&, double, double, double);

// ---- main menu ----

void chain(Canvas& c, double x, double y0, double y1) {
    cairo_t* cr = c.cr();
    int i = 0;
    // The dark links are drawn as a full pass before the iron ones; in a single pass the outline
    // of one link would cover the iron of the link above it.
    for (double y = y0; y < y1; y += 6.5, ++i) {
        cairo_save(cr);
        cairo_translate(cr, x, y + 3);
        // Even links are wide and odd ones narrow and tall, so the chain seems to show its links
        // face-on and edge-on by turns.
        cairo_scale(cr, i % 2 ? 1.0 : 2.2, i % 2 ? 2.2 : 1.4);
        c.circle(0, 0, 2.1);
        // The path outlives cairo_restore but the scale does not, so the stroke keeps an even
        // width instead of being stretched with the link.
        cairo_restore(cr);
        c.stroke(kOutline, 3.8);
    }
    // Back to 0 so the iron links take the same alternating shapes as the outlines beneath them.
    i = 0;
    for (double y = y0; y < y1; y += 6.5, ++i) {
        cairo_save(cr);
        cairo_translate(cr, x, y + 3);
        cairo_scale(cr, i % 2 ? 1.0 : 2.2, i % 2 ? 2.2 : 1.4);
        c.circle(0, 0, 2.1);
        cairo_restore(cr);
        c.stroke(kIronLight, 1.8);
    }
}

// A board hung on two chains; the play board is the bright one with the bigger label.
Draw signboard(int w, int h, const Plate& plate, const std::string& text, double size, int seed) {
    // Captured by value, since the closure runs after this function has returned and its
    // references to plate and text may be gone.
    return [=](Canvas& c) {
        // Chains come before the board: with links at y 0, 6.5 and 13, the last one runs past the
        // board's top at 14 and is partly hidden by it.
        for (double x : {w * 0.2, w * 0.8}) chain(c, x, 0, 17);
        const Box b{3, 14, w - 6.0, h - 20.0};
        plaque(c, b, plate.face, seed);
        for (double x : {w * 0.2, w * 0.8}) {
            c.circle(x, b.y + 2, 3.2);
            shade(c, kIronLight, kIronDark, kOutline, 1.5);
        }
        const Box f = plaqueFace(b);
        label(c, text, size, w / 2.0, f.y + f.h / 2 + 1, f.w - 24, plate.ink.top, plate.ink.bottom);
    };
}

Draw roundButton(int size, const Face& rim, const Face& face, Icon icon, double iconScale) {
    return [=](Canvas& c) {
        // The centre sits 2 px high, which leaves more room below the rim than above. At size 88,
        // r is 38.72 and the centre (44, 42), so the disc spans y 3.28 to 80.72.
        const double r = size * 0.44, cx = size / 2.0, cy = size / 2.0 - 2;
        medallion(c, cx, cy, r, rim, face);
        icon(c, cx, cy, r * iconScale);
    };
}

bool mainMenu(const std::string& root) {
    return stemPictures(root, "UI/buttonPlay", 240, 96,
                        sameDrawing(signboard(240, 96, kEmberPlate, "PLAY", 46, 1))) &&
           stemPictures(root, "UI/buttonOptions", 240, 96,
                        sameDrawing(signboard(240, 96, kParchPlate, "OPTIONS", 34, 2))) &&
           stemPictures(root, "UI/buttonShop", 240, 96,
                        sameDrawing(signboard(240, 96, kParchPlate, "SHOP", 34, 3))) &&
           stemPictures(root, "UI/buttonHowtoplay", 88, 88,
                        sameDrawing(roundButton(88, kWoodRim, kParchment, bookQuestion, 0.68))) &&
           stemPictures(root, "UI/buttonAchievements", 88, 88,
                        sameDrawing(roundButton(88, kWoodRim, kParchment, trophy, 0.66))) &&
           stemPictures(root, "UI/buttonRateus", 88, 88,
                        sameDrawing(roundButton(88, kWoodRim, kParchment, starHeart, 0.7)));
}

// ---- dialog buttons ----

Draw labelled(int w, int h, const Plate& plate, const std::string& text, double size, int seed) {
    return [=](Canvas& c) {
        const Box b{2, 1, w - 4.0, h - 6.0};
        plaque(c, b, plate.face, seed);
        const Box f = plaqueFace(b);
        label(c, text, size, w / 2.0, f.y + f.h / 2 + 0.5, f.w - 28, plate.ink.top, plate.ink.bottom);
    };
}

// The label and a forward arrow after it, centred together.
Draw labelledArrow(int w, int h, const Plate& plate, const std::string& text, double size, int seed) {
    return [=](Canvas& c) {
        const Box b{2, 1, w - 4.0, h - 6.0};
        plaque(c, b, plate.face, seed);
        const Box f = plaqueFace(b);
        const double arrowW = f.h * 0.58, gap = 6;
        // The text is capped at what the arrow, the gap and 28 px of margin leave of the face, so
        // the centring below uses the room it may really take. With w 220, textW 100 and arrowW
        // 30, left is 110 - 136 / 2 = 42 and the group ends at 178, as far from the right edge.
        const double textW = std::min(textWidth(text, size), f.w - arrowW - gap - 28);
        const double left = w / 2.0 - (textW + gap + arrowW) / 2;
        label(c, text, size, left + textW / 2, f.y + f.h / 2 + 0.5, textW + 4, plate.ink.top,
              plate.ink.bottom);
        blockArrow(c, left + textW + gap + arrowW / 2, f.y + f.h / 2 + 0.5, arrowW, f.h * 0.56, 1,
                   rgb(0xa5d86a), rgb(0x2e6b1a));
    };
}

// A big arrow sign for the screen's edges: a timber arrowhead with an ember inlay.
Draw pageArrow(int dir) {
    return [dir](Canvas& c) {
        const double w = c.width();
        // Mirrors x for the left arrow, so both directions share one set of coordinates: on a 70
        // px canvas 6 becomes 64.
        auto x = [&](double v) { return dir > 0 ? v : w - v; };
        // The shape goes to cc, the canvas withShadow passes in; drawn on c it would bypass the
        // shadow.
        withShadow(c, [&](Canvas& cc) {
            roundedPolygon(cc, {{x(6), 6}, {x(65), 53}, {x(6), 100}}, 14);
            shade(cc, kWoodLight, kWoodDark, kOutline, 2.5);
        });
        roundedPolygon(c, {{x(17), 25}, {x(49), 53}, {x(17), 81}}, 6);
        shade(c, kEmberFace.light, kEmberFace.dark, mix(kOutline, kWoodDark, 0.3), 1.8);
        rivets(c, x(11), 17, x(11), 17, 1, 2.2);
        rivets(c, x(11), 89, x(11), 89, 1, 2.2);
        rivets(c, x(55), 53, x(55), 53, 1, 2.2);
    };
}

// A radio choice: raised when not chosen; chosen (pressed) it sinks, the face lights up and a
// gold rim runs round it.
StateDraw choice(Icon mark) {
    return [mark](Canvas& c, ButtonState state) {
        cairo_t* cr = c.cr();
        // Any state but Pressed gets the raised look; Disabled is that look greyed at the end.
        const bool chosen = state == ButtonState::Pressed;
        cairo_save(cr);
        if (chosen) cairo_translate(cr, 0, 2);
        const Box b{3, 2, 74, 71};
        if (chosen)
            for (int ring = 3; ring >= 1; --ring) {
                // The rings go from largest to smallest and their 0.6 alphas add up inwards: 0.6
                // at the rim, 0.84 where two overlap, 0.936 under all three. Ring 3 starts at x 0,
                // so a wider one would be cut by the canvas.
                c.roundedRect(b.x - ring, b.y - ring, b.w + 2 * ring, b.h + 2 * ring, 20 + ring);
                c.fillSolid(rgb(0xffd54f, 0.6));
            }
        plaque(c, b, chosen ? Face{rgb(0xfffbe6), rgb(0xf2d48a)} : kParchment, 11);
        if (chosen) {
            const Box f = plaqueFace(b);
            c.roundedRect(f.x - 1.5, f.y - 1.5, f.w + 3, f.h + 3, 14);
            c.stroke(rgb(0xffd54f), 3);
            cairo_save(cr);
            c.roundedRect(f.x, f.y, f.w, f.h, 12);
            // Keeps the shadow strip inside the face's rounded corners. Clipping also clears the
            // path, so the rectangle starts afresh, and the inner restore lifts the clip before
            // the mark is drawn.
            cairo_clip(cr);
            cairo_rectangle(cr, f.x, f.y, f.w, 10);
            cairo_pattern_t* g = cairo_pattern_create_linear(0, f.y, 0, f.y + 10);
            cairo_pattern_add_color_stop_rgba(g, 0, 0.3, 0.18, 0.05, 0.4);
            cairo_pattern_add_color_stop_rgba(g, 1, 0.3, 0.18, 0.05, 0);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
            cairo_restore(cr);
        }
        // (40, 37.5) is the middle of b: 3 + 74 / 2 and 2 + 71 / 2. Change it together with the
        // box.
        mark(c, 40, 37.5, chosen ? 24 : 21);
        cairo_restore(cr);
        // Runs after the restore, so the 2 px shift and the clip cannot affect it.
        if (state == ButtonState::Disabled) greyOut(c);
    };
}

bool dialogButtons(const std::string& root) {
    struct Labelled {
        const char* stem;
        int w, h;
        Plate plate;
        const char* text;
        double size;
    };
    const Labelled all[] = {
        {"buttonOK", 150, 64, kGreenPlate, "OK", 30},
        {"buttonYes", 150, 64, kGreenPlate, "YES", 30},
        {"buttonNo", 150, 64, kRedPlate, "NO", 30},
        {"buttonCancel", 150, 64, kRedPlate, "CANCEL", 28},
        {"buttonResume", 240, 64, kParchPlate, "RESUME", 30},
        {"buttonRestart", 240, 64, kParchPlate, "RESTART", 30},
        {"buttonMenu", 240, 64, kParchPlate, "MENU", 30},
        {"buttonRetry", 180, 70, kParchPlate, "RETRY", 32},
        {"buttonUpgrade", 180, 70, kGoldPlate, "UPGRADE", 30},
        {"buttonContinuePlay", 160, 70, kEmberPlate, "PLAY ON", 30},
    };
    // The table's ten entries take seeds 20 to 29 in order, so inserting one in the middle changes
    // the seeds of those after it; add new ones at the end to leave the others as they are.
    int seed = 20;
    for (const Labelled& l : all)
        if (!stemPictures(root, std::string("UI/menu/") + l.stem, l.w, l.h,
                          sameDrawing(labelled(l.w, l.h, l.plate, l.text, l.size, seed++))))
            return false;
    return stemPictures(root, "UI/menu/buttonContinue", 220, 80,
                        sameDrawing(labelledArrow(220, 80, kEmberPlate, "CONTINUE", 32, 40))) &&
           stemPictures(root, "UI/menu/buttonMenuSmall", 80, 80,
                        sameDrawing(roundButton(80, kWoodRim, kParchment, mapScroll, 0.7))) &&
           stemPictures(root, "UI/menu/buttonRetrySmall", 80, 80,
                        sameDrawing(roundButton(80, kWoodRim, kParchment, retryArrow, 0.68))) &&
           stemPictures(root, "UI/menu/buttonExit", 76, 76,
                        sameDrawing(roundButton(76, kWoodRim, kParchment, doorExit, 0.64))) &&
           stemPictures(root, "UI/menu/buttonLeft", 70, 110, sameDrawing(pageArrow(-1))) &&
           stemPictures(root, "UI/menu/buttonRight", 70, 110, sameDrawing(pageArrow(1))) &&
           stemPictures(root, "UI/menu/buttonTrue", 80, 80, choice(tick)) &&
           stemPictures(root, "UI/menu/buttonX", 80, 80, choice(crossMark)) &&
           stemPictures(root, "UI/menu/buttonPlus", 90, 90,
                        sameDrawing(roundButton(90, kWoodRim, kGreenDisc, plus, 0.6))) &&
           stemPictures(root, "UI/menu/smallPlus", 56, 56,
                        sameDrawing(roundButton(56, kWoodRim, kGreenDisc, plus, 0.6)));
}

// ---- levels and worlds ----

// A level tile: a plain parchment plate in a timber frame with iron bosses at its corners.
void levelTile(Canvas& c) {
    const Box b{3, 2, 102, 104};
    plaque(c, b, kParchment, 50, false);
    for (double x : {b.x + 9.5, b.x + b.w - 9.5})
        for (double y : {b.y + 9.5, b.y + b.h - 9.5}) {
            c.circle(x, y, 4);
            shade(c, kIronLight, kIronDark, kOutline, 1.5);
            // The bright spot sits up and to the left, in keeping with light from the top left.
            c.circle(x - 1.2, y - 1.2, 1.3);
            c.fillSolid(rgb(0xe8ecf0));
        }
}

bool levelsAndWorlds(const std::string& root) {
    // The game writes the level number round y 30 from the top and three stars round y 78, so
    // the face stays unstained there; a locked tile is darker and nearly colourless.
    StateDraw tile = [](Canvas& c, ButtonState state) {
        // A locked tile is finished here and returns, so it gets lockedLook alone and not whatever
        // sameDrawing does for this state.
        if (state == ButtonState::Disabled) {
            levelTile(c);
            lockedLook(c, 0.25, 0.55);
            return;
        }
        sameDrawing(levelTile)(c, state);
    };
    return stemPictures(root, "UI/menu/mapLevelButton", 108, 112, tile) &&
           stemPictures(root, "UI/menu/lockWorld", 150, 170, sameDrawing([](Canvas& c) {
                            withShadow(c, [](Canvas& cc) { padlock(cc, 75, 86, 80, true); });
                        }));
}

// ---- shop tabs ----

// The open tab (pressed) stands taller and brighter and runs on into the panel below it: no line
// along its foot. Closed tabs sit lower and dimmer behind the panel's edge.
StateDraw shopTab(const std::string& text, Icon icon) {
    return [text, icon](Canvas& c, ButtonState state) {
        const double W = c.width(), H = c.height();
        const bool open = state == ButtonState::Pressed;
        // The open tab's foot lies 8 px below the canvas, so its bottom line is cut off and the
        // tab runs into the panel. At H 66 the open tab spans y 2 to 74, a closed one 12 to 64.5,
        // with its foot line in view.
        const double top = open ? 2 : 12, foot = open ? H + 8 : H - 1.5;
        roundedPolygon(c, {{1.5, foot}, {12, top}, {W - 12, top}, {W - 1.5, foot}}, 12);
        shade(c, kWoodLight, kWoodDark, kOutline, 2.5);
        rivets(c, 12, top + 8, 12, top + 8, 1, 2);
        rivets(c, W - 12, top + 8, W - 12, top + 8, 1, 2);
        const Face face = open ? Face{rgb(0xfff4d6), kParchLight} : Face{kParchLight, kParchDark};
        roundedPolygon(c, {{10, foot + 1}, {20, top + 8}, {W - 20, top + 8}, {W - 10, foot + 1}}, 8);
        shade(c, face.light, face.dark, mix(kOutline, kWoodDark, 0.3), 1.5);
        if (!open) {
            // the panel's edge casts a shadow over the closed tab's foot
            cairo_rectangle(c.cr(), 0, H - 8, W, 8);
            cairo_pattern_t* g = cairo_pattern_create_linear(0, H - 8, 0, H);
            cairo_pattern_add_color_stop_rgba(g, 0, 0.16, 0.1, 0.07, 0);
            cairo_pattern_add_color_stop_rgba(g, 1, 0.16, 0.1, 0.07, 0.45);
            cairo_set_source(c.cr(), g);
            cairo_fill(c.cr());
            cairo_pattern_destroy(g);
        }
        const double size = 30, iconS = 17, gap = 10;
        const double textW = textWidth(text, size), total = iconS * 2 + gap + textW;
        // Icon, gap and text are centred as one group. For W 300 and textW 96, total is 140 and
        // left 80, so the icon's centre is at 97, the text's at 172, and the group ends at 220.
        const double left = W / 2 - total / 2, cy = open ? 37 : 41;
        icon(c, left + iconS, cy, iconS);
        label(c, text, size, left + iconS * 2 + gap + textW / 2, cy, textW + 8, kEmberInk.top,
              kEmberInk.bottom);
        // Comes after the icon and label so that they dim with the tab. A disabled tab is not
        // open, so it is darkened first and then greyed.
        if (!open) darken(c, 0.8);
        if (state == ButtonState::Disabled) greyOut(c);
    };
}

bool shopTabs(const std::string& root) {
    return stemPictures(root, "UI/menu/upgradeTabUpgradeTower", 300, 66, shopTab("TOWERS", towerIcon)) &&
           stemPictures(root, "UI/menu/upgradeTabBuyItems", 300, 66, shopTab("ITEMS", potion)) &&
           stemPictures(root, "UI/menu/upgradeTabBuySkulls", 300, 66, shopTab("SKULLS", skullGem));
}

// ---- small pictures ----

bool smallPictures(const std::string& root) {
    return writePicture(root, "UI/menu/levelStar.png", 24, 24,
                        [](Canvas& c) { goldStar(c, 12, 12.5, 11); }) &&
           writePicture(root, "UI/menu/lockLevel.png", 44, 52,
                        [](Canvas& c) { withShadow(c, [](Canvas& cc) { padlock(cc, 21, 26, 22); }); }) &&
           writePicture(root, "UI/menu/iconSummaryStar.png", 80, 80,
                        [](Canvas& c) { withShadow(c, [](Canvas& cc) { goldStar(cc, 39, 40, 36); }); }) &&
           writePicture(root, "UI/menu/iconPlusItem.png", 32, 32,
                        [](Canvas& c) { plusBadge(c, 16, 16, 14); }) &&
           writePicture(root, "UI/menu/skullsmall.png", 28, 28,
                        [](Canvas& c) { skullGem(c, 14, 14.5, 12.5); }) &&
           writePicture(root, "UI/menu/upgradeArrowDown.png", 36, 40, [](Canvas& c) {
               // Symmetric about x 18, the middle of the 36 px picture; the 3 px margins leave
               // room for the outline.
               roundedPolygon(c, {{11, 3}, {25, 3}, {25, 19}, {33, 19}, {18, 37}, {3, 19}, {11, 19}}, 2.5);
               shade(c, rgb(0xfff176), rgb(0xf0a000), kOutline, 2.5);
           });
}

} // namespace

bool drawMenuButtons(const std::string& root) {
    // The && chain skips the groups after a failure. The tower-level buttons and shooter icons
    // need the tower pictures already in root, so a failure there also leaves the small pictures
    // undrawn.
    return mainMenu(root) && dialogButtons(root) && levelsAndWorlds(root) && shopTabs(root) &&
           writeTowerLevelButtons(root) && writeShooterIcons(root) && smallPictures(root);
}

} // namespace artgen
