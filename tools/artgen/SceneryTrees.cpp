// The Ashen Fields' "trees": what stands in the fields round the roads (trees, rocks, bushes,
// a lone grave), the first eight in the day's greens, then again in the dusk's.
#include "SceneryKit.h"
#include "SceneryTiles.h"

#include <cmath>

namespace artgen {
namespace {

const SceneryInk& kInk = ashenInk();

void trunk(Canvas& c, double x, double top, double w) {
    // The height is 36 - top, so the foot stays at y 36: the leafy tree's top of 24 gives a trunk
    // 12 tall.
    block(c, kInk, x - w / 2, top, w, 36 - top, kInk.wood, kInk.woodDark, 1.5);
}

void leafyTree(Canvas& c, const Colour& light, const Colour& dark) {
    groundShadow(c, 21, 36, 13, 3.5, 0.35);
    // The trunk goes in before the crown, whose circles reach down to about y 27 in the middle and
    // so hide its top at y 24.
    trunk(c, 20, 24, 6);
    cairo_new_path(c.cr());
    c.circle(14, 20, 9);
    c.circle(26, 20, 9);
    c.circle(20, 12, 10);
    shade(c, light, dark, kInk.outline, 2);
}

void pineTree(Canvas& c) {
    groundShadow(c, 20, 37, 10, 3, 0.35);
    trunk(c, 20, 30, 5);
    cairo_new_path(c.cr());
    polygon(c, {{20, 2}, {30, 16}, {26, 16}, {33, 31}, {7, 31}, {14, 16}, {10, 16}});
    shade(c, rgb(0x5f9a4a), rgb(0x2c4e26), kInk.outline, 2);
}

// Adds three limbs to the current path without stroking it, so deadTree can lay the same lines
// twice at different widths.
void branches(Canvas& c) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 20, 22);
    cairo_line_to(cr, 11, 12);
    cairo_line_to(cr, 8, 13);
    cairo_move_to(cr, 20, 18);
    cairo_line_to(cr, 29, 8);
    cairo_move_to(cr, 20, 14);
    cairo_line_to(cr, 18, 5);
}

void deadTree(Canvas& c) {
    groundShadow(c, 20, 37, 9, 2.5, 0.3);
    cairo_t* cr = c.cr();
    // the outline runs a pixel lower than the wood, into the ground
    cairo_move_to(cr, 20, 37);
    cairo_line_to(cr, 20, 14);
    branches(c);
    c.stroke(kInk.outline, 6);
    cairo_move_to(cr, 20, 36);
    cairo_line_to(cr, 20, 14);
    branches(c);
    // At 3 wide over the 6 wide dark pass, the wood leaves 1.5 of outline on each side; in the
    // other order it would be buried.
    c.stroke(rgb(0x6e5444), 3);
}

void rock(Canvas& c, double scale) {
    groundShadow(c, 20, 34, 14 * scale, 3.5, 0.35);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 20 - 14 * scale, 34);
    cairo_curve_to(cr, 20 - 15 * scale, 34 - 14 * scale, 20 - 4 * scale, 34 - 20 * scale, 20 + 4 * scale,
                   34 - 18 * scale);
    cairo_curve_to(cr, 20 + 13 * scale, 34 - 15 * scale, 20 + 16 * scale, 34 - 6 * scale, 20 + 14 * scale,
                   34);
    cairo_close_path(cr);
    shade(c, kInk.rock, kInk.rockDark, kInk.outline, 2);
}

void tombstone(Canvas& c) {
    groundShadow(c, 20, 35, 12, 3, 0.35);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 11, 35);
    cairo_line_to(cr, 11, 16);
    // With y pointing down, the turn from pi to 2 pi passes over the top, from (11, 16) through
    // (20, 7) to (29, 16), and meets both sides exactly.
    cairo_arc(cr, 20, 16, 9, M_PI, 2 * M_PI);
    cairo_line_to(cr, 29, 35);
    cairo_close_path(cr);
    shade(c, kInk.stone, kInk.stoneDark, kInk.outline, 2);
    cairo_move_to(cr, 16, 18);
    cairo_line_to(cr, 24, 18);
    cairo_move_to(cr, 16, 23);
    cairo_line_to(cr, 22, 23);
    c.stroke(rgb(0x3a3644), 1.5);
}

void graveCross(Canvas& c) {
    groundShadow(c, 20, 36, 10, 2.5, 0.3);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_rectangle(cr, 17, 8, 6, 28);
    cairo_rectangle(cr, 10, 14, 20, 6);
    shade(c, rgb(0x9a7048), rgb(0x583a20), kInk.outline, 1.8);
    // Comes after the cross so that the earth lies over its foot.
    earthMound(c, kInk, 8, 32, 37, 7);
}

void bush(Canvas& c) {
    groundShadow(c, 20, 35, 14, 3, 0.35);
    cairo_new_path(c.cr());
    c.circle(12, 28, 7);
    c.circle(28, 28, 7);
    c.circle(20, 24, 9);
    shade(c, rgb(0x7fae4a), rgb(0x3a5a22), kInk.outline, 2);
    c.circle(15, 24, 1.6);
    c.circle(25, 26, 1.6);
    c.fillSolid(rgb(0xd04040));
}

void stump(Canvas& c) {
    groundShadow(c, 20, 34, 11, 3, 0.35);
    block(c, kInk, 12, 22, 16, 12, kInk.wood, kInk.woodDark, 1.8);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    // The scaled unit circle becomes an ellipse 16 wide, matching the block, and 6 high. Its path
    // survives the restore, while the pen returns to normal scale and keeps the outline even.
    cairo_save(cr);
    cairo_translate(cr, 20, 22);
    cairo_scale(cr, 8, 3);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_set_source_rgb(cr, 0.85, 0.68, 0.45);
    cairo_fill_preserve(cr);
    c.stroke(kInk.outline, 1.5);
}

} // namespace

// Each pass appends the same eight objects in the same order, so tile 8 is the dusk version of
// tile 0. Only the leafy tree and the rock take values from the pass. The lambdas capture these by
// copy because the locals end with each pass, before the returned tiles can be drawn.
std::vector<SceneryTile> treeSet() {
    std::vector<SceneryTile> tiles;
    for (const bool dusk : {false, true}) {
        const Colour leaf = dusk ? rgb(0x6a8a3e) : rgb(0x86b84e),
                     leafDark = dusk ? rgb(0x33481e) : rgb(0x3e6a26);
        const double rockScale = dusk ? 0.7 : 1.0;
        tiles.insert(tiles.end(), {
                                      {[leaf, leafDark](Canvas& c) { leafyTree(c, leaf, leafDark); }},
                                      {pineTree},
                                      {deadTree},
                                      {[rockScale](Canvas& c) { rock(c, rockScale); }},
                                      {graveCross},
                                      {tombstone},
                                      {bush},
                                      {stump},
                                  });
    }
    return tiles;
}

} // namespace artgen
