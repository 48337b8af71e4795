// The Ashen Fields' scenery: "trees" (trees, rocks, bushes and single graves) and "graves"
// (the churchyard: a crypt, lantern posts, headstones, an iron fence that joins up).
#include "ArtKit.h"
#include "SceneryTiles.h"

#include <cmath>

namespace artgen {
namespace {

// The same value as worldPalette(0).outline but written out separately, so the two have to be
// changed together. The crypt's wall courses and the headstone's crack also spell out 0x2a1a12, to
// give it an alpha.
const Colour kOutline = rgb(0x2a1a12);
const Colour kDirt = rgb(0xc09062), kDirtDark = rgb(0x8a5e38);
const Colour kStone = rgb(0xa8a4b0), kStoneDark = rgb(0x5a5664);

// ---- trees ----

void trunk(Canvas& c, double x, double top, double w) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    // The foot stays at y = 36 whatever the top: the leafy tree's 24 gives 12 units of wood, the
    // pine's 30 gives 6.
    cairo_rectangle(cr, x - w / 2, top, w, 36 - top);
    shade(c, rgb(0x8a5a32), rgb(0x4e3018), kOutline, 1.5);
}

// Paints from back to front: shadow, trunk, then the crown over the trunk's upper end. y grows
// downwards and a tile is 40 units wide. The trunk's top at 24 lies inside the crown, whose lower
// edge is at about 26.7 in the middle, so no gap shows.
void leafyTree(Canvas& c, const Colour& light, const Colour& dark) {
    groundShadow(c, 21, 36, 13, 3.5, 0.35);
    trunk(c, 20, 24, 6);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    c.circle(14, 20, 9);
    c.circle(26, 20, 9);
    c.circle(20, 12, 10);
    shade(c, light, dark, kOutline, 2);
}

void pineTree(Canvas& c) {
    groundShadow(c, 20, 37, 10, 3, 0.35);
    // The trunk starts one unit above the foliage's lower edge at y = 31, and the foliage is
    // painted over it, so the two stay joined.
    trunk(c, 20, 30, 5);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 20, 2);
    cairo_line_to(cr, 30, 16);
    cairo_line_to(cr, 26, 16);
    cairo_line_to(cr, 33, 31);
    cairo_line_to(cr, 7, 31);
    cairo_line_to(cr, 14, 16);
    cairo_line_to(cr, 10, 16);
    cairo_close_path(cr);
    shade(c, rgb(0x5f9a4a), rgb(0x2c4e26), kOutline, 2);
}

// Only adds lines to the current path, neither clearing nor stroking it, so the caller can add the
// trunk first and paint both at once. deadTree calls it in both passes to make the dark and the
// light stroke follow the same lines.
void branches(Canvas& c) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 20, 22);
    cairo_line_to(cr, 11, 12);
    cairo_line_to(cr, 8, 13);
    cairo_move_to(cr, 20, 18);
    cairo_line_to(cr, 29, 8);
    cairo_move_to(cr, 20, 14);
    cairo_line_to(cr, 18, 5);
}

void deadTree(Canvas& c) {
    groundShadow(c, 20, 37, 9, 2.5, 0.3);
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 20, 37);
    cairo_line_to(cr, 20, 14);
    branches(c);
    c.stroke(kOutline, 6);
    // Wood 3 wide over a dark stroke 6 wide leaves a rim of 1.5 on each side. Starting at 36
    // instead of 37 leaves some dark under the foot as well.
    cairo_move_to(cr, 20, 36);
    cairo_line_to(cr, 20, 14);
    branches(c);
    c.stroke(rgb(0x6e5444), 3);
}

void rock(Canvas& c, double scale) {
    groundShadow(c, 20, 34, 14 * scale, 3.5, 0.35);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 20 - 14 * scale, 34);
    cairo_curve_to(cr, 20 - 15 * scale, 34 - 14 * scale, 20 - 4 * scale, 34 - 20 * scale, 20 + 4 * scale,
                   34 - 18 * scale);
    cairo_curve_to(cr, 20 + 13 * scale, 34 - 15 * scale, 20 + 16 * scale, 34 - 6 * scale, 20 + 14 * scale,
                   34);
    cairo_close_path(cr);
    shade(c, rgb(0xb0a898), rgb(0x5e5850), kOutline, 2);
}

void tombstone(Canvas& c) {
    groundShadow(c, 20, 35, 12, 3, 0.35);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 11, 35);
    cairo_line_to(cr, 11, 16);
    // With y downwards, π to 2π runs from the left over the top to the right. Radius 9 round x =
    // 20 starts at 11 and ends at 29, right on the two sides; if they differed, cairo would bridge
    // the gap with a straight line.
    cairo_arc(cr, 20, 16, 9, M_PI, 2 * M_PI);
    cairo_line_to(cr, 29, 35);
    cairo_close_path(cr);
    shade(c, kStone, kStoneDark, kOutline, 2);
    cairo_move_to(cr, 16, 18);
    cairo_line_to(cr, 24, 18);
    cairo_move_to(cr, 16, 23);
    cairo_line_to(cr, 22, 23);
    c.stroke(rgb(0x3a3644), 1.5);
}

// Both control points sit at base - height, and such a curve rises to only three quarters of
// height. The cross's mound (base 37, height 7) peaks at y = 31.75, the open grave's (36, 14) at
// 25.5.
void earthMound(Canvas& c, double left, double right, double base, double height) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, left, base);
    cairo_curve_to(cr, left + 4, base - height, right - 4, base - height, right, base);
    cairo_close_path(cr);
    shade(c, kDirt, kDirtDark, kOutline, 1.5);
}

void graveCross(Canvas& c) {
    groundShadow(c, 20, 36, 10, 2.5, 0.3);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_rectangle(cr, 17, 8, 6, 28);
    cairo_rectangle(cr, 10, 14, 20, 6);
    shade(c, rgb(0x9a7048), rgb(0x583a20), kOutline, 1.8);
    // Heaped last, so the earth covers the cross's foot at y = 36 and the post seems to stand in
    // it.
    earthMound(c, 8, 32, 37, 7);
}

void bush(Canvas& c) {
    groundShadow(c, 20, 35, 14, 3, 0.35);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    c.circle(12, 28, 7);
    c.circle(28, 28, 7);
    c.circle(20, 24, 9);
    shade(c, rgb(0x7fae4a), rgb(0x3a5a22), kOutline, 2);
    c.circle(15, 24, 1.6);
    c.circle(25, 26, 1.6);
    c.fillSolid(rgb(0xd04040));
}

void stump(Canvas& c) {
    groundShadow(c, 20, 34, 11, 3, 0.35);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_rectangle(cr, 12, 22, 16, 12);
    shade(c, rgb(0x8a5a32), rgb(0x4e3018), kOutline, 1.8);
    cairo_new_path(cr);
    // Stretches a unit circle into the cut face, 16 wide like the stump below it. The restore must
    // come before the stroke: cairo keeps the path's shape, but a pen used under this scale would
    // be thickened, and more at the sides than at the top.
    cairo_save(cr);
    cairo_translate(cr, 20, 22);
    cairo_scale(cr, 8, 3);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_set_source_rgb(cr, 0.85, 0.68, 0.45);
    cairo_fill_preserve(cr);
    c.stroke(kOutline, 1.5);
}

// Sixteen pictures: the first eight, then the same shapes in the darker dusk greens and greys.
std::vector<SceneryTile> trees() {
    std::vector<SceneryTile> tiles;
    for (int t = 0; t < 16; ++t) {
        // Only the leafy tree and the rock read this: picture 8 gets darker greens and picture 11
        // the 0.7 scale, while the other shapes are drawn alike in both halves.
        const bool dusk = t >= 8;
        switch (t % 8) {
        case 0:
            // Captured by value because the tile's function runs after this loop iteration is
            // over, when a reference to dusk would dangle.
            tiles.push_back({[dusk](Canvas& c) {
                leafyTree(c, dusk ? rgb(0x6a8a3e) : rgb(0x86b84e), dusk ? rgb(0x33481e) : rgb(0x3e6a26));
            }});
            break;
        case 1:
            tiles.push_back({pineTree});
            break;
        case 2:
            tiles.push_back({deadTree});
            break;
        case 3:
            tiles.push_back({[dusk](Canvas& c) { rock(c, dusk ? 0.7 : 1.0); }});
            break;
        case 4:
            tiles.push_back({graveCross});
            break;
        case 5:
            tiles.push_back({tombstone});
            break;
        case 6:
            tiles.push_back({bush});
            break;
        default:
            tiles.push_back({stump});
            break;
        }
    }
    return tiles;
}

// ---- graves ----

// A family crypt two tiles tall: a pitched stone roof, a barred iron door, a cross on top.
void crypt(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 21, 76, 18, 3.5, 0.4);
    cairo_new_path(cr);
    cairo_rectangle(cr, 5, 36, 30, 40);
    shade(c, rgb(0xb4b0bc), kStoneDark, kOutline, 2);
    // Each part hides the joint with the one before: the eaves at y = 38 lap over the wall top at
    // 36, and the cross, reaching down to 21, laps over the ridge at 20.
    cairo_new_path(cr);
    cairo_move_to(cr, 2, 38);
    cairo_line_to(cr, 20, 20);
    cairo_line_to(cr, 38, 38);
    cairo_close_path(cr);
    shade(c, rgb(0x8a8496), rgb(0x4a4656), kOutline, 2);
    cairo_new_path(cr);
    cairo_rectangle(cr, 18.5, 6, 3, 15);
    cairo_rectangle(cr, 14.5, 10, 11, 3);
    shade(c, kStone, kStoneDark, kOutline, 1.4);
    // the door, its bars and a faint glow behind them
    cairo_new_path(cr);
    cairo_move_to(cr, 13, 76);
    cairo_line_to(cr, 13, 54);
    cairo_arc(cr, 20, 54, 7, M_PI, 2 * M_PI);
    cairo_line_to(cr, 27, 76);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.1, 0.07, 0.08);
    // Keeps the path for the outline; a plain cairo_fill would clear it and leave nothing to
    // stroke.
    cairo_fill_preserve(cr);
    c.stroke(kOutline, 1.5);
    // Painted between the dark doorway and the bars, so that the bars stand out against the glow.
    c.circle(20, 56, 3);
    c.fillSolid(rgb(0xffb74d, 0.35));
    for (double x : {16.5, 20.0, 23.5}) {
        // The arch's edge is at about y = 47.9 above the outer bars, so starting at 49 keeps all
        // three inside the doorway.
        cairo_move_to(cr, x, 49);
        cairo_line_to(cr, x, 75);
    }
    c.stroke(rgb(0x4a4a52), 1.4);
    // stone courses on the walls
    for (double y : {48.0, 60.0}) {
        // Each course is split in two to stay within the walls (5 to 35) and clear of the door (13
        // to 27).
        cairo_move_to(cr, 6, y);
        cairo_line_to(cr, 12, y);
        cairo_move_to(cr, 28, y);
        cairo_line_to(cr, 34, y);
    }
    c.stroke(rgb(0x2a1a12, 0.35), 1.1);
}

// An iron lantern on a tall post, two tiles high, its lamp lit.
void lanternPost(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 21, 76, 8, 2.5, 0.35);
    // The whole path is stroked dark and then again thinner and lighter, leaving a rim of 1.5 on
    // each side. Outlining the post and the arm one after the other would draw a dark line across
    // their joint.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, 20, 75);
        cairo_line_to(cr, 20, 22);
        cairo_move_to(cr, 20, 24);
        cairo_line_to(cr, 28, 24);
        cairo_line_to(cr, 28, 28);
        c.stroke(pass ? rgb(0x4a4650) : kOutline, pass ? 2.5 : 5.5);
    }
    // a warm halo, then the lamp's cage and roof
    for (int i = 3; i >= 1; --i) {
        // The discs have radii 11.5, 9 and 6.5. Where all three overlap the light adds up to about
        // 0.25 (1 - 0.91³), while the outer ring has just 0.09, so the halo fades outwards.
        c.circle(28, 35, 4 + i * 2.5);
        c.fillSolid(rgb(0xffb74d, 0.09));
    }
    cairo_new_path(cr);
    c.roundedRect(24, 29, 8, 11, 2);
    shade(c, rgb(0xfff3b0), rgb(0xffb74d), kOutline, 1.6);
    cairo_new_path(cr);
    cairo_move_to(cr, 22.5, 30);
    cairo_line_to(cr, 28, 25.5);
    cairo_line_to(cr, 33.5, 30);
    cairo_close_path(cr);
    shade(c, rgb(0x5a5664), rgb(0x2e2a36), kOutline, 1.4);
    // The stone foot comes last to cover the post's end at y = 75.
    cairo_new_path(cr);
    c.roundedRect(16, 72, 8, 5, 1.5);
    shade(c, kStone, kStoneDark, kOutline, 1.4);
}

void headstone(Canvas& c, double tilt, bool cracked) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 35, 12, 3, 0.35);
    cairo_save(cr);
    // With the origin at the middle of the foot, the stone pivots on the ground and not round the
    // canvas corner. tilt is in radians, positive leaning right: 0.18 moves the top, 24 units up,
    // about 4.3 to the right.
    cairo_translate(cr, 20, 35);
    cairo_rotate(cr, tilt);
    cairo_new_path(cr);
    cairo_move_to(cr, -8, 0);
    cairo_line_to(cr, -8, -16);
    cairo_arc(cr, 0, -16, 8, M_PI, 2 * M_PI);
    cairo_line_to(cr, 8, 0);
    cairo_close_path(cr);
    shade(c, kStone, kStoneDark, kOutline, 2);
    // Still in the turned frame, so the crack or the carving leans with the stone.
    if (cracked) {
        cairo_move_to(cr, 2, -24);
        cairo_line_to(cr, -1, -18);
        cairo_line_to(cr, 2, -13);
        cairo_line_to(cr, 0, -8);
        c.stroke(rgb(0x2a1a12, 0.7), 1.2);
    } else {
        // a carved cross
        cairo_move_to(cr, 0, -21);
        cairo_line_to(cr, 0, -9);
        cairo_move_to(cr, -4, -17);
        cairo_line_to(cr, 4, -17);
        c.stroke(rgb(0x3a3644), 1.6);
    }
    // The grass is laid out in upright tile coordinates and has to stay level, so the turn is
    // undone first. It is painted over the foot, which then seems to sink into the turf.
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 9, 37);
    cairo_curve_to(cr, 14, 32, 26, 32, 31, 37);
    cairo_close_path(cr);
    c.fillSolid(rgb(0x4f6e2a));
}

void ringCross(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 36, 11, 3, 0.35);
    cairo_new_path(cr);
    c.circle(20, 14, 7);
    c.circle(20, 14, 4);
    // Inside the smaller circle a point lies within both, an even count, so it stays empty and the
    // pair becomes a ring. Under the winding rule two circles drawn the same way round would fill
    // to a disc.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    shade(c, kStone, kStoneDark, kOutline, 1.6);
    // The fill rule stays set on the context. Left at even-odd, it would punch a hole where the
    // two bars of the cross overlap, from 17.5 to 22.5 across and 11.5 to 16.5 down.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_new_path(cr);
    cairo_rectangle(cr, 17.5, 4, 5, 32);
    cairo_rectangle(cr, 10, 11.5, 20, 5);
    shade(c, rgb(0xb8b4c0), kStoneDark, kOutline, 1.8);
    cairo_new_path(cr);
    cairo_rectangle(cr, 13, 33, 14, 4);
    shade(c, kStone, kStoneDark, kOutline, 1.4);
}

// A freshly dug grave: the dark pit, the heap beside it and a spade stuck in.
void openGrave(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 33, 17, 4, 0.3);
    cairo_new_path(cr);
    c.roundedRect(3, 22, 22, 14, 3);
    shade(c, kDirt, kDirtDark, kOutline, 1.6);
    cairo_new_path(cr);
    c.roundedRect(6, 25, 16, 8, 1.5);
    cairo_set_source_rgb(cr, 0.13, 0.08, 0.06);
    cairo_fill(cr);
    // The heap starts at x = 20 and is painted after the pit, so it spills over the grave's right
    // edge at 25.
    earthMound(c, 20, 38, 36, 14);
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, 31, 27);
        cairo_line_to(cr, 34, 8);
        c.stroke(pass ? rgb(0x9a7048) : kOutline, pass ? 2 : 4.5);
    }
    // The blade follows the shaft, to cover its lower end at (31, 27).
    cairo_new_path(cr);
    cairo_move_to(cr, 28, 30);
    cairo_line_to(cr, 29, 24);
    cairo_line_to(cr, 34.5, 25);
    cairo_line_to(cr, 33.5, 31);
    cairo_close_path(cr);
    shade(c, rgb(0xb8bcc4), rgb(0x6a6e78), kOutline, 1.4);
}

// An iron railing whose rails reach both tile edges at the same heights, so pieces in a row
// join; `posts` picks a stone post at the left end, the right end or neither.
void railing(Canvas& c, bool leftPost, bool rightPost) {
    cairo_t* cr = c.cr();
    // On a side with a post the rail ends at the post, not at the tile edge: 8 lies behind the
    // left post, which spans 2 to 9, and 32 is where the right one begins. Without a post it runs
    // to 0 or 40, to meet the next piece.
    const double from = leftPost ? 8 : 0, to = rightPost ? 32 : 40;
    cairo_new_path(cr);
    cairo_rectangle(cr, from, 32, to - from, 4);
    c.fillSolid(rgb(0x000000, 0.2));
    for (int pass = 0; pass < 2; ++pass) {
        for (double y : {16.0, 28.0}) {
            cairo_move_to(cr, from, y);
            cairo_line_to(cr, to, y);
        }
        // Uprights at 5, 15, 25 and 35 leave 5 units at either edge, so the spacing of 10 carries
        // on across a join. A left post drops the one at 5 (below 8), a right post the one at 35
        // (above 32).
        for (double x = 5; x < 40; x += 10) {
            if (x < from || x > to) continue;
            cairo_move_to(cr, x, 33);
            cairo_line_to(cr, x, 11);
        }
        c.stroke(pass ? rgb(0x4a4650) : kOutline, pass ? 1.8 : 4);
    }
    // spear tips
    for (double x = 5; x < 40; x += 10) {
        // Must skip the same positions as the uprights above, or a tip would hang in the air
        // without its bar.
        if (x < from || x > to) continue;
        cairo_move_to(cr, x - 2.2, 11.5);
        cairo_line_to(cr, x, 7);
        cairo_line_to(cr, x + 2.2, 11.5);
        cairo_close_path(cr);
    }
    shade(c, rgb(0x6a6670), rgb(0x3a3640), kOutline, 1.2);
    // Side 0 is left and 1 is right. The posts are painted after the rails to hide their ends, and
    // the caps, spanning 1 to 10 or 31 to 40, keep within the tile's width.
    for (int side = 0; side < 2; ++side) {
        if (!(side ? rightPost : leftPost)) continue;
        const double x = side ? 32 : 2;
        groundShadow(c, x + 4, 36, 6, 2, 0.35);
        cairo_new_path(cr);
        cairo_rectangle(cr, x, 10, 7, 26);
        shade(c, kStone, kStoneDark, kOutline, 1.6);
        cairo_new_path(cr);
        c.roundedRect(x - 1, 7, 9, 4, 1.5);
        shade(c, rgb(0xc0bcc8), kStoneDark, kOutline, 1.4);
    }
}

void skullAndBones(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 33, 13, 3, 0.3);
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, 8, 34);
        cairo_line_to(cr, 32, 26);
        cairo_move_to(cr, 9, 26);
        cairo_line_to(cr, 31, 33);
        c.stroke(pass ? rgb(0xeee4cc) : kOutline, pass ? 2.5 : 5);
    }
    // Cranium and jaw share one path so that they are shaded as one shape, and they come after the
    // bones to hide the crossing.
    cairo_new_path(cr);
    c.circle(20, 22, 7.5);
    c.roundedRect(15.5, 24, 9, 8, 2);
    shade(c, rgb(0xfff8e8), rgb(0xc8b89a), kOutline, 1.8);
    c.circle(17.2, 22.5, 1.9);
    c.circle(22.8, 22.5, 1.9);
    c.fillSolid(kOutline);
}

// A lantern set down on a grave, its candle burning.
void groundLantern(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 35, 9, 2.5, 0.35);
    // Built up like the post lantern's halo but wider, with radii 13, 10 and 7, reaching about
    // 0.27 where all three overlap.
    for (int i = 3; i >= 1; --i) {
        c.circle(20, 26, 4 + i * 3);
        c.fillSolid(rgb(0xffb74d, 0.1));
    }
    cairo_new_path(cr);
    c.roundedRect(14, 19, 12, 16, 2.5);
    shade(c, rgb(0xfff3b0), rgb(0xffb74d), kOutline, 1.8);
    cairo_move_to(cr, 20, 20);
    cairo_line_to(cr, 20, 34);
    c.stroke(rgb(0x4a4650), 1.2);
    cairo_new_path(cr);
    cairo_move_to(cr, 12, 20);
    cairo_line_to(cr, 20, 13);
    cairo_line_to(cr, 28, 20);
    cairo_close_path(cr);
    shade(c, rgb(0x5a5664), rgb(0x2e2a36), kOutline, 1.6);
    // Starts the handle afresh; with a current point left over, cairo_arc would first draw a line
    // from it to the arc's start.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 20, 12, 2.5, M_PI, 2 * M_PI);
    c.stroke(kOutline, 1.5);
}

// A flat grave slab with a posy of flowers at its head.
void graveSlab(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 35, 16, 3.5, 0.3);
    cairo_new_path(cr);
    // The near edge is 24 wide and the far edge 16, which makes the slab seem to lie flat.
    cairo_move_to(cr, 8, 36);
    cairo_line_to(cr, 12, 20);
    cairo_line_to(cr, 28, 20);
    cairo_line_to(cr, 32, 36);
    cairo_close_path(cr);
    shade(c, rgb(0xb0acb8), kStoneDark, kOutline, 1.8);
    cairo_move_to(cr, 15, 29);
    cairo_line_to(cr, 25, 29);
    c.stroke(rgb(0x3a3644, 0.6), 1.3);
    // The stems below repeat these positions as plain numbers, so a flower that moves needs its
    // stem's end moved too. The stems are stroked first, letting the blooms cover their tips.
    const double flowers[3][2] = {{17, 20}, {21, 18}, {24, 21}};
    cairo_move_to(cr, 20.5, 24);
    cairo_line_to(cr, 17, 20);
    cairo_move_to(cr, 20.5, 24);
    cairo_line_to(cr, 21, 18);
    cairo_move_to(cr, 20.5, 24);
    cairo_line_to(cr, 24, 21);
    c.stroke(rgb(0x3e6a26), 1.3);
    for (const auto& f : flowers) {
        c.circle(f[0], f[1], 2.2);
        shade(c, rgb(0xe86060), rgb(0xa02830), kOutline, 1);
    }
}

void obelisk(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 36, 10, 3, 0.35);
    cairo_new_path(cr);
    cairo_move_to(cr, 14, 33);
    cairo_line_to(cr, 17, 8);
    cairo_line_to(cr, 20, 3);
    cairo_line_to(cr, 23, 8);
    cairo_line_to(cr, 26, 33);
    cairo_close_path(cr);
    shade(c, rgb(0xbcb8c4), kStoneDark, kOutline, 1.8);
    // The plinth begins at y = 32, over the shaft's foot at 33.
    cairo_new_path(cr);
    cairo_rectangle(cr, 11, 32, 18, 5);
    shade(c, kStone, kStoneDark, kOutline, 1.6);
    cairo_move_to(cr, 20, 10);
    cairo_line_to(cr, 20, 28);
    c.stroke(rgb(0xffffff, 0.3), 1.2);
}

// A crow on a broken fence post, watching the road.
void crowPost(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 36, 7, 2.5, 0.35);
    cairo_new_path(cr);
    cairo_move_to(cr, 16, 36);
    cairo_line_to(cr, 16, 20);
    cairo_line_to(cr, 20, 18);
    cairo_line_to(cr, 24, 21);
    cairo_line_to(cr, 24, 36);
    cairo_close_path(cr);
    shade(c, rgb(0x8a6a4a), rgb(0x4e3018), kOutline, 1.6);
    cairo_new_path(cr);
    ellipsePath(c, 20, 14, 6, 4.5);
    c.circle(24.5, 9.5, 3.2);
    shade(c, rgb(0x3a3444), rgb(0x16121c), kOutline, 1.4);
    cairo_new_path(cr);
    // The tail starts at x = 14.5, just inside the body, so its plain fill joins the bird without
    // a gap. The beak likewise starts at 27, inside the head's edge at 27.7.
    cairo_move_to(cr, 14.5, 14);
    cairo_line_to(cr, 9, 17);
    cairo_line_to(cr, 14.5, 17);
    cairo_close_path(cr);
    c.fillSolid(rgb(0x16121c));
    cairo_move_to(cr, 27, 9);
    cairo_line_to(cr, 31, 10.5);
    cairo_line_to(cr, 27, 11);
    cairo_close_path(cr);
    c.fillSolid(rgb(0xffb74d));
    c.circle(25.3, 8.7, 0.9);
    c.fillSolid(rgb(0xfff3b0));
}

// The flag marks the two pieces drawn two tiles tall, whose shapes run down past y = 70. The empty
// entries hold places 4 and 5, four after those two, and keep the later pieces at their positions:
// ringCross is 6, the plain railing 8.
std::vector<SceneryTile> graves() {
    return {
        {crypt, true},
        {lanternPost, true},
        {[](Canvas& c) { headstone(c, 0, false); }},
        {[](Canvas& c) { headstone(c, 0.18, true); }},
        {},
        {},
        {ringCross},
        {openGrave},
        {[](Canvas& c) { railing(c, false, false); }},
        {[](Canvas& c) { railing(c, true, false); }},
        {[](Canvas& c) { railing(c, false, true); }},
        {skullAndBones},
        {groundLantern},
        {graveSlab},
        {obelisk},
        {crowPost},
    };
}

} // namespace

// Builds both lists anew on each call. Nothing is painted here, as the tiles only carry the
// functions that will draw them.
std::vector<ScenerySet> ashenScenery() {
    return {{"trees", 1, trees()}, {"graves", 1, graves()}};
}

} // namespace artgen
