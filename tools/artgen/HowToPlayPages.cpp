// The how-to-play pages: building, upgrading, the items, the stars; then the zombie pages.
#include "PageKit.h"

#include "ActorKit.h"
#include "EnemyPictures.h"
#include "InterfacePictures.h"
#include "MenuKit.h"
#include "PictureBook.h"
#include "ZombiePages.h"

#include <cmath>

namespace artgen {

namespace {

// The currency looks the same on every screen.
using menu::skullGem;

// Page 1: a free plot, the ring of build buttons with their prices, the scaffolding, the tower.
void buildPage(Canvas& c, Kit& kit) {
    sheet(c);
    title(c, kit, "BUILD A TOWER");
    const double y = 226, col[4] = {112, 300, 482, 646};
    paint(c, kit, "towers/towerbase1.png", col[0], y);
    tapHand(c, col[0] + 6, y + 4);

    paint(c, kit, "towers/towerbase1.png", col[1], y, 0.8);
    paint(c, kit, "UI/game/towerRing.png", col[1], y, 0.8);
    struct Option {
        const char* kind;
        const char* cost;
        double angle;
    };
    const Option options[4] = {
        {"arrow", "70", -90}, {"slow", "80", 0}, {"bomb", "120", 90}, {"machine", "100", 180}};
    for (const Option& o : options) {
        const double a = o.angle * M_PI / 180, bx = col[1] + 64 * std::cos(a), by = y + 64 * std::sin(a);
        paint(c, kit, std::string("UI/game/") + o.kind + "1Build.png", bx, by, 0.8);
        label(c, kit, o.cost, bx, by + 18, 14);
    }
    handCircle(c, col[1], y - 64, 30, 29);

    groundShadow(c, col[2], y + 36, 40, 7, 0.3);
    paint(c, kit, "towers/buildingProcess.png", col[2], y);
    paint(c, kit, "effects/smokeBuild__002.png", col[2] + 18, y - 22, 0.8, 0.85);
    paint(c, kit, "UI/game/buildTube.png", col[2], y - 54);
    // the gauge a little over half full: the build is under way
    cairo_save(c.cr());
    cairo_rectangle(c.cr(), col[2] - 23, y - 60, 28, 12);
    cairo_clip(c.cr());
    paint(c, kit, "UI/game/buildGauge.png", col[2], y - 54);
    cairo_restore(c.cr());

    arrowTower(c, kit, 1, col[3], y + 36);

    handArrow(c, 160, y, 214, y, -8);
    handArrow(c, 392, y, 436, y, -8);
    handArrow(c, 530, y, 594, y, -8);
    for (int i = 0; i < 4; ++i) stepSeal(c, kit, i + 1, col[i] - 56, 116);
    caption(c, kit, {"TAP A", "FREE PLOT"}, col[0], 352);
    caption(c, kit, {"PICK A", "TOWER"}, col[1], 352);
    caption(c, kit, {"WAIT FOR", "THE BUILD"}, col[2], 352);
    caption(c, kit, {"READY TO", "SHOOT!"}, col[3], 352);
    // the band under the captions is left plain: the game writes the page's note there (how a
    // wave is called early), at a size that reads on a phone
}

// Page 2: the ring round a built tower offers the upgrade and the sale; level 2 leads to one of
// two tops.
void upgradePage(Canvas& c, Kit& kit) {
    sheet(c);
    title(c, kit, "UPGRADE OR SELL");
    const double ringX = 140, ringY = 206;
    paint(c, kit, "UI/game/towerRing.png", ringX, ringY);
    arrowTower(c, kit, 1, ringX, ringY + 40);
    const double ux = ringX + 80 * std::cos(-0.7), uy = ringY + 80 * std::sin(-0.7);
    const double sx = ringX + 80 * std::cos(0.7), sy = ringY + 80 * std::sin(0.7);
    paint(c, kit, "UI/game/arrow2Build.png", ux, uy);
    label(c, kit, "110", ux, uy + 22, 15);
    paint(c, kit, "UI/game/sellBtn.png", sx, sy);
    label(c, kit, "42", sx, sy + 22, 15);
    tapHand(c, ringX - 6, ringY + 4, true);
    caption(c, kit, {"TAP A TOWER"}, ringX - 10, 334);

    const double foot = 250, l2 = 372, l3 = 540, l4 = 668;
    handArrow(c, ux + 30, uy - 10, l2 - 40, 150, -16);
    arrowTower(c, kit, 2, l2, foot);
    handArrow(c, l2 + 42, 196, l3 - 44, 196, -10);
    arrowTower(c, kit, 3, l3, foot);
    arrowTower(c, kit, 4, l4, foot);
    kit.text(outlinedText(c, "OR", 26, (l3 + l4) / 2.0, 200, kGoldLight, rgb(0xf08a00), kOutline, 2.5));
    const double names[3] = {l2, l3, l4};
    const char* levels[3] = {"LEVEL 2", "LEVEL 3", "LEVEL 4"};
    const char* titles[3] = {"ARCHER TOWER", "FIRE ARCHERS", "BALLISTA WATCH"};
    const char* costs[3] = {"110", "190", "210"};
    for (int i = 0; i < 3; ++i) {
        caption(c, kit, {levels[i]}, names[i], 276, 22);
        caption(c, kit, {titles[i]}, names[i], 298, 14);
        coinAmount(c, kit, costs[i], names[i] - 20, 322, 22);
    }
    caption(c, kit, {"THEN PICK ONE OF TWO TOPS"}, (l3 + l4) / 2.0 - 20, 356, 18);

    rule(c, 60, 380, c.width() - 60, 380);
    handArrow(c, sx + 10, sy + 32, 262, 420, 18);
    for (int i = 0; i < 3; ++i) paint(c, kit, "UI/game/BigCoin.png", 300 + i * 14, 418 - (i % 2) * 6, 0.8);
    label(c, kit, "+42", 386, 418, 24);
    caption(c, kit, {"SOLD: 60% OF THE PRICE BACK"}, 566, 418, 22);
}

// Page 3: the five item buttons, what each does, and a small scene of it at work.
void itemsPage(Canvas& c, Kit& kit) {
    sheet(c);
    title(c, kit, "USE ITEMS");
    const double inner = c.width() - 2 * kFrame, step = inner / 5;
    auto colX = [&](int i) { return kFrame + step * (i + 0.5); };
    const char* buttons[5] = {"itemHeal", "itemNapalm", "itemFirework", "itemConstructor", "itemEngineer"};
    const char* names[5] = {"HEAL", "NAPALM", "FIREWORK", "CONSTRUCTOR", "ENGINEER"};
    const std::vector<std::string> what[5] = {{"ADDS", "5 HEARTS"},
                                              {"DRAG TO", "BURN AN AREA"},
                                              {"ZOMBIES STOP", "AND STARE"},
                                              {"CLEARS CLUTTER", "FOR A PLOT"},
                                              {"MOVES A", "BUILT TOWER"}};
    for (int i = 0; i < 5; ++i) {
        const double x = colX(i);
        if (i > 0) rule(c, x - step / 2, 108, x - step / 2, 440);
        paint(c, kit, std::string("UI/game/") + buttons[i] + ".png", x, 132, 1.25);
        kit.text(outlinedText(c, names[i], i == 3 ? 17 : 19, x, 186, kGoldLight, rgb(0xf08a00), kOutline, 2));
        caption(c, kit, what[i], x, 396, 17);
    }
    const double y = 276;
    // heal: the hearts come back
    for (int i = 0; i < 3; ++i)
        paint(c, kit, "UI/game/lifeHeart.png", colX(0) - 34 + i * 34, y - 10 + (i % 2) * 14);
    label(c, kit, "+5", colX(0), y + 42, 30);
    // napalm: drag the bottle's target ring onto the road, the area burns
    paint(c, kit, "effects/napalmActiveArea__002.png", colX(1), y + 8, 0.72);
    paint(c, kit, "effects/napalmArea.png", colX(1), y + 8, 0.72, 0.9);
    handArrow(c, colX(1) - 44, y - 62, colX(1) - 8, y - 14, 12);
    tapHand(c, colX(1) + 8, y + 10);
    // firework: every zombie stands and watches the sky
    paint(c, kit, "effects/Estaryellow.png", colX(2) - 34, y - 54);
    paint(c, kit, "effects/Estarred.png", colX(2) + 30, y - 62);
    paint(c, kit, "effects/Estarblue.png", colX(2) + 2, y - 78, 0.8);
    paint(c, kit, "effects/Estargreen.png", colX(2) + 44, y - 24, 0.7);
    drawEnemyPose(c, "zombie", EnemyView::Front, 0, colX(2) - 22, y + 52, 1.0);
    drawEnemyPose(c, "runner", EnemyView::Front, 0, colX(2) + 26, y + 56, 0.9);
    kit.text(outlinedText(c, "!", 22, colX(2) - 22, y - 28, kGoldLight, rgb(0xf08a00), kOutline, 2));
    kit.text(outlinedText(c, "!", 22, colX(2) + 26, y - 20, kGoldLight, rgb(0xf08a00), kOutline, 2));
    // constructor: a thicket cleared into a free plot
    paint(c, kit, "UI/game/buildableW1_1.png", colX(3) - 18, y - 30, 0.7);
    handArrow(c, colX(3) - 10, y + 2, colX(3) + 4, y + 30, -10);
    paint(c, kit, "towers/towerbase1.png", colX(3) + 18, y + 44, 0.7);
    // engineer: a built tower moves to another plot
    paint(c, kit, "towers/towerbase1.png", colX(4) + 22, y + 42, 0.6);
    paint(c, kit, "towers/arrow1idle__000.png", colX(4) - 22, y - 4, 0.7);
    handArrow(c, colX(4) - 6, y - 30, colX(4) + 24, y + 20, -14);
}

// Page 4: hearts left give the stars, a win gives coins, and skulls buy tower levels and worlds.
void starsPage(Canvas& c, Kit& kit) {
    sheet(c);
    title(c, kit, "STARS AND SKULLS");
    // hearts left → stars
    const double y = 168;
    for (int i = 0; i < 5; ++i)
        paint(c, kit, "UI/game/lifeHeart.png", 58 + i * 30 + 20, y + (i % 2) * 8 - 4, 0.75);
    caption(c, kit, {"HEARTS LEFT AT", "THE END..."}, 136, 236, 20);
    handArrow(c, 236, y, 286, y, -8);
    star(c, 330, y + 8, 26, true);
    star(c, 390, y - 14, 32, true);
    star(c, 450, y + 8, 26, true);
    caption(c, kit, {"...GIVE YOU UP", "TO 3 STARS"}, 390, 236, 20);
    handArrow(c, 494, y, 544, y, -8);
    for (int i = 0; i < 4; ++i) paint(c, kit, "UI/game/BigCoin.png", 588 + (i % 2) * 22, y + 14 - i * 9, 0.9);
    skullGem(c, 660, y - 2, 20);
    // The skull bonus is paid once per level, on its first three-star win.
    caption(c, kit, {"COINS, AND SKULLS", "FOR THREE STARS"}, 626, 236, 20);

    rule(c, 60, 278, c.width() - 60, 278);
    // skulls and what they buy
    skullGem(c, 112, 346, 40);
    caption(c, kit, {"SKULLS"}, 112, 420, 24);
    handArrow(c, 168, 328, 222, 318, -6);
    handArrow(c, 168, 372, 222, 394, 6);
    paint(c, kit, "UI/game/arrow3Build.png", 262, 316, 0.9);
    padlock(c, 262, 396, 22);
    for (double row : {318.0, 396.0}) {
        skullGem(c, 312, row, 12);
        label(c, kit, "25", 342, row + 1, 22);
    }
    caption(c, kit, {"BUY TOWER LEVELS IN THE SHOP"}, 540, 318, 20);
    caption(c, kit, {"UNLOCK NEW WORLDS"}, 482, 396, 20);
}

} // namespace

bool writeHowToPlayPages(const std::string& root) {
    Kit kit(root);
    void (*pages[4])(Canvas&, Kit&) = {buildPage, upgradePage, itemsPage, starsPage};
    for (int i = 0; i < 4; ++i)
        if (!writePicture(root, "UI/menu/howtoplay" + std::to_string(i + 1) + ".png", 760, 480,
                          [&](Canvas& c) { pages[i](c, kit); }))
            return false;
    // then the zombies, the first world's kinds and the later worlds'
    for (int i = 0; i < kZombiePages; ++i)
        if (!writePicture(root, "UI/menu/howtoplay" + std::to_string(5 + i) + ".png", 760, 480,
                          [&](Canvas& c) {
                              sheet(c);
                              title(c, kit, zombiePageTitle(i));
                              kit.text(drawZombieCards(c, i));
                          }))
            return false;
    return kit.ok;
}

} // namespace artgen
