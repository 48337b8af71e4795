// Frostgate City's "ruins": the broken city under snow (columns, street lamps, railings that
// join up, walls and bricks, the street's snowed-in furniture).
#include "SceneryKit.h"
#include "SceneryTiles.h"

#include <cmath>

namespace artgen {
namespace {

const SceneryInk& kInk = frostInk();
const Colour kMarble = rgb(0xbcc8d8), kBrick = rgb(0xb0645a), kBrickDark = rgb(0x5e2e28);
const Colour kHydrant = rgb(0xe05040), kHydrantDark = rgb(0x801c1c);

void brokenColumn(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 21, 76, 15, 3.5, 0.4);
    block(c, kInk, 5, 69, 30, 8, kInk.stone, kInk.stoneDark, 1.8);
    cairo_new_path(cr);
    // The shaft's foot at 70 reaches one unit into the plinth, whose top is at 69, so no gap shows
    // between them. The points between the two sides make the jagged break.
    polygon(c, {{10, 70}, {10, 22}, {16, 16}, {21, 22}, {26, 13}, {30, 18}, {30, 70}});
    shade(c, kMarble, kInk.stoneDark, kInk.outline, 2);
    for (double x : {15.0, 20.0, 25.0}) {
        cairo_move_to(cr, x, 26);
        cairo_line_to(cr, x, 68);
    }
    c.stroke(rgb(0x1a2230, 0.3), 1.2);
    cairo_new_path(cr);
    // The snow's upper edge follows the peaks and dips of the break, about a unit higher, and it
    // hangs over the shaft by one unit on each side: 9 to 31 against 10 to 30. If the break's
    // points move, these have to move with them.
    polygon(c, {{9, 23}, {16, 15}, {21, 20}, {26, 12}, {31, 18}, {31, 21}, {9, 26}});
    shade(c, kInk.cap, kInk.capDark, kInk.outline, 1.3);
    snowDrift(c, kInk, 3, 20, 78, 6);
}

void streetLamp(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 76, 8, 2.5, 0.35);
    // The radii are 15.5, 12 and 8.5. The glow is painted first so that the pole and the lantern
    // stay crisp on top of it.
    glow(c, 20, 16, kInk.lamp, 0.1, [](int i) { return 5 + i * 3.5; });
    outlinedStroke(c, kInk.outline, 6, kInk.iron, 3, [cr] {
        cairo_move_to(cr, 20, 75);
        cairo_line_to(cr, 20, 24);
    });
    // The footing covers 70 to 77 and so hides the pole's lower end at 75.
    roundedBlock(c, kInk, 15, 70, 10, 7, 2, kInk.iron, rgb(0x242a38), 1.4);
    cairo_new_path(cr);
    polygon(c, {{15, 24}, {14, 12}, {26, 12}, {25, 24}});
    shade(c, rgb(0xfff3c8), kInk.lamp, kInk.outline, 1.6);
    snowCap(c, kInk, 12, 7, 16, 6);
}

void columnDrum(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 35, 17, 3.5, 0.35);
    block(c, kInk, 5, 20, 26, 15, kMarble, kInk.stoneDark, 1.8);
    cairo_new_path(cr);
    // The ellipse is centred on the block's right edge and is as tall as the block, 20 to 35,
    // which turns a flat rectangle into a drum seen partly from its end.
    ellipsePath(c, 31, 27.5, 5, 7.5);
    shade(c, kInk.stone, kInk.stoneDark, kInk.outline, 1.5);
    for (double y : {24.0, 31.0}) {
        cairo_move_to(cr, 6, y);
        cairo_line_to(cr, 29, y);
    }
    c.stroke(rgb(0x1a2230, 0.3), 1.1);
    snowCap(c, kInk, 5, 17, 24, 5);
}

void snowyBricks(Canvas& c) {
    groundShadow(c, 20, 35, 16, 3, 0.35);
    // The three lower bricks come first and the two upper ones last, because each is painted over
    // those before it. The upper pair ends at 28 and 27, resting on or just overlapping the tops
    // below.
    const double bricks[5][2] = {{5, 28}, {18, 29}, {26, 27}, {10, 21}, {20, 20}};
    for (const auto& b : bricks) roundedBlock(c, kInk, b[0], b[1], 11, 7, 1.5, kBrick, kBrickDark, 1.4);
    snowCap(c, kInk, 9, 17, 23, 5);
    snowDrift(c, kInk, 3, 18, 37, 5);
}

// What is left of a house wall: broken off in steps, one window still lit behind it.
void wallChunk(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 35, 16, 3.5, 0.35);
    cairo_new_path(cr);
    polygon(c,
            {{4, 36}, {4, 6}, {13, 6}, {13, 11}, {20, 11}, {23, 17}, {29, 16}, {33, 23}, {36, 23}, {36, 36}});
    shade(c, kBrick, kBrickDark, kInk.outline, 1.8);
    for (int row = 0; row < 4; ++row) {
        const double y = 14 + row * 6;
        cairo_move_to(cr, 5, y);
        cairo_line_to(cr, row == 0 ? 20 : 35, y);
    }
    c.stroke(rgb(0x3a1a18, 0.45), 1);
    // Painted after the mortar lines, so the course at y 20 does not run across the lit window.
    block(c, kInk, 8, 16, 7, 9, rgb(0xffe2a0), rgb(0xffb74d), 1.4);
    // This cap and the next sit on the wall's two left steps, the tops at y 6 and y 11, and each
    // reaches one unit past its step on both sides. Changing the steps in the outline means moving
    // the caps.
    snowCap(c, kInk, 3, 3, 11, 5);
    snowCap(c, kInk, 12, 9, 9, 4);
    snowDrift(c, kInk, 18, 39, 37, 8);
}

void bench(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 35, 16, 3, 0.35);
    outlinedStroke(c, kInk.outline, 5, kInk.iron, 2.2, [cr] {
        for (double x : {8.0, 32.0}) {
            cairo_move_to(cr, x, 35);
            cairo_line_to(cr, x, 18);
        }
    });
    cairo_new_path(cr);
    // Both planks go into one path and are shaded by one call. They come after the legs, whose
    // tops at 18 disappear behind the back plank.
    cairo_rectangle(cr, 4, 17, 32, 4);
    cairo_rectangle(cr, 4, 25, 32, 4);
    shade(c, rgb(0x9a7050), rgb(0x4e3426), kInk.outline, 1.4);
    // The snow spans 21.5 to 26.5: it lies on the seat plank's top edge at 25 and leaves the back
    // plank, which ends at 21, uncovered.
    snowCap(c, kInk, 3, 21.5, 34, 5);
}

// The city's railing, like the churchyard's, under snow: along its top rail, on each bar's
// end and on its posts, drifted against its foot.
void railing(Canvas& c, bool leftPost, bool rightPost) {
    ironRailing(c, kInk, leftPost, rightPost,
                {[](Canvas& r, double from, double to) {
                     // The line covers 13.7 to 15.5, so it rests on the upper edge of the top
                     // rail, whose iron is centred on 16.
                     cairo_move_to(r.cr(), from, 14.6);
                     cairo_line_to(r.cr(), to, 14.6);
                     r.stroke(kInk.cap, 1.8);
                     // The same positions and the same skip as the bar loop in ironRailing; if one
                     // changes without the other, snow floats where no bar stands, or a bar goes
                     // bare.
                     for (double x = 5; x < 40; x += 10) {
                         if (x < from || x > to) continue;
                         r.circle(x, 10.5, 1.8);
                     }
                     shade(r, kInk.cap, kInk.capDark, kInk.outline, 1);
                 },
                 [](Canvas& r, double x) { snowCap(r, kInk, x - 1, 6.5, 9, 5); }});
    // The drift runs the full tile whether or not there are posts, and falls to nothing at 0 and
    // 40, so drifts in a row meet at the same height. It comes last to cover the posts' feet at
    // 36.
    snowDrift(c, kInk, 0, 40, 37.5, 3.5);
}

void statueHead(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 35, 14, 3.5, 0.35);
    cairo_new_path(cr);
    cairo_move_to(cr, 8, 36);
    cairo_curve_to(cr, 5, 20, 12, 10, 21, 10);
    cairo_curve_to(cr, 30, 10, 34, 20, 32, 36);
    cairo_close_path(cr);
    shade(c, rgb(0x9aa8bc), kInk.stoneDark, kInk.outline, 1.8);
    // Eyes, nose and mouth are separate lines in one path, drawn by the single stroke below in a
    // half-clear ink that lets the stone show through.
    cairo_move_to(cr, 14, 21);
    cairo_line_to(cr, 18, 21);
    cairo_move_to(cr, 23, 21);
    cairo_line_to(cr, 27, 21);
    cairo_move_to(cr, 20.5, 23);
    cairo_line_to(cr, 19.5, 28);
    cairo_move_to(cr, 17, 31);
    cairo_line_to(cr, 24, 31);
    c.stroke(rgb(0x1a2230, 0.6), 1.3);
    snowCap(c, kInk, 10, 8, 20, 6);
    snowDrift(c, kInk, 4, 22, 37, 6);
}

// A barrel frozen over, icicles hanging from its rim.
void frozenBarrel(Canvas& c) {
    hoopedBarrel(c, kInk, 14, rgb(0x8a6a50), kInk.woodDark);
    snowCap(c, kInk, 10, 10, 20, 6);
    // The icicles start at 15 while the snow cap reaches down to 16, so they overlap it by a unit
    // and seem to grow out of it.
    for (double x : {15.0, 24.0}) polygon(c, {{x - 1.5, 15}, {x, 21}, {x + 1.5, 15}});
    c.fillSolid(kInk.water);
}

void snowyCrate(Canvas& c) {
    groundShadow(c, 20, 35, 14, 3, 0.35);
    bracedCrate(c, kInk, 8, 15, 24, 21, rgb(0xa88a64), rgb(0x54402a), rgb(0x3a2c18, 0.8), 1.8);
    snowCap(c, kInk, 6, 11, 28, 6);
    snowDrift(c, kInk, 22, 38, 37, 7);
}

void hydrant(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 35, 9, 2.5, 0.35);
    roundedBlock(c, kInk, 14, 15, 12, 21, 3, kHydrant, kHydrantDark, 1.8);
    // The crosspiece is wider than the body, 10 to 30 against 14 to 26, so its ends stick out four
    // units on each side as the side outlets.
    roundedBlock(c, kInk, 10, 21, 20, 5, 2, kHydrant, kHydrantDark, 1.4);
    cairo_new_path(cr);
    // The angles from pi to 2 pi give the upper half of the circle. A radius of 6 round x 20 makes
    // the dome exactly as wide as the body.
    cairo_arc(cr, 20, 15, 6, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    shade(c, kHydrant, kHydrantDark, kInk.outline, 1.5);
    snowCap(c, kInk, 13, 7, 14, 5);
    snowDrift(c, kInk, 8, 32, 37, 5);
}

void frozenFountain(Canvas& c) {
    groundShadow(c, 20, 35, 17, 3.5, 0.35);
    roundedBlock(c, kInk, 3, 24, 34, 12, 4, kInk.stone, kInk.stoneDark, 1.8);
    cairo_new_path(c.cr());
    ellipsePath(c, 20, 25, 15, 3);
    shade(c, rgb(0xc8e6fa), rgb(0x5a8ac0), kInk.outline, 1.2);
    // The shard stands in the middle of the ice at 25 and its tip is at 8. The small bowl painted
    // next spans 6 to 10 and hides that tip.
    iceShard(c, kInk, 20, 25, 3, 17, 0);
    roundedBlock(c, kInk, 17, 6, 6, 4, 2, kInk.water, rgb(0x90caf9), 1.1);
}

} // namespace

// The position in the list is the piece's index. The railing takes 8 for the open stretch, 9 for
// the left end and 10 for the right end, so a closed fence is 9, any number of 8, then 10. The two
// empty entries keep places 4 and 5.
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

} // namespace artgen
