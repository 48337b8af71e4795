// Sunscorch Town's scenery: "cacti" (the desert round the town: cacti, rocks, bleached bones)
// and "adobe" (the town's things: a bell tower, palms, walls that join up, pots, a well).
#include "ArtKit.h"
#include "SceneryTiles.h"

#include <cmath>

namespace artgen {
namespace {

// Paints desert pieces with cairo and hands them out as two named sets. desertScenery calls
// cactiSet and adobeSet, whose lists hold draw functions; nothing is painted until a caller runs
// one with a Canvas. A piece works in fixed units, x to the right and y down, with its foot near y
// 36, or near 77 when it is two tiles tall. It paints from back to front, so later shapes hide the
// rough ends of earlier ones. Helpers share only the canvas, and with it cairo's current path, so
// a shape often clears that path before it begins.
const Colour kOutline = rgb(0x2e1c10);
const Colour kCactus = rgb(0x8ab84e), kCactusDark = rgb(0x3e6a2a), kCactusArm = rgb(0x74a444);
const Colour kClay = rgb(0xf0cfa0), kClayDark = rgb(0xb07a4a);
const Colour kTerracotta = rgb(0xd8703a), kTerracottaDark = rgb(0x8a3a14);
const Colour kWood = rgb(0xb07a48), kWoodDark = rgb(0x5a3a1c);
const Colour kBone = rgb(0xfff8e8), kBoneDark = rgb(0xc8b89a);
const Colour kRock = rgb(0xd8a070), kRockDark = rgb(0x8a5a3a);

// A cactus trunk with arms; arm heights are fractions of the height, negative for the left.
void saguaro(Canvas& c, double x, double base, double height, double width, const std::vector<double>& arms) {
    cairo_t* cr = c.cr();
    // All arms go down first in a wide dark stroke, then again in a narrower green one. Finishing
    // the outlines before any green keeps one arm's edge from cutting across another. The path is
    // built anew in both passes.
    for (int pass = 0; pass < 2; ++pass) {
        for (double a : arms) {
            // The sign only picks the side and fabs gives the height, so 0 would be a right arm at
            // the foot. In tallSaguaro, -0.45 gives y = 77 - 70 * 0.45 = 45.5 and an elbow at x =
            // 20 - 11 = 9; the arm then rises 15.4 to y 30.1.
            const double side = a < 0 ? -1 : 1, y = base - height * std::fabs(a);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + side * width * 1.1, y);
            cairo_line_to(cr, x + side * width * 1.1, y - height * 0.22);
        }
        // The outline is 4 wider than the fill, which leaves a rim of 2 on both sides whatever the
        // cactus width.
        if (pass == 0)
            c.stroke(kOutline, width * 0.6 + 4);
        else
            c.stroke(kCactusArm, width * 0.6);
    }
    cairo_new_path(cr);
    // The trunk is painted after the arms to cover their inner ends, which start on its centre
    // line. A corner radius of half the width rounds the top into a half circle.
    c.roundedRect(x - width / 2, base - height, width, height, width / 2);
    shade(c, kCactus, kCactusDark, kOutline, 1.8);
    cairo_move_to(cr, x, base - height + 4);
    cairo_line_to(cr, x, base - 3);
    c.stroke(rgb(0x2e5a22, 0.6), 1.3);
}

// Petals stand 72 degrees apart, 2 from the centre. Their centres are about 2.35 from one another,
// less than two radii of 1.6, so neighbours overlap without gaps and the flower reaches 3.6 from
// (x, y).
void blossom(Canvas& c, double x, double y, const Colour& colour) {
    for (int i = 0; i < 5; ++i) {
        // Taking off a quarter turn puts the first petal straight up, because y grows downwards.
        const double a = i * 2 * M_PI / 5 - M_PI / 2;
        c.circle(x + 2 * std::cos(a), y + 2 * std::sin(a), 1.6);
    }
    // The dark tone is mixed from the petal colour, so a caller picks a single colour and still
    // gets a matching shadow.
    shade(c, colour, mix(colour, kOutline, 0.35), kOutline, 0.8);
    c.circle(x, y, 1.1);
    c.fillSolid(rgb(0xffca28));
}

void sandRock(Canvas& c, double cx, double base, double w, double h) {
    cairo_new_path(c.cr());
    boulderPath(c, cx, base, w, h);
    shade(c, kRock, kRockDark, kOutline, 1.8);
    // The crack is placed by fractions of w and h, so it scales with the rock. With w 14, h 17 and
    // a base at (20, 36) it runs from (11.6, 28.35) to (27, 27.5).
    cairo_move_to(c.cr(), cx - w * 0.6, base - h * 0.45);
    cairo_line_to(c.cr(), cx + w * 0.5, base - h * 0.5);
    c.stroke(rgb(0x8a5a3a, 0.6), 1);
}

void steerSkull(Canvas& c, double x, double y) {
    cairo_t* cr = c.cr();
    // Horns come before the skull, whose upper box spans x - 7 to x + 7 and hides their roots at x
    // - 6 and x + 6.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, x - 6, y - 3);
        cairo_curve_to(cr, x - 12, y - 5, x - 13, y - 10, x - 10, y - 13);
        cairo_move_to(cr, x + 6, y - 3);
        cairo_curve_to(cr, x + 12, y - 5, x + 13, y - 10, x + 10, y - 13);
        c.stroke(pass ? rgb(0xf0e6cc) : kOutline, pass ? 1.8 : 4);
    }
    cairo_new_path(cr);
    c.roundedRect(x - 7, y - 6, 14, 8, 3.5);
    // The muzzle starts at y while the upper box ends at y + 2, and this overlap of 2 joins them
    // into one head.
    c.roundedRect(x - 4, y, 8, 8, 3);
    shade(c, kBone, kBoneDark, kOutline, 1.6);
    c.circle(x - 3, y - 2, 1.6);
    c.circle(x + 3, y - 2, 1.6);
    c.fillSolid(kOutline);
}

// ---- cacti ----

void tallSaguaro(Canvas& c) {
    groundShadow(c, 21, 76, 12, 3, 0.4);
    saguaro(c, 20, 77, 70, 10, {-0.45, 0.6});
}

void floweringSaguaro(Canvas& c) {
    groundShadow(c, 21, 76, 11, 3, 0.4);
    saguaro(c, 20, 77, 58, 9, {0.4, -0.62});
    // Blossom positions are typed in to match the trunk and arm tips, not worked out from them.
    // The trunk ends at 77 - 58 = 19; the right arm ends at (29.9, 41) and the left at (10.1,
    // 28.3). Move the blossoms by hand if the height, width or arms above change.
    blossom(c, 20, 20, rgb(0xf8f0f0));
    blossom(c, 30, 39, rgb(0xf06090));
    blossom(c, 10, 26, rgb(0xf8f0f0));
}

void barrelCactus(Canvas& c, bool flowers) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 35, 12, 3, 0.35);
    cairo_new_path(cr);
    ellipsePath(c, 20, 26, 10, 10);
    shade(c, kCactus, kCactusDark, kOutline, 1.8);
    // Ribs bulge away from the middle in step with their distance from x 20. The one at 14 bends
    // out to a control point at 12.2, the one at 26 to 27.8, and the one at 20 stays straight,
    // which makes the body look round.
    for (double x : {14.0, 20.0, 26.0}) {
        cairo_move_to(cr, x, 18);
        cairo_curve_to(cr, x + (x - 20) * 0.3, 24, x + (x - 20) * 0.3, 30, x, 35);
    }
    c.stroke(rgb(0x2e5a22, 0.6), 1.2);
    if (flowers) {
        blossom(c, 16, 17, rgb(0xffca28));
        blossom(c, 23, 16, rgb(0xf06090));
    }
}

void pricklyPear(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 35, 13, 3, 0.35);
    // Rows are centre x, centre y, half width and half height. Order matters: the two upper pads
    // come last and overlap the tops of the lower ones.
    const double pads[4][4] = {{16, 28, 6, 8}, {25, 29, 6, 7}, {12, 17, 5, 6}, {25, 18, 5, 6.5}};
    for (const auto& p : pads) {
        cairo_new_path(cr);
        ellipsePath(c, p[0], p[1], p[2], p[3]);
        shade(c, rgb(0x9ac45a), kCactusDark, kOutline, 1.5);
    }
    // Fruits sit on the top edges of the upper pads: 17 - 6 = 11 and 18 - 6.5 = 11.5. Only the
    // first pair names its type; the loop takes its element type from that one and the bare braces
    // convert to it.
    for (const auto& f : {std::pair{12.0, 11.0}, {26.0, 11.5}}) {
        c.circle(f.first, f.second, 2);
        shade(c, rgb(0xe04880), rgb(0x902050), kOutline, 1);
    }
}

void tumbleweed(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 35, 11, 2.5, 0.3);
    c.circle(20, 25, 10);
    c.fillSolid(rgb(0xb08448, 0.35));
    // Nine steps of 0.7 radians come to 6.3, just about a full turn, so the arcs are spread
    // evenly. Their centres lie 3 from the middle and their radius is 7, so the tangle reaches 10,
    // the edge of the faint disc.
    for (int i = 0; i < 9; ++i) {
        const double a = i * 0.7;
        // Without a new sub-path cairo would draw a straight line from the end of one arc to the
        // start of the next.
        cairo_new_sub_path(cr);
        cairo_arc(cr, 20 + 3 * std::cos(a), 25 + 3 * std::sin(a), 7, a, a + 3.4);
    }
    c.stroke(kOutline, 2.6);
    // Must trace the same arcs as the loop above, or the light strands would slip off their dark
    // outlines.
    for (int i = 0; i < 9; ++i) {
        const double a = i * 0.7;
        cairo_new_sub_path(cr);
        cairo_arc(cr, 20 + 3 * std::cos(a), 25 + 3 * std::sin(a), 7, a, a + 3.4);
    }
    c.stroke(rgb(0xc8a068), 1.2);
}

void dryBush(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 35, 12, 2.5, 0.3);
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < 7; ++i) {
            // Angles run from 1.1 to 1.88 pi, where the sine is negative, so all twigs point
            // upwards. The first ends near (4.8, 29.4), the fourth almost straight up near y 17.
            const double a = M_PI * (1.1 + i * 0.13);
            cairo_move_to(cr, 20, 35);
            cairo_line_to(cr, 20 + 16 * std::cos(a), 35 + 18 * std::sin(a));
        }
        c.stroke(pass ? rgb(0xa88450) : kOutline, pass ? 1.6 : 3.5);
    }
}

void agave(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 35, 13, 3, 0.35);
    for (int i = 0; i < 7; ++i) {
        // Leaves fan evenly from 1.05 to 1.95 pi and alternate between lengths 15 and 18. The
        // middle one, i = 3, points straight up and ends at y = 34 - 18 * 1.1 = 14.2.
        const double a = M_PI * (1.05 + i * 0.15), tip = 15 + 3 * (i % 2);
        cairo_new_path(cr);
        // Scaling the foot by the sine makes upright leaves widest, 5 across, and thins the flat
        // outer ones to about 0.8, as if they were seen edge on.
        cairo_move_to(cr, 20 - 2.5 * std::sin(a), 35);
        cairo_line_to(cr, 20 + tip * std::cos(a), 34 + tip * 1.1 * std::sin(a));
        cairo_line_to(cr, 20 + 2.5 * std::sin(a), 35);
        cairo_close_path(cr);
        shade(c, rgb(0x9ab88a), rgb(0x4a6a5a), kOutline, 1.3);
    }
}

void rockPile(Canvas& c) {
    groundShadow(c, 20, 35, 16, 3.5, 0.35);
    sandRock(c, 13, 36, 9, 10);
    sandRock(c, 27, 36, 8, 8);
    // Painted last and with its base raised to 29, so this rock rests on the two in front of which
    // it overlaps.
    sandRock(c, 20, 29, 7, 8);
}

void ribcage(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 34, 15, 3, 0.3);
    // Spine and ribs share one path in both passes, so no dark line separates a rib from the spine
    // it grows out of.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, 5, 32);
        cairo_line_to(cr, 35, 30);
        for (double x : {10.0, 16.0, 22.0, 28.0}) {
            cairo_move_to(cr, x, 31.5);
            cairo_curve_to(cr, x - 4, 26, x - 2, 20, x + 2, 18);
        }
        c.stroke(pass ? rgb(0xf0e6cc) : kOutline, pass ? 1.8 : 4.2);
    }
}

// Sixteen entries that carry no name, so a piece is known by its position alone and reordering
// changes which one sits at an index. The flag marks the tall pieces. Set out in rows of four, the
// two empty entries at 4 and 5 fall right under the tall ones at 0 and 1.
std::vector<SceneryTile> cactiSet() {
    return {
        {tallSaguaro, true},
        {floweringSaguaro, true},
        {[](Canvas& c) { barrelCactus(c, false); }},
        {pricklyPear},
        {},
        {},
        {[](Canvas& c) {
            groundShadow(c, 20, 35, 8, 2.5, 0.35);
            saguaro(c, 20, 36, 26, 7, {-0.45});
            // The blossom crowns the trunk, whose top is at 36 - 26 = 10.
            blossom(c, 20, 10, rgb(0xf06090));
        }},
        {[](Canvas& c) {
            groundShadow(c, 20, 35, 15, 3, 0.35);
            saguaro(c, 13, 36, 28, 7, {-0.5});
            saguaro(c, 28, 37, 20, 6, {0.45});
        }},
        {tumbleweed},
        {[](Canvas& c) {
            groundShadow(c, 20, 34, 12, 2.5, 0.3);
            steerSkull(c, 20, 28);
        }},
        {[](Canvas& c) {
            groundShadow(c, 20, 35, 15, 3.5, 0.35);
            sandRock(c, 20, 36, 14, 17);
        }},
        {dryBush},
        {agave},
        {rockPile},
        {ribcage},
        {[](Canvas& c) { barrelCactus(c, true); }},
    };
}

// ---- adobe ----

void adobeBlock(Canvas& c, double x, double y, double w, double h) {
    // Drops whatever path is pending, so call this between shapes and not halfway through building
    // one.
    cairo_new_path(c.cr());
    c.roundedRect(x, y, w, h, 3);
    shade(c, kClay, kClayDark, kOutline, 1.8);
}

// A little bell tower of mud brick, two tiles tall.
void bellTower(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 21, 76, 16, 3.5, 0.4);
    adobeBlock(c, 6, 26, 28, 51);
    cairo_new_path(cr);
    c.roundedRect(4, 20, 32, 8, 3);
    shade(c, kTerracotta, kTerracottaDark, kOutline, 1.6);
    cairo_new_path(cr);
    cairo_move_to(cr, 9, 21);
    cairo_line_to(cr, 9, 10);
    // Going from pi to 2 pi passes over the top, as y grows downwards. The arc begins at (9, 10),
    // just where the left side ended, so the dome joins the walls without a step.
    cairo_arc(cr, 20, 10, 11, M_PI, 2 * M_PI);
    cairo_line_to(cr, 31, 21);
    cairo_close_path(cr);
    shade(c, kClay, kClayDark, kOutline, 1.8);
    cairo_new_path(cr);
    cairo_move_to(cr, 14, 21);
    cairo_line_to(cr, 14, 12);
    cairo_arc(cr, 20, 12, 6, M_PI, 2 * M_PI);
    cairo_line_to(cr, 26, 21);
    cairo_close_path(cr);
    // The opening is filled in a flat dark colour with no outline so it reads as a hole. It must
    // come before the bell, which spans x 16 to 24 inside an opening from 14 to 26.
    cairo_set_source_rgb(cr, 0.2, 0.13, 0.12);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 16, 19);
    cairo_curve_to(cr, 16, 11, 24, 11, 24, 19);
    cairo_close_path(cr);
    shade(c, rgb(0xffca28), rgb(0xa06a10), kOutline, 1.3);
    // a window and the door, beam ends under the roof
    cairo_new_path(cr);
    c.roundedRect(16, 36, 8, 10, 4);
    c.roundedRect(14, 58, 12, 19, 5);
    shade(c, rgb(0x3a2a30), rgb(0x1e1418), kOutline, 1.6);
    // The beam ends start at y 29, just under the roof slab, which ends at 28.
    for (double x : {10.0, 27.0}) {
        c.roundedRect(x, 29, 4, 3, 1);
        c.fillSolid(kWoodDark);
    }
}

void palm(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 76, 12, 3, 0.35);
    cairo_new_path(cr);
    cairo_move_to(cr, 17, 77);
    cairo_curve_to(cr, 16, 56, 20, 38, 24, 22);
    cairo_line_to(cr, 28, 23);
    cairo_curve_to(cr, 24, 40, 22, 58, 24, 77);
    cairo_close_path(cr);
    shade(c, rgb(0xb08a5a), rgb(0x6a4a2a), kOutline, 1.8);
    for (double y : {34.0, 44.0, 54.0, 64.0}) {
        // The bark rings shift right as they climb, to follow the leaning trunk. At y 64 a ring
        // runs from 18 to 24, at y 34 from 21 to 26.4.
        cairo_move_to(cr, 18 + (64 - y) * 0.1, y);
        cairo_line_to(cr, 24 + (64 - y) * 0.08, y + 1.5);
    }
    c.stroke(rgb(0x5a3a1c, 0.7), 1.2);
    // The first number is the reach to the side, negative for the left; the second is the droop,
    // negative for a raised frond.
    const double fronds[5][2] = {{-1, 0.35}, {1, 0.35}, {-1, -0.2}, {1, -0.25}, {0.2, -1}};
    for (const auto& f : fronds) {
        // The tip for {-1, 0.35} is at (26 - 17, 32 + 3.5) = (9, 35.5). One curve runs out along
        // the upper edge and a second returns below it, ending 2 under the start so the frond has
        // a thick root.
        const double ex = 26 + f[0] * 17, ey = 22 + 10 + f[1] * 10;
        cairo_new_path(cr);
        cairo_move_to(cr, 26, 21);
        cairo_curve_to(cr, 26 + f[0] * 8, 12 + f[1] * 4, ex - f[0] * 2, ey - 10, ex, ey);
        cairo_curve_to(cr, ex - f[0] * 6, ey - 5, 26 + f[0] * 6, 20 + f[1] * 2, 26, 23);
        cairo_close_path(cr);
        shade(c, rgb(0x8ab84e), rgb(0x3e6a2a), kOutline, 1.4);
    }
    // The nuts go on last to cover the point where the fronds meet.
    for (double x : {23.5, 28.0}) {
        c.circle(x, 23.5, 2.2);
        c.fillSolid(rgb(0x6a4220));
    }
}

// Here x is the middle, base the foot and s scales the shape, but not its line widths. A pot is 15
// * s tall: with s 1.2 and base 36 the rim is at y 18.
void claypot(Canvas& c, double x, double base, double s) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, x - 4 * s, base - 12 * s);
    cairo_curve_to(cr, x - 10 * s, base - 10 * s, x - 8 * s, base, x - 3 * s, base);
    cairo_line_to(cr, x + 3 * s, base);
    cairo_curve_to(cr, x + 8 * s, base, x + 10 * s, base - 10 * s, x + 4 * s, base - 12 * s);
    cairo_line_to(cr, x + 4 * s, base - 15 * s);
    cairo_line_to(cr, x - 4 * s, base - 15 * s);
    cairo_close_path(cr);
    shade(c, kTerracotta, kTerracottaDark, kOutline, 1.5);
    // The painted band stops at 7 * s, a little inside the belly, which is about 7.7 * s wide on
    // either side at this height.
    cairo_move_to(cr, x - 7 * s, base - 7 * s);
    cairo_line_to(cr, x + 7 * s, base - 7 * s);
    c.stroke(rgb(0xfff0d0, 0.7), 1.2);
}

void barrel(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 35, 10, 3, 0.35);
    cairo_new_path(cr);
    c.roundedRect(12, 13, 16, 23, 5);
    shade(c, kWood, kWoodDark, kOutline, 1.8);
    for (double y : {18.0, 30.0}) {
        cairo_move_to(cr, 12.5, y);
        cairo_line_to(cr, 27.5, y);
    }
    c.stroke(rgb(0x4a4a52), 2);
    cairo_new_path(cr);
    ellipsePath(c, 20, 14, 7, 2);
    shade(c, rgb(0x8ad0f0), rgb(0x3a7aa0), kOutline, 1.2);
}

void crates(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 35, 15, 3, 0.35);
    // Rows are left, top and side length. Both lower boxes end at y 36, and the upper one ends at
    // 7 + 14 = 21, the top of the left box it stands on.
    const double boxes[3][3] = {{5, 21, 15}, {20, 23, 13}, {11, 7, 14}};
    for (const auto& b : boxes) {
        cairo_new_path(cr);
        cairo_rectangle(cr, b[0], b[1], b[2], b[2]);
        shade(c, rgb(0xd8a868), rgb(0x8a5a2e), kOutline, 1.6);
        cairo_move_to(cr, b[0] + 2, b[1] + 2);
        cairo_line_to(cr, b[0] + b[2] - 2, b[1] + b[2] - 2);
        c.stroke(rgb(0x6a4220, 0.8), 1.6);
    }
}

void well(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 36, 16, 3.5, 0.4);
    // The posts run down to y 28 and the ring painted later starts at 24, so their lower ends
    // vanish inside the well.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, 8, 28);
        cairo_line_to(cr, 8, 8);
        cairo_move_to(cr, 32, 28);
        cairo_line_to(cr, 32, 8);
        cairo_move_to(cr, 6, 9);
        cairo_line_to(cr, 34, 9);
        c.stroke(pass ? kWood : kOutline, pass ? 2.2 : 5);
    }
    cairo_move_to(cr, 20, 9);
    cairo_line_to(cr, 20, 20);
    c.stroke(rgb(0xd8c090), 1.2);
    cairo_new_path(cr);
    c.roundedRect(17, 18, 6, 5, 1);
    shade(c, kWood, kWoodDark, kOutline, 1.1);
    cairo_new_path(cr);
    c.roundedRect(5, 24, 30, 13, 4);
    shade(c, kClay, kClayDark, kOutline, 1.8);
    cairo_new_path(cr);
    ellipsePath(c, 20, 25, 13, 3);
    cairo_set_source_rgb(cr, 0.16, 0.1, 0.08);
    // fill_preserve keeps the ellipse as the current path, so the next stroke can outline it; a
    // plain fill would drop it.
    cairo_fill_preserve(cr);
    c.stroke(kOutline, 1.4);
}

// A mud-brick wall whose top and foot meet both side edges at the same heights, so pieces in
// a row join; `end` closes it with a pillar on the left (-1), the right (1) or neither (0).
void wall(Canvas& c, int end) {
    cairo_t* cr = c.cr();
    // Only the sign of end counts. An open end keeps the tile edge, 0 or 40, while a closed end
    // stops 6 short to leave room for the pillar.
    const double from = end < 0 ? 6 : 0, to = end > 0 ? 34 : 40;
    cairo_new_path(cr);
    cairo_rectangle(cr, from, 33, to - from, 4);
    c.fillSolid(rgb(0x000000, 0.2));
    cairo_new_path(cr);
    // Going 2 past both limits puts the outline of an open end outside the tile: a middle piece
    // spans -2 to 42. At a closed end the extra 2 ends up under the pillar.
    cairo_rectangle(cr, from - 2, 12, to - from + 4, 23);
    shade(c, kClay, kClayDark, kOutline, 1.8);
    // a coping of baked tiles along the top; the wall runs on past the tile at its open ends,
    // so their outline is clipped away and the next piece carries on
    cairo_new_path(cr);
    cairo_rectangle(cr, from - 3, 9, to - from + 6, 5);
    shade(c, kTerracotta, kTerracottaDark, kOutline, 1.5);
    for (int row = 0; row < 3; ++row)
        for (double x = row % 2 ? 0 : 5; x < 40; x += 10) {
            // Skips brick lines that would come within 2 of either limit. A middle piece keeps 5,
            // 15 and 25 in the first and third rows, as 35 + 6 goes past 38, and 10, 20 and 30 in
            // the second.
            if (x < from + 2 || x + 6 > to - 2) continue;
            cairo_move_to(cr, x, 19 + row * 6);
            cairo_line_to(cr, x + 6, 19 + row * 6);
        }
    c.stroke(rgb(0x8a5a3a, 0.5), 1.1);
    if (end == 0) return;
    // The pillar covers 1 to 9 or 31 to 39, over the cut end of the wall and its coping. Its cap
    // sticks out 1 further on both sides and stays within the tile.
    const double px = end < 0 ? 1 : 31;
    cairo_new_path(cr);
    c.roundedRect(px, 7, 8, 30, 2);
    shade(c, kClay, kClayDark, kOutline, 1.8);
    cairo_new_path(cr);
    cairo_rectangle(cr, px - 1, 5, 10, 4);
    shade(c, kTerracotta, kTerracottaDark, kOutline, 1.3);
}

void hayBale(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 35, 15, 3, 0.35);
    cairo_new_path(cr);
    c.roundedRect(5, 17, 30, 19, 4);
    shade(c, rgb(0xf0d878), rgb(0xb08a30), kOutline, 1.8);
    for (double x : {13.0, 27.0}) {
        cairo_move_to(cr, x, 17.5);
        cairo_line_to(cr, x, 35.5);
    }
    c.stroke(rgb(0x8a5a2e), 1.6);
    for (int i = 0; i < 6; ++i) {
        // Odd straws sit 4 lower than even ones, which gives two staggered rows.
        cairo_move_to(cr, 7 + i * 5, 24 + (i % 2) * 4);
        cairo_line_to(cr, 10 + i * 5, 23 + (i % 2) * 4);
    }
    c.stroke(rgb(0xb08a30, 0.7), 1);
}

void sacks(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 35, 15, 3, 0.35);
    // Rows are centre x, base and half width, and a sack is 1.7 half widths tall. The lower two
    // peak at 36 - 13.6 = 22.4, above the base of the third at 27, so it has to be drawn last to
    // settle onto them.
    const double bags[3][3] = {{12, 36, 8}, {27, 36, 8}, {20, 27, 7}};
    for (const auto& b : bags) {
        cairo_new_path(cr);
        cairo_move_to(cr, b[0] - b[2], b[1]);
        cairo_curve_to(cr, b[0] - b[2] - 1, b[1] - b[2] * 1.3, b[0] - 2, b[1] - b[2] * 1.6, b[0],
                       b[1] - b[2] * 1.7);
        cairo_curve_to(cr, b[0] + 2, b[1] - b[2] * 1.6, b[0] + b[2] + 1, b[1] - b[2] * 1.3, b[0] + b[2],
                       b[1]);
        cairo_close_path(cr);
        shade(c, rgb(0xe8d8b0), rgb(0xa08860), kOutline, 1.5);
    }
}

void wagonWheel(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 36, 12, 2.5, 0.35);
    for (int pass = 0; pass < 2; ++pass) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 20, 22, 12, 0, 2 * M_PI);
        // Four full diameters, 45 degrees apart, give eight spokes. They share a path with the rim
        // so the joins stay free of dark lines, and the hub covers the crossing.
        for (int i = 0; i < 4; ++i) {
            const double a = i * M_PI / 4;
            cairo_move_to(cr, 20 - 12 * std::cos(a), 22 - 12 * std::sin(a));
            cairo_line_to(cr, 20 + 12 * std::cos(a), 22 + 12 * std::sin(a));
        }
        c.stroke(pass ? kWood : kOutline, pass ? 2.2 : 5);
    }
    c.circle(20, 22, 3);
    shade(c, rgb(0x6a6a72), rgb(0x3a3a42), kOutline, 1.2);
}

void brickRubble(Canvas& c) {
    groundShadow(c, 20, 35, 15, 3, 0.35);
    const double bricks[5][3] = {{6, 29, 0.1}, {18, 30, -0.1}, {26, 28, 0.3}, {11, 22, -0.2}, {20, 21, 0.15}};
    for (const auto& b : bricks) {
        cairo_t* cr = c.cr();
        cairo_save(cr);
        // Moves the origin to about the brick's middle before turning, so a brick tilts in place
        // instead of swinging round the tile corner. The third number is the tilt in radians.
        cairo_translate(cr, b[0] + 5, b[1] + 3);
        cairo_rotate(cr, b[2]);
        cairo_new_path(cr);
        c.roundedRect(-5, -3.5, 11, 7, 1.5);
        // cairo keeps the path apart from the saved state, so the tilted outline survives the
        // restore and shade works with the plain axes again.
        cairo_restore(cr);
        shade(c, kClay, kClayDark, kOutline, 1.4);
    }
}

void signPost(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 36, 8, 2.5, 0.35);
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, 20, 36);
        cairo_line_to(cr, 20, 6);
        c.stroke(pass ? kWood : kOutline, pass ? 2.5 : 5.5);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 8, 10);
    cairo_line_to(cr, 30, 10);
    cairo_line_to(cr, 35, 14);
    cairo_line_to(cr, 30, 18);
    cairo_line_to(cr, 8, 18);
    cairo_close_path(cr);
    shade(c, rgb(0xd8a868), rgb(0x8a5a2e), kOutline, 1.5);
    // The second board mirrors the pointing of the first: its tip is on the left at x 5, the
    // other's on the right at 35. Both hide the post behind them.
    cairo_new_path(cr);
    cairo_move_to(cr, 32, 21);
    cairo_line_to(cr, 10, 21);
    cairo_line_to(cr, 5, 25);
    cairo_line_to(cr, 10, 29);
    cairo_line_to(cr, 32, 29);
    cairo_close_path(cr);
    shade(c, rgb(0xc89858), rgb(0x7a4a22), kOutline, 1.5);
}

// Follows the same layout as cactiSet, with tall pieces at 0 and 1 and empty entries at 4 and 5.
// The three wall forms sit side by side at 8 to 10: middle, left end, right end.
std::vector<SceneryTile> adobeSet() {
    return {
        {bellTower, true},
        {palm, true},
        {[](Canvas& c) {
            groundShadow(c, 20, 35, 15, 3, 0.35);
            claypot(c, 26, 35, 0.9);
            claypot(c, 14, 36, 1.2);
        }},
        {barrel},
        {},
        {},
        {crates},
        {well},
        {[](Canvas& c) { wall(c, 0); }},
        {[](Canvas& c) { wall(c, -1); }},
        {[](Canvas& c) { wall(c, 1); }},
        {hayBale},
        {sacks},
        {wagonWheel},
        {brickRubble},
        {signPost},
    };
}

} // namespace

// Builds both lists afresh on every call and returns them by value, so a caller may keep or change
// its copy.
std::vector<ScenerySet> desertScenery() {
    return {{"cacti", 3, cactiSet()}, {"adobe", 3, adobeSet()}};
}

} // namespace artgen
