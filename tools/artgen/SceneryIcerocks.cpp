// Frostgate City's "icerocks": the ice and snow round the city (spires and blocks of ice,
// snowy rocks, frozen trees, a snowman).
#include "SceneryKit.h"
#include "SceneryTiles.h"

#include <cmath>

namespace artgen {
namespace {

// Builds the ice and snow set as a table of draw functions, to be called later with a canvas.
// Apart from the pond, which lies flat and casts no shadow, the pieces begin with a ground shadow.
// Bodies follow, then cracks and glints, and often snow on top to bury feet and upper edges, so
// moving a snow call earlier would uncover them. Shards, drifts, caps and boulders come from
// shared helpers that take the frost ink, and a few lambdas reuse them with other sizes.
const SceneryInk& kInk = frostInk();
const Colour kClearIce = rgb(0xc8e6fa), kClearIceDark = rgb(0x3a7ac0), kIcicle = rgb(0x90caf9);

void iceSpire(Canvas& c) {
    groundShadow(c, 21, 76, 16, 3.5, 0.4);
    iceShard(c, kInk, 20, 77, 11, 70, 2);
    iceShard(c, kInk, 9, 77, 6, 34, -3);
    iceShard(c, kInk, 31, 77, 6, 42, 3);
    // The drift comes last to bury the feet of the three shards.
    snowDrift(c, kInk, 2, 38, 78, 8);
}

void frozenPine(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 76, 13, 3, 0.4);
    block(c, kInk, 17.5, 62, 5, 14, kInk.wood, kInk.woodDark, 1.5);
    // Each row is a tier's base y, half width and height, lowest first. The first tier spans x 3
    // to 37 with its peak at 36; the next has its base at 44, so it covers that peak.
    const double tiers[3][3] = {{62, 17, 26}, {44, 13, 22}, {27, 9, 20}};
    for (const auto& t : tiers) {
        cairo_new_path(cr);
        polygon(c, {{20, t[0] - t[2]}, {20 + t[1], t[0]}, {20 - t[1], t[0]}});
        shade(c, rgb(0x4a7a6a), rgb(0x1e3a34), kInk.outline, 1.8);
        cairo_new_path(cr);
        cairo_move_to(cr, 20, t[0] - t[2] - 1);
        // The factors 0.55 and 0.45 must add up to 1 for the snow to end on the tier's sloping
        // edge. On the lowest tier this is y 50.3, where the tier is 9.35 wide either side, the
        // same as 17 * 0.55.
        cairo_line_to(cr, 20 + t[1] * 0.55, t[0] - t[2] * 0.45);
        // The two control points sit at different heights, giving the snow an uneven lower edge.
        cairo_curve_to(cr, 20 + t[1] * 0.2, t[0] - t[2] * 0.35, 20 - t[1] * 0.2, t[0] - t[2] * 0.5,
                       20 - t[1] * 0.55, t[0] - t[2] * 0.45);
        cairo_close_path(cr);
        shade(c, kInk.cap, kInk.capDark, kInk.outline, 1.2);
    }
}

void iceBoulder(Canvas& c) {
    groundShadow(c, 20, 35, 15, 3.5, 0.35);
    cairo_new_path(c.cr());
    boulderPath(c, 20, 36, 14, 20);
    shade(c, kClearIce, kClearIceDark, kInk.outline, 1.8);
    cairo_move_to(c.cr(), 12, 24);
    cairo_line_to(c.cr(), 16, 20);
    c.stroke(rgb(0xffffff, 0.85), 1.6);
    cairo_move_to(c.cr(), 24, 21);
    cairo_line_to(c.cr(), 21, 28);
    cairo_line_to(c.cr(), 25, 33);
    c.stroke(rgb(0x1e63b5, 0.5), 1);
}

// Scale changes the shards' size but not their places, so small crystals stand further apart: at
// 0.6 the middle one is 15.6 high instead of 26, still at x 20. It is painted last, in front of
// the other two.
void crystals(Canvas& c, double scale) {
    groundShadow(c, 20, 35, 13 * scale, 3, 0.35);
    iceShard(c, kInk, 14, 36, 4 * scale, 16 * scale, -3);
    iceShard(c, kInk, 26, 36, 4 * scale, 14 * scale, 3);
    iceShard(c, kInk, 20, 37, 5 * scale, 26 * scale, 0.5);
}

void frozenPond(Canvas& c) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    ellipsePath(c, 20, 28, 17, 8);
    shade(c, rgb(0xb8dcf4), rgb(0x5a8ac0), kInk.outline, 1.6);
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
    // The body spans y 21 to 37 and the head 11 to 23, so the head has to follow to overlap it.
    // The scarf later covers the neck.
    const double balls[2][2] = {{29, 8}, {17, 6}}; // centre height and radius
    for (const auto& ball : balls) {
        cairo_new_path(cr);
        c.circle(20, ball[0], ball[1]);
        shade(c, kInk.cap, kInk.capDark, kInk.outline, 1.6);
    }
    c.circle(18, 16, 1);
    c.circle(22.5, 16, 1);
    c.fillSolid(kInk.outline);
    polygon(c, {{20, 18}, {26, 19}, {20, 19.8}});
    c.fillSolid(rgb(0xf08a30));
    block(c, kInk, 15, 21.5, 10, 2.5, rgb(0xd04040), rgb(0x801c1c), 1);
    outlinedStroke(c, kInk.outline, 3.2, kInk.wood, 1.4, [cr] {
        // The arms start just inside the body, whose edge at y 26 is about 7.4 from the centre.
        cairo_move_to(cr, 13, 26);
        cairo_line_to(cr, 6, 20);
        cairo_move_to(cr, 27, 26);
        cairo_line_to(cr, 34, 21);
    });
}

void frozenBush(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 35, 13, 3, 0.35);
    outlinedStroke(c, kInk.outline, 3.2, rgb(0x6a6a7a), 1.5, [cr] {
        for (int i = 0; i < 6; ++i) {
            const double a = M_PI * (1.12 + i * 0.15);
            cairo_move_to(cr, 20, 35);
            cairo_line_to(cr, 20 + 15 * std::cos(a), 34 + 18 * std::sin(a));
        }
    });
    for (int i = 0; i < 6; ++i) {
        // These are the twigs' angles again, with both radii one shorter, so each bead sits just
        // inside its twig's tip. Change the two loops together.
        const double a = M_PI * (1.12 + i * 0.15);
        c.circle(20 + 14 * std::cos(a), 34 + 17 * std::sin(a), 1.6);
    }
    c.fillSolid(kInk.water);
    snowDrift(c, kInk, 8, 32, 37, 6);
}

void snowyStump(Canvas& c) {
    groundShadow(c, 20, 35, 11, 3, 0.35);
    block(c, kInk, 12, 21, 16, 14, kInk.wood, kInk.woodDark, 1.8);
    // The cap is wider than the stump, 20 against 16, so the snow overhangs both sides.
    snowCap(c, kInk, 10, 16, 20, 7);
    snowDrift(c, kInk, 7, 24, 37, 5);
}

void icicledRock(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 35, 15, 3.5, 0.35);
    roundedBlock(c, kInk, 5, 14, 30, 12, 5, kInk.rock, kInk.rockDark, 1.8);
    snowCap(c, kInk, 4, 10, 32, 7);
    for (int i = 0; i < 5; ++i) {
        // Five icicles hang at x 9, 14.5, 20, 25.5 and 31, with tips alternating between 32 and
        // 35. Their roots at 25 overlap the rock, which ends at 26.
        const double x = 9 + i * 5.5;
        cairo_move_to(cr, x - 2, 25);
        cairo_line_to(cr, x, 32 + 3 * (i % 2));
        cairo_line_to(cr, x + 2, 25);
        cairo_close_path(cr);
    }
    shade(c, kInk.water, kIcicle, kInk.outline, 1.1);
}

void iceBlock(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 35, 14, 3, 0.35);
    cairo_new_path(cr);
    polygon(c, {{7, 36}, {8, 15}, {30, 13}, {33, 36}});
    shade(c, kClearIce, kClearIceDark, kInk.outline, 1.8);
    // The crack starts exactly on the slanted top edge, which is at y 14 when x is 19. The snow
    // cap added last covers that edge.
    cairo_move_to(cr, 19, 14);
    cairo_line_to(cr, 17, 22);
    cairo_line_to(cr, 22, 27);
    cairo_line_to(cr, 20, 35);
    c.stroke(rgb(0x1a2230, 0.5), 1.1);
    cairo_move_to(cr, 11, 18);
    cairo_line_to(cr, 11, 30);
    c.stroke(rgb(0xffffff, 0.8), 1.5);
    snowCap(c, kInk, 6, 10, 26, 6);
}

} // namespace

// The order gives the tile indices, with 4 and 5 left empty for the lower halves of the spire and
// the pine. The crystals appear twice, full size at 6 and at 0.6 at 11.
std::vector<SceneryTile> icerockSet() {
    return {
        {iceSpire, true},
        {frozenPine, true},
        {iceBoulder},
        {[](Canvas& c) {
            groundShadow(c, 20, 35, 16, 3, 0.3);
            snowDrift(c, kInk, 3, 37, 37, 16);
        }},
        {},
        {},
        {[](Canvas& c) { crystals(c, 1.0); }},
        {frozenPond},
        {[](Canvas& c) {
            groundShadow(c, 20, 35, 15, 3.5, 0.35);
            boulder(c, kInk, 20, 36, 14, 18, true);
        }},
        {snowman},
        {frozenBush},
        {[](Canvas& c) { crystals(c, 0.6); }},
        {snowyStump},
        {icicledRock},
        {[](Canvas& c) {
            groundShadow(c, 20, 35, 16, 3.5, 0.35);
            boulder(c, kInk, 13, 36, 9, 12, true);
            boulder(c, kInk, 28, 36, 7, 9, true);
        }},
        {iceBlock},
    };
}

} // namespace artgen
