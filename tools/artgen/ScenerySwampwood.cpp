// Mirewater Fen's "swampwood": the fen's trees and timber (cypress, snags, stumps and logs) and
// what the fen-folk leave in it (a boardwalk that joins up, posts, a sunken boat).
#include "SceneryKit.h"
#include "SceneryTiles.h"

#include <cmath>

namespace artgen {
namespace {

const SceneryInk& kInk = fenInk();
const Colour kLeaves = rgb(0x6e8a44), kLeavesDark = rgb(0x2e4420), kHangingMoss = rgb(0x9aaa6a);
const Colour kCutWood = rgb(0xc8a070), kCutWoodDark = rgb(0x8a6440), kRope = rgb(0xd8c090);

void cypress(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 76, 17, 3.5, 0.4);
    cairo_new_path(cr);
    cairo_move_to(cr, 6, 77);
    // The two sides mirror each other about x 20: the trunk is 28 wide at its foot and narrows to
    // 6 at y 30, with the flare near the ground that the control points at 70 give it.
    cairo_curve_to(cr, 14, 70, 16, 56, 17, 30);
    cairo_line_to(cr, 23, 30);
    cairo_curve_to(cr, 24, 56, 26, 70, 34, 77);
    cairo_close_path(cr);
    shade(c, rgb(0x7a6a48), rgb(0x3a301e), kInk.outline, 2);
    cairo_new_path(cr);
    c.circle(11, 24, 10);
    c.circle(29, 22, 10);
    c.circle(20, 12, 11);
    shade(c, kLeaves, kLeavesDark, kInk.outline, 2);
    // hanging moss
    for (int i = 0; i < 5; ++i) {
        // Strands hang at x 7, 13.5, 20, 26.5 and 33. Their starts alternate between 28 and 31
        // while their lengths cycle through 12, 16 and 20, so the ends fall unevenly at 40, 47,
        // 48, 43 and 44.
        const double x = 7 + i * 6.5, y = 28 + 3 * (i % 2);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x - 2, y + 6, x + 2, y + 9, x, y + 12 + 4 * (i % 3));
    }
    c.stroke(kHangingMoss, 2);
}

void snag(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 76, 10, 3, 0.35);
    // Trunk and branches are gathered in one path, so the whole outline is laid before any of the
    // wood colour. Stroked one by one, each branch would leave a dark line across the trunk where
    // it joins.
    outlinedStroke(c, kInk.outline, 7, rgb(0x7a6a58), 3.5, [cr] {
        cairo_move_to(cr, 20, 76);
        cairo_curve_to(cr, 19, 56, 22, 40, 19, 18);
        cairo_move_to(cr, 20, 48);
        cairo_curve_to(cr, 12, 42, 9, 34, 6, 30);
        cairo_move_to(cr, 20, 38);
        cairo_curve_to(cr, 28, 32, 30, 24, 33, 16);
        cairo_move_to(cr, 19, 26);
        cairo_line_to(cr, 13, 14);
    });
    cairo_new_path(cr);
    // The root flare is painted last and covers the blunt lower end of the trunk's stroke.
    cairo_move_to(cr, 10, 77);
    cairo_curve_to(cr, 14, 70, 26, 70, 30, 77);
    cairo_close_path(cr);
    shade(c, rgb(0x7a6a58), rgb(0x3e3428), kInk.outline, 1.8);
}

void mossyStump(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 35, 12, 3, 0.35);
    cairo_new_path(cr);
    polygon(c, {{9, 36}, {12, 20}, {28, 20}, {31, 36}});
    shade(c, kInk.wood, kInk.woodDark, kInk.outline, 1.8);
    cairo_new_path(cr);
    // The cut face is centred on the stump's top edge at 20 and its radius of 8 matches that edge,
    // 12 to 28; a change to the outline's top must be carried over here.
    ellipsePath(c, 20, 20, 8, 3);
    shade(c, kCutWood, kCutWoodDark, kInk.outline, 1.4);
    cairo_new_path(cr);
    ellipsePath(c, 15, 19, 5, 2.2);
    shade(c, kInk.cap, kInk.capDark, kInk.outline, 1.1);
    toadstool(c, kInk, 28, 33, 0.7);
}

void fallenLog(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 34, 18, 3.5, 0.35);
    // A radius of 6.5 is half the height of 13, which makes both ends fully round.
    roundedBlock(c, kInk, 2, 21, 34, 13, 6.5, kInk.wood, kInk.woodDark, 1.8);
    cairo_new_path(cr);
    ellipsePath(c, 33, 27.5, 3.5, 6);
    shade(c, kCutWood, kCutWoodDark, kInk.outline, 1.4);
    roundedBlock(c, kInk, 7, 19, 16, 5, 2.5, kInk.cap, kInk.capDark, 1.2);
    // The grain line stops at 26, short of the cut face that begins at 29.5.
    cairo_move_to(cr, 6, 29);
    cairo_line_to(cr, 26, 29);
    c.stroke(rgb(0x1c1f14, 0.35), 1);
}

void roots(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 34, 16, 3.5, 0.3);
    // Both arches share one path, so where the inner one crosses the outer the wood colour runs
    // through without a dark seam.
    outlinedStroke(c, kInk.outline, 7, rgb(0x7a6a48), 3.5, [cr] {
        cairo_move_to(cr, 4, 35);
        cairo_curve_to(cr, 10, 20, 16, 18, 20, 30);
        cairo_curve_to(cr, 24, 18, 32, 20, 36, 34);
        cairo_move_to(cr, 12, 36);
        cairo_curve_to(cr, 16, 26, 24, 26, 28, 36);
    });
}

void mossBush(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 35, 14, 3, 0.35);
    cairo_new_path(cr);
    c.circle(12, 27, 8);
    c.circle(28, 27, 8);
    c.circle(20, 21, 10);
    shade(c, kLeaves, kLeavesDark, kInk.outline, 2);
    for (double x : {11.0, 19.0, 27.0}) {
        cairo_move_to(cr, x, 26);
        cairo_curve_to(cr, x - 1.5, 30, x + 1.5, 32, x, 36);
    }
    c.stroke(kHangingMoss, 1.8);
}

// A stretch of boardwalk seen from above the rail: boards laid across, two stakes under it.
// Its deck reaches both side edges at the same heights, so pieces in a row join up.
void boardwalk(Canvas& c) {
    cairo_t* cr = c.cr();
    rowShadow(c, 0, 40, 31, 0.25);
    // The stakes start at 26, under the deck that reaches 28, so the deck has to be painted after
    // them to hide their tops.
    for (double x : {10.0, 30.0}) block(c, kInk, x - 2, 26, 4, 9, kInk.wood, kInk.woodDark, 1.4);
    // The deck runs from -2 to 42, two units past the tile on each side. That puts its upright end
    // outlines outside the tile; with ends at 0 and 40 a dark line would show at every joint.
    block(c, kInk, -2, 18, 44, 10, rgb(0xa88660), rgb(0x5a4228), 1.6);
    // Seams at 5, 15, 25 and 35 leave half a board at each edge, so the boards stay 10 wide across
    // the joint with the next piece.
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
    roundedBlock(c, kInk, 15, 8, 10, 28, 3, kInk.wood, kInk.woodDark, 1.8);
    // Two turns of rope, each a unit wider than the post on both sides and one unit lower on the
    // right, so they look wound round it.
    for (double y : {20.0, 23.0}) {
        cairo_move_to(cr, 14, y);
        cairo_line_to(cr, 26, y + 1);
    }
    c.stroke(kRope, 1.8);
    // The loose end starts at the right side of the turns and has its own stroke because it is
    // thinner, 1.6 against 1.8.
    cairo_move_to(cr, 25, 22);
    cairo_curve_to(cr, 30, 28, 32, 32, 38, 34);
    c.stroke(kRope, 1.6);
}

void sunkenBoat(Canvas& c) {
    cairo_t* cr = c.cr();
    // The water goes first so that the hull lies over it.
    pool(c, kInk, 20, 30, 18, 6);
    cairo_new_path(cr);
    cairo_move_to(cr, 5, 26);
    cairo_curve_to(cr, 10, 34, 28, 35, 36, 24);
    cairo_line_to(cr, 30, 29);
    // This curve brings the inner edge back to the starting point at 5, 26, which leaves the hull
    // a thin crescent instead of a filled bowl.
    cairo_curve_to(cr, 24, 30, 14, 30, 5, 26);
    cairo_close_path(cr);
    shade(c, rgb(0x9a7a52), rgb(0x4a3420), kInk.outline, 1.6);
    outlinedStroke(c, kInk.outline, 4.5, rgb(0xa88660), 2, [cr] {
        cairo_move_to(cr, 22, 29);
        cairo_line_to(cr, 30, 14);
    });
}

void rottenCrate(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 35, 14, 3, 0.35);
    cairo_new_path(cr);
    // No two corners line up, which gives the crate its sag; bracedCrate can only draw an upright
    // rectangle, so the face and its boards are drawn by hand here.
    polygon(c, {{8, 35}, {9, 17}, {31, 15}, {32, 35}});
    shade(c, rgb(0x9a8050), rgb(0x4e3e22), kInk.outline, 1.8);
    cairo_move_to(cr, 10, 18);
    cairo_line_to(cr, 30, 34);
    cairo_move_to(cr, 9, 26);
    cairo_line_to(cr, 31, 25);
    c.stroke(rgb(0x3a2c18, 0.8), 1.8);
    cairo_new_path(cr);
    ellipsePath(c, 14, 34, 7, 2.5);
    shade(c, kInk.cap, kInk.capDark, kInk.outline, 1.1);
}

void driftwood(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 33, 16, 3, 0.3);
    // The trunk and its two twigs share one path for the same reason as in snag: no outline cuts
    // across the joins.
    outlinedStroke(c, kInk.outline, 6.5, rgb(0xb8a88a), 3.5, [cr] {
        cairo_move_to(cr, 4, 32);
        cairo_curve_to(cr, 14, 28, 24, 30, 36, 24);
        cairo_move_to(cr, 22, 29);
        cairo_line_to(cr, 28, 34);
        cairo_move_to(cr, 12, 30);
        cairo_line_to(cr, 10, 24);
    });
}

void swampBerries(Canvas& c) {
    groundShadow(c, 20, 35, 13, 3, 0.35);
    cairo_new_path(c.cr());
    c.circle(13, 28, 7);
    c.circle(27, 28, 7);
    c.circle(20, 23, 8.5);
    shade(c, rgb(0x5e7a3a), rgb(0x2a3c1a), kInk.outline, 2);
    const double berries[4][2] = {{14, 25}, {24, 22}, {26, 29}, {18, 30}};
    for (const auto& b : berries) {
        c.circle(b[0], b[1], 1.7);
        c.fillSolid(rgb(0x7a4ac0));
    }
}

void bracketFungus(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 36, 10, 3, 0.35);
    roundedBlock(c, kInk, 13, 6, 14, 30, 4, kInk.wood, kInk.woodDark, 1.8);
    // shelves of fungus on the lit side and the shadow side, each a half disc
    const double shelves[3][3] = {{27, 15, 1}, {13, 23, -1}, {27, 29, 1}};
    for (const auto& s : shelves) {
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, s[0], s[1]);
        // A negative direction flips the x axis, so the one right-hand half disc below serves both
        // sides: the shelf at 27 reaches out to 33, the one at 13 to 7.
        cairo_scale(cr, s[2] * 6, 3.5);
        cairo_arc(cr, 0, 0, 1, -M_PI / 2, M_PI / 2);
        cairo_close_path(cr);
        // Undone before shading, so that the outline keeps an even width instead of being
        // stretched 6 to 3.5 with the shelf.
        cairo_restore(cr);
        shade(c, rgb(0xe8dcb8), rgb(0x9a8458), kInk.outline, 1.3);
    }
}

} // namespace

// An entry's position is its index, with places 4 and 5 left empty, so new pieces in the middle
// would shift the later ones, such as boardwalk at 8. The last entry is the log from 3 turned to
// face the other way, so any change to fallenLog shows in both.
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

} // namespace artgen
