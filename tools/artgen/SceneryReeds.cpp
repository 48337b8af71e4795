// Mirewater Fen's "reeds": what grows in and round the water (cattails, lilies, ferns, glowing
// toadstools) and the marsh lights over it.
#include "SceneryKit.h"
#include "SceneryTiles.h"

#include <cmath>

namespace artgen {
namespace {

const SceneryInk& kInk = fenInk();
const Colour kReed = rgb(0x7a9a48), kReedDark = rgb(0x4a6a2a);

// Stalks rising from `base`, fanned out, each with an outline; every other one a cattail.
void stalks(Canvas& c, double x, double base, int count, double height, double spread, bool cattails,
            int seed) {
    cairo_t* cr = c.cr();
    // The first pass lays down all the dark outlines and the second all the greens. Finishing one
    // stalk at a time would let a later stalk's outline cut across its neighbour's colour.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < count; ++i) {
            // k runs evenly from -0.5 to 0.5, so five stalks get -0.5, -0.25, 0, 0.25 and 0.5. A
            // single stalk takes 0, which avoids dividing by zero.
            const double k = count > 1 ? i / (count - 1.0) - 0.5 : 0;
            const double bx = x + k * spread * 0.5, lean = k * spread;
            // A scatter value of 0 gives three quarters of the height and 1 the whole: for height
            // 64 on base 77, a top at 29 or at 13. Stalk i uses seed + i, so tufts whose seeds lie
            // at least `count` apart share none.
            const double top = base - height * (0.75 + 0.25 * scatter(seed + i));
            cairo_move_to(cr, bx, base);
            cairo_curve_to(cr, bx, base - height * 0.4, bx + lean, top + 6, bx + lean, top);
            c.stroke(pass ? (i % 2 ? kReed : mix(kReed, kReedDark, 0.4)) : kInk.outline, pass ? 1.8 : 3.8);
        }
    if (!cattails) return;
    // Only odd stalks get a head, so seven stalks carry three and a single stalk none.
    for (int i = 1; i < count; i += 2) {
        const double k = count > 1 ? i / (count - 1.0) - 0.5 : 0;
        const double top = base - height * (0.75 + 0.25 * scatter(seed + i));
        c.roundedRect(x + k * spread - 2.5, top + 2, 5, 9, 2.5);
        shade(c, rgb(0x8a5a32), rgb(0x4a2e18), kInk.outline, 1.4);
    }
}

void lilyPad(Canvas& c, double x, double y, double r) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // The unit circle is squashed to half its height here, which makes the pad look as if it lies
    // flat on the water.
    cairo_scale(cr, r, r * 0.5);
    // The arc leaves out 0.6 radians on the right, and the line to the centre turns that gap into
    // the pad's notch.
    cairo_arc(cr, 0, 0, 1, 0.5, 2 * M_PI - 0.1);
    cairo_line_to(cr, 0, 0);
    cairo_close_path(cr);
    // The path keeps its squashed shape after the restore, while the outline is then drawn with an
    // even width instead of one flattened along with the pad.
    cairo_restore(cr);
    shade(c, rgb(0x8ac05a), rgb(0x3e6a2a), kInk.outline, 1.3);
}

// The fen's light: its halo grows with the light it surrounds.
void halo(Canvas& c, double x, double y, double r) {
    // The factors for i = 3, 2 and 1 are 1.3, 1.0 and 0.7, so a light of 8.5 gets discs of 11.05,
    // 8.5 and 5.95.
    glow(c, x, y, kInk.lamp, 0.12, [r](int i) { return r * (0.4 + 0.3 * i); });
}

void tallCattails(Canvas& c) {
    groundShadow(c, 20, 76, 14, 3, 0.35);
    stalks(c, 20, 77, 7, 64, 22, true, 3);
}

// A marsh light bobbing over a rotten pole: the lights that lead walkers into the water.
void marshLight(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 76, 7, 2.5, 0.35);
    outlinedStroke(c, kInk.outline, 5.5, kInk.wood, 2.5, [cr] {
        cairo_move_to(cr, 20, 76);
        cairo_line_to(cr, 21, 36);
        cairo_curve_to(cr, 22, 30, 27, 30, 28, 34);
    });
    // The halo goes over the pole but under the lantern, whose body spans 36 to 47 around nearly
    // the same centre.
    halo(c, 28, 42, 8.5);
    roundedBlock(c, kInk, 24, 36, 8, 11, 3, rgb(0xffffff), kInk.lamp, 1.5);
    stalks(c, 18, 77, 3, 16, 10, false, 40);
}

void reedClump(Canvas& c, int seed) {
    groundShadow(c, 20, 36, 12, 3, 0.35);
    // The seed does two jobs: it varies the stalk heights, and its parity decides on cattails.
    // Seed 2 gives a clump with heads and seed 5 one without, so changing a seed can change the
    // kind of plant.
    stalks(c, 20, 37, 5, 30, 16, seed % 2 == 0, seed);
}

void lilyPool(Canvas& c, bool flower) {
    groundShadow(c, 20, 30, 17, 6, 0.2);
    pool(c, kInk, 20, 28, 17, 8);
    lilyPad(c, 13, 27, 6);
    lilyPad(c, 26, 31, 5);
    if (!flower) {
        lilyPad(c, 27, 24, 4);
        return;
    }
    cairo_t* cr = c.cr();
    for (int i = 0; i < 5; ++i) {
        // The angles run from pi to 2 pi, the upper half since y grows downward. The petals fan
        // from 9.5, 25 on the left over 13, 23 in the middle to 16.5, 25 on the right.
        const double a = M_PI + i * M_PI / 4;
        cairo_new_path(cr);
        ellipsePath(c, 13 + 3.5 * std::cos(a), 25 + 2 * std::sin(a), 2.2, 1.4);
        shade(c, rgb(0xfff0f4), rgb(0xe0a0c0), kInk.outline, 0.9);
    }
    c.circle(13, 24.5, 1.5);
    c.fillSolid(rgb(0xffd54f));
}

void glowingToadstools(Canvas& c) {
    groundShadow(c, 20, 35, 13, 3, 0.3);
    halo(c, 20, 26, 9);
    toadstool(c, kInk, 13, 35, 1.0);
    toadstool(c, kInk, 23, 36, 1.3);
    toadstool(c, kInk, 31, 34, 0.8);
}

void fern(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 35, 13, 3, 0.3);
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < 5; ++i) {
            // Five angles from 1.1 pi to 1.9 pi fan the fronds upward. The middle one, at 1.5 pi,
            // rises straight to 20, 18, and the first droops out to about 3.8, 30.4.
            const double a = M_PI * (1.1 + 0.2 * i);
            cairo_move_to(cr, 20, 35);
            cairo_curve_to(cr, 20 + 8 * std::cos(a), 35 + 14 * std::sin(a), 20 + 16 * std::cos(a),
                           30 + 16 * std::sin(a), 20 + 17 * std::cos(a), 36 + 18 * std::sin(a));
            c.stroke(pass ? (i % 2 ? kInk.cap : rgb(0x6e8a44)) : kInk.outline, pass ? 3 : 5.5);
        }
}

void frogOnStone(Canvas& c) {
    groundShadow(c, 20, 35, 14, 3.5, 0.35);
    boulder(c, kInk, 20, 36, 14, 12, true);
    cairo_new_path(c.cr());
    // The body reaches down to 25.5, over the upper part of the stone's moss, so the stone has to
    // be painted first.
    ellipsePath(c, 21, 21, 6.5, 4.5);
    shade(c, rgb(0x9ccc65), rgb(0x4a7a2a), kInk.outline, 1.4);
    for (double x : {18.0, 24.0}) {
        c.circle(x, 17.5, 2.2);
        shade(c, rgb(0x9ccc65), rgb(0x4a7a2a), kInk.outline, 1.1);
        c.circle(x, 17.3, 0.9);
        c.fillSolid(kInk.outline);
    }
}

void sedge(Canvas& c) {
    groundShadow(c, 20, 35, 10, 2.5, 0.3);
    stalks(c, 14, 36, 4, 16, 12, false, 60);
    // Seeds 70 to 73 here and 60 to 63 in the other tuft do not overlap, so each tuft draws its
    // own heights.
    stalks(c, 26, 36, 4, 20, 12, false, 70);
}

void bubblingPuddle(Canvas& c) {
    pool(c, kInk, 20, 29, 15, 6.5);
    // Each row is a centre x, a centre y and a radius.
    const double bubbles[4][3] = {{15, 28, 1.8}, {21, 30, 2.4}, {25, 27, 1.4}, {18, 31, 1.1}};
    for (const auto& b : bubbles) {
        c.circle(b[0], b[1], b[2]);
        c.stroke(rgb(0xc8f0e0, 0.8), 1);
    }
}

void willOWisp(Canvas& c) {
    cairo_new_path(c.cr());
    ellipsePath(c, 20, 34, 10, 2.5);
    c.fillSolid(Colour{kInk.lamp.r, kInk.lamp.g, kInk.lamp.b, 0.25});
    halo(c, 20, 20, 14);
    c.circle(20, 20, 4);
    shade(c, rgb(0xffffff), kInk.lamp, kInk.outline, 1.2);
    c.circle(12, 14, 1.6);
    c.circle(28, 25, 1.3);
    c.fillSolid(kInk.lamp);
}

} // namespace

// A piece's place in this list is its index, and the empty entries take up places 4 and 5.
// Inserting or dropping an entry renumbers everything after it; lilyPool without its flower, for
// one, is at 6. Pieces that need arguments are wrapped in lambdas that take just the canvas.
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
            boulder(c, kInk, 20, 36, 13, 16, true);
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

} // namespace artgen
