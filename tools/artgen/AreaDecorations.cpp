// The decorations that stand on a 2 × 2 area in the second to fourth worlds, two per world.
#include "BackdropKit.h"

#include "PictureBook.h"

#include <cmath>

namespace artgen {
namespace {

// Thicket and rubble take this fixed colour where the other worlds' pieces use their palette's
// outline.
const Colour kAshOutline = rgb(0x2a1a12); // the first world's outline

// ---- decorations of a 2 × 2 area, 80 × 80 ----

void fenReeds(Canvas& c) {
    // The palette index counts from zero while the file names count from one: this piece is
    // written for world 2 and takes palette 1.
    const Palette& p = worldPalette(1);
    cairo_t* cr = c.cr();
    groundShadow(c, 40, 66, 34, 8, 0.4);
    // a muddy puddle the reeds grow from
    cairo_new_path(cr);
    // The unit circle becomes an ellipse 64 wide and 20 high. Cairo fixes path points under the
    // scale in force when they are added, so restoring before the shading keeps the shape but
    // leaves the 2.5 outline evenly thick.
    cairo_save(cr);
    cairo_translate(cr, 40, 64);
    cairo_scale(cr, 32, 10);
    c.circle(0, 0, 1);
    cairo_restore(cr);
    shade(c, rgb(0x5a8a7a), rgb(0x2e4a3e), p.outline, 2.5);
    // Each clumps five stalks 7 apart, leaning outwards: around x = 30 the tips run from 6 to 54,
    // around 52 from 28 to 76, which just fits the 80 wide picture. The x also seeds the stalk
    // heights, so the clumps differ.
    reeds(c, 30, 66, p);
    reeds(c, 52, 68, p);
}

void fenLog(Canvas& c) {
    const Palette& p = worldPalette(1);
    cairo_t* cr = c.cr();
    groundShadow(c, 40, 64, 34, 8, 0.4);
    cairo_new_path(cr);
    c.roundedRect(8, 40, 64, 24, 12);
    shade(c, rgb(0x7a5a3a), rgb(0x3a2818), p.outline, 2.5);
    cairo_new_path(cr);
    cairo_save(cr);
    // The sawn end, an ellipse from x = 60 to 72, flush with the log's right end.
    cairo_translate(cr, 66, 52);
    cairo_scale(cr, 6, 11);
    c.circle(0, 0, 1);
    cairo_restore(cr);
    shade(c, rgb(0xc8a070), rgb(0x8a6440), p.outline, 2);
    // moss on top and a few pale toadstools
    cairo_new_path(cr);
    c.roundedRect(14, 36, 40, 9, 4.5);
    shade(c, rgb(0x9ab85a), rgb(0x4e6a2a), p.outline, 2);
    // Centre x and stem top of each toadstool. The stems are 8 high, so their feet at 42, 38 and
    // 43 all land in the moss, which spans 36 to 45.
    const double caps[3][2] = {{22, 34}, {34, 30}, {46, 35}};
    for (const auto& m : caps) {
        cairo_new_path(cr);
        cairo_rectangle(cr, m[0] - 2, m[1], 4, 8);
        shade(c, rgb(0xf0e8d0), rgb(0xb8ac90), p.outline, 1.5);
        cairo_new_path(cr);
        // With y pointing down, the angles from pi to two pi trace the upper half. The new path
        // before it matters, as an arc otherwise starts with a line from the current point.
        cairo_arc(cr, m[0], m[1] + 1, 7, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        shade(c, p.glow, p.zombieDark, p.outline, 1.8);
    }
}

void desertCacti(Canvas& c) {
    const Palette& p = worldPalette(2);
    cairo_t* cr = c.cr();
    groundShadow(c, 40, 68, 32, 7, 0.4);
    cactus(c, 34, 70, 0.85, p);
    cactus(c, 58, 72, 0.5, p);
    // a bleached steer skull at their feet
    cairo_new_path(cr);
    c.roundedRect(12, 60, 16, 12, 5);
    shade(c, rgb(0xfff8e8), rgb(0xc8b89a), p.outline, 1.8);
    // The horns are stroked twice along the same curves, dark at 3.5 and pale at 1.6, which leaves
    // a rim of about 1 on each side. Change both copies together.
    cairo_move_to(cr, 12, 62);
    cairo_curve_to(cr, 6, 60, 5, 55, 8, 52);
    cairo_move_to(cr, 28, 62);
    cairo_curve_to(cr, 34, 60, 35, 55, 32, 52);
    c.stroke(p.outline, 3.5);
    cairo_move_to(cr, 12, 62);
    cairo_curve_to(cr, 6, 60, 5, 55, 8, 52);
    cairo_move_to(cr, 28, 62);
    cairo_curve_to(cr, 34, 60, 35, 55, 32, 52);
    c.stroke(rgb(0xf0e6cc), 1.6);
    c.circle(17, 65, 1.6);
    c.circle(23, 65, 1.6);
    c.fillSolid(p.outline);
}

void desertCrates(Canvas& c) {
    const Palette& p = worldPalette(2);
    cairo_t* cr = c.cr();
    groundShadow(c, 40, 68, 34, 8, 0.4);
    // Left, top and side of each crate. The first two stand on y = 70; the third ends at 16 + 26 =
    // 42, the top of the first, and so rests on it.
    const double boxes[3][3] = {{8, 42, 28}, {36, 46, 24}, {18, 16, 26}};
    for (const auto& b : boxes) {
        cairo_new_path(cr);
        cairo_rectangle(cr, b[0], b[1], b[2], b[2]);
        shade(c, rgb(0xd8a868), rgb(0x8a5a2e), p.outline, 2.5);
        cairo_move_to(cr, b[0] + 3, b[1] + 3);
        cairo_line_to(cr, b[0] + b[2] - 3, b[1] + b[2] - 3);
        c.stroke(rgb(0x6a4220, 0.8), 2.5);
    }
    // a water barrel beside the stack
    cairo_new_path(cr);
    c.roundedRect(58, 40, 18, 32, 6);
    shade(c, rgb(0xb07040), rgb(0x5a3418), p.outline, 2.5);
    for (double y : {47.0, 64.0}) {
        cairo_move_to(cr, 59, y);
        cairo_line_to(cr, 75, y);
        c.stroke(rgb(0x4a4a52), 2.5);
    }
}

void frostShards(Canvas& c) {
    const Palette& p = worldPalette(3);
    cairo_t* cr = c.cr();
    groundShadow(c, 40, 66, 34, 8, 0.4);
    cairo_new_path(cr);
    c.roundedRect(6, 56, 68, 16, 8);
    shade(c, p.glow, p.groundDark, p.outline, 2.5);
    // Centre x, foot y, half width and shoulder height; the tip rises 6 more. The second stands on
    // 62, has its shoulder at 12 and its tip at 6. The small last one is painted over the feet of
    // its neighbours.
    const double shards[4][4] = {{22, 60, 9, 30}, {40, 62, 12, 50}, {57, 60, 9, 34}, {31, 64, 6, 20}};
    for (const auto& s : shards) {
        cairo_new_path(cr);
        cairo_move_to(cr, s[0] - s[2], s[1]);
        cairo_line_to(cr, s[0] - s[2] * 0.4, s[1] - s[3]);
        cairo_line_to(cr, s[0] + s[2] * 0.2, s[1] - s[3] - 6);
        cairo_line_to(cr, s[0] + s[2], s[1]);
        cairo_close_path(cr);
        shade(c, rgb(0xe8f6ff), p.accentDark, p.outline, 2);
        cairo_move_to(cr, s[0] - s[2] * 0.3, s[1] - s[3] * 0.8);
        cairo_line_to(cr, s[0] - s[2] * 0.5, s[1] - 4);
        c.stroke(rgb(0xffffff, 0.8), 1.5);
    }
}

void frostWreck(Canvas& c) {
    const Palette& p = worldPalette(3);
    cairo_t* cr = c.cr();
    groundShadow(c, 40, 68, 34, 8, 0.4);
    // a snowed-in heap of bricks with a bent street sign: the drift below, bricks poking out,
    // snow caps on the top ones
    cairo_new_path(cr);
    cairo_move_to(cr, 6, 72);
    cairo_curve_to(cr, 14, 58, 64, 56, 74, 72);
    cairo_close_path(cr);
    shade(c, p.glow, p.groundDark, p.outline, 2.5);
    // The post is stroked 6 wide in the outline colour, then 3 wide in grey, leaving a rim of 1.5
    // on each side.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, 58, 60);
        cairo_line_to(cr, 62, 20);
        c.stroke(pass ? rgb(0x8a96a8) : p.outline, pass ? 3 : 6);
    }
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 62, 22);
    // A negative angle turns anticlockwise on screen, so the long left end of the sign dips by
    // about 4.
    cairo_rotate(cr, -0.2);
    c.roundedRect(-20, -8, 30, 14, 3);
    cairo_restore(cr);
    shade(c, rgb(0x4a9a5a), rgb(0x23502c), p.outline, 2);
    // Left and top of each brick. The order matters: the snow loop below picks the upper two by
    // their indices, 2 and 3.
    const double bricks[5][2] = {{12, 56}, {32, 58}, {20, 45}, {40, 46}, {48, 59}};
    for (const auto& b : bricks) {
        cairo_new_path(cr);
        c.roundedRect(b[0], b[1], 20, 10, 2);
        shade(c, rgb(0xb0645a), rgb(0x5e2e28), p.outline, 2);
    }
    for (int i = 2; i < 4; ++i) {
        cairo_new_path(cr);
        c.roundedRect(bricks[i][0] - 1, bricks[i][1] - 4, 22, 7, 3.5);
        shade(c, rgb(0xffffff), p.groundDark, p.outline, 1.8);
    }
}

} // namespace

// Decorations fill a 2 × 2 area until the player clears it: a thicket, and a heap of rubble.
bool writeFirstWorldDecorations(const std::string& root) {
    auto thicket = [](Canvas& c) {
        cairo_t* cr = c.cr();
        groundShadow(c, 40, 66, 34, 8, 0.4);
        cairo_new_path(cr);
        // All four circles go into one path before the shading, so a single gradient covers the
        // bush.
        c.circle(22, 52, 15);
        c.circle(58, 52, 15);
        c.circle(40, 40, 20);
        c.circle(40, 60, 14);
        shade(c, rgb(0x7fae4a), rgb(0x3a5a22), kAshOutline, 2.5);
        const double berries[4][2] = {{30, 36}, {50, 44}, {24, 54}, {56, 58}};
        for (const auto& b : berries) {
            c.circle(b[0], b[1], 2.2);
            c.fillSolid(rgb(0xd04040));
        }
    };
    auto rubble = [](Canvas& c) {
        cairo_t* cr = c.cr();
        groundShadow(c, 40, 66, 34, 8, 0.4);
        // Centre and size of each stone; the corners are fractions of the size, so all share one
        // lopsided shape. Later stones overlap earlier ones, hence the small low ones come last.
        const double stones[5][3] = {{24, 56, 13}, {54, 58, 12}, {40, 44, 14}, {30, 64, 9}, {50, 66, 9}};
        for (const auto& s : stones) {
            cairo_new_path(cr);
            cairo_move_to(cr, s[0] - s[2], s[1] + s[2] * 0.6);
            cairo_line_to(cr, s[0] - s[2] * 0.8, s[1] - s[2] * 0.5);
            cairo_line_to(cr, s[0] + s[2] * 0.2, s[1] - s[2]);
            cairo_line_to(cr, s[0] + s[2], s[1] - s[2] * 0.3);
            cairo_line_to(cr, s[0] + s[2] * 0.9, s[1] + s[2] * 0.6);
            cairo_close_path(cr);
            shade(c, rgb(0xb0a898), rgb(0x5e5850), kAshOutline, 2);
        }
        // a broken plank across the heap
        cairo_new_path(cr);
        cairo_move_to(cr, 14, 40);
        cairo_line_to(cr, 62, 30);
        cairo_line_to(cr, 64, 37);
        cairo_line_to(cr, 16, 47);
        cairo_close_path(cr);
        shade(c, rgb(0xa8743e), rgb(0x5e3b1c), kAshOutline, 2);
    };
    // A failed thicket stops the rubble from being written.
    return writePicture(root, "UI/game/buildableW1_1.png", 80, 80, thicket) &&
           writePicture(root, "UI/game/buildableW1_2.png", 80, 80, rubble);
}

bool writeAreaDecorations(const std::string& root) {
    // Rows are worlds 2 to 4, columns the variants: world 3, variant 2 is [1][1], the crates. Each
    // function picks its own palette, so moving one to another row also means changing its palette
    // index.
    const std::function<void(Canvas&)> decorations[3][2] = {
        {fenReeds, fenLog}, {desertCacti, desertCrates}, {frostShards, frostWreck}};
    for (int world = 2; world <= 4; ++world)
        for (int variant = 1; variant <= 2; ++variant) {
            const std::string name =
                "UI/game/buildableW" + std::to_string(world) + "_" + std::to_string(variant) + ".png";
            // The first failure ends the run; pictures already written stay.
            if (!writePicture(root, name, 80, 80, decorations[world - 2][variant - 1])) return false;
        }
    return true;
}

} // namespace artgen
