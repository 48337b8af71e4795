// The shooters on the towers' platforms: drawn along +x from the swivel, then turned to face
// the four ways, idle and firing.
#include "TowerKit.h"

#include "ActorKit.h"
#include "PictureBook.h"

#include <cmath>

namespace artgen {
namespace {

// --- shooters: drawn along +x from the swivel, then turned to face the four ways ---

struct Pose {
    // Each weapon scales this its own way: the crossbow and mortar take it as it is, the lobber
    // 1.5 times, the gatling 0.6 times.
    double recoil = 0; // pulled back along the barrel
    // Only the mortar and the gatling draw it.
    double flash = 0;  // muzzle flash, 0 … 1
    // Only the crossbow and the lobber read it; false leaves out the bolt or the load.
    bool loaded = true;
};

// Level 3 is one large bow at 1.25; level 4 is a pair at 1.05, set 7 to either side of the axis.
void crossbow(Canvas& c, int level, const Pose& p) {
    cairo_t* cr = c.cr();
    const double s = level == 3 ? 1.25 : level == 4 ? 1.05 : 1.0 + 0.1 * (level - 1);
    const int bows = level == 4 ? 2 : 1;
    for (int b = 0; b < bows; ++b) {
        const double oy = bows == 2 ? (b == 0 ? -7 : 7) : 0;
        // Recoil moves both ends alike, so the stock keeps its length of 20 * s, and the bow,
        // string and bolt follow because they are measured from x0 and x1.
        const double x0 = -8 * s - p.recoil, x1 = 12 * s - p.recoil;
        c.roundedRect(x0, oy - 3, x1 - x0, 6, 2.5);
        shade(c, kTimber, kTimberDark, kOutline, 1.6);
        // the bow: iron from the second level on
        const double bx = x1 - 4, span = 14 * s;
        // The same curve is stroked twice, 5.5 wide and then 3 wide, which leaves 1.25 of outline
        // on each side.
        cairo_move_to(cr, bx, oy - span);
        cairo_curve_to(cr, bx + 9 * s, oy - span * 0.4, bx + 9 * s, oy + span * 0.4, bx, oy + span);
        c.stroke(kOutline, 5.5);
        cairo_move_to(cr, bx, oy - span);
        cairo_curve_to(cr, bx + 9 * s, oy - span * 0.4, bx + 9 * s, oy + span * 0.4, bx, oy + span);
        c.stroke(level == 1 ? kTimber : kIron, 3);
        // Loaded, the string is drawn back along the stock; after a shot it rests just ahead of
        // the bow's tips. At level 1 without recoil that is x = 0 against x = 11.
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
    // The arm, cup, load and rivets all add this offset, so the whole lobber kicks back as one
    // piece.
    const double x = -p.recoil * 1.5;
    limb(c, -6 + x, 0, 14 * s + x, 0, 5 * s, kTimber, kOutline);
    c.circle(17 * s + x, 0, 8 * s);
    shade(c, level == 4 ? kIron : kTimber, level == 4 ? kIronDark : kTimberDark, kOutline, 1.6);
    if (p.loaded) {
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
        // Twin barrels are narrower so that they fit side by side: at level 4 each is 14.4 wide
        // and centred 8 off the axis, leaving 1.6 between them.
        const double oy = barrels == 2 ? (b == 0 ? -8 : 8) : 0, w = (barrels == 2 ? 12 : 16) * s;
        const double x0 = -6 - p.recoil, x1 = 15 * s - p.recoil;
        c.roundedRect(x0, oy - w / 2, x1 - x0, w, w * 0.3);
        shade(c, level == 3 ? rgb(0x6a5a4a) : kIron, level == 3 ? rgb(0x2e241c) : kIronDark, kOutline, 1.8);
        for (double bx : {x0 + 4, x1 - 4}) {
            cairo_move_to(cr, bx, oy - w / 2);
            cairo_line_to(cr, bx, oy + w / 2);
        }
        c.stroke(level == 3 ? rgb(0xc89a3a) : kIronDark, 2);
        // A unit circle squashed into an ellipse makes the dark muzzle seen at an angle. Cairo
        // fixes path points as they are added, so the shape survives the restore.
        cairo_save(cr);
        cairo_translate(cr, x1, oy);
        cairo_scale(cr, 3, w / 2 - 1);
        c.circle(0, 0, 1);
        cairo_restore(cr);
        c.fillSolid(rgb(0x140c08));
        if (p.flash > 0) {
            // Three puffs shrink as they drift forward: at flash 1 they sit 5, 10 and 15 past the
            // muzzle with radii 7, 6 and 5, and a weaker flash draws them closer and smaller.
            for (int i = 0; i < 3; ++i) {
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
            // Spreads the barrels evenly about the axis: four of them lie at -3.9, -1.3, 1.3 and
            // 3.9.
            double by = oy + (i - (barrels - 1) / 2.0) * 2.6;
            limb(c, 2 + x, by, 19 * s + x, by, 1.6, kIron, kOutline);
        }
        limb(c, 14 * s + x, oy - barrels * 1.5, 16 * s + x, oy + barrels * 1.5, 2.5, kIronDark, kOutline);
        c.roundedRect(-9 + x, oy - 6, 14, 12, 3);
        shade(c, level == 3 ? rgb(0xc8a040) : kIron, level == 3 ? rgb(0x6a5010) : kIronDark, kOutline, 1.6);
        if (p.flash > 0) {
            const double fx = 21 * s + x;
            cairo_move_to(cr, fx, oy);
            for (int i = 0; i < 8; ++i) {
                // Even points are the star's spikes and odd ones its notches, fixed at 3. The
                // spikes reach 10 at flash 1 and 4.4 at flash 0.3, so they stay outside the
                // notches.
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
    cairo_translate(cr, kPivotX, kPivotY);
    cairo_scale(cr, 12, 8);
    c.circle(0, 0, 1);
    // Dropping the squash before shading matters, since cairo stretches line widths by the scale
    // in force when it strokes.
    cairo_restore(cr);
    shade(c, light, dark, kOutline, 1.8);
    c.circle(kPivotX, kPivotY - 1, 4);
    shade(c, kIron, kIronDark, kOutline, 1.2);
}

// Turns the drawing so its +x points the way the shooter faces; the light stays top left.
// Barrels pointing into or out of the screen are foreshortened.
void face(Canvas& c, Dir d, double sway) {
    cairo_t* cr = c.cr();
    // The origin moves to the swivel, 4 above the pivot. None of these transforms is undone here,
    // so the caller has to save and restore around the call.
    cairo_translate(cr, kPivotX, kPivotY - 4);
    cairo_matrix_t m;
    switch (d) {
    case Dir::Right:
        break;
    case Dir::Left:
        // A mirror, not a half turn, which would put the weapon's upper side at the bottom.
        cairo_scale(cr, -1, 1);
        break;
    case Dir::Up:
        // Sends the drawing's +x up the picture and its +y to the right.
        cairo_matrix_init(&m, 0, -1, 1, 0, 0, 0);
        cairo_transform(cr, &m);
        cairo_scale(cr, 0.72, 1);
        break;
    case Dir::Down:
    case Dir::Idle:
        // Applied outside the axis swap, so the weapon swings in the plane of the picture; a
        // positive sway takes the muzzle to the right.
        cairo_rotate(cr, -sway);
        // Swaps the axes: +x points down and +y still points right. The 0.72 that follows acts on
        // the drawing's own x, so it shortens the barrel and not its width.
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
    // Scaling between the two moves keeps the pivot where it was. The ground shadow is drawn
    // before this and keeps its size.
    cairo_scale(c.cr(), 1.2, 1.2);
    cairo_translate(c.cr(), -kPivotX, -kPivotY);
    // The mount goes under the weapon, except when it faces up: then it is drawn last and covers
    // the weapon's near end.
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

} // namespace

bool writeShooter(const std::string& root, const KindLook& k, int level) {
    const std::string stem = "towers/" + levelName(k, level) + "Shooter";
    // idle: looking down the road, swaying a little as if watching
    AnimationSpec idle{stem + "Idle", kShooterSize, kShooterSize, 4, 220, true};
    if (!writeAnimation(root, idle, [&](Canvas& c, int f, int n) {
            // One full sine over the loop: four frames give 0, 0.12, 0 and -0.12, so the last
            // leads back into the first without a jump.
            shooter(c, k.kind, level, Dir::Idle, Pose{}, 0.12 * std::sin(2 * M_PI * f / n));
        }))
        return false;
    // a shot: kick back with the flash, then settle and reload; played once
    const Dir dirs[4] = {Dir::Down, Dir::Left, Dir::Right, Dir::Up};
    // Runs parallel to dirs: the same index picks the facing and the end of the file name, so
    // reorder both together.
    const char* names[4] = {"Down", "Left", "Right", "Up"};
    const bool fast = k.kind == Kind::Machine;
    for (int i = 0; i < 4; ++i) {
        AnimationSpec shot{stem + names[i], kShooterSize, kShooterSize, 4, fast ? 50 : 80, false};
        if (!writeAnimation(root, shot, [&](Canvas& c, int f, int) {
                // The last frame has no recoil and is loaded again, so a shot ends in the resting
                // pose.
                const double recoil[4] = {4, 3, 1.5, 0}, flash[4] = {1, 0.5, 0, 0};
                Pose p{recoil[f], flash[f], f == 3 || k.kind == Kind::Machine};
                // Rapid fire replaces the fading flash with a flicker of 1, 0.3, 1, 0.3 over the
                // four frames.
                if (fast) p.flash = f % 2 == 0 ? 1 : 0.3;
                shooter(c, k.kind, level, dirs[i], p, 0);
            }))
            return false;
    }
    return true;
}
} // namespace artgen
