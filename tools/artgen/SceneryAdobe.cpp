// Sunscorch Town's "adobe": the town's own things (a bell tower, palms, mud-brick walls that
// join up, pots, barrels, a well, what a yard has lying about).
#include "SceneryKit.h"
#include "SceneryTiles.h"

#include <cmath>

namespace artgen {
namespace {

const SceneryInk& kInk = desertInk();
// Roof slabs, wall copings and pots share this pair, so they read as the same baked clay.
const Colour kTerracotta = rgb(0xd8703a), kTerracottaDark = rgb(0x8a3a14);
const Colour kPlank = rgb(0xd8a868), kPlankDark = rgb(0x8a5a2e);

void adobeBlock(Canvas& c, double x, double y, double w, double h) {
    roundedBlock(c, kInk, x, y, w, h, 3, kInk.stone, kInk.stoneDark, 1.8);
}

// A little bell tower of mud brick, two tiles tall.
void bellTower(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 21, 76, 16, 3.5, 0.4);
    adobeBlock(c, 6, 26, 28, 51);
    // The slab spans y 20 to 28 and so covers the body's top edge at 26. It juts out 2 units on
    // each side.
    roundedBlock(c, kInk, 4, 20, 32, 8, 3, kTerracotta, kTerracottaDark, 1.6);
    cairo_new_path(cr);
    cairo_move_to(cr, 9, 21);
    cairo_line_to(cr, 9, 10);
    // The arc starts at 20 - 11 = 9, exactly where the jamb ends, so cairo adds no stray joining
    // line. With y pointing down, the sweep from pi to 2 pi goes over the top.
    cairo_arc(cr, 20, 10, 11, M_PI, 2 * M_PI);
    cairo_line_to(cr, 31, 21);
    cairo_close_path(cr);
    shade(c, kInk.stone, kInk.stoneDark, kInk.outline, 1.8);
    cairo_new_path(cr);
    cairo_move_to(cr, 14, 21);
    cairo_line_to(cr, 14, 12);
    cairo_arc(cr, 20, 12, 6, M_PI, 2 * M_PI);
    cairo_line_to(cr, 26, 21);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.2, 0.13, 0.12);
    cairo_fill(cr);
    // The bell has to follow the dark opening, which would otherwise paint over it. The curve's
    // control points at y 11 pull its crown only to y 13, inside the arch.
    cairo_new_path(cr);
    cairo_move_to(cr, 16, 19);
    cairo_curve_to(cr, 16, 11, 24, 11, 24, 19);
    cairo_close_path(cr);
    shade(c, kInk.lamp, rgb(0xa06a10), kInk.outline, 1.3);
    // a window and the door, beam ends under the roof
    cairo_new_path(cr);
    // Window and door are laid in one path and shaded together. The door ends at 58 + 19 = 77,
    // level with the body's foot at 26 + 51.
    c.roundedRect(16, 36, 8, 10, 4);
    c.roundedRect(14, 58, 12, 19, 5);
    shade(c, rgb(0x3a2a30), rgb(0x1e1418), kInk.outline, 1.6);
    for (double x : {10.0, 27.0}) {
        c.roundedRect(x, 29, 4, 3, 1);
        c.fillSolid(kInk.woodDark);
    }
}

void palm(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 76, 12, 3, 0.35);
    cairo_new_path(cr);
    // The outline climbs the left side and returns down the right, narrowing from 7 units at the
    // foot to 4 at the crown.
    cairo_move_to(cr, 17, 77);
    cairo_curve_to(cr, 16, 56, 20, 38, 24, 22);
    cairo_line_to(cr, 28, 23);
    cairo_curve_to(cr, 24, 40, 22, 58, 24, 77);
    cairo_close_path(cr);
    shade(c, rgb(0xb08a5a), rgb(0x6a4a2a), kInk.outline, 1.8);
    // The bark rings shift right with height to follow the lean: at y 64 one starts at x 18, at y
    // 34 at x 21.
    for (double y : {34.0, 44.0, 54.0, 64.0}) {
        cairo_move_to(cr, 18 + (64 - y) * 0.1, y);
        cairo_line_to(cr, 24 + (64 - y) * 0.08, y + 1.5);
    }
    c.stroke(rgb(0x5a3a1c, 0.7), 1.2);
    const double fronds[5][2] = {{-1, 0.35}, {1, 0.35}, {-1, -0.2}, {1, -0.25}, {0.2, -1}};
    for (const auto& f : fronds) {
        // Each row of the table steers one frond's tip: {-1, 0.35} puts it at (9, 35.5), {0.2, -1}
        // at (29.4, 22).
        const double ex = 26 + f[0] * 17, ey = 22 + 10 + f[1] * 10;
        cairo_new_path(cr);
        cairo_move_to(cr, 26, 21);
        cairo_curve_to(cr, 26 + f[0] * 8, 12 + f[1] * 4, ex - f[0] * 2, ey - 10, ex, ey);
        // The lower edge comes back to (26, 23), 2 units below the start, which gives the frond
        // its thickness at the root.
        cairo_curve_to(cr, ex - f[0] * 6, ey - 5, 26 + f[0] * 6, 20 + f[1] * 2, 26, 23);
        cairo_close_path(cr);
        shade(c, rgb(0x8ab84e), rgb(0x3e6a2a), kInk.outline, 1.4);
    }
    for (double x : {23.5, 28.0}) {
        c.circle(x, 23.5, 2.2);
        c.fillSolid(rgb(0x6a4220));
    }
}

// x is the pot's centre line and base the y of its foot. The shape scales with s but the line
// widths do not, so pots of different sizes keep the same outline.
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
    shade(c, kTerracotta, kTerracottaDark, kInk.outline, 1.5);
    // At this height the belly reaches about 7.7 * s to each side, so a band of 7 * s stays inside
    // the outline.
    cairo_move_to(cr, x - 7 * s, base - 7 * s);
    cairo_line_to(cr, x + 7 * s, base - 7 * s);
    c.stroke(rgb(0xfff0d0, 0.7), 1.2);
}

// A rain barrel, full to the brim.
void waterBarrel(Canvas& c) {
    // The barrel goes first because the water's ellipse is painted over its top.
    hoopedBarrel(c, kInk, 13, kInk.wood, kInk.woodDark);
    cairo_new_path(c.cr());
    ellipsePath(c, 20, 14, 7, 2);
    shade(c, kInk.water, kInk.waterDark, kInk.outline, 1.2);
}

void crates(Canvas& c) {
    groundShadow(c, 20, 35, 15, 3, 0.35);
    // Each row is left, top and side. The lower two stand on y 36, and the last has its foot at 7
    // + 14 = 21, the top of the first.
    const double boxes[3][3] = {{5, 21, 15}, {20, 23, 13}, {11, 7, 14}};
    for (const auto& b : boxes)
        bracedCrate(c, kInk, b[0], b[1], b[2], b[2], kPlank, kPlankDark, rgb(0x6a4220, 0.8), 1.6);
}

void well(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 36, 16, 3.5, 0.4);
    // The posts run down to y 28 so that the stone ring, drawn later from y 24, hides their feet.
    outlinedStroke(c, kInk.outline, 5, kInk.wood, 2.2, [cr] {
        cairo_move_to(cr, 8, 28);
        cairo_line_to(cr, 8, 8);
        cairo_move_to(cr, 32, 28);
        cairo_line_to(cr, 32, 8);
        cairo_move_to(cr, 6, 9);
        cairo_line_to(cr, 34, 9);
    });
    cairo_move_to(cr, 20, 9);
    cairo_line_to(cr, 20, 20);
    c.stroke(rgb(0xd8c090), 1.2);
    // The bucket's top at y 18 covers the rope's end at y 20, so it must be drawn after the rope.
    roundedBlock(c, kInk, 17, 18, 6, 5, 1, kInk.wood, kInk.woodDark, 1.1);
    roundedBlock(c, kInk, 5, 24, 30, 13, 4, kInk.stone, kInk.stoneDark, 1.8);
    cairo_new_path(cr);
    ellipsePath(c, 20, 25, 13, 3);
    cairo_set_source_rgb(cr, 0.16, 0.1, 0.08);
    // The fill keeps the path so that the same ellipse can be outlined next.
    cairo_fill_preserve(cr);
    c.stroke(kInk.outline, 1.4);
}

// A mud-brick wall whose top and foot meet both side edges at the same heights, so pieces in
// a row join; `end` closes it with a pillar on the left (-1), the right (1) or neither (0).
void wall(Canvas& c, int end) {
    cairo_t* cr = c.cr();
    // An open end runs to the tile's edge and a closed one stops 6 units short, leaving room for
    // the pillar: -1 gives 6 to 40, 1 gives 0 to 34.
    const double from = end < 0 ? 6 : 0, to = end > 0 ? 34 : 40;
    rowShadow(c, from, to, 33, 0.2);
    block(c, kInk, from - 2, 12, to - from + 4, 23, kInk.stone, kInk.stoneDark, 1.8);
    // a coping of baked tiles along the top; the wall runs on past the tile at its open ends,
    // so their outline is clipped away and the next piece carries on
    block(c, kInk, from - 3, 9, to - from + 6, 5, kTerracotta, kTerracottaDark, 1.5);
    for (int row = 0; row < 3; ++row)
        for (double x = row % 2 ? 0 : 5; x < 40; x += 10) {
            // Mortar dashes keep 2 units clear of the wall's ends. In a middle piece the first row
            // keeps x 5, 15 and 25 but drops 35, since 35 + 6 passes 38.
            if (x < from + 2 || x + 6 > to - 2) continue;
            cairo_move_to(cr, x, 19 + row * 6);
            cairo_line_to(cr, x + 6, 19 + row * 6);
        }
    c.stroke(rgb(0x8a5a3a, 0.5), 1.1);
    if (end == 0) return;
    // The pillar spans x 1 to 9 or 31 to 39, which covers the closed ends of both wall and coping,
    // so it has to come after them.
    const double px = end < 0 ? 1 : 31;
    roundedBlock(c, kInk, px, 7, 8, 30, 2, kInk.stone, kInk.stoneDark, 1.8);
    block(c, kInk, px - 1, 5, 10, 4, kTerracotta, kTerracottaDark, 1.3);
}

void hayBale(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 35, 15, 3, 0.35);
    roundedBlock(c, kInk, 5, 17, 30, 19, 4, rgb(0xf0d878), rgb(0xb08a30), 1.8);
    for (double x : {13.0, 27.0}) {
        cairo_move_to(cr, x, 17.5);
        cairo_line_to(cr, x, 35.5);
    }
    c.stroke(kPlankDark, 1.6);
    // Six short straws step 5 units apart and alternate between two heights, the last ending at x
    // 35, the bale's right edge.
    for (int i = 0; i < 6; ++i) {
        cairo_move_to(cr, 7 + i * 5, 24 + (i % 2) * 4);
        cairo_line_to(cr, 10 + i * 5, 23 + (i % 2) * 4);
    }
    c.stroke(rgb(0xb08a30, 0.7), 1);
}

void sacks(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 35, 15, 3, 0.35);
    // Each row is centre, foot and half width. The third sack comes last because its foot at y 27
    // overlaps the lower two, whose tops are at 36 - 8 * 1.7 = 22.4.
    const double bags[3][3] = {{12, 36, 8}, {27, 36, 8}, {20, 27, 7}};
    for (const auto& b : bags) {
        cairo_new_path(cr);
        cairo_move_to(cr, b[0] - b[2], b[1]);
        cairo_curve_to(cr, b[0] - b[2] - 1, b[1] - b[2] * 1.3, b[0] - 2, b[1] - b[2] * 1.6, b[0],
                       b[1] - b[2] * 1.7);
        cairo_curve_to(cr, b[0] + 2, b[1] - b[2] * 1.6, b[0] + b[2] + 1, b[1] - b[2] * 1.3, b[0] + b[2],
                       b[1]);
        cairo_close_path(cr);
        shade(c, rgb(0xe8d8b0), rgb(0xa08860), kInk.outline, 1.5);
    }
}

void wagonWheel(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 36, 12, 2.5, 0.35);
    outlinedStroke(c, kInk.outline, 5, kInk.wood, 2.2, [cr] {
        // Starting a new sub-path keeps cairo from drawing a line from an earlier point to the
        // rim.
        cairo_new_sub_path(cr);
        cairo_arc(cr, 20, 22, 12, 0, 2 * M_PI);
        // Each line is a full diameter, so four of them 45 degrees apart make eight spokes. The
        // hub drawn afterwards covers their crossing.
        for (int i = 0; i < 4; ++i) {
            const double a = i * M_PI / 4;
            cairo_move_to(cr, 20 - 12 * std::cos(a), 22 - 12 * std::sin(a));
            cairo_line_to(cr, 20 + 12 * std::cos(a), 22 + 12 * std::sin(a));
        }
    });
    c.circle(20, 22, 3);
    shade(c, rgb(0x6a6a72), rgb(0x3a3a42), kInk.outline, 1.2);
}

void brickRubble(Canvas& c) {
    groundShadow(c, 20, 35, 15, 3, 0.35);
    const double bricks[5][3] = {{6, 29, 0.1}, {18, 30, -0.1}, {26, 28, 0.3}, {11, 22, -0.2}, {20, 21, 0.15}};
    for (const auto& b : bricks) {
        cairo_t* cr = c.cr();
        cairo_save(cr);
        cairo_translate(cr, b[0] + 5, b[1] + 3);
        cairo_rotate(cr, b[2]);
        cairo_new_path(cr);
        c.roundedRect(-5, -3.5, 11, 7, 1.5);
        // Cairo has already stored the path's points with the turn applied, so the brick stays
        // tilted after the restore, while its shading and outline are done in the tile's own axes.
        cairo_restore(cr);
        shade(c, kInk.stone, kInk.stoneDark, kInk.outline, 1.4);
    }
}

void signPost(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 36, 8, 2.5, 0.35);
    outlinedStroke(c, kInk.outline, 5.5, kInk.wood, 2.5, [cr] {
        cairo_move_to(cr, 20, 36);
        cairo_line_to(cr, 20, 6);
    });
    cairo_new_path(cr);
    // The upper board points right and the lower one left. Both follow the post so that they cross
    // in front of it, and it shows between them from y 18 to 21.
    polygon(c, {{8, 10}, {30, 10}, {35, 14}, {30, 18}, {8, 18}});
    shade(c, kPlank, kPlankDark, kInk.outline, 1.5);
    cairo_new_path(cr);
    polygon(c, {{32, 21}, {10, 21}, {5, 25}, {10, 29}, {32, 29}});
    shade(c, rgb(0xc89858), rgb(0x7a4a22), kInk.outline, 1.5);
}

} // namespace

// Position in the list matters: the two empty entries keep the crates at index 6 and the wall
// pieces at 8 to 10. The entries marked true draw down to y 77, the others stay within a single
// tile of 40.
std::vector<SceneryTile> adobeSet() {
    return {
        {bellTower, true},
        {palm, true},
        {[](Canvas& c) {
            groundShadow(c, 20, 35, 15, 3, 0.35);
            // The smaller pot stands behind, so it is drawn first. claypot casts no shadow itself,
            // hence the shared one before it.
            claypot(c, 26, 35, 0.9);
            claypot(c, 14, 36, 1.2);
        }},
        {waterBarrel},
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

} // namespace artgen
