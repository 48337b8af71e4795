// The Ashen Fields' "graves": the churchyard (a crypt, lantern posts, headstones, an iron fence
// that joins up, and what lies about between the graves).
#include "SceneryKit.h"
#include "SceneryTiles.h"

#include <cmath>

namespace artgen {
namespace {

// Builds the churchyard set as a table of draw functions, most of them plain functions and a few
// wrapped in lambdas that fix a tilt, a crack or the posts of a railing. A piece starts with its
// shadow or hands the work to the shared railing code, then layers shapes so that roofs, plinths
// and grass cover the joints beneath. The current path, transform and fill rule belong to the
// canvas's cairo context, so a function that changes the last two puts them back before it goes
// on. One ink supplies the common stone, iron and lamp colours.
const SceneryInk& kInk = ashenInk();
const Colour kCarving = rgb(0x3a3644), kLampCage = rgb(0x5a5664), kLampCageDark = rgb(0x2e2a36);

// A family crypt two tiles tall: a pitched stone roof, a barred iron door, a cross on top.
void crypt(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 21, 76, 18, 3.5, 0.4);
    block(c, kInk, 5, 36, 30, 40, rgb(0xb4b0bc), kInk.stoneDark, 2);
    cairo_new_path(cr);
    // The eaves reach 3 past the walls on both sides and come down to 38, covering the top of the
    // wall, which starts at 36. The cross is painted next, its foot at 21 just overlapping the
    // ridge at 20.
    polygon(c, {{2, 38}, {20, 20}, {38, 38}});
    shade(c, rgb(0x8a8496), rgb(0x4a4656), kInk.outline, 2);
    cairo_new_path(cr);
    cairo_rectangle(cr, 18.5, 6, 3, 15);
    cairo_rectangle(cr, 14.5, 10, 11, 3);
    shade(c, kInk.stone, kInk.stoneDark, kInk.outline, 1.4);
    // the door, its bars and a faint glow behind them
    cairo_new_path(cr);
    cairo_move_to(cr, 13, 76);
    cairo_line_to(cr, 13, 54);
    // From pi to 2 pi the arc passes over the top, because y grows downwards. Its radius of 7
    // about x 20 makes it meet the jambs at 13 and 27 exactly, so a wider door needs both changed.
    cairo_arc(cr, 20, 54, 7, M_PI, 2 * M_PI);
    cairo_line_to(cr, 27, 76);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.1, 0.07, 0.08);
    // Filling with preserve keeps the path, so the same doorway can be outlined by the stroke that
    // follows.
    cairo_fill_preserve(cr);
    c.stroke(kInk.outline, 1.5);
    c.circle(20, 56, 3);
    c.fillSolid(rgb(0xffb74d, 0.35));
    // The bars come after the glow so that it shows behind them. They start at 49, inside the arch
    // even at the outer bars, where it is about 48.
    for (double x : {16.5, 20.0, 23.5}) {
        cairo_move_to(cr, x, 49);
        cairo_line_to(cr, x, 75);
    }
    c.stroke(rgb(0x4a4a52), 1.4);
    // stone courses on the walls
    for (double y : {48.0, 60.0}) {
        // The courses stop at 12 and resume at 28, clear of the doorway between 13 and 27.
        cairo_move_to(cr, 6, y);
        cairo_line_to(cr, 12, y);
        cairo_move_to(cr, 28, y);
        cairo_line_to(cr, 34, y);
    }
    c.stroke(rgb(0x2a1a12, 0.35), 1.1);
}

// An iron lantern on a tall post, two tiles high, its lamp lit.
void lanternPost(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 21, 76, 8, 2.5, 0.35);
    outlinedStroke(c, kInk.outline, 5.5, kInk.iron, 2.5, [cr] {
        cairo_move_to(cr, 20, 75);
        cairo_line_to(cr, 20, 22);
        cairo_move_to(cr, 20, 24);
        cairo_line_to(cr, 28, 24);
        cairo_line_to(cr, 28, 28);
    });
    // a warm halo, then the lamp's cage and roof
    glow(c, 28, 35, kInk.lamp, 0.09, [](int i) { return 4 + i * 2.5; });
    roundedBlock(c, kInk, 24, 29, 8, 11, 2, rgb(0xfff3b0), kInk.lamp, 1.6);
    cairo_new_path(cr);
    polygon(c, {{22.5, 30}, {28, 25.5}, {33.5, 30}});
    shade(c, kLampCage, kLampCageDark, kInk.outline, 1.4);
    // The footing is painted after the post to cover its lower end at 75.
    roundedBlock(c, kInk, 16, 72, 8, 5, 1.5, kInk.stone, kInk.stoneDark, 1.4);
}

// The stone is drawn about its foot, moved to (20, 35), so a tilt turns it on the ground. The tilt
// is in radians and positive leans right: 0.18 is about 10 degrees and takes the top from (20, 11)
// to about (24.3, 11.4).
void headstone(Canvas& c, double tilt, bool cracked) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 35, 12, 3, 0.35);
    cairo_save(cr);
    cairo_translate(cr, 20, 35);
    cairo_rotate(cr, tilt);
    cairo_new_path(cr);
    cairo_move_to(cr, -8, 0);
    cairo_line_to(cr, -8, -16);
    cairo_arc(cr, 0, -16, 8, M_PI, 2 * M_PI);
    cairo_line_to(cr, 8, 0);
    cairo_close_path(cr);
    shade(c, kInk.stone, kInk.stoneDark, kInk.outline, 2);
    if (cracked) {
        cairo_move_to(cr, 2, -24);
        cairo_line_to(cr, -1, -18);
        cairo_line_to(cr, 2, -13);
        cairo_line_to(cr, 0, -8);
        c.stroke(rgb(0x2a1a12, 0.7), 1.2);
    } else {
        // a carved cross
        cairo_move_to(cr, 0, -21);
        cairo_line_to(cr, 0, -9);
        cairo_move_to(cr, -4, -17);
        cairo_line_to(cr, 4, -17);
        c.stroke(kCarving, 1.6);
    }
    // The transform has to be undone here, or the grass would tilt with the stone and be placed
    // from its foot.
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 9, 37);
    cairo_curve_to(cr, 14, 32, 26, 32, 31, 37);
    cairo_close_path(cr);
    c.fillSolid(rgb(0x4f6e2a));
}

void ringCross(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 36, 11, 3, 0.35);
    cairo_new_path(cr);
    c.circle(20, 14, 7);
    c.circle(20, 14, 4);
    // Even-odd filling leaves the inner circle, radius 4, open inside the one of radius 7. The
    // rule stays set in the context, so it is put back before the cross: under even-odd, the
    // square where its two bars overlap would become a hole too.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    shade(c, kInk.stone, kInk.stoneDark, kInk.outline, 1.6);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_new_path(cr);
    cairo_rectangle(cr, 17.5, 4, 5, 32);
    cairo_rectangle(cr, 10, 11.5, 20, 5);
    shade(c, rgb(0xb8b4c0), kInk.stoneDark, kInk.outline, 1.8);
    block(c, kInk, 13, 33, 14, 4, kInk.stone, kInk.stoneDark, 1.4);
}

// A freshly dug grave: the dark pit, the heap beside it and a spade stuck in.
void openGrave(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 33, 17, 4, 0.3);
    roundedBlock(c, kInk, 3, 22, 22, 14, 3, kInk.cap, kInk.capDark, 1.6);
    cairo_new_path(cr);
    c.roundedRect(6, 25, 16, 8, 1.5);
    cairo_set_source_rgb(cr, 0.13, 0.08, 0.06);
    cairo_fill(cr);
    // The heap follows the pit so that it lies over the pit's edge, and the spade comes last to
    // stand in front of the heap.
    earthMound(c, kInk, 20, 38, 36, 14);
    outlinedStroke(c, kInk.outline, 4.5, rgb(0x9a7048), 2, [cr] {
        cairo_move_to(cr, 31, 27);
        cairo_line_to(cr, 34, 8);
    });
    cairo_new_path(cr);
    // The blade covers the lower end of the handle, which stops at (31, 27).
    polygon(c, {{28, 30}, {29, 24}, {34.5, 25}, {33.5, 31}});
    shade(c, rgb(0xb8bcc4), rgb(0x6a6e78), kInk.outline, 1.4);
}

// The churchyard's railing ends its bars in spear tips and caps its posts with a coping.
void railing(Canvas& c, bool leftPost, bool rightPost) {
    ironRailing(c, kInk, leftPost, rightPost,
                {[](Canvas& r, double from, double to) {
                     // Tips sit at 5, 15, 25 and 35, so the spacing of 10 carries on across
                     // neighbouring tiles 40 wide. Those outside the span are skipped: a span from
                     // 10 to 40 would keep 15, 25 and 35. The rest form one path, shaded once.
                     for (double x = 5; x < 40; x += 10) {
                         if (x < from || x > to) continue;
                         polygon(r, {{x - 2.2, 11.5}, {x, 7}, {x + 2.2, 11.5}});
                     }
                     shade(r, rgb(0x6a6670), rgb(0x3a3640), kInk.outline, 1.2);
                 },
                 [](Canvas& r, double x) {
                     roundedBlock(r, kInk, x - 1, 7, 9, 4, 1.5, rgb(0xc0bcc8), kInk.stoneDark, 1.4);
                 }});
}

void skullAndBones(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 33, 13, 3, 0.3);
    outlinedStroke(c, kInk.outline, 5, rgb(0xeee4cc), 2.5, [cr] {
        cairo_move_to(cr, 8, 34);
        cairo_line_to(cr, 32, 26);
        cairo_move_to(cr, 9, 26);
        cairo_line_to(cr, 31, 33);
    });
    cairo_new_path(cr);
    // Cranium and jaw form one path and are shaded together. They cover the point where the bones
    // cross, near (21, 30).
    c.circle(20, 22, 7.5);
    c.roundedRect(15.5, 24, 9, 8, 2);
    shade(c, rgb(0xfff8e8), rgb(0xc8b89a), kInk.outline, 1.8);
    c.circle(17.2, 22.5, 1.9);
    c.circle(22.8, 22.5, 1.9);
    c.fillSolid(kInk.outline);
}

// A lantern set down on a grave, its candle burning.
void groundLantern(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 35, 9, 2.5, 0.35);
    glow(c, 20, 26, kInk.lamp, 0.1, [](int i) { return 4 + i * 3; });
    roundedBlock(c, kInk, 14, 19, 12, 16, 2.5, rgb(0xfff3b0), kInk.lamp, 1.8);
    cairo_move_to(cr, 20, 20);
    cairo_line_to(cr, 20, 34);
    c.stroke(kInk.iron, 1.2);
    cairo_new_path(cr);
    polygon(c, {{12, 20}, {20, 13}, {28, 20}});
    shade(c, kLampCage, kLampCageDark, kInk.outline, 1.6);
    // A fresh sub-path keeps cairo from drawing a line to the start of the handle's arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 20, 12, 2.5, M_PI, 2 * M_PI);
    c.stroke(kInk.outline, 1.5);
}

// A flat grave slab with a posy of flowers at its head.
void graveSlab(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 35, 16, 3.5, 0.3);
    cairo_new_path(cr);
    // The slab narrows from 24 wide at the front to 16 at the back, which makes it look as if it
    // lies flat.
    polygon(c, {{8, 36}, {12, 20}, {28, 20}, {32, 36}});
    shade(c, rgb(0xb0acb8), kInk.stoneDark, kInk.outline, 1.8);
    cairo_move_to(cr, 15, 29);
    cairo_line_to(cr, 25, 29);
    c.stroke(rgb(0x3a3644, 0.6), 1.3);
    const Point flowers[3] = {{17, 20}, {21, 18}, {24, 21}};
    // The stems share one root and are stroked together before the heads, so the heads cover their
    // ends. Both loops read the same points, so a flower moves as a whole.
    for (const Point& f : flowers) {
        cairo_move_to(cr, 20.5, 24);
        cairo_line_to(cr, f.x, f.y);
    }
    c.stroke(rgb(0x3e6a26), 1.3);
    for (const Point& f : flowers) {
        c.circle(f.x, f.y, 2.2);
        shade(c, rgb(0xe86060), rgb(0xa02830), kInk.outline, 1);
    }
}

void obelisk(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 36, 10, 3, 0.35);
    cairo_new_path(cr);
    polygon(c, {{14, 33}, {17, 8}, {20, 3}, {23, 8}, {26, 33}});
    shade(c, rgb(0xbcb8c4), kInk.stoneDark, kInk.outline, 1.8);
    // The plinth starts at 32, one unit above the end of the shaft, and hides its bottom edge.
    block(c, kInk, 11, 32, 18, 5, kInk.stone, kInk.stoneDark, 1.6);
    cairo_move_to(cr, 20, 10);
    cairo_line_to(cr, 20, 28);
    c.stroke(rgb(0xffffff, 0.3), 1.2);
}

// A crow on a broken fence post, watching the road.
void crowPost(Canvas& c) {
    cairo_t* cr = c.cr();
    groundShadow(c, 20, 36, 7, 2.5, 0.35);
    cairo_new_path(cr);
    polygon(c, {{16, 36}, {16, 20}, {20, 18}, {24, 21}, {24, 36}});
    shade(c, rgb(0x8a6a4a), kInk.woodDark, kInk.outline, 1.6);
    cairo_new_path(cr);
    // The body's lower edge, at 18.5, just overlaps the post's peak at 18, so the bird seems to
    // perch. Body and head are one path; the tail lies to the left and the beak to the right.
    ellipsePath(c, 20, 14, 6, 4.5);
    c.circle(24.5, 9.5, 3.2);
    shade(c, rgb(0x3a3444), rgb(0x16121c), kInk.outline, 1.4);
    cairo_new_path(cr);
    polygon(c, {{14.5, 14}, {9, 17}, {14.5, 17}});
    c.fillSolid(rgb(0x16121c));
    polygon(c, {{27, 9}, {31, 10.5}, {27, 11}});
    c.fillSolid(rgb(0xffb74d));
    c.circle(25.3, 8.7, 0.9);
    c.fillSolid(rgb(0xfff3b0));
}

} // namespace

// Tile indices follow this order. Entries 4 and 5 stay empty because the crypt and the lantern
// post above them reach down into those cells. Entries 8 to 10 are the railing without posts, with
// a left post and with a right post.
std::vector<SceneryTile> graveSet() {
    return {
        {crypt, true},
        {lanternPost, true},
        {[](Canvas& c) { headstone(c, 0, false); }},
        {[](Canvas& c) { headstone(c, 0.18, true); }},
        {},
        {},
        {ringCross},
        {openGrave},
        {[](Canvas& c) { railing(c, false, false); }},
        {[](Canvas& c) { railing(c, true, false); }},
        {[](Canvas& c) { railing(c, false, true); }},
        {skullAndBones},
        {groundLantern},
        {graveSlab},
        {obelisk},
        {crowPost},
    };
}

} // namespace artgen
