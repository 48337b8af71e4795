// The tower buildings: walls by material, parapets and their crowns, kind marks, doors, and
// the idle loop's cloth, light and smoke.
#include "TowerKit.h"

#include "ActorKit.h"

#include <algorithm>
#include <cmath>

namespace artgen {
namespace {

// Rows of offset stones clipped to the current path.
void brickwork(Canvas& c, double x1, double y1, double x2, double y2, double rowH) {
    cairo_t* cr = c.cr();
    int row = 0;
    for (double y = y2; y > y1; y -= rowH, ++row) {
        cairo_move_to(cr, x1, y);
        cairo_line_to(cr, x2, y);
        for (double x = x1 + (row % 2 ? rowH : rowH * 2); x < x2; x += rowH * 2.5) {
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x, y - rowH);
        }
    }
    c.stroke(rgb(0x2a1a12, 0.35), 1.2);
}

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
    cairo_t* cr = c.cr();
    const double cx = kTowerW / 2.0;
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
    path();
    c.stroke(kOutline, 2.2);
}

const double kSway[kIdleFrames] = {0, 1, 0, -1};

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
    const int material = level == 1 ? 0 : level == 4 ? 2 : 1;
    const Colour light = material == 0 ? kTimber : material == 1 ? kStone : kIron;
    const Colour dark = material == 0 ? kTimberDark : material == 1 ? kStoneDark : kIronDark;
    // the platform floor seen from above
    cairo_save(cr);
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
        const double mw = (w + 6) / (2 * merlons - 1);
        for (int i = 0; i < merlons; ++i) {
            c.roundedRect(cx - w / 2 - 3 + i * 2 * mw, top - 2, mw, 12, 1.5);
            shade(c, light, dark, kOutline, 1.8);
        }
        c.roundedRect(cx - w / 2 - 3, top + 4, w + 6, 7, 1.5);
        shade(c, light, dark, kOutline, 1.8);
        break;
    }
    case Kind::Slow: {
        // a round rim with slime running over it
        cairo_save(cr);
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
        const Colour goo = level == 3 ? rgb(0x8fd14f) : level == 4 ? rgb(0x3a3440) : rgb(0x9a7a52);
        for (int i = 0; i < 4; ++i) {
            // each run of slime stretches and snaps back in its own turn
            double x = cx - w / 2 + 6 + i * (w - 10) / 3.0,
                   len = 6 + (i * 5) % 9 + ((frame + i) % kIdleFrames) * 1.5;
            if (frame == 0) len = 6 + (i * 5) % 9;
            limb(c, x, top + 8, x, top + 8 + len, 3.2, goo, kOutline);
        }
        if (frame > 0) { // a drop falling from the longest run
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
            const double r = 2.5 + frame * 1.2;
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
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, kBaseY - h + w / 2, w / 2, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + w / 2, kBaseY - 2);
    cairo_line_to(cr, cx - w / 2, kBaseY - 2);
    cairo_close_path(cr);
    shade(c, rgb(0x5a3a20), rgb(0x2a180c), kOutline, 1.8);
}

} // namespace

// The picture of one tower level: a stronger material with every level, the two tops clearly
// apart (red spires and banners, or blue iron with pennants).
void drawTowerLevel(Canvas& c, const KindLook& k, int level, int frame) {
    const double cx = kTowerW / 2.0;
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
            cairo_line_to(cr, cx + s * std::min(bw / 2 + 8, kTowerW / 2.0 - 2), kBaseY - 4);
            cairo_line_to(cr, cx + s * tw / 2, top + 20);
            cairo_close_path(cr);
            shade(c, kIron, kIronDark, kOutline, 1.8);
        }
    }
    const double footTop = kBaseY - (kBaseY - top) * 0.42;
    if (level == 1) {
        wall(c, bw, tw, kBaseY - 4, top + 6, 0);
    } else {
        wall(c, bw, bw - (bw - tw) * 0.42, kBaseY - 4, footTop, 1);
        wall(c, bw - (bw - tw) * 0.42, tw, footTop, top + 6, level == 2 ? 0 : level == 3 ? 1 : 2);
    }
    if (level == 4) {
        // riveted plates over the upper wall
        for (double y = top + 16; y < footTop; y += 14)
            rivets(c, cx - tw / 2 + 5, y, cx + tw / 2 - 5, y, 5, 1.3);
    }
    c.roundedRect(cx - tw / 2 + 1, top + 11, tw - 2, 5, 1);
    shade(c, mix(k.accent, rgb(0xffffff), 0.2), mix(k.accent, rgb(0x000000), 0.35), kOutline, 1.4);
    door(c, k.kind == Kind::Bomb ? 14 : 12, k.kind == Kind::Bomb ? 18 : 20);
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
            c.circle(cx - (level - 1) * 5 + i * 10, kBaseY - 4, 3);
            shade(c, rgb(0xffe08a), rgb(0xc08a20), kOutline, 1.2);
        }
    }
}

} // namespace artgen
