// Frostgate City's scenery: "icerocks" (ice, snow and frozen trees round the city) and "ruins"
// (the broken city: columns, street lamps, railings that join up, snowed-in street things).
#include "ArtKit.h"
#include "SceneryTiles.h"

#include <cmath>

namespace artgen {
namespace {

// One dark outline colour runs through both sets, so a change here alters the edge of almost every
// piece.
const Colour kOutline = rgb(0x1a2230);
// Ice, snow and stone come as pairs, light then dark, which is the order shade takes them in. Some
// pieces pass their own literals instead, so editing a pair does not recolour everything.
const Colour kIce = rgb(0xe8f6ff), kIceDark = rgb(0x1e63b5);
const Colour kSnow = rgb(0xffffff), kSnowDark = rgb(0xb8cce0);
const Colour kStone = rgb(0xa8b4c8), kStoneDark = rgb(0x4e5a72);
const Colour kIron = rgb(0x4a5468), kLamp = rgb(0xffd27a);

// (x, y) is the upper-left corner. A corner radius of half the height turns both ends into half
// circles, which needs w to be at least h. Callers make it a little wider than the object and let
// it overlap the top edge, so that no gap shows beneath.
void snowCap(Canvas& c, double x, double y, double w, double h) {
    cairo_new_path(c.cr());
    c.roundedRect(x, y, w, h, h / 2);
    shade(c, kSnow, kSnowDark, kOutline, 1.3);
}

// x is the middle of the foot, w half its width, and lean moves the tip sideways while the foot
// stays put. As y grows downward, heights are subtracted from base. The main shard of iceSpire
// (20, 77, 11, 70, 2) stands on x 9 to 31, has its left shoulder at (16.8, 21) and its tip at (22,
// 7).
void shard(Canvas& c, double x, double base, double w, double h, double lean) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, x - w, base);
    cairo_line_to(cr, x - w * 0.4 + lean * 0.6, base - h * 0.8);
    cairo_line_to(cr, x + lean, base - h);
    cairo_line_to(cr, x + w, base);
    cairo_close_path(cr);
    shade(c, kIce, kIceDark, kOutline, 1.5);
    // The pale facet line takes only half of the lean and ends 3 above the foot, which keeps it
    // inside the left side of the shard.
    cairo_move_to(cr, x - w * 0.35 + lean * 0.5, base - h * 0.7);
    cairo_line_to(cr, x - w * 0.5, base - 3);
    c.stroke(rgb(0xffffff, 0.8), 1.1);
}

// The snow is an ellipse centred 0.82 of h above the foot and shifted left, towards the light.
// With cx 20, base 36, w 14 and h 18 its centre is (18.6, 21.2) and its radii are 9.8 and about 4.
void snowyRock(Canvas& c, double cx, double base, double w, double h) {
    cairo_new_path(c.cr());
    boulderPath(c, cx, base, w, h);
    shade(c, rgb(0x8898b0), rgb(0x404c64), kOutline, 1.8);
    cairo_new_path(c.cr());
    ellipsePath(c, cx - w * 0.1, base - h * 0.82, w * 0.7, h * 0.22);
    shade(c, kSnow, kSnowDark, kOutline, 1.2);
}

// height sets the curve's control points, not the crest: the snow rises to about 0.79 of it. A
// drift of height 16 on base 37 therefore peaks near y 24.4. Both ends come down to base, so the
// heap tapers to nothing at left and right.
void drift(Canvas& c, double left, double right, double base, double height) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, left, base);
    cairo_curve_to(cr, left + 3, base - height, right - 6, base - height * 1.1, right, base);
    cairo_close_path(cr);
    shade(c, kSnow, kSnowDark, kOutline, 1.5);
}

// ---- icerocks ----

void iceSpire(Canvas& c) {
    // The order is back to front: shadow, tall shard, the two flanking shards that lean outwards,
    // then the drift. The drift's base lies 1 below the shards' feet, so it has to come last to
    // bury them.
    groundShadow(c, 21, 76, 16, 3.5, 0.4);
    shard(c, 20, 77, 11, 70, 2);
    shard(c, 9, 77, 6, 34, -3);
    shard(c, 31, 77, 6, 42, 3);
    drift(c, 2, 38, 78, 8);
}

void frozenPine(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 76, 13, 3, 0.4);
    cairo_new_path(cr);
    cairo_rectangle(cr, 17.5, 62, 5, 14);
    shade(c, rgb(0x7a5a42), rgb(0x3e2c20), kOutline, 1.5);
    // Each row holds the y of the tier's lower edge, half its width and its height. They run from
    // the bottom up so that each higher tier overlaps the one below: the lowest has its tip at y
    // 36, while the next reaches down to y 44.
    const double tiers[3][3] = {{62, 17, 26}, {44, 13, 22}, {27, 9, 20}};
    for (const auto& t : tiers) {
        cairo_new_path(cr);
        cairo_move_to(cr, 20, t[0] - t[2]);
        cairo_line_to(cr, 20 + t[1], t[0]);
        cairo_line_to(cr, 20 - t[1], t[0]);
        cairo_close_path(cr);
        shade(c, rgb(0x4a7a6a), rgb(0x1e3a34), kOutline, 1.8);
        cairo_new_path(cr);
        // Snow starts 1 above the tip to cover the tier's outline there. Its corners sit on the
        // slanted sides, because 0.45 of the way up a triangle the half width is 0.55 of the full
        // one. On the lowest tier that gives x 20 plus or minus 9.35 at y 50.3. Change one factor
        // and the other must follow.
        cairo_move_to(cr, 20, t[0] - t[2] - 1);
        cairo_line_to(cr, 20 + t[1] * 0.55, t[0] - t[2] * 0.45);
        cairo_curve_to(cr, 20 + t[1] * 0.2, t[0] - t[2] * 0.35, 20 - t[1] * 0.2, t[0] - t[2] * 0.5,
                       20 - t[1] * 0.55, t[0] - t[2] * 0.45);
        cairo_close_path(cr);
        shade(c, kSnow, kSnowDark, kOutline, 1.2);
    }
}

void iceBoulder(Canvas& c) {
    groundShadow(c, 20, 35, 15, 3.5, 0.35);
    cairo_new_path(c.cr());
    boulderPath(c, 20, 36, 14, 20);
    shade(c, rgb(0xc8e6fa), rgb(0x3a7ac0), kOutline, 1.8);
    cairo_move_to(c.cr(), 12, 24);
    cairo_line_to(c.cr(), 16, 20);
    c.stroke(rgb(0xffffff, 0.85), 1.6);
    cairo_move_to(c.cr(), 24, 21);
    cairo_line_to(c.cr(), 21, 28);
    cairo_line_to(c.cr(), 25, 33);
    c.stroke(rgb(0x1e63b5, 0.5), 1);
}

// scale shrinks the shards and the shadow's width, but not the feet's positions or the leans. At
// 1.0 the left shard covers x 10 to 18 and overlaps the middle one from 15; at 0.6 they end at
// 16.4 and start at 17, so the cluster opens up. The middle shard goes last and 1 lower, to stand
// in front.
void crystals(Canvas& c, double scale) {
    groundShadow(c, 20, 35, 13 * scale, 3, 0.35);
    shard(c, 14, 36, 4 * scale, 16 * scale, -3);
    shard(c, 26, 36, 4 * scale, 14 * scale, 3);
    shard(c, 20, 37, 5 * scale, 26 * scale, 0.5);
}

void frozenPond(Canvas& c) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    // The pond lies flat in the ground, so unlike the standing pieces it gets no groundShadow.
    ellipsePath(c, 20, 28, 17, 8);
    shade(c, rgb(0xb8dcf4), rgb(0x5a8ac0), kOutline, 1.6);
    cairo_move_to(cr, 9, 27);
    cairo_line_to(cr, 17, 25);
    cairo_move_to(cr, 22, 31);
    cairo_line_to(cr, 30, 28);
    c.stroke(rgb(0xffffff, 0.8), 1.2);
    cairo_move_to(cr, 18, 22);
    cairo_line_to(cr, 21, 28);
    cairo_line_to(cr, 26, 30);
    c.stroke(rgb(0x1a2230, 0.35), 0.9);
}

void snowman(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 36, 11, 3, 0.35);
    cairo_new_path(cr);
    c.circle(20, 29, 8);
    shade(c, kSnow, kSnowDark, kOutline, 1.6);
    cairo_new_path(cr);
    c.circle(20, 17, 6);
    shade(c, kSnow, kSnowDark, kOutline, 1.6);
    c.circle(18, 16, 1);
    c.circle(22.5, 16, 1);
    c.fillSolid(kOutline);
    cairo_move_to(cr, 20, 18);
    cairo_line_to(cr, 26, 19);
    cairo_line_to(cr, 20, 19.8);
    cairo_close_path(cr);
    c.fillSolid(rgb(0xf08a30));
    cairo_new_path(cr);
    // The scarf hides the joint: the head reaches down to y 23 and the body up to y 21, and this
    // band covers 21.5 to 24.
    cairo_rectangle(cr, 15, 21.5, 10, 2.5);
    shade(c, rgb(0xd04040), rgb(0x801c1c), kOutline, 1);
    // Pass 0 draws both arms wide in the outline colour, pass 1 narrow in brown on top, which
    // leaves 0.9 of dark edge on each side. The path is built again for each pass.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, 13, 26);
        cairo_line_to(cr, 6, 20);
        cairo_move_to(cr, 27, 26);
        cairo_line_to(cr, 34, 21);
        c.stroke(pass ? rgb(0x7a5a42) : kOutline, pass ? 1.4 : 3.2);
    }
}

void frozenBush(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 35, 13, 3, 0.35);
    // All branches get their dark pass before any gets its brown one. Outlining branch by branch
    // would lay dark edges across neighbours where they meet at the root.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < 6; ++i) {
            // The angles run from 201.6 to 336.6 degrees in steps of 27. Sines are negative there,
            // and with y growing downward that fans the branches upwards.
            const double a = M_PI * (1.12 + i * 0.15);
            cairo_move_to(cr, 20, 35);
            cairo_line_to(cr, 20 + 15 * std::cos(a), 34 + 18 * std::sin(a));
        }
        c.stroke(pass ? rgb(0x6a6a7a) : kOutline, pass ? 1.5 : 3.2);
    }
    for (int i = 0; i < 6; ++i) {
        // This must stay the same formula as for the branches, or the ice beads leave them. The
        // radii are 1 shorter than the branches', so each bead sits just short of a tip.
        const double a = M_PI * (1.12 + i * 0.15);
        c.circle(20 + 14 * std::cos(a), 34 + 17 * std::sin(a), 1.6);
    }
    c.fillSolid(kIce);
    // Comes last to cover the point where all six branches start.
    drift(c, 8, 32, 37, 6);
}

void snowyStump(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 35, 11, 3, 0.35);
    cairo_new_path(cr);
    cairo_rectangle(cr, 12, 21, 16, 14);
    shade(c, rgb(0x7a5a42), rgb(0x3e2c20), kOutline, 1.8);
    snowCap(c, 10, 16, 20, 7);
    drift(c, 7, 24, 37, 5);
}

void icicledRock(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 35, 15, 3.5, 0.35);
    cairo_new_path(cr);
    c.roundedRect(5, 14, 30, 12, 5);
    shade(c, rgb(0x8898b0), rgb(0x404c64), kOutline, 1.8);
    snowCap(c, 4, 10, 32, 7);
    for (int i = 0; i < 5; ++i) {
        // Five icicles at x 9 to 31. The odd ones end at y 35 and the even ones at 32, for a
        // ragged edge; their roots at y 25 lie 1 inside the slab, which ends at 26.
        const double x = 9 + i * 5.5;
        cairo_move_to(cr, x - 2, 25);
        cairo_line_to(cr, x, 32 + 3 * (i % 2));
        cairo_line_to(cr, x + 2, 25);
        cairo_close_path(cr);
    }
    shade(c, kIce, rgb(0x90caf9), kOutline, 1.1);
}

void iceBlock(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 35, 14, 3, 0.35);
    cairo_new_path(cr);
    cairo_move_to(cr, 7, 36);
    cairo_line_to(cr, 8, 15);
    cairo_line_to(cr, 30, 13);
    cairo_line_to(cr, 33, 36);
    cairo_close_path(cr);
    shade(c, rgb(0xc8e6fa), rgb(0x3a7ac0), kOutline, 1.8);
    cairo_move_to(cr, 19, 14);
    cairo_line_to(cr, 17, 22);
    cairo_line_to(cr, 22, 27);
    cairo_line_to(cr, 20, 35);
    c.stroke(rgb(0x1a2230, 0.5), 1.1);
    cairo_move_to(cr, 11, 18);
    cairo_line_to(cr, 11, 30);
    c.stroke(rgb(0xffffff, 0.8), 1.5);
    // Drawn after the crack and the highlight, so that it covers the block's slanting top edge (y
    // 15 to 13) and the crack's upper end at y 14.
    snowCap(c, 6, 10, 26, 6);
}

// Position in this list matters. The two pieces marked true are drawn about twice as tall, with
// their feet near y 77 instead of 36. The empty entries at 4 and 5 come four places after them and
// bring the list to sixteen; dropping them would move every later piece.
std::vector<SceneryTile> iceSet() {
    return {
        {iceSpire, true},
        {frozenPine, true},
        {iceBoulder},
        {[](Canvas& c) {
            groundShadow(c, 20, 35, 16, 3, 0.3);
            drift(c, 3, 37, 37, 16);
        }},
        {},
        {},
        {[](Canvas& c) { crystals(c, 1.0); }},
        {frozenPond},
        {[](Canvas& c) {
            groundShadow(c, 20, 35, 15, 3.5, 0.35);
            snowyRock(c, 20, 36, 14, 18);
        }},
        {snowman},
        {frozenBush},
        {[](Canvas& c) { crystals(c, 0.6); }},
        {snowyStump},
        {icicledRock},
        {[](Canvas& c) {
            groundShadow(c, 20, 35, 16, 3.5, 0.35);
            snowyRock(c, 13, 36, 9, 12);
            snowyRock(c, 28, 36, 7, 9);
        }},
        {iceBlock},
    };
}

// ---- ruins ----

void brokenColumn(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 21, 76, 15, 3.5, 0.4);
    cairo_new_path(cr);
    cairo_rectangle(cr, 5, 69, 30, 8);
    shade(c, kStone, kStoneDark, kOutline, 1.8);
    cairo_new_path(cr);
    cairo_move_to(cr, 10, 70);
    cairo_line_to(cr, 10, 22);
    cairo_line_to(cr, 16, 16);
    cairo_line_to(cr, 21, 22);
    cairo_line_to(cr, 26, 13);
    cairo_line_to(cr, 30, 18);
    cairo_line_to(cr, 30, 70);
    cairo_close_path(cr);
    shade(c, rgb(0xbcc8d8), kStoneDark, kOutline, 2);
    for (double x : {15.0, 20.0, 25.0}) {
        cairo_move_to(cr, x, 26);
        cairo_line_to(cr, x, 68);
    }
    c.stroke(rgb(0x1a2230, 0.3), 1.2);
    cairo_new_path(cr);
    // The snow's upper edge repeats the shaft's broken top 1 or 2 higher and reaches 1 past each
    // side: the peak at (26, 13) becomes (26, 12). If the break changes, these points must change
    // too.
    cairo_move_to(cr, 9, 23);
    cairo_line_to(cr, 16, 15);
    cairo_line_to(cr, 21, 20);
    cairo_line_to(cr, 26, 12);
    cairo_line_to(cr, 31, 18);
    cairo_line_to(cr, 31, 21);
    cairo_line_to(cr, 9, 26);
    cairo_close_path(cr);
    shade(c, kSnow, kSnowDark, kOutline, 1.3);
    drift(c, 3, 20, 78, 6);
}

void streetLamp(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 76, 8, 2.5, 0.35);
    // Three faint discs of radius 15.5, 12 and 8.5 overlap to fake a glow that fades outwards. At
    // 0.1 alpha each, the middle builds up to about 0.27. They precede the pole and lantern, which
    // would otherwise be tinted.
    for (int i = 3; i >= 1; --i) {
        c.circle(20, 16, 5 + i * 3.5);
        c.fillSolid(Colour{kLamp.r, kLamp.g, kLamp.b, 0.1});
    }
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, 20, 75);
        cairo_line_to(cr, 20, 24);
        c.stroke(pass ? kIron : kOutline, pass ? 3 : 6);
    }
    cairo_new_path(cr);
    c.roundedRect(15, 70, 10, 7, 2);
    shade(c, kIron, rgb(0x242a38), kOutline, 1.4);
    cairo_new_path(cr);
    cairo_move_to(cr, 15, 24);
    cairo_line_to(cr, 14, 12);
    cairo_line_to(cr, 26, 12);
    cairo_line_to(cr, 25, 24);
    cairo_close_path(cr);
    shade(c, rgb(0xfff3c8), kLamp, kOutline, 1.6);
    snowCap(c, 12, 7, 16, 6);
}

void columnDrum(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 35, 17, 3.5, 0.35);
    cairo_new_path(cr);
    cairo_rectangle(cr, 5, 20, 26, 15);
    shade(c, rgb(0xbcc8d8), kStoneDark, kOutline, 1.8);
    cairo_new_path(cr);
    // The drum's end face is centred on the rectangle's right edge, and its vertical radius of 7.5
    // is half the height of 15, so it meets the corners at y 20 and 35.
    ellipsePath(c, 31, 27.5, 5, 7.5);
    shade(c, kStone, kStoneDark, kOutline, 1.5);
    for (double y : {24.0, 31.0}) {
        cairo_move_to(cr, 6, y);
        cairo_line_to(cr, 29, y);
    }
    c.stroke(rgb(0x1a2230, 0.3), 1.1);
    snowCap(c, 5, 17, 24, 5);
}

void snowyBricks(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 35, 16, 3, 0.35);
    // Upper-left corners of the bricks. The three lower ones come first so that the two upper ones
    // overlap them and look stacked on top.
    const double bricks[5][2] = {{5, 28}, {18, 29}, {26, 27}, {10, 21}, {20, 20}};
    for (const auto& b : bricks) {
        cairo_new_path(cr);
        c.roundedRect(b[0], b[1], 11, 7, 1.5);
        shade(c, rgb(0xb0645a), rgb(0x5e2e28), kOutline, 1.4);
    }
    snowCap(c, 9, 17, 23, 5);
    drift(c, 3, 18, 37, 5);
}

// What is left of a house wall: broken off in steps, one window still lit behind it.
void wallChunk(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 35, 16, 3.5, 0.35);
    cairo_new_path(cr);
    cairo_move_to(cr, 4, 36);
    cairo_line_to(cr, 4, 6);
    cairo_line_to(cr, 13, 6);
    cairo_line_to(cr, 13, 11);
    cairo_line_to(cr, 20, 11);
    cairo_line_to(cr, 23, 17);
    cairo_line_to(cr, 29, 16);
    cairo_line_to(cr, 33, 23);
    cairo_line_to(cr, 36, 23);
    cairo_line_to(cr, 36, 36);
    cairo_close_path(cr);
    shade(c, rgb(0xb0645a), rgb(0x5e2e28), kOutline, 1.8);
    for (int row = 0; row < 4; ++row) {
        const double y = 14 + row * 6;
        cairo_move_to(cr, 5, y);
        cairo_line_to(cr, row == 0 ? 20 : 35, y);
    }
    c.stroke(rgb(0x3a1a18, 0.45), 1);
    // Follows the mortar lines so that the lit pane covers the one crossing it at y 20.
    cairo_new_path(cr);
    cairo_rectangle(cr, 8, 16, 7, 9);
    shade(c, rgb(0xffe2a0), rgb(0xffb74d), kOutline, 1.4);
    // One cap for each of the two highest steps, 1 wider than the step on both sides: the steps
    // span x 4 to 13 and 13 to 20, the caps 3 to 14 and 12 to 21.
    snowCap(c, 3, 3, 11, 5);
    snowCap(c, 12, 9, 9, 4);
    drift(c, 18, 39, 37, 8);
}

void bench(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 35, 16, 3, 0.35);
    for (int pass = 0; pass < 2; ++pass) {
        for (double x : {8.0, 32.0}) {
            cairo_move_to(cr, x, 35);
            cairo_line_to(cr, x, 18);
        }
        c.stroke(pass ? kIron : kOutline, pass ? 2.2 : 5);
    }
    cairo_new_path(cr);
    // Both planks are painted after the legs, which therefore seem to pass behind them.
    cairo_rectangle(cr, 4, 17, 32, 4);
    cairo_rectangle(cr, 4, 25, 32, 4);
    shade(c, rgb(0x9a7050), rgb(0x4e3426), kOutline, 1.4);
    snowCap(c, 3, 21.5, 34, 5);
}

// An iron railing like the churchyard's, its rails reaching both side edges so pieces join.
void railing(Canvas& c, bool leftPost, bool rightPost) {
    cairo_t* cr = c.cr();
    // Without a post the rails run to the tile's edge at 0 or 40, where the neighbour's rails
    // carry on. With one they stop at 8 or 32, where the post drawn later covers or meets their
    // ends.
    const double from = leftPost ? 8 : 0, to = rightPost ? 32 : 40;
    cairo_new_path(cr);
    // A plain strip rather than groundShadow's soft one, so that the shadow too continues unbroken
    // into the next piece.
    cairo_rectangle(cr, from, 32, to - from, 4);
    c.fillSolid(rgb(0x000000, 0.2));
    for (int pass = 0; pass < 2; ++pass) {
        for (double y : {16.0, 28.0}) {
            cairo_move_to(cr, from, y);
            cairo_line_to(cr, to, y);
        }
        // Uprights at 5, 15, 25 and 35 leave half a gap at each side, so the spacing of 10 carries
        // across a join: 35 here, then 5 in the next tile. A left post drops the one at 5, a right
        // post the one at 35.
        for (double x = 5; x < 40; x += 10) {
            if (x < from || x > to) continue;
            cairo_move_to(cr, x, 33);
            cairo_line_to(cr, x, 11);
        }
        c.stroke(pass ? kIron : kOutline, pass ? 1.8 : 4);
    }
    // snow lying along the top rail
    cairo_move_to(cr, from, 14.6);
    cairo_line_to(cr, to, 14.6);
    c.stroke(kSnow, 1.8);
    // Takes the same positions and the same skip as the uprights, so that no snow knob floats
    // where a post has replaced one.
    for (double x = 5; x < 40; x += 10) {
        if (x < from || x > to) continue;
        c.circle(x, 10.5, 1.8);
    }
    shade(c, kSnow, kSnowDark, kOutline, 1);
    // Side 0 is the left post (x 2 to 9), side 1 the right (32 to 39). They are painted over the
    // rails, and each cap overhangs its post by 1 on both sides.
    for (int side = 0; side < 2; ++side) {
        if (!(side ? rightPost : leftPost)) continue;
        const double x = side ? 32 : 2;
        groundShadow(c, x + 4, 36, 6, 2, 0.35);
        cairo_new_path(cr);
        cairo_rectangle(cr, x, 10, 7, 26);
        shade(c, kStone, kStoneDark, kOutline, 1.6);
        snowCap(c, x - 1, 6.5, 9, 5);
    }
    // Spans the full tile and falls to zero height at both edges, so neighbouring drifts meet
    // without a step.
    drift(c, 0, 40, 37.5, 3.5);
}

void statueHead(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 35, 14, 3.5, 0.35);
    cairo_new_path(cr);
    cairo_move_to(cr, 8, 36);
    cairo_curve_to(cr, 5, 20, 12, 10, 21, 10);
    cairo_curve_to(cr, 30, 10, 34, 20, 32, 36);
    cairo_close_path(cr);
    shade(c, rgb(0x9aa8bc), rgb(0x4e5a72), kOutline, 1.8);
    cairo_move_to(cr, 14, 21);
    cairo_line_to(cr, 18, 21);
    cairo_move_to(cr, 23, 21);
    cairo_line_to(cr, 27, 21);
    cairo_move_to(cr, 20.5, 23);
    cairo_line_to(cr, 19.5, 28);
    cairo_move_to(cr, 17, 31);
    cairo_line_to(cr, 24, 31);
    c.stroke(rgb(0x1a2230, 0.6), 1.3);
    snowCap(c, 10, 8, 20, 6);
    drift(c, 4, 22, 37, 6);
}

void frozenBarrel(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 35, 10, 3, 0.35);
    cairo_new_path(cr);
    c.roundedRect(12, 14, 16, 22, 5);
    shade(c, rgb(0x8a6a50), rgb(0x3e2c20), kOutline, 1.8);
    for (double y : {19.0, 31.0}) {
        cairo_move_to(cr, 12.5, y);
        cairo_line_to(cr, 27.5, y);
    }
    c.stroke(kIron, 2);
    snowCap(c, 10, 10, 20, 6);
    // The icicles come after the cap and start at y 15, 1 above its lower edge, so they seem to
    // hang from the snow.
    for (double x : {15.0, 24.0}) {
        cairo_move_to(cr, x - 1.5, 15);
        cairo_line_to(cr, x, 21);
        cairo_line_to(cr, x + 1.5, 15);
        cairo_close_path(cr);
    }
    c.fillSolid(kIce);
}

void snowyCrate(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 35, 14, 3, 0.35);
    cairo_new_path(cr);
    cairo_rectangle(cr, 8, 15, 24, 21);
    shade(c, rgb(0xa88a64), rgb(0x54402a), kOutline, 1.8);
    cairo_move_to(cr, 10, 17);
    cairo_line_to(cr, 30, 34);
    c.stroke(rgb(0x3a2c18, 0.8), 1.8);
    snowCap(c, 6, 11, 28, 6);
    drift(c, 22, 38, 37, 7);
}

void hydrant(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 35, 9, 2.5, 0.35);
    cairo_new_path(cr);
    c.roundedRect(14, 15, 12, 21, 3);
    shade(c, rgb(0xe05040), rgb(0x801c1c), kOutline, 1.8);
    cairo_new_path(cr);
    c.roundedRect(10, 21, 20, 5, 2);
    shade(c, rgb(0xe05040), rgb(0x801c1c), kOutline, 1.4);
    cairo_new_path(cr);
    // With y growing downward, pi to 2 pi is the upper half circle, and closing it gives the flat
    // edge that rests on the body at y 15. The new path before it matters: cairo_arc would
    // otherwise draw a line from any current point.
    cairo_arc(cr, 20, 15, 6, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    shade(c, rgb(0xe05040), rgb(0x801c1c), kOutline, 1.5);
    snowCap(c, 13, 7, 14, 5);
    drift(c, 8, 32, 37, 5);
}

void frozenFountain(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 35, 17, 3.5, 0.35);
    cairo_new_path(cr);
    c.roundedRect(3, 24, 34, 12, 4);
    shade(c, kStone, kStoneDark, kOutline, 1.8);
    cairo_new_path(cr);
    ellipsePath(c, 20, 25, 15, 3);
    shade(c, rgb(0xc8e6fa), rgb(0x5a8ac0), kOutline, 1.2);
    // The frozen jet rises from the ice surface at y 25 to a tip at y 8, which the rounded lump
    // drawn next (y 6 to 10) covers.
    shard(c, 20, 25, 3, 17, 0);
    cairo_new_path(cr);
    c.roundedRect(17, 6, 6, 4, 2);
    shade(c, kIce, rgb(0x90caf9), kOutline, 1.1);
}

// The same layout as iceSet: two tall pieces first, empty entries at 4 and 5, sixteen in all. The
// three railings differ only in which end has a post: none, left, right.
std::vector<SceneryTile> ruinSet() {
    return {
        {brokenColumn, true},
        {streetLamp, true},
        {columnDrum},
        {snowyBricks},
        {},
        {},
        {wallChunk},
        {bench},
        {[](Canvas& c) { railing(c, false, false); }},
        {[](Canvas& c) { railing(c, true, false); }},
        {[](Canvas& c) { railing(c, false, true); }},
        {statueHead},
        {frozenBarrel},
        {snowyCrate},
        {hydrant},
        {frozenFountain},
    };
}

} // namespace

std::vector<ScenerySet> frostScenery() {
    // Both sets carry world number 4, counted from 1, and scenerySets keeps their order when it
    // appends them.
    return {{"icerocks", 4, iceSet()}, {"ruins", 4, ruinSet()}};
}

} // namespace artgen
