// Sunscorch Town's "cacti": the desert round the town (cacti in flower and not, rocks, dry
// brush, bleached bones).
#include "SceneryKit.h"
#include "SceneryTiles.h"

#include <cmath>

namespace artgen {
namespace {

// Builds the desert set as a table of draw functions, painting nothing until one of them is called
// with a canvas. A piece is painted back to front: the ground shadow first, then the shapes, with
// later ones hiding the joints of earlier ones. Shapes are gathered in the canvas's current cairo
// path and then filled or stroked, so the order of path and paint calls matters. The pieces share
// no changing state except that canvas, and take their outline colour from one ink. Coordinates
// are fixed by hand with y growing downwards, about 40 units across and, for tall pieces, 77 down.
const SceneryInk& kInk = desertInk();
const Colour kCactus = rgb(0x8ab84e), kCactusDark = rgb(0x3e6a2a), kCactusArm = rgb(0x74a444);
const Colour kRib = rgb(0x2e5a22, 0.6), kBleached = rgb(0xf0e6cc), kPink = rgb(0xf06090),
             kWhite = rgb(0xf8f0f0);

// A cactus trunk with arms; arm heights are fractions of the height, negative for the left.
void saguaro(Canvas& c, double x, double base, double height, double width, const std::vector<double>& arms) {
    cairo_t* cr = c.cr();
    outlinedStroke(c, kInk.outline, width * 0.6 + 4, kCactusArm, width * 0.6, [&] {
        for (double a : arms) {
            const double side = a < 0 ? -1 : 1, y = base - height * std::fabs(a);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + side * width * 1.1, y);
            cairo_line_to(cr, x + side * width * 1.1, y - height * 0.22);
        }
    });
    // The trunk comes after the arms so that it covers their inner ends, which start on its centre
    // line.
    roundedBlock(c, kInk, x - width / 2, base - height, width, height, width / 2, kCactus, kCactusDark, 1.8);
    cairo_move_to(cr, x, base - height + 4);
    cairo_line_to(cr, x, base - 3);
    c.stroke(kRib, 1.3);
}

// Five petals go into one path, 72 degrees apart. Subtracting a quarter turn puts the first petal
// straight up. Petals of radius 1.6 set 2 from the centre overlap their neighbours, and the yellow
// eye is painted last to cover the middle.
void blossom(Canvas& c, double x, double y, const Colour& colour) {
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5 - M_PI / 2;
        c.circle(x + 2 * std::cos(a), y + 2 * std::sin(a), 1.6);
    }
    shade(c, colour, mix(colour, kInk.outline, 0.35), kInk.outline, 0.8);
    c.circle(x, y, 1.1);
    c.fillSolid(rgb(0xffca28));
}

// The crease scales with the rock: for centre 20, base 36, width 14 and height 17 it runs from
// (11.6, 28.35) to (27, 27.5).
void sandRock(Canvas& c, double cx, double base, double w, double h) {
    boulder(c, kInk, cx, base, w, h, false);
    cairo_move_to(c.cr(), cx - w * 0.6, base - h * 0.45);
    cairo_line_to(c.cr(), cx + w * 0.5, base - h * 0.5);
    c.stroke(rgb(0x8a5a3a, 0.6), 1);
}

void steerSkull(Canvas& c, double x, double y) {
    cairo_t* cr = c.cr();
    // The horns start inside the skull's outline, 6 from the centre where the brow reaches 7, so
    // the skull painted next hides their roots.
    outlinedStroke(c, kInk.outline, 4, kBleached, 1.8, [&] {
        cairo_move_to(cr, x - 6, y - 3);
        cairo_curve_to(cr, x - 12, y - 5, x - 13, y - 10, x - 10, y - 13);
        cairo_move_to(cr, x + 6, y - 3);
        cairo_curve_to(cr, x + 12, y - 5, x + 13, y - 10, x + 10, y - 13);
    });
    cairo_new_path(cr);
    c.roundedRect(x - 7, y - 6, 14, 8, 3.5);
    c.roundedRect(x - 4, y, 8, 8, 3);
    shade(c, rgb(0xfff8e8), rgb(0xc8b89a), kInk.outline, 1.6);
    c.circle(x - 3, y - 2, 1.6);
    c.circle(x + 3, y - 2, 1.6);
    c.fillSolid(kInk.outline);
}

void tallSaguaro(Canvas& c) {
    groundShadow(c, 21, 76, 12, 3, 0.4);
    saguaro(c, 20, 77, 70, 10, {-0.45, 0.6});
}

// The blossoms are placed by hand on the saguaro's tips and do not follow its numbers. Height 58
// puts the crown at y 19, and the arms 0.4 and -0.62 end near (30, 41) and (10, 28). Move the
// blossoms if any of these change.
void floweringSaguaro(Canvas& c) {
    groundShadow(c, 21, 76, 11, 3, 0.4);
    saguaro(c, 20, 77, 58, 9, {0.4, -0.62});
    blossom(c, 20, 20, kWhite);
    blossom(c, 30, 39, kPink);
    blossom(c, 10, 26, kWhite);
}

void barrelCactus(Canvas& c, bool flowers) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 35, 12, 3, 0.35);
    cairo_new_path(cr);
    ellipsePath(c, 20, 26, 10, 10);
    shade(c, kCactus, kCactusDark, kInk.outline, 1.8);
    for (double x : {14.0, 20.0, 26.0}) {
        cairo_move_to(cr, x, 18);
        // The ribs bow outwards in proportion to their distance from the middle: the one at 14
        // bends towards 12.2, the one at 26 towards 27.8, and the one at 20 stays straight.
        cairo_curve_to(cr, x + (x - 20) * 0.3, 24, x + (x - 20) * 0.3, 30, x, 35);
    }
    c.stroke(rgb(0x2e5a22, 0.6), 1.2);
    if (flowers) {
        blossom(c, 16, 17, rgb(0xffca28));
        blossom(c, 23, 16, kPink);
    }
}

void pricklyPear(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 35, 13, 3, 0.35);
    // Each row is a centre x and y, then the two radii. The lower pads come first, so the upper
    // ones overlap them, and each is shaded on its own to keep its outline.
    const double pads[4][4] = {{16, 28, 6, 8}, {25, 29, 6, 7}, {12, 17, 5, 6}, {25, 18, 5, 6.5}};
    for (const auto& p : pads) {
        cairo_new_path(cr);
        ellipsePath(c, p[0], p[1], p[2], p[3]);
        shade(c, rgb(0x9ac45a), kCactusDark, kInk.outline, 1.5);
    }
    // The fruits are centred on the top rims of the two upper pads, such as y 17 - 6 = 11.
    for (const auto& f : {std::pair{12.0, 11.0}, {26.0, 11.5}}) {
        c.circle(f.first, f.second, 2);
        shade(c, rgb(0xe04880), rgb(0x902050), kInk.outline, 1);
    }
}

void tumbleweed(Canvas& c) {
    groundShadow(c, 20, 35, 11, 2.5, 0.3);
    c.circle(20, 25, 10);
    c.fillSolid(rgb(0xb08448, 0.35));
    // the same tangle twice: outlined, then in dry straw
    for (const auto& [colour, width] : {std::pair{kInk.outline, 2.6}, {rgb(0xc8a068), 1.2}}) {
        for (int i = 0; i < 9; ++i) {
            const double a = i * 0.7;
            // Without a new sub-path, cairo would join each arc to the end of the last one with a
            // straight line. The arcs have radius 7 and centres 3 from the middle, so they stay
            // within the tinted circle of radius 10.
            cairo_new_sub_path(c.cr());
            cairo_arc(c.cr(), 20 + 3 * std::cos(a), 25 + 3 * std::sin(a), 7, a, a + 3.4);
        }
        c.stroke(colour, width);
    }
}

void dryBush(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 35, 12, 2.5, 0.3);
    outlinedStroke(c, kInk.outline, 3.5, rgb(0xa88450), 1.6, [cr] {
        for (int i = 0; i < 7; ++i) {
            // Angles from 1.1 to 1.88 pi have a negative sine, which points up here, so the twigs
            // fan out from left to right above their shared root.
            const double a = M_PI * (1.1 + i * 0.13);
            cairo_move_to(cr, 20, 35);
            cairo_line_to(cr, 20 + 16 * std::cos(a), 35 + 18 * std::sin(a));
        }
    });
}

void agave(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 35, 13, 3, 0.35);
    for (int i = 0; i < 7; ++i) {
        // Odd leaves are longer, 18 against 15. The base narrows as a leaf leans: the upright one,
        // i = 3, is 5 wide and the outermost under 1.
        const double a = M_PI * (1.05 + i * 0.15), tip = 15 + 3 * (i % 2);
        cairo_new_path(cr);
        polygon(c, {{20 - 2.5 * std::sin(a), 35},
                    {20 + tip * std::cos(a), 34 + tip * 1.1 * std::sin(a)},
                    {20 + 2.5 * std::sin(a), 35}});
        shade(c, rgb(0x9ab88a), rgb(0x4a6a5a), kInk.outline, 1.3);
    }
}

void rockPile(Canvas& c) {
    groundShadow(c, 20, 35, 16, 3.5, 0.35);
    sandRock(c, 13, 36, 9, 10);
    sandRock(c, 27, 36, 8, 8);
    // The top rock comes last, its base at 29 resting over the peaks of the two below.
    sandRock(c, 20, 29, 7, 8);
}

void ribcage(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 34, 15, 3, 0.3);
    outlinedStroke(c, kInk.outline, 4.2, kBleached, 1.8, [cr] {
        cairo_move_to(cr, 5, 32);
        cairo_line_to(cr, 35, 30);
        for (double x : {10.0, 16.0, 22.0, 28.0}) {
            cairo_move_to(cr, x, 31.5);
            cairo_curve_to(cr, x - 4, 26, x - 2, 20, x + 2, 18);
        }
    });
}

} // namespace

// The position in the list is the tile index, so reordering changes which picture an index shows.
// The two empty entries, 4 and 5, lie under the tall pieces 0 and 1 in the four-column grid and
// must stay empty for their lower halves.
std::vector<SceneryTile> cactusSet() {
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
            blossom(c, 20, 10, kPink);
        }},
        {[](Canvas& c) {
            groundShadow(c, 20, 35, 15, 3, 0.35);
            // The arms point away from each other, leaving the space between the trunks clear.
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

} // namespace artgen
