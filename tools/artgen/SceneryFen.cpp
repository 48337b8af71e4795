// Mirewater Fen's scenery: "reeds" (what grows in and round the water) and "swampwood"
// (cypress, snags, logs, the fen-folk's posts and boats).
#include "ArtKit.h"
#include "SceneryTiles.h"

#include <cmath>

namespace artgen {
namespace {

// Paints marsh pieces with cairo and returns them as two named sets. fenScenery gathers the lists
// from reedSet and swampwoodSet, which hold draw functions to be run later on a Canvas. Small
// helpers such as stalks, pool, halo and toadstool are placed and scaled by their arguments, and
// the pieces combine them with shapes of their own at fixed coordinates. Painting goes from back
// to front, so the order of calls decides what covers what. Variety comes from fixed seeds and
// index patterns, not from stored state.
const Colour kOutline = rgb(0x1c1f14);
const Colour kReed = rgb(0x7a9a48), kReedDark = rgb(0x4a6a2a);
const Colour kBark = rgb(0x6a5438), kBarkDark = rgb(0x33261a);
const Colour kMoss = rgb(0x8aa452), kMossDark = rgb(0x3e5424);
const Colour kWater = rgb(0x4f7f70), kWaterDark = rgb(0x24403a);
const Colour kGlow = rgb(0xe8ff9a);

// Stalks rising from `base`, fanned out, each with an outline; every other one a cattail.
void stalks(Canvas& c, double x, double base, int count, double height, double spread, bool cattails,
            int seed) {
    cairo_t* cr = c.cr();
    // All dark outlines are finished before any green goes on, so a stalk's edge never crosses a
    // neighbour's fill. Both passes rely on scatter giving the same value for the same seed.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < count; ++i) {
            // k runs from -0.5 for the first stalk to 0.5 for the last. A single stalk gets 0,
            // which avoids dividing by zero and leaves it upright.
            const double k = count > 1 ? i / (count - 1.0) - 0.5 : 0;
            // Roots spread half as far as the lean, so the stalks fan out. With x 20, spread 22
            // and seven stalks, the first is rooted at 14.5 and its tip leans 11 further left, to
            // 3.5.
            const double bx = x + k * spread * 0.5, lean = k * spread;
            const double top = base - height * (0.75 + 0.25 * scatter(seed + i));
            cairo_move_to(cr, bx, base);
            cairo_curve_to(cr, bx, base - height * 0.4, bx + lean, top + 6, bx + lean, top);
            // Stroked one by one because the greens alternate: odd stalks take the plain reed
            // colour, even ones a darker mix.
            c.stroke(pass ? (i % 2 ? kReed : mix(kReed, kReedDark, 0.4)) : kOutline, pass ? 1.8 : 3.8);
        }
    if (!cattails) return;
    // Starting at 1 and stepping by 2 picks the odd stalks: seven stalks give three heads, three
    // give one, and a single stalk gives none.
    for (int i = 1; i < count; i += 2) {
        const double k = count > 1 ? i / (count - 1.0) - 0.5 : 0;
        // Repeats the height sum from above with the same seed + i, so the head starts 2 below the
        // height of that stalk's tip. Change both sums together.
        const double top = base - height * (0.75 + 0.25 * scatter(seed + i));
        c.roundedRect(x + k * spread - 2.5, top + 2, 5, 9, 2.5);
        shade(c, rgb(0x8a5a32), rgb(0x4a2e18), kOutline, 1.4);
    }
}

void pool(Canvas& c, double cx, double cy, double rx, double ry) {
    cairo_new_path(c.cr());
    ellipsePath(c, cx, cy, rx, ry);
    shade(c, kWater, kWaterDark, kOutline, 1.8);
    // The glint lies up and left of the middle and scales with the pool. For lilyPool it runs from
    // (11.5, 25.2) to (18.3, 24.8).
    cairo_move_to(c.cr(), cx - rx * 0.5, cy - ry * 0.35);
    cairo_line_to(c.cr(), cx - rx * 0.1, cy - ry * 0.4);
    c.stroke(rgb(0xc8f0e0, 0.6), 1.1);
}

void lilyPad(Canvas& c, double x, double y, double r) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, r, r * 0.5);
    // Leaves out 0.6 radians, about 34 degrees, on the right; the line back to the centre turns
    // that gap into the leaf's notch. The scale above makes the unit circle r wide and half as
    // tall on either side.
    cairo_arc(cr, 0, 0, 1, 0.5, 2 * M_PI - 0.1);
    cairo_line_to(cr, 0, 0);
    cairo_close_path(cr);
    // Undoing the scale before shading keeps the outline equally thick all round. The path itself
    // is not part of the saved state and stays as built.
    cairo_restore(cr);
    shade(c, rgb(0x8ac05a), rgb(0x3e6a2a), kOutline, 1.3);
}

// Three discs of 1.3, 1.0 and 0.7 times r are laid over each other, so the light fades in steps.
// Where all three overlap the cover is 1 - 0.88 cubed, about 0.32. The glow reaches past r, so
// leave 1.3 * r of room.
void halo(Canvas& c, double x, double y, double r, const Colour& colour) {
    for (int i = 3; i >= 1; --i) {
        c.circle(x, y, r * (0.4 + 0.3 * i));
        c.fillSolid(Colour{colour.r, colour.g, colour.b, 0.12});
    }
}

void toadstool(Canvas& c, double x, double base, double s) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_rectangle(cr, x - 1.5 * s, base - 7 * s, 3 * s, 7 * s);
    shade(c, rgb(0xf0e8d0), rgb(0xb8ac90), kOutline, 1.2);
    cairo_new_path(cr);
    // The half turn over the top makes a dome, and closing the path gives it a flat underside. It
    // sits at base - 6 * s and so covers the top of the stem, which rises to 7 * s. The whole is
    // 11 * s tall.
    cairo_arc(cr, x, base - 6 * s, 5 * s, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    shade(c, kGlow, rgb(0x6d7f36), kOutline, 1.4);
}

void mossyStone(Canvas& c, double cx, double base, double w, double h) {
    cairo_new_path(c.cr());
    boulderPath(c, cx, base, w, h);
    shade(c, rgb(0x8a9488), rgb(0x464e44), kOutline, 1.8);
    cairo_new_path(c.cr());
    // The moss is set left of centre and near the top. For w 14, h 12 and base 36 it is centred on
    // (17.9, 25.8).
    ellipsePath(c, cx - w * 0.15, base - h * 0.85, w * 0.6, h * 0.22);
    shade(c, kMoss, kMossDark, kOutline, 1.2);
}

// ---- reeds ----

void tallCattails(Canvas& c) {
    groundShadow(c, 20, 76, 14, 3, 0.35);
    stalks(c, 20, 77, 7, 64, 22, true, 3);
}

// A marsh light bobbing over a rotten pole: the lights that lead walkers into the water.
void marshLight(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 76, 7, 2.5, 0.35);
    // The pole and its hook are one path, so the bend shows no seam. The hook ends at (28, 34),
    // just above the lamp.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, 20, 76);
        cairo_line_to(cr, 21, 36);
        cairo_curve_to(cr, 22, 30, 27, 30, 28, 34);
        c.stroke(pass ? kBark : kOutline, pass ? 2.5 : 5.5);
    }
    // The halo has to come before the lamp, or its tint would lie over the white glass.
    halo(c, 28, 42, 8.5, kGlow);
    cairo_new_path(cr);
    c.roundedRect(24, 36, 8, 11, 3);
    shade(c, rgb(0xffffff), kGlow, kOutline, 1.5);
    // A few short stalks go on last, to hide the foot of the pole.
    stalks(c, 18, 77, 3, 16, 10, false, 40);
}

// The seed does two jobs: it varies the stalk heights, and an even one also adds cattail heads.
// Seed 2 has them and 5 has not, so trying another seed can change the kind of clump.
void reedClump(Canvas& c, int seed) {
    groundShadow(c, 20, 36, 12, 3, 0.35);
    stalks(c, 20, 37, 5, 30, 16, seed % 2 == 0, seed);
}

void lilyPool(Canvas& c, bool flower) {
    groundShadow(c, 20, 30, 17, 6, 0.2);
    pool(c, 20, 28, 17, 8);
    lilyPad(c, 13, 27, 6);
    lilyPad(c, 26, 31, 5);
    // Without a flower a third pad fills the space, and the early return leaves out the petals.
    if (!flower) {
        lilyPad(c, 27, 24, 4);
        return;
    }
    cairo_t* cr = c.cr();
    for (int i = 0; i < 5; ++i) {
        // Petals go from pi to 2 pi in quarter-pi steps, over the upper half only, so the flower
        // appears seen from the side. They run from (9.5, 25) through (13, 23) to (16.5, 25),
        // above the first pad.
        const double a = M_PI + i * M_PI / 4;
        cairo_new_path(cr);
        ellipsePath(c, 13 + 3.5 * std::cos(a), 25 + 2 * std::sin(a), 2.2, 1.4);
        shade(c, rgb(0xfff0f4), rgb(0xe0a0c0), kOutline, 0.9);
    }
    c.circle(13, 24.5, 1.5);
    c.fillSolid(rgb(0xffd54f));
}

void glowingToadstools(Canvas& c) {
    groundShadow(c, 20, 35, 13, 3, 0.3);
    // Laid down first so that the caps stand out sharply in front of the glow.
    halo(c, 20, 26, 9, kGlow);
    toadstool(c, 13, 35, 1.0);
    toadstool(c, 23, 36, 1.3);
    toadstool(c, 31, 34, 0.8);
}

void fern(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 35, 13, 3, 0.3);
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < 5; ++i) {
            // Five fronds fan from 1.1 to 1.9 pi, symmetric about straight up. The middle one, i =
            // 2, ends at (20, 18).
            const double a = M_PI * (1.1 + 0.2 * i);
            cairo_move_to(cr, 20, 35);
            cairo_curve_to(cr, 20 + 8 * std::cos(a), 35 + 14 * std::sin(a), 20 + 16 * std::cos(a),
                           30 + 16 * std::sin(a), 20 + 17 * std::cos(a), 36 + 18 * std::sin(a));
            // The stroke sits inside the inner loop because neighbouring fronds differ in green;
            // the outer loop still lays down all outlines first.
            c.stroke(pass ? (i % 2 ? kMoss : rgb(0x6e8a44)) : kOutline, pass ? 3 : 5.5);
        }
}

void frogOnStone(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 35, 14, 3.5, 0.35);
    mossyStone(c, 20, 36, 14, 12);
    cairo_new_path(cr);
    // The body reaches down to 21 + 4.5 = 25.5, past the top of the stone at 36 - 12 = 24, so the
    // frog sits on it and does not float.
    ellipsePath(c, 21, 21, 6.5, 4.5);
    shade(c, rgb(0x9ccc65), rgb(0x4a7a2a), kOutline, 1.4);
    for (double x : {18.0, 24.0}) {
        c.circle(x, 17.5, 2.2);
        shade(c, rgb(0x9ccc65), rgb(0x4a7a2a), kOutline, 1.1);
        // An eye and its pupil are finished in the same turn, since the pupil must go on top of
        // the eye.
        c.circle(x, 17.3, 0.9);
        c.fillSolid(kOutline);
    }
}

void sedge(Canvas& c) {
    groundShadow(c, 20, 35, 10, 2.5, 0.3);
    // The clumps use seeds 60 to 63 and 70 to 73. The ranges do not meet, so their stalks do not
    // share heights by design.
    stalks(c, 14, 36, 4, 16, 12, false, 60);
    stalks(c, 26, 36, 4, 20, 12, false, 70);
}

void bubblingPuddle(Canvas& c) {
    pool(c, 20, 29, 15, 6.5);
    const double bubbles[4][3] = {{15, 28, 1.8}, {21, 30, 2.4}, {25, 27, 1.4}, {18, 31, 1.1}};
    for (const auto& b : bubbles) {
        c.circle(b[0], b[1], b[2]);
        // Bubbles are stroked and not filled, so the water shows through them.
        c.stroke(rgb(0xc8f0e0, 0.8), 1);
    }
}

void willOWisp(Canvas& c) {
    // A faint patch of light takes the place of a ground shadow, since the wisp hangs in the air
    // and lights what is below.
    cairo_new_path(c.cr());
    ellipsePath(c, 20, 34, 10, 2.5);
    c.fillSolid(Colour{kGlow.r, kGlow.g, kGlow.b, 0.25});
    // With r 14 the outermost disc reaches 18.2 from the middle, which still fits within the 40
    // wide tile.
    halo(c, 20, 20, 14, kGlow);
    c.circle(20, 20, 4);
    shade(c, rgb(0xffffff), kGlow, kOutline, 1.2);
    c.circle(12, 14, 1.6);
    c.circle(28, 25, 1.3);
    c.fillSolid(kGlow);
}

// Entries are told apart by position only. Two tall pieces lead, and the empty entries at 4 and 5
// would lie right below them in rows of four. The mirrored clump draws on the canvas it is given,
// m; its lambda captures nothing, so it cannot reach c.
std::vector<SceneryTile> reedSet() {
    return {
        {tallCattails, true},
        {marshLight, true},
        {[](Canvas& c) { reedClump(c, 2); }},
        {[](Canvas& c) { mirrored(c, kTile, [](Canvas& m) { reedClump(m, 5); }); }},
        {},
        {},
        {[](Canvas& c) { lilyPool(c, false); }},
        {[](Canvas& c) { lilyPool(c, true); }},
        {glowingToadstools},
        {fern},
        {[](Canvas& c) {
            groundShadow(c, 20, 35, 13, 3.5, 0.35);
            mossyStone(c, 20, 36, 13, 16);
        }},
        {frogOnStone},
        {sedge},
        {bubblingPuddle},
        {[](Canvas& c) {
            groundShadow(c, 20, 36, 8, 2.5, 0.3);
            stalks(c, 20, 37, 3, 34, 10, true, 80);
        }},
        {willOWisp},
    };
}

// ---- swampwood ----

void cypress(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 76, 17, 3.5, 0.4);
    cairo_new_path(cr);
    cairo_move_to(cr, 6, 77);
    cairo_curve_to(cr, 14, 70, 16, 56, 17, 30);
    cairo_line_to(cr, 23, 30);
    cairo_curve_to(cr, 24, 56, 26, 70, 34, 77);
    cairo_close_path(cr);
    shade(c, rgb(0x7a6a48), rgb(0x3a301e), kOutline, 2);
    cairo_new_path(cr);
    c.circle(11, 24, 10);
    c.circle(29, 22, 10);
    c.circle(20, 12, 11);
    shade(c, rgb(0x6e8a44), rgb(0x2e4420), kOutline, 2);
    // hanging moss
    for (int i = 0; i < 5; ++i) {
        // Strands start at two heights by i % 2 and hang 12, 16 or 20 down by i % 3. As the two
        // patterns are out of step, no two of the five match: the third goes from y 28 to 48, the
        // fourth from 31 to 43.
        const double x = 7 + i * 6.5, y = 28 + 3 * (i % 2);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x - 2, y + 6, x + 2, y + 9, x, y + 12 + 4 * (i % 3));
    }
    c.stroke(rgb(0x9aaa6a), 2);
}

void snag(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 76, 10, 3, 0.35);
    // Trunk and branches form one path for both passes, so the light wood flows through the forks
    // without a dark line across them.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, 20, 76);
        cairo_curve_to(cr, 19, 56, 22, 40, 19, 18);
        cairo_move_to(cr, 20, 48);
        cairo_curve_to(cr, 12, 42, 9, 34, 6, 30);
        cairo_move_to(cr, 20, 38);
        cairo_curve_to(cr, 28, 32, 30, 24, 33, 16);
        cairo_move_to(cr, 19, 26);
        cairo_line_to(cr, 13, 14);
        c.stroke(pass ? rgb(0x7a6a58) : kOutline, pass ? 3.5 : 7);
    }
    // The flared foot is added after the strokes, to cover the blunt end of the trunk.
    cairo_new_path(cr);
    cairo_move_to(cr, 10, 77);
    cairo_curve_to(cr, 14, 70, 26, 70, 30, 77);
    cairo_close_path(cr);
    shade(c, rgb(0x7a6a58), rgb(0x3e3428), kOutline, 1.8);
}

void mossyStump(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 35, 12, 3, 0.35);
    cairo_new_path(cr);
    cairo_move_to(cr, 9, 36);
    cairo_line_to(cr, 12, 20);
    cairo_line_to(cr, 28, 20);
    cairo_line_to(cr, 31, 36);
    cairo_close_path(cr);
    shade(c, kBark, kBarkDark, kOutline, 1.8);
    cairo_new_path(cr);
    // The cut face is centred on the top edge at y 20 and is 16 wide, the same as the stump there,
    // so its ends meet both corners.
    ellipsePath(c, 20, 20, 8, 3);
    shade(c, rgb(0xc8a070), rgb(0x8a6440), kOutline, 1.4);
    cairo_new_path(cr);
    ellipsePath(c, 15, 19, 5, 2.2);
    shade(c, kMoss, kMossDark, kOutline, 1.1);
    toadstool(c, 28, 33, 0.7);
}

void fallenLog(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 34, 18, 3.5, 0.35);
    cairo_new_path(cr);
    c.roundedRect(2, 21, 34, 13, 6.5);
    shade(c, kBark, kBarkDark, kOutline, 1.8);
    cairo_new_path(cr);
    // The cut end must follow the log, because it covers the rounded right end of it. swampwoodSet
    // also uses this function mirrored, so a change here shows up in two pieces.
    ellipsePath(c, 33, 27.5, 3.5, 6);
    shade(c, rgb(0xc8a070), rgb(0x8a6440), kOutline, 1.4);
    cairo_new_path(cr);
    c.roundedRect(7, 19, 16, 5, 2.5);
    shade(c, kMoss, kMossDark, kOutline, 1.2);
    cairo_move_to(cr, 6, 29);
    cairo_line_to(cr, 26, 29);
    c.stroke(rgb(0x1c1f14, 0.35), 1);
}

void roots(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 34, 16, 3.5, 0.3);
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, 4, 35);
        cairo_curve_to(cr, 10, 20, 16, 18, 20, 30);
        // Carries on from (20, 30), where the first arch came down, so the two large arches share
        // a root in the middle. The lower arch is a separate line.
        cairo_curve_to(cr, 24, 18, 32, 20, 36, 34);
        cairo_move_to(cr, 12, 36);
        cairo_curve_to(cr, 16, 26, 24, 26, 28, 36);
        c.stroke(pass ? rgb(0x7a6a48) : kOutline, pass ? 3.5 : 7);
    }
}

void mossBush(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 35, 14, 3, 0.35);
    cairo_new_path(cr);
    c.circle(12, 27, 8);
    c.circle(28, 27, 8);
    c.circle(20, 21, 10);
    shade(c, rgb(0x6e8a44), rgb(0x2e4420), kOutline, 2);
    for (double x : {11.0, 19.0, 27.0}) {
        cairo_move_to(cr, x, 26);
        cairo_curve_to(cr, x - 1.5, 30, x + 1.5, 32, x, 36);
    }
    c.stroke(rgb(0x9aaa6a), 1.8);
}

// A stretch of boardwalk seen from above the rail: boards laid across, two stakes under it.
// Its deck reaches both side edges at the same heights, so pieces in a row join up.
void boardwalk(Canvas& c) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    // The shadow spans the full tile, 0 to 40, so it too runs on without a break along a row of
    // pieces.
    cairo_rectangle(cr, 0, 31, 40, 4);
    c.fillSolid(rgb(0x000000, 0.25));
    for (double x : {10.0, 30.0}) {
        cairo_new_path(cr);
        // The stakes start at y 26 and are painted before the deck, which reaches 28 and so hides
        // their tops.
        cairo_rectangle(cr, x - 2, 26, 4, 9);
        shade(c, kBark, kBarkDark, kOutline, 1.4);
    }
    cairo_new_path(cr);
    // The deck goes from -2 to 42, so the outlines of its short sides fall outside the tile and
    // leave no line at a join.
    cairo_rectangle(cr, -2, 18, 44, 10);
    shade(c, rgb(0xa88660), rgb(0x5a4228), kOutline, 1.6);
    // Gaps come at 5, 15, 25 and 35. The next piece's first gap is at 45, again 10 further, so the
    // boards stay evenly spaced across a join.
    for (double x = 5; x < 40; x += 10) {
        cairo_move_to(cr, x, 19);
        cairo_line_to(cr, x, 27);
    }
    c.stroke(rgb(0x1c1f14, 0.5), 1.1);
    cairo_move_to(cr, 0, 20);
    cairo_line_to(cr, 40, 20);
    c.stroke(rgb(0xffffff, 0.3), 1.2);
}

void mooringPost(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 36, 8, 2.5, 0.35);
    cairo_new_path(cr);
    c.roundedRect(15, 8, 10, 28, 3);
    shade(c, kBark, kBarkDark, kOutline, 1.8);
    for (double y : {20.0, 23.0}) {
        cairo_move_to(cr, 14, y);
        cairo_line_to(cr, 26, y + 1);
    }
    c.stroke(rgb(0xd8c090), 1.8);
    // The loose end starts at the right side of the post, level with the turns of rope, and stops
    // at x 38, inside the tile.
    cairo_move_to(cr, 25, 22);
    cairo_curve_to(cr, 30, 28, 32, 32, 38, 34);
    c.stroke(rgb(0xd8c090), 1.6);
}

void sunkenBoat(Canvas& c) {
    cairo_t* cr = c.cr();
    // The water goes first so that the hull and the oar stand out from it.
    pool(c, 20, 30, 18, 6);
    cairo_new_path(cr);
    cairo_move_to(cr, 5, 26);
    // The lower curve is the keel and the one back along the rim is shallower, which leaves a thin
    // crescent instead of a full hull.
    cairo_curve_to(cr, 10, 34, 28, 35, 36, 24);
    cairo_line_to(cr, 30, 29);
    cairo_curve_to(cr, 24, 30, 14, 30, 5, 26);
    cairo_close_path(cr);
    shade(c, rgb(0x9a7a52), rgb(0x4a3420), kOutline, 1.6);
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, 22, 29);
        cairo_line_to(cr, 30, 14);
        c.stroke(pass ? rgb(0xa88660) : kOutline, pass ? 2 : 4.5);
    }
}

void rottenCrate(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 35, 14, 3, 0.35);
    cairo_new_path(cr);
    // The corners are uneven on purpose: the top slopes from y 17 to 15, so the crate looks sagged
    // and not square.
    cairo_move_to(cr, 8, 35);
    cairo_line_to(cr, 9, 17);
    cairo_line_to(cr, 31, 15);
    cairo_line_to(cr, 32, 35);
    cairo_close_path(cr);
    shade(c, rgb(0x9a8050), rgb(0x4e3e22), kOutline, 1.8);
    cairo_move_to(cr, 10, 18);
    cairo_line_to(cr, 30, 34);
    cairo_move_to(cr, 9, 26);
    cairo_line_to(cr, 31, 25);
    c.stroke(rgb(0x3a2c18, 0.8), 1.8);
    cairo_new_path(cr);
    ellipsePath(c, 14, 34, 7, 2.5);
    shade(c, kMoss, kMossDark, kOutline, 1.1);
}

void driftwood(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 33, 16, 3, 0.3);
    // The trunk and both side twigs share a path, so the twigs join it without an outline between
    // them.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, 4, 32);
        cairo_curve_to(cr, 14, 28, 24, 30, 36, 24);
        cairo_move_to(cr, 22, 29);
        cairo_line_to(cr, 28, 34);
        cairo_move_to(cr, 12, 30);
        cairo_line_to(cr, 10, 24);
        c.stroke(pass ? rgb(0xb8a88a) : kOutline, pass ? 3.5 : 6.5);
    }
}

void swampBerries(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 35, 13, 3, 0.35);
    cairo_new_path(cr);
    c.circle(13, 28, 7);
    c.circle(27, 28, 7);
    c.circle(20, 23, 8.5);
    shade(c, rgb(0x5e7a3a), rgb(0x2a3c1a), kOutline, 2);
    const double berries[4][2] = {{14, 25}, {24, 22}, {26, 29}, {18, 30}};
    for (const auto& b : berries) {
        // Berries get a flat fill and no outline; at a radius of 1.7 a dark rim would take up much
        // of them.
        c.circle(b[0], b[1], 1.7);
        c.fillSolid(rgb(0x7a4ac0));
    }
}

void bracketFungus(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 36, 10, 3, 0.35);
    cairo_new_path(cr);
    c.roundedRect(13, 6, 14, 30, 4);
    shade(c, kBark, kBarkDark, kOutline, 1.8);
    // shelves of fungus on the lit side and the shadow side, each a half disc
    const double shelves[3][3] = {{27, 15, 1}, {13, 23, -1}, {27, 29, 1}};
    for (const auto& s : shelves) {
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, s[0], s[1]);
        // The third number flips the x axis: 1 sends the half disc right from x 27 to 33, -1 sends
        // it left from 13 to 7. Both grow outwards from the edges of the trunk.
        cairo_scale(cr, s[2] * 6, 3.5);
        cairo_arc(cr, 0, 0, 1, -M_PI / 2, M_PI / 2);
        cairo_close_path(cr);
        // Restored before shading, so the outline is not stretched by the uneven scale; the
        // finished path is kept.
        cairo_restore(cr);
        shade(c, rgb(0xe8dcb8), rgb(0x9a8458), kOutline, 1.3);
    }
}

// Uses the same order as reedSet: tall pieces at 0 and 1, empty entries at 4 and 5. The last entry
// passes fallenLog itself to mirrored, which works because it draws only through its Canvas
// argument.
std::vector<SceneryTile> swampwoodSet() {
    return {
        {cypress, true},
        {snag, true},
        {mossyStump},
        {fallenLog},
        {},
        {},
        {roots},
        {mossBush},
        {boardwalk},
        {mooringPost},
        {sunkenBoat},
        {rottenCrate},
        {driftwood},
        {swampBerries},
        {bracketFungus},
        {[](Canvas& c) { mirrored(c, kTile, fallenLog); }},
    };
}

} // namespace

// Both lists are built anew on every call, and the caller owns the result.
std::vector<ScenerySet> fenScenery() {
    return {{"reeds", 2, reedSet()}, {"swampwood", 2, swampwoodSet()}};
}

} // namespace artgen
