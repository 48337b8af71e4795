/*
 * Paints the tower artwork and writes it under towers/: sixteen tower levels with their auras and
 * shooters, then the bullets, the building plots and a looping flame. drawTowerPictures walks the
 * tables of kinds and bullets and hands drawing callbacks to the picture and animation writers,
 * stopping at the first write that fails. The drawing helpers share the canvas's current path,
 * matrix and clip, so one that changes the matrix or the clip restores it or leaves that to its
 * caller. Later shapes cover earlier ones, which makes the order of calls part of the picture.
 * Levels run from 1 to 4, where 3 and 4 are the two alternative tops.
 */
#include "TowerPictures.h"

#include "ActorKit.h"
#include "ArtKit.h"
#include "PictureBook.h"

#include <algorithm>
#include <cmath>

namespace artgen {
namespace {

const Colour kOutline = rgb(0x2a1a12);
const Colour kTimber = rgb(0xa8743e), kTimberDark = rgb(0x5e3b1c);
const Colour kStone = rgb(0xa39a90), kStoneDark = rgb(0x5c544c);
const Colour kIron = rgb(0x8a929c), kIronDark = rgb(0x3c424a);
const Colour kTopA = rgb(0xb8342a); // the first top of a kind flies red
const Colour kTopB = rgb(0x2f5fae); // the second flies blue

constexpr int kTowerW = 80, kTowerH = 120; // a 2 × 2 block of 40-point tiles, and room to rise
constexpr double kBaseY = kTowerH - 4;     // the foot of the tower in the picture
constexpr int kShooterSize = 64;
constexpr double kPivotX = 32, kPivotY = 38; // the shooter's swivel in its picture

// The order matters: aura() turns the value into a number of rune marks, so moving a kind changes
// its ring.
enum class Kind { Arrow, Slow, Bomb, Machine };
enum class Dir { Idle, Down, Left, Right, Up };

// `height` is indexed by level - 1. The widths are those of level 1, and tower() adds 3 points at
// level 2 and 6 at the tops. `name` becomes part of the file names, and `accent` colours the band
// under the platform.
struct KindLook {
    Kind kind;
    const char* name;
    double bottomW, topW;
    int height[4]; // platform height above the foot, per level
    Colour accent;
};

const KindLook kKinds[] = {
    {Kind::Arrow, "arrow", 50, 44, {62, 70, 84, 78}, rgb(0x6f8f3a)},
    {Kind::Slow, "slow", 54, 50, {54, 62, 74, 72}, rgb(0x7fc24a)},
    {Kind::Bomb, "bomb", 66, 58, {46, 52, 62, 60}, rgb(0xd0642a)},
    {Kind::Machine, "machine", 58, 56, {52, 60, 72, 70}, rgb(0xe0b040)},
};

// Gives "arrow3" for the arrow tower's third level. The idle, aura and shooter file names are all
// built round this stem.
std::string levelName(const KindLook& k, int level) {
    return std::string(k.name) + std::to_string(level);
}

// Rows of offset stones clipped to the current path.
void brickwork(Canvas& c, double x1, double y1, double x2, double y2, double rowH) {
    // Rows are laid from the foot upwards, so a part row ends up at the top, where its joints may
    // rise above y1. The caller's clip trims them. Lines and joints gather in one path and are
    // stroked once, which keeps the translucent colour even where they cross.
    cairo_t* cr = c.cr();
    int row = 0;
    for (double y = y2; y > y1; y -= rowH, ++row) {
        cairo_move_to(cr, x1, y);
        cairo_line_to(cr, x2, y);
        // Even rows start their joints two row heights in and odd rows one, then both step by 2.5.
        // With rowH = 8 the first row has joints at 16 and 36 from x1, the second at 8 and 28.
        for (double x = x1 + (row % 2 ? rowH : rowH * 2); x < x2; x += rowH * 2.5) {
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x, y - rowH);
        }
    }
    c.stroke(rgb(0x2a1a12, 0.35), 1.2);
}

// Seams stand 7 points apart over the whole rectangle, although the wall tapers, so this too needs
// the caller's clip. The heavier beam across the middle has its own stroke because its width and
// opacity differ.
void planks(Canvas& c, double x1, double y1, double x2, double y2) {
    cairo_t* cr = c.cr();
    for (double x = x1 + 7; x < x2; x += 7) {
        cairo_move_to(cr, x, y1);
        cairo_line_to(cr, x, y2);
    }
    c.stroke(rgb(0x2a1a12, 0.35), 1.2);
    // nail heads along a cross beam
    cairo_move_to(cr, x1, y1 + (y2 - y1) * 0.5);
    cairo_line_to(cr, x2, y1 + (y2 - y1) * 0.5);
    c.stroke(rgb(0x2a1a12, 0.4), 2);
}

// The front wall of the tower between `foot` and `top`, shaded and textured by material.
void wall(Canvas& c, double bottomW, double topW, double foot, double top, int material) {
    // `material` is 0 for timber, 1 for stone and 2 for iron. Timber gets planks, while stone and
    // iron share the brickwork with rows of 8 and 12 points.
    cairo_t* cr = c.cr();
    const double cx = kTowerW / 2.0;
    // The outline is needed three times, for the shading, the clip and the last stroke, and
    // cairo_clip empties the current path. It is therefore rebuilt each time instead of being
    // kept.
    auto path = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - bottomW / 2, foot);
        cairo_line_to(cr, cx - topW / 2, top);
        cairo_line_to(cr, cx + topW / 2, top);
        cairo_line_to(cr, cx + bottomW / 2, foot);
        cairo_close_path(cr);
    };
    path();
    const Colour light = material == 0 ? kTimber : material == 1 ? kStone : kIron;
    const Colour dark = material == 0 ? kTimberDark : material == 1 ? kStoneDark : kIronDark;
    shade(c, light, dark, kOutline, 2.2);
    cairo_save(cr);
    path();
    cairo_clip(cr);
    if (material == 0)
        planks(c, cx - bottomW / 2, top, cx + bottomW / 2, foot);
    else
        brickwork(c, cx - bottomW / 2, top, cx + bottomW / 2, foot, material == 1 ? 8 : 12);
    // the shadowed right side: light comes from the top left
    cairo_rectangle(cr, cx + topW * 0.3, top, bottomW, foot - top);
    c.fillSolid(rgb(0x000000, 0.18));
    cairo_restore(cr);
    // The texture and the shadow have painted over the inner part of the first outline, so it is
    // drawn again once the clip is gone.
    path();
    c.stroke(kOutline, 2.2);
}

// The idle loop: four frames in which cloth sways, light flickers and smoke rises; frame 0 is
// the tower at rest.
constexpr int kIdleFrames = 4;
constexpr int kIdleDelayMs = 180;
// Indexed by frame. A longer loop needs new entries here and in the lamp and spark tables of
// kindDetails(), since entries left out of such an array become 0.
const double kSway[kIdleFrames] = {0, 1, 0, -1};

// (x, y) is the left end of the top edge. The bottom is cut into two tails: at 14 × 24 the notch
// sits 6.3 points above the tips. Only the lower corners and the notch take the sway, so the cloth
// seems to hang from a fixed edge.
void banner(Canvas& c, double x, double y, double w, double h, const Colour& colour, int frame) {
    cairo_t* cr = c.cr();
    const double sway = kSway[frame] * 1.5; // the tails move, the rod does not
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + w, y);
    cairo_line_to(cr, x + w + sway, y + h);
    cairo_line_to(cr, x + w / 2 + sway, y + h - w * 0.45);
    cairo_line_to(cr, x + sway, y + h);
    cairo_close_path(cr);
    shade(c, mix(colour, rgb(0xffffff), 0.25), mix(colour, rgb(0x000000), 0.35), kOutline, 1.6);
    c.circle(x + w / 2, y + h * 0.38, w * 0.22);
    c.fillSolid(rgb(0xffe08a));
}

// The pole rises `len` points from (x, y), and `side` is -1 or 1 for the way the flag flies. At
// rest its tip reaches 12 points out. In the swaying frames it draws in to 11 and moves 1.5 points
// down or up.
void pennant(Canvas& c, double x, double y, double len, const Colour& colour, int side, int frame) {
    limb(c, x, y, x, y - len, 1.6, kTimberDark, kOutline);
    cairo_t* cr = c.cr();
    cairo_move_to(cr, x, y - len);
    cairo_line_to(cr, x + side * (12 - std::abs(kSway[frame])), y - len + 4 + kSway[frame] * 1.5);
    cairo_line_to(cr, x, y - len + 8);
    cairo_close_path(cr);
    shade(c, mix(colour, rgb(0xffffff), 0.25), colour, kOutline, 1.3);
}

// A small cone-roofed turret at a parapet corner: the mark of the first top.
void spire(Canvas& c, double x, double y, const Colour& roof) {
    // (x, y) lies inside the turret: its body runs from 10 above to 4 below, and the roof peaks 24
    // above. The roof comes second so that its eaves, 2 points wider on both sides, lap over the
    // body. On the level 3 arrow tower y is 38, which puts the peak at 14, still inside the
    // picture.
    c.roundedRect(x - 5, y - 10, 10, 14, 2);
    shade(c, kStone, kStoneDark, kOutline, 1.6);
    cairo_t* cr = c.cr();
    cairo_move_to(cr, x - 7, y - 9);
    cairo_line_to(cr, x, y - 24);
    cairo_line_to(cr, x + 7, y - 9);
    cairo_close_path(cr);
    shade(c, mix(roof, rgb(0xffffff), 0.2), mix(roof, rgb(0x000000), 0.4), kOutline, 1.6);
}

// The parapet round the platform where the shooter stands; each kind has its own crown.
void parapet(Canvas& c, const KindLook& k, double top, double w, int level, int frame) {
    const double cx = kTowerW / 2.0;
    cairo_t* cr = c.cr();
    // The same codes as in wall(): timber at level 1, stone at 2 and 3, iron at 4. The Machine
    // crown ignores them and is iron at all levels.
    const int material = level == 1 ? 0 : level == 4 ? 2 : 1;
    const Colour light = material == 0 ? kTimber : material == 1 ? kStone : kIron;
    const Colour dark = material == 0 ? kTimberDark : material == 1 ? kStoneDark : kIronDark;
    // the platform floor seen from above
    cairo_save(cr);
    // The circle is stretched into an ellipse and the matrix restored before shading. Under the
    // stretched matrix the outline would come out thicker at the sides than at the top.
    cairo_translate(cr, cx, top);
    cairo_scale(cr, w / 2 + 3, 7);
    c.circle(0, 0, 1);
    cairo_restore(cr);
    shade(c, mix(dark, rgb(0x000000), 0.2), mix(dark, rgb(0x000000), 0.4), kOutline, 2);
    switch (k.kind) {
    case Kind::Arrow:
    case Kind::Bomb: {
        // battlements
        const int merlons = k.kind == Kind::Bomb ? 5 : 4;
        // Merlons and gaps are equally wide, so 4 merlons and 3 gaps share the width in 7 parts. A
        // level 1 arrow tower has w = 44, which gives 50 / 7, about 7.1 points each.
        const double mw = (w + 6) / (2 * merlons - 1);
        for (int i = 0; i < merlons; ++i) {
            c.roundedRect(cx - w / 2 - 3 + i * 2 * mw, top - 2, mw, 12, 1.5);
            shade(c, light, dark, kOutline, 1.8);
        }
        // Drawn last, this band covers the merlons from top + 4 down and ties them into one wall,
        // leaving the gaps open above it.
        c.roundedRect(cx - w / 2 - 3, top + 4, w + 6, 7, 1.5);
        shade(c, light, dark, kOutline, 1.8);
        break;
    }
    case Kind::Slow: {
        // a round rim with slime running over it
        cairo_save(cr);
        // Both arcs bow downwards. The first runs right to left along the lower edge, the second
        // comes back left to right 4 points higher, and closing the path gives a curved band. Each
        // ellipse has its own save and restore, which leave the path points in place.
        cairo_translate(cr, cx, top + 5);
        cairo_scale(cr, w / 2 + 4, 6);
        cairo_arc(cr, 0, 0, 1, 0, M_PI);
        cairo_restore(cr);
        cairo_line_to(cr, cx - w / 2 - 4, top + 1);
        cairo_save(cr);
        cairo_translate(cr, cx, top + 1);
        cairo_scale(cr, w / 2 + 4, 6);
        cairo_arc_negative(cr, 0, 0, 1, M_PI, 0);
        cairo_restore(cr);
        cairo_close_path(cr);
        shade(c, light, dark, kOutline, 1.8);
        // Levels 3 and 4 use the same two colours as the load in lobber(), so the slime on the rim
        // matches what the tower throws.
        const Colour goo = level == 3 ? rgb(0x8fd14f) : level == 4 ? rgb(0x3a3440) : rgb(0x9a7a52);
        for (int i = 0; i < 4; ++i) {
            // each run of slime stretches and snaps back in its own turn
            double x = cx - w / 2 + 6 + i * (w - 10) / 3.0,
                   len = 6 + (i * 5) % 9 + ((frame + i) % kIdleFrames) * 1.5;
            // Frame 0 has to show the tower at rest. Without this line the stagger would already
            // stretch the second, third and fourth runs by 1.5, 3 and 4.5 points.
            if (frame == 0) len = 6 + (i * 5) % 9;
            limb(c, x, top + 8, x, top + 8 + len, 3.2, goo, kOutline);
        }
        if (frame > 0) { // a drop falling from the longest run
            // The drop hangs under the second run and sinks 4 points a frame, from top + 28 in
            // frame 1 to top + 36 in frame 3.
            c.circle(cx - w / 2 + 6 + (w - 10) / 3.0, top + 24 + frame * 4, 2);
            shade(c, goo, mix(goo, rgb(0x000000), 0.4), kOutline, 1);
        }
        break;
    }
    case Kind::Machine: {
        // an iron rail on posts
        for (int i = 0; i < 5; ++i) {
            double x = cx - w / 2 + i * w / 4;
            limb(c, x, top + 8, x, top - 4, 2.5, kIron, kOutline);
        }
        // The rail and the band below follow the posts, so they cover the posts' heads and feet.
        limb(c, cx - w / 2 - 2, top - 4, cx + w / 2 + 2, top - 4, 2.5, kIron, kOutline);
        c.roundedRect(cx - w / 2 - 3, top + 4, w + 6, 7, 1.5);
        shade(c, kIron, kIronDark, kOutline, 1.8);
        rivets(c, cx - w / 2 + 2, top + 7.5, cx + w / 2 - 2, top + 7.5, 6, 1);
        break;
    }
    }
}

// Kind marks at the foot and on the walls.
void kindDetails(Canvas& c, const KindLook& k, double top, int level, int frame) {
    // tower() calls this before parapet(), so the platform floor covers the foot of the smoke
    // stack and the stack seems to rise from behind it.
    const double cx = kTowerW / 2.0;
    cairo_t* cr = c.cr();
    switch (k.kind) {
    case Kind::Arrow:
        // arrow slits
        for (int i = -1; i <= 1; i += 2) {
            c.roundedRect(cx + i * 9 - 2, top + 18, 4, 13, 2);
            c.fillSolid(rgb(0x1a1008));
            // a lamp inside flickers behind the slits
            const double glow[kIdleFrames] = {0, 0.35, 0.55, 0.25};
            // The glow is half a point narrower than the slit on both sides, which keeps a dark
            // frame round it. Frame 0 has no light and skips the fill.
            if (glow[frame] > 0) {
                c.roundedRect(cx + i * 9 - 1.5, top + 22, 3, 8, 1.5);
                c.fillSolid(rgb(0xffb74d, glow[frame]));
            }
        }
        break;
    case Kind::Slow:
        // a dripping stain down the wall
        cairo_move_to(cr, cx - 6, top + 10);
        cairo_curve_to(cr, cx - 8, top + 24, cx - 2, top + 26, cx - 4, top + 34);
        c.stroke(level == 4 ? rgb(0x2a2430, 0.6) : rgb(0x7fc24a, 0.55), 4);
        break;
    case Kind::Bomb:
        // powder kegs by the door
        for (int i = -1; i <= 1; i += 2) {
            // Centres at x = 10 and 70 with a width of 14 leave 3 points between the kegs and the
            // picture's edges.
            double x = cx + i * 30;
            c.roundedRect(x - 7, kBaseY - 17, 14, 16, 4);
            shade(c, kTimber, kTimberDark, kOutline, 1.6);
            cairo_move_to(cr, x - 7, kBaseY - 11);
            cairo_line_to(cr, x + 7, kBaseY - 11);
            c.stroke(rgb(0xb8342a), 2);
        }
        {
            // the right keg's fuse sputters
            const double spark[kIdleFrames] = {0, 2.5, 3.5, 1.8};
            const double x = cx + 30, y = kBaseY - 20;
            limb(c, x, kBaseY - 17, x + 2, y, 1.2, rgb(0x3a2a1a), kOutline);
            // A radius of 0 means an unlit fuse, as in frame 0. Otherwise a white core half as
            // wide sits inside the yellow spark.
            if (spark[frame] > 0) {
                c.circle(x + 2, y, spark[frame]);
                c.fillSolid(rgb(0xffe27a, 0.9));
                c.circle(x + 2, y, spark[frame] * 0.5);
                c.fillSolid(rgb(0xffffff));
            }
        }
        break;
    case Kind::Machine: {
        // a smoke stack behind the right shoulder and an ammunition crate
        c.roundedRect(cx + 16, top - 20, 8, 22, 2);
        shade(c, kIron, kIronDark, kOutline, 1.8);
        c.roundedRect(cx + 14, top - 23, 12, 5, 2);
        shade(c, kIron, kIronDark, kOutline, 1.5);
        if (frame > 0) { // a puff of smoke rising from the stack and thinning out
            // Over frames 1 to 3 the radius grows through 3.7, 4.9 and 6.1 while the opacity falls
            // through 0.6, 0.45 and 0.3.
            const double r = 2.5 + frame * 1.2;
            // The puff climbs 3 points a frame, and max() holds its centre low enough that its
            // upper edge stays at y = 1 or below. At level 3 top is 44, so the last puff has its
            // centre at 9 and its edge at 2.9, clear of the limit. A taller tower would reach it.
            c.circle(cx + 20 + frame, std::max(top - 26 - frame * 3.0, r + 1), r);
            c.fillSolid(rgb(0x9a9a9a, 0.75 - frame * 0.15));
        }
        c.roundedRect(cx - 36, kBaseY - 14, 16, 12, 2);
        shade(c, rgb(0x7a8a4a), rgb(0x3e4a22), kOutline, 1.6);
        break;
    }
    }
}

// A door at the foot, so the tower reads as a building at any size.
void door(Canvas& c, double w, double h) {
    const double cx = kTowerW / 2.0;
    cairo_t* cr = c.cr();
    // Starting a new sub-path keeps cairo_arc from joining the arch to an earlier point with a
    // line. With y growing downwards, the angles from pi to 2 pi trace the upper half, so the
    // crown lies exactly `h` above kBaseY.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, kBaseY - h + w / 2, w / 2, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + w / 2, kBaseY - 2);
    cairo_line_to(cr, cx - w / 2, kBaseY - 2);
    cairo_close_path(cr);
    shade(c, rgb(0x5a3a20), rgb(0x2a180c), kOutline, 1.8);
}

// The picture of one tower level: a stronger material with every level, the two tops clearly
// apart (red spires and banners, or blue iron with pennants).
void tower(Canvas& c, const KindLook& k, int level, int frame) {
    const double cx = kTowerW / 2.0;
    // The platform's height in the picture, from which nearly everything above the foot is
    // measured. For the level 3 arrow tower it is 116 - 84 = 32.
    const double top = kBaseY - k.height[level - 1];
    const double grow = level >= 3 ? 6 : level == 2 ? 3 : 0;
    const double bw = k.bottomW + grow, tw = k.topW + grow;
    groundShadow(c, cx + 3, kBaseY - 2, 38, 10, 0.5);
    // the stone pad of the block
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, kBaseY - 5);
    cairo_scale(cr, 37, 9);
    c.circle(0, 0, 1);
    cairo_restore(cr);
    shade(c, kStone, kStoneDark, kOutline, 2);
    if (level == 4) {
        // iron buttresses stand out to both sides
        for (int s = -1; s <= 1; s += 2) {
            cairo_move_to(cr, cx + s * bw / 2, kBaseY - 4);
            // The buttress may stand out 8 points from the wall but stops 2 short of the picture's
            // edge. The bomb tower's wall is 72 wide at this level, so 44 is cut to 38. The wall
            // is painted later and hides the inner edge.
            cairo_line_to(cr, cx + s * std::min(bw / 2 + 8, kTowerW / 2.0 - 2), kBaseY - 4);
            cairo_line_to(cr, cx + s * tw / 2, top + 20);
            cairo_close_path(cr);
            shade(c, kIron, kIronDark, kOutline, 1.8);
        }
    }
    // The lower 42 % of the height is a stone base from level 2 on. For the level 3 arrow tower
    // the split falls at y = 80.7.
    const double footTop = kBaseY - (kBaseY - top) * 0.42;
    if (level == 1) {
        wall(c, bw, tw, kBaseY - 4, top + 6, 0);
    } else {
        // The width at the split is taken 42 % of the way from bottom to top width, and both
        // pieces use it, so their sides meet without a step. Widths of 56 and 50 give 53.5. Above
        // it level 2 has timber, level 3 stone and level 4 iron.
        wall(c, bw, bw - (bw - tw) * 0.42, kBaseY - 4, footTop, 1);
        wall(c, bw - (bw - tw) * 0.42, tw, footTop, top + 6, level == 2 ? 0 : level == 3 ? 1 : 2);
    }
    if (level == 4) {
        // riveted plates over the upper wall
        for (double y = top + 16; y < footTop; y += 14)
            rivets(c, cx - tw / 2 + 5, y, cx + tw / 2 - 5, y, 5, 1.3);
    }
    // The accent band goes on before the banner, which hangs from top + 13 and covers its middle
    // on both tops.
    c.roundedRect(cx - tw / 2 + 1, top + 11, tw - 2, 5, 1);
    shade(c, mix(k.accent, rgb(0xffffff), 0.2), mix(k.accent, rgb(0x000000), 0.35), kOutline, 1.4);
    door(c, k.kind == Kind::Bomb ? 14 : 12, k.kind == Kind::Bomb ? 18 : 20);
    // The parapet follows the details so that it overlaps whatever reaches up to the platform.
    // Spires, pennants and banners come last and stand in front of both.
    kindDetails(c, k, top, level, frame);
    parapet(c, k, top, tw, level, frame);
    if (level == 3) {
        spire(c, cx - tw / 2 - 1, top + 6, kTopA);
        spire(c, cx + tw / 2 + 1, top + 6, kTopA);
        banner(c, cx - 7, top + 13, 14, 24, kTopA, frame);
    } else if (level == 4) {
        pennant(c, cx - tw / 2 + 3, top + 4, 22, kTopB, -1, frame);
        pennant(c, cx + tw / 2 - 3, top + 4, 22, kTopB, 1, frame);
        banner(c, cx - 7, top + 13, 14, 22, kTopB, frame);
    } else {
        // studs on the pad count the level
        for (int i = 0; i < level; ++i) {
            // Studs are 10 points apart and centred as a group: one at the centre for level 1, two
            // at 5 points either side for level 2.
            c.circle(cx - (level - 1) * 5 + i * 10, kBaseY - 4, 3);
            shade(c, rgb(0xffe08a), rgb(0xc08a20), kOutline, 1.2);
        }
    }
}

// --- shooters: drawn along +x from the swivel, then turned to face the four ways ---

struct Pose {
    double recoil = 0; // pulled back along the barrel
    double flash = 0;  // muzzle flash, 0 … 1
    // false while the shot is away: crossbow() then slackens its string and leaves out the bolt,
    // and lobber() shows an empty cup. mortar() and gatling() do not read it.
    bool loaded = true;
};

void crossbow(Canvas& c, int level, const Pose& p) {
    cairo_t* cr = c.cr();
    // The scale grows to 1.25 at level 3 but falls back to 1.05 at level 4, where two bows are
    // drawn side by side, 7 points off the axis.
    const double s = level == 3 ? 1.25 : level == 4 ? 1.05 : 1.0 + 0.1 * (level - 1);
    const int bows = level == 4 ? 2 : 1;
    for (int b = 0; b < bows; ++b) {
        const double oy = bows == 2 ? (b == 0 ? -7 : 7) : 0;
        // Recoil is taken from both ends, so stock, bow, string and bolt all slide back together.
        // At level 1 a recoil of 4 moves the stock from -8 … 12 to -12 … 8.
        const double x0 = -8 * s - p.recoil, x1 = 12 * s - p.recoil;
        c.roundedRect(x0, oy - 3, x1 - x0, 6, 2.5);
        shade(c, kTimber, kTimberDark, kOutline, 1.6);
        // the bow: iron from the second level on
        const double bx = x1 - 4, span = 14 * s;
        cairo_move_to(cr, bx, oy - span);
        cairo_curve_to(cr, bx + 9 * s, oy - span * 0.4, bx + 9 * s, oy + span * 0.4, bx, oy + span);
        // A wide dark stroke with a narrower coloured one over the same curve leaves a dark rim on
        // both sides of the bow.
        c.stroke(kOutline, 5.5);
        cairo_move_to(cr, bx, oy - span);
        cairo_curve_to(cr, bx + 9 * s, oy - span * 0.4, bx + 9 * s, oy + span * 0.4, bx, oy + span);
        c.stroke(level == 1 ? kTimber : kIron, 3);
        // A loaded string is drawn back to 8 points from the stock's rear end. After the shot it
        // rests 3 points in front of the bow's tips. At level 1, unmoved, that is x = 0 against x
        // = 11.
        const double pull = p.loaded ? x0 + 8 : bx + 3;
        cairo_move_to(cr, bx, oy - span);
        cairo_line_to(cr, pull, oy);
        cairo_line_to(cr, bx, oy + span);
        c.stroke(rgb(0xf0e6d0), 1.2);
        if (p.loaded) {
            limb(c, pull, oy, x1 + 5 * s, oy, 1.6, rgb(0x6a4a2a), kOutline);
            cairo_move_to(cr, x1 + 9 * s, oy);
            cairo_line_to(cr, x1 + 4 * s, oy - 3.5);
            cairo_line_to(cr, x1 + 4 * s, oy + 3.5);
            cairo_close_path(cr);
            shade(c, kIron, kIronDark, kOutline, 1);
        }
    }
}

void lobber(Canvas& c, int level, const Pose& p) {
    const double s = level >= 3 ? 1.2 : 1.0 + 0.08 * (level - 1);
    const Colour load = level == 3 ? rgb(0x8fd14f) : level == 4 ? rgb(0x3a3440) : rgb(0xa8a8a0);
    // The arm kicks half as far again as the pose says, so a recoil of 4 moves it 6 points. Arm,
    // cup, load and rivets all share this offset.
    const double x = -p.recoil * 1.5;
    limb(c, -6 + x, 0, 14 * s + x, 0, 5 * s, kTimber, kOutline);
    c.circle(17 * s + x, 0, 8 * s);
    shade(c, level == 4 ? kIron : kTimber, level == 4 ? kIronDark : kTimberDark, kOutline, 1.6);
    if (p.loaded) {
        // Smaller than the cup's radius of 8 and painted over it, so a rim stays visible round the
        // load.
        c.circle(17 * s + x, -1, 5.5 * s);
        shade(c, mix(load, rgb(0xffffff), 0.3), mix(load, rgb(0x000000), 0.3), kOutline, 1.3);
    }
    rivets(c, 2 + x, 0, 10 * s + x, 0, 2, 1.1);
}

void mortar(Canvas& c, int level, const Pose& p) {
    const double s = level >= 3 ? 1.2 : 1.0 + 0.08 * (level - 1);
    const int barrels = level == 4 ? 2 : 1;
    cairo_t* cr = c.cr();
    for (int b = 0; b < barrels; ++b) {
        // Twin barrels are narrower so that they fit side by side. At level 4 they are 12 × 1.2 =
        // 14.4 wide and centred at -8 and 8, which leaves a gap of 1.6 points.
        const double oy = barrels == 2 ? (b == 0 ? -8 : 8) : 0, w = (barrels == 2 ? 12 : 16) * s;
        const double x0 = -6 - p.recoil, x1 = 15 * s - p.recoil;
        c.roundedRect(x0, oy - w / 2, x1 - x0, w, w * 0.3);
        shade(c, level == 3 ? rgb(0x6a5a4a) : kIron, level == 3 ? rgb(0x2e241c) : kIronDark, kOutline, 1.8);
        for (double bx : {x0 + 4, x1 - 4}) {
            cairo_move_to(cr, bx, oy - w / 2);
            cairo_line_to(cr, bx, oy + w / 2);
        }
        c.stroke(level == 3 ? rgb(0xc89a3a) : kIronDark, 2);
        cairo_save(cr);
        // The bore is a flat ellipse across the barrel's end, 1 point inside its edges, which
        // suggests a round mouth seen at a slant.
        cairo_translate(cr, x1, oy);
        cairo_scale(cr, 3, w / 2 - 1);
        c.circle(0, 0, 1);
        cairo_restore(cr);
        c.fillSolid(rgb(0x140c08));
        if (p.flash > 0) {
            for (int i = 0; i < 3; ++i) {
                // Three puffs trail away from the muzzle, shrinking as they go. At full flash
                // their radii are 7, 6 and 5 at distances of 5, 10 and 15. At half flash they are
                // smaller and closer together.
                c.circle(x1 + 5 + i * 5 * p.flash, oy + (i - 1) * 3, (5 - i) * p.flash + 2);
                c.fillSolid(rgb(0xe8e0d8, 0.75));
            }
        }
    }
}

void gatling(Canvas& c, int level, const Pose& p) {
    const int guns = level == 4 ? 2 : 1;
    const int barrels = level >= 3 ? 4 : 3;
    const double s = level >= 3 ? 1.15 : 1.0 + 0.07 * (level - 1);
    cairo_t* cr = c.cr();
    for (int g = 0; g < guns; ++g) {
        const double oy = guns == 2 ? (g == 0 ? -8 : 8) : 0;
        const double x = -p.recoil * 0.6;
        for (int i = 0; i < barrels; ++i) {
            // Centres the barrels on the gun's axis: three lie at -2.6, 0 and 2.6, four at -3.9,
            // -1.3, 1.3 and 3.9.
            double by = oy + (i - (barrels - 1) / 2.0) * 2.6;
            limb(c, 2 + x, by, 19 * s + x, by, 1.6, kIron, kOutline);
        }
        limb(c, 14 * s + x, oy - barrels * 1.5, 16 * s + x, oy + barrels * 1.5, 2.5, kIronDark, kOutline);
        // The housing reaches 3 points past the barrels' rear ends and is painted after them, so
        // they seem to come out of it.
        c.roundedRect(-9 + x, oy - 6, 14, 12, 3);
        shade(c, level == 3 ? rgb(0xc8a040) : kIron, level == 3 ? rgb(0x6a5010) : kIronDark, kOutline, 1.6);
        if (p.flash > 0) {
            const double fx = 21 * s + x;
            cairo_move_to(cr, fx, oy);
            for (int i = 0; i < 8; ++i) {
                // Alternate corners use a long and a short radius, which makes a four-pointed
                // star. The long one is 10 at full flash and 4.4 at 0.3, while the short one stays
                // at 3.
                double a = i * M_PI / 4, r = i % 2 ? 3 : 8 * p.flash + 2;
                cairo_line_to(cr, fx + 4 + r * std::cos(a), oy + r * std::sin(a));
            }
            cairo_close_path(cr);
            cairo_set_source_rgba(cr, 1, 0.85, 0.3, 0.95);
            cairo_fill(cr);
        }
    }
}

void mount(Canvas& c, int level) {
    const Colour light = level == 1 ? kTimber : kIron, dark = level == 1 ? kTimberDark : kIronDark;
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // Uses the picture's own coordinates, so it must run outside the turned matrix that face()
    // sets.
    cairo_translate(cr, kPivotX, kPivotY);
    cairo_scale(cr, 12, 8);
    c.circle(0, 0, 1);
    cairo_restore(cr);
    shade(c, light, dark, kOutline, 1.8);
    c.circle(kPivotX, kPivotY - 1, 4);
    shade(c, kIron, kIronDark, kOutline, 1.2);
}

// Turns the drawing so its +x points the way the shooter faces; the light stays top left.
// Barrels pointing into or out of the screen are foreshortened.
void face(Canvas& c, Dir d, double sway) {
    cairo_t* cr = c.cr();
    // Moves the origin to 4 points above the swivel, and the turn is added to the same matrix.
    // Nothing is undone here, so the caller has to save before the call and restore after drawing.
    cairo_translate(cr, kPivotX, kPivotY - 4);
    cairo_matrix_t m;
    switch (d) {
    case Dir::Right:
        break;
    case Dir::Left:
        cairo_scale(cr, -1, 1);
        break;
    case Dir::Up:
        // Maps (x, y) to (y, -x), a quarter turn that sends +x up the picture. The scale below
        // acts on the drawing first, so a barrel point at (10, 3) ends at (3, -7.2).
        cairo_matrix_init(&m, 0, -1, 1, 0, 0, 0);
        cairo_transform(cr, &m);
        cairo_scale(cr, 0.72, 1);
        break;
    case Dir::Down:
    case Dir::Idle:
        // The rotation acts after the turn below, swinging the finished weapon about the origin.
        // Positive sway moves the muzzle to the right. The angle is in radians, so the idle loop's
        // 0.12 is about 7 degrees.
        cairo_rotate(cr, -sway);
        // Maps (x, y) to (y, x), so +x points down. It swaps the axes and is a reflection, not a
        // rotation: a barrel point at (10, 3) ends at (3, 7.2) after the shortening.
        cairo_matrix_init(&m, 0, 1, 1, 0, 0, 0);
        cairo_transform(cr, &m);
        cairo_scale(cr, 0.72, 1);
        break;
    }
}

void shooter(Canvas& c, Kind kind, int level, Dir d, const Pose& pose, double sway) {
    groundShadow(c, kPivotX + 2, kPivotY + 7, 17, 6, 0.3);
    // drawn a fifth larger than their parts' sizes: the turning part must read at 40 points
    cairo_translate(c.cr(), kPivotX, kPivotY);
    // Between the two translations the scale leaves the pivot where it is. A point 12 to its right
    // moves to 14.4. The shadow is drawn before this and keeps its own size.
    cairo_scale(c.cr(), 1.2, 1.2);
    cairo_translate(c.cr(), -kPivotX, -kPivotY);
    // Facing down or sideways, the weapon lies over its mount. Facing up it points away from the
    // viewer, so the mount is painted last, over the weapon's near end.
    if (d != Dir::Up) mount(c, level);
    cairo_save(c.cr());
    face(c, d, sway);
    switch (kind) {
    case Kind::Arrow:
        crossbow(c, level, pose);
        break;
    case Kind::Slow:
        lobber(c, level, pose);
        break;
    case Kind::Bomb:
        mortar(c, level, pose);
        break;
    case Kind::Machine:
        gatling(c, level, pose);
        break;
    }
    cairo_restore(c.cr());
    if (d == Dir::Up) mount(c, level);
}

bool writeShooter(const std::string& root, const KindLook& k, int level) {
    const std::string stem = "towers/" + levelName(k, level) + "Shooter";
    // idle: looking down the road, swaying a little as if watching
    AnimationSpec idle{stem + "Idle", kShooterSize, kShooterSize, 4, 220, true};
    if (!writeAnimation(root, idle, [&](Canvas& c, int f, int n) {
            // With n = 4 the angles are 0, 0.12, 0 and -0.12, and the last frame leads back into
            // the first without a jump.
            shooter(c, k.kind, level, Dir::Idle, Pose{}, 0.12 * std::sin(2 * M_PI * f / n));
        }))
        return false;
    // a shot: kick back with the flash, then settle and reload; played once
    const Dir dirs[4] = {Dir::Down, Dir::Left, Dir::Right, Dir::Up};
    // Must keep the order of `dirs`, since the same index picks the direction drawn and the ending
    // of the file name.
    const char* names[4] = {"Down", "Left", "Right", "Up"};
    const bool fast = k.kind == Kind::Machine;
    for (int i = 0; i < 4; ++i) {
        AnimationSpec shot{stem + names[i], kShooterSize, kShooterSize, 4, fast ? 50 : 80, false};
        if (!writeAnimation(root, shot, [&](Canvas& c, int f, int) {
                // Indexed by frame, so the frame count of 4 in the shot's spec has to match these
                // tables.
                const double recoil[4] = {4, 3, 1.5, 0}, flash[4] = {1, 0.5, 0, 0};
                // By the last frame the recoil and flash are spent and the weapon is loaded again,
                // so the shot ends in the resting pose.
                Pose p{recoil[f], flash[f], f == 3 || k.kind == Kind::Machine};
                // A machine gun flickers through the whole shot, 1, 0.3, 1, 0.3, in place of one
                // flash that fades.
                if (fast) p.flash = f % 2 == 0 ? 1 : 0.3;
                shooter(c, k.kind, level, dirs[i], p, 0);
            }))
            return false;
    }
    return true;
}

// The glow under a tower with an aura: kept pale so the game's tint shows its kind.
bool aura(const std::string& root, const KindLook& k, int level) {
    const int size = 96 + 8 * level;
    return writePicture(root, "towers/aura/aura" + levelName(k, level) + ".png", size, size, [&](Canvas& c) {
        cairo_t* cr = c.cr();
        const double cx = size / 2.0, r = size / 2.0 - 2;
        // Clear out to 0.2 r, strongest at stop 0.7 and clear again at r. Stops count from the
        // inner circle, so at level 1, with r = 50, the peak lies at 10 + 0.7 × 40 = 38. Beyond r
        // the last, clear stop carries on, and the corners stay empty.
        cairo_pattern_t* g = cairo_pattern_create_radial(cx, cx, r * 0.2, cx, cx, r);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0);
        cairo_pattern_add_color_stop_rgba(g, 0.7, 1, 1, 1, 0.35);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        // The context keeps its own reference to the pattern, so this gives up just the one held
        // here.
        cairo_pattern_destroy(g);
        // a ring of runes, one more ring for every level
        for (int ring = 0; ring < std::min(level, 3); ++ring) {
            // Rings lie at 0.82, 0.70 and 0.58 of r. The count stops at three, so both tops have
            // the same number and differ in size.
            double rr = r * (0.82 - 0.12 * ring);
            cairo_arc(cr, cx, cx, rr, 0, 2 * M_PI);
            c.stroke(rgb(0xffffff, 0.7), 1.5);
            // 8, 12, 16 or 20 marks, in the order of Kind, which tells the kinds apart even when
            // tinted.
            const int marks = 8 + 4 * static_cast<int>(k.kind);
            for (int i = 0; i < marks; ++i) {
                // Each ring is turned 0.3 radians from the one outside it, so the marks do not
                // line up in spokes. The 0.05 added to their outer ends makes them lean.
                double a = 2 * M_PI * i / marks + ring * 0.3;
                cairo_move_to(cr, cx + (rr - 3) * std::cos(a), cx + (rr - 3) * std::sin(a));
                cairo_line_to(cr, cx + (rr + 3) * std::cos(a + 0.05), cx + (rr + 3) * std::sin(a + 0.05));
            }
            c.stroke(rgb(0xffffff, 0.8), 1.5);
        }
    });
}

// The free tower plot of each world, in the order of worlds.xml: a paved ring round trodden
// earth with corner posts.
struct BaseLook {
    unsigned earth, earthDark, stone, stoneDark, post;
    bool snow;
};
// Row w is written as towerbase{w+1}.png, so changing the order changes which world gets which
// plot.
const BaseLook kBases[4] = {
    {0x7a6a3a, 0x4a3f22, 0xa39a90, 0x5c544c, 0x6a4a2a, false}, // ashen plains
    {0x5a6a32, 0x333f1c, 0x8a9a7a, 0x4c5a44, 0x4a3a22, false}, // marsh: mossy stones
    {0xd8b878, 0x9a7a42, 0xd8c09a, 0x9a7e58, 0x8a6a3a, false}, // desert town
    {0xc8d4e0, 0x8a9ab0, 0xb0bcc8, 0x6a7888, 0x5a4a3a, true},  // frozen city
};

void plot(Canvas& c, const BaseLook& b) {
    cairo_t* cr = c.cr();
    c.roundedRect(4, 8, 72, 66, 16);
    shade(c, rgb(b.stone), rgb(b.stoneDark), kOutline, 2.2);
    for (int i = 0; i < 12; ++i) {
        double a = i * M_PI / 6;
        // Twelve joints, 30 degrees apart, cross the paving. Their inner ends run under the earth
        // painted next, so they seem to stop at its edge.
        cairo_move_to(cr, 40 + 24 * std::cos(a), 41 + 21 * std::sin(a));
        cairo_line_to(cr, 40 + 34 * std::cos(a), 41 + 31 * std::sin(a));
    }
    c.stroke(rgb(0x2a1a12, 0.35), 1.3);
    c.roundedRect(14, 18, 52, 46, 12);
    shade(c, rgb(b.earth), rgb(b.earthDark), kOutline, 1.8);
    if (b.snow) {
        // Painted after the earth, so the snow lies over the upper paving and the earth's top
        // edge.
        c.roundedRect(8, 9, 64, 10, 5);
        c.fillSolid(rgb(0xffffff, 0.8));
    }
}

bool bases(const std::string& root) {
    for (int w = 0; w < 4; ++w) {
        const BaseLook& b = kBases[w];
        if (!writePicture(root, "towers/towerbase" + std::to_string(w + 1) + ".png", 80, 80, [&](Canvas& c) {
                plot(c, b);
                // a stake in every corner marks the plot as buildable
                for (auto [x, y] : {std::pair{12.0, 16.0}, {68.0, 16.0}, {12.0, 66.0}, {68.0, 66.0}}) {
                    limb(c, x, y + 6, x, y - 6, 3, rgb(b.post), kOutline);
                    c.circle(x, y - 7, 2.2);
                    c.fillSolid(rgb(0xffb74d));
                }
            }))
            return false;
    }
    return writePicture(root, "towers/buildingProcess.png", 80, 80, [](Canvas& c) {
        // The building site is drawn once, on the first world's plot and without its corner
        // stakes.
        plot(c, kBases[0]);
        // scaffolding and a stack of planks: work in progress
        for (double x : {20.0, 60.0}) limb(c, x, 66, x, 14, 3, kTimber, kOutline);
        limb(c, 18, 24, 62, 24, 3, kTimber, kOutline);
        limb(c, 18, 44, 62, 44, 3, kTimber, kOutline);
        limb(c, 20, 64, 60, 26, 2.5, kTimberDark, kOutline);
        for (int i = 0; i < 3; ++i) {
            // Each plank lies 5 points higher and 2 further right than the one before, so the
            // stack looks roughly piled.
            c.roundedRect(26 + i * 2, 58 - i * 5, 28, 5, 1.5);
            shade(c, kTimber, kTimberDark, kOutline, 1.3);
        }
    });
}

// Bullets point down the picture: the game turns them towards the target at launch.
void arrowShaft(Canvas& c, const Colour& fletch, bool fire) {
    // The head is placed from the canvas height and the feathers from the top edge, so one
    // function serves shafts of different lengths. The glow is painted first to lie behind the
    // shaft. Its radius of 6 fits the fire arrow's width of 14.
    cairo_t* cr = c.cr();
    const double cx = c.width() / 2.0;
    if (fire) {
        c.circle(cx, 8, 6);
        c.fillSolid(rgb(0xff8a20, 0.6));
        c.circle(cx, 7, 3.5);
        c.fillSolid(rgb(0xffe060));
    }
    limb(c, cx, 4, cx, c.height() - 9, 1.8, rgb(0x8a5a2a), kOutline);
    cairo_move_to(cr, cx, c.height() - 2);
    cairo_line_to(cr, cx - 4, c.height() - 10);
    cairo_line_to(cr, cx + 4, c.height() - 10);
    cairo_close_path(cr);
    shade(c, kIron, kIronDark, kOutline, 1.2);
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, cx, 4);
        cairo_line_to(cr, cx + s * 4, 2);
        cairo_line_to(cr, cx + s * 4, 9);
        cairo_line_to(cr, cx, 11);
        cairo_close_path(cr);
        shade(c, fletch, mix(fletch, rgb(0x000000), 0.4), kOutline, 1);
    }
}

void blob(Canvas& c, const Colour& colour, double r) {
    const double cx = c.width() / 2.0, cy = c.height() / 2.0;
    cairo_t* cr = c.cr();
    // The pointed tail starts at y = 1 and the round end hangs `r` below the centre, so the drop
    // flies blunt end first.
    cairo_move_to(cr, cx, 1);
    cairo_curve_to(cr, cx + r, cy - r * 0.2, cx + r, cy + r, cx, cy + r);
    cairo_curve_to(cr, cx - r, cy + r, cx - r, cy - r * 0.2, cx, 1);
    cairo_close_path(cr);
    shade(c, mix(colour, rgb(0xffffff), 0.35), mix(colour, rgb(0x000000), 0.3), kOutline, 1.4);
}

void ball(Canvas& c, const Colour& light, const Colour& dark, double r) {
    c.circle(c.width() / 2.0, c.height() / 2.0 + 1, r);
    shade(c, light, dark, kOutline, 1.5);
}

// `draw` is a plain function pointer, so the lambdas in the table cannot capture anything. The
// helpers read the picture's size from the canvas instead.
struct Bullet {
    const char* file;
    int w, h;
    void (*draw)(Canvas&);
};

const Bullet kBullets[] = {
    {"bulletArrow.png", 10, 28, [](Canvas& c) { arrowShaft(c, rgb(0xe8e0d0), false); }},
    {"bulletFireArrow.png", 14, 30, [](Canvas& c) { arrowShaft(c, rgb(0xb8342a), true); }},
    {"bulletBolt.png", 12, 34, [](Canvas& c) { arrowShaft(c, rgb(0x2f5fae), false); }},
    {"bulletStone.png", 16, 16, [](Canvas& c) { ball(c, kStone, kStoneDark, 6); }},
    {"bulletGlue.png", 16, 20, [](Canvas& c) { blob(c, rgb(0x8fd14f), 6.5); }},
    {"bulletOil.png", 16, 20, [](Canvas& c) { blob(c, rgb(0x3a3440), 6.5); }},
    {"bulletBomb.png", 20, 22,
     [](Canvas& c) {
         // In a picture 22 high the ball's centre is at y = 12, which puts its top at 4, just
         // where the fuse begins.
         ball(c, rgb(0x5a5a62), rgb(0x1a1a20), 8);
         limb(c, 10, 4, 12, 0.5, 1.5, rgb(0xc89a3a), kOutline);
         c.circle(12.5, 1.5, 1.5);
         c.fillSolid(rgb(0xffe060));
     }},
    {"bulletFireBomb.png", 18, 26,
     [](Canvas& c) {
         // a corked bottle of burning pitch, neck up
         c.roundedRect(6, 3, 6, 8, 2);
         shade(c, rgb(0xc08a50), rgb(0x6a4a2a), kOutline, 1.2);
         c.circle(9, 17, 7);
         shade(c, rgb(0xff9a3a), rgb(0xb8342a), kOutline, 1.5);
     }},
    {"bulletMachine.png", 8, 16,
     [](Canvas& c) {
         limb(c, 4, 2, 4, 10, 2.5, rgb(0xffe08a), rgb(0xe07a20, 0.8));
         c.circle(4, 12, 2.5);
         shade(c, rgb(0xe8c070), rgb(0x9a6a20), kOutline, 1);
     }},
    {"bulletGunDummy.png", 12, 30,
     [](Canvas& c) {
         // a cartridge, shown where a weapon fires no projectile
         c.roundedRect(2, 2, 8, 18, 2);
         shade(c, rgb(0xe8c070), rgb(0x9a6a20), kOutline, 1.4);
         cairo_move_to(c.cr(), 2, 20);
         cairo_curve_to(c.cr(), 2, 26, 6, 29, 6, 29);
         cairo_curve_to(c.cr(), 6, 29, 10, 26, 10, 20);
         cairo_close_path(c.cr());
         shade(c, rgb(0xd8a070), rgb(0x8a5a30), kOutline, 1.4);
     }},
};

// Flames licking up from the feet of a burning enemy, looping.
bool burn(const std::string& root) {
    AnimationSpec animation{"towers/burn", 40, 48, 6, 70, true};
    return writeAnimation(root, animation, [](Canvas& c, int f, int n) {
        cairo_t* cr = c.cr();
        for (int layer = 0; layer < 3; ++layer) {
            const Colour colours[3] = {rgb(0xd8401a, 0.85), rgb(0xff9a2a, 0.9), rgb(0xffe070, 0.95)};
            // The layers shrink through 1, 0.72 and 0.44 and are painted from red to yellow, so
            // the hot core sits in front and the red shows round it.
            const double scale = 1.0 - 0.28 * layer;
            for (int t = 0; t < 3; ++t) {
                // f / n covers one full turn over the loop, so the last frame leads back to the
                // first. The three tongues are about a third of a turn apart and do not rise
                // together.
                double phase = 2 * M_PI * (static_cast<double>(f) / n + t * 0.33);
                double x = 20 + (t - 1) * 10 * scale,
                       hgt = (30 + 8 * std::sin(phase)) * scale + (t == 1 ? 8 : 0);
                // Adding the layer number, in radians, makes the colours of one tongue lean at
                // slightly different moments.
                double sway = 3 * std::sin(phase + layer);
                cairo_move_to(cr, x - 8 * scale, c.height());
                // Both sides curve up to one tip. The tallest, the middle red tongue, reaches 30 +
                // 8 + 8 = 46 points, which leaves 2 below the top of the 48-point picture.
                cairo_curve_to(cr, x - 9 * scale, c.height() - hgt * 0.5, x + sway, c.height() - hgt * 0.7,
                               x + sway, c.height() - hgt);
                cairo_curve_to(cr, x + sway, c.height() - hgt * 0.6, x + 9 * scale, c.height() - hgt * 0.5,
                               x + 8 * scale, c.height());
                cairo_close_path(cr);
                cairo_set_source_rgba(cr, colours[layer].r, colours[layer].g, colours[layer].b,
                                      colours[layer].a);
                cairo_fill(cr);
            }
        }
    });
}

} // namespace

// Returns false at the first failed write. Pictures written before it stay on disk, and nothing
// after it is tried.
bool drawTowerPictures(const std::string& root) {
    for (const KindLook& k : kKinds)
        for (int level = 1; level <= 4; ++level) {
            AnimationSpec idle;
            idle.prefix = "towers/" + levelName(k, level) + "idle";
            idle.width = kTowerW;
            idle.height = kTowerH;
            idle.frames = kIdleFrames;
            idle.delayMs = kIdleDelayMs;
            // The three writers run from left to right, and || skips the rest once one fails.
            if (!writeAnimation(root, idle, [&](Canvas& c, int frame, int) { tower(c, k, level, frame); }) ||
                !aura(root, k, level) || !writeShooter(root, k, level))
                return false;
        }
    for (const Bullet& b : kBullets)
        if (!writePicture(root, std::string("towers/") + b.file, b.w, b.h, b.draw)) return false;
    return bases(root) && burn(root);
}

} // namespace artgen
