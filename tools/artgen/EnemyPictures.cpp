/*
 * Draws each zombie kind with cairo and writes its three walks, its death and its badge, then the
 * life bar and two blood splashes. The table from enemyKinds() drives the work: drawPose picks a
 * routine by body type, and the routines here work out their positions from the kind's
 * proportions, a phase and a view. Walks, deaths, badges and the public drawEnemyPose all pass
 * through drawPose, so a changed pose changes them all. Layering depends only on the order of the
 * draw calls. The pose routines here take their size from the kind, not the Canvas, so callers can
 * move and scale a pose with the cairo transform.
 */
#include "EnemyPictures.h"

#include "EnemyKind.h"

#include "ActorKit.h"
#include "ArtKit.h"
#include "PictureBook.h"

#include <cmath>

namespace artgen {
namespace {

const Colour kOutline = rgb(0x2a1a12);

using Kind = EnemyKind;
using Body = EnemyBody;
using View = EnemyFacing;

// A torso with a ragged hem: the shirt of every walker is torn.
void raggedTorso(Canvas& c, double x, double y, double w, double h, const Colour& shirt) {
    cairo_t* cr = c.cr();
    const double r = w * 0.3;
    // cairo_arc joins its start to the current point if there is one. Starting a new sub-path
    // drops that point, so the outline begins cleanly at the top right corner.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_line_to(cr, x + w, y + h);
    // One tooth per 6 points of width, rounded down, but at least three: a torso 18 wide gets 3
    // and one 40 wide gets 6.
    int teeth = std::max(3, static_cast<int>(w / 6));
    for (int i = 1; i <= teeth; ++i) {
        // The hem is traced from right to left. Each step cuts up into the cloth halfway along the
        // tooth and comes back down to the full height; odd teeth are cut 18% deep and even ones
        // 6%, which keeps the edge uneven. At i == teeth, tx equals x, so the hem ends exactly
        // under the left side.
        double tx = x + w - w * i / teeth;
        cairo_line_to(cr, tx + w / teeth / 2, y + h - ((i % 2) ? h * 0.18 : h * 0.06));
        cairo_line_to(cr, tx, y + h);
    }
    // The arc starts at the left side, so cairo draws the straight left edge up from the hem by
    // itself; closing the path then adds the top edge.
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
    shade(c, mix(shirt, rgb(0xffffff), 0.2), mix(shirt, rgb(0x000000), 0.35), kOutline, 2);
    // a rip across the chest
    cairo_move_to(cr, x + w * 0.25, y + h * 0.35);
    cairo_line_to(cr, x + w * 0.45, y + h * 0.5);
    cairo_line_to(cr, x + w * 0.35, y + h * 0.62);
    c.stroke(mix(shirt, rgb(0x000000), 0.55), 1.3);
}

void helmet(Canvas& c, double hx, double hy, double r, bool side) {
    cairo_t* cr = c.cr();
    // The horns go on before the dome so that the dome covers their roots. In the side view only
    // the left one is drawn, on the side the zombie faces.
    for (int s = -1; s <= 1; s += 2) {
        if (side && s > 0) continue;
        cairo_move_to(cr, hx + s * r * 0.6, hy - r * 0.5);
        cairo_curve_to(cr, hx + s * r * 1.3, hy - r * 0.8, hx + s * r * 1.4, hy - r * 1.5, hx + s * r * 1.1,
                       hy - r * 1.9);
        cairo_curve_to(cr, hx + s * r * 1.0, hy - r * 1.4, hx + s * r * 0.7, hy - r * 1.0, hx + s * r * 0.3,
                       hy - r * 0.8);
        cairo_close_path(cr);
        shade(c, rgb(0xf2e6c8), rgb(0xa89878), kOutline, 1.5);
    }
    cairo_new_sub_path(cr);
    // With y pointing down, the angles from pi to 2 pi trace the upper half of the circle, and
    // closing the path makes the flat brim the rivets sit above.
    cairo_arc(cr, hx, hy - r * 0.1, r * 1.05, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    shade(c, rgb(0x9aa2ac), rgb(0x4a5058), kOutline, 1.8);
    rivets(c, hx - r * 0.8, hy - r * 0.25, hx + r * 0.8, hy - r * 0.25, 4, 1.1);
}

void head(Canvas& c, const Kind& k, double hx, double hy, View v) {
    const double r = k.headR;
    c.circle(hx, hy, r);
    shade(c, rgb(k.skin), rgb(k.skinDark), kOutline, 2);
    cairo_t* cr = c.cr();
    // The view from behind has no face, so eyes and jaw belong to the other branch. Helmet and
    // head gear come after both branches and lie on top in all three views.
    if (v == View::Up) {
        // the back of the head: a few strands of hair and a stitched scar
        cairo_arc(cr, hx, hy - r * 0.1, r * 0.8, M_PI * 1.1, M_PI * 1.9);
        c.stroke(rgb(0x3a3a2a, 0.8), 2.5);
        cairo_move_to(cr, hx - r * 0.2, hy + r * 0.1);
        cairo_line_to(cr, hx + r * 0.3, hy + r * 0.5);
        c.stroke(kOutline, 1);
    } else {
        const bool side = v == View::Left;
        const double ex = side ? hx - r * 0.45 : hx;
        // The floor of 2.2 only takes over for heads with a radius below about 7.3; a radius of 8
        // already gives 2.4.
        const double eyeR = std::max(2.2, r * 0.3);
        if (side) {
            zombieEye(c, ex, hy - r * 0.15, eyeR, -1);
        } else {
            zombieEye(c, ex - r * 0.4, hy - r * 0.15, eyeR, 0);
            // The second eye is a quarter smaller and sits slightly lower, so the face is
            // lopsided.
            zombieEye(c, ex + r * 0.4, hy - r * 0.1, eyeR * 0.75, 0);
        }
        // a slack jaw with teeth
        double mx = side ? hx - r * 0.5 : hx, mw = side ? r * 0.5 : r * 0.8;
        cairo_move_to(cr, mx - mw / 2, hy + r * 0.4);
        cairo_line_to(cr, mx + mw / 2, hy + r * 0.35);
        cairo_line_to(cr, mx + mw * 0.3, hy + r * 0.7);
        cairo_line_to(cr, mx - mw * 0.4, hy + r * 0.72);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 0.25, 0.08, 0.08);
        // The fill keeps the path, because the stroke that follows outlines the same jaw.
        cairo_fill_preserve(cr);
        c.stroke(kOutline, 1.2);
        // All three teeth are collected in one path and filled together after the loop. Their
        // spacing is a share of the jaw width, so they stay inside the narrower jaw of the side
        // view.
        for (int i = 0; i < 3; ++i) {
            double tx = mx - mw * 0.3 + i * mw * 0.3;
            cairo_rectangle(cr, tx, hy + r * 0.38, mw * 0.15, r * 0.14);
        }
        c.fillSolid(rgb(0xf0ead0));
    }
    if (k.armour) helmet(c, hx, hy, r, v == View::Left);
    drawHeadGear(c, k, hx, hy, v);
}

// A shoulder plate for the boss.
void pauldron(Canvas& c, double x, double y, double r) {
    cairo_new_sub_path(c.cr());
    cairo_arc(c.cr(), x, y, r, M_PI, 2 * M_PI);
    cairo_close_path(c.cr());
    shade(c, rgb(0x9aa2ac), rgb(0x4a5058), kOutline, 1.8);
    rivets(c, x - r * 0.6, y - r * 0.3, x + r * 0.6, y - r * 0.3, 3, 1.1);
}

// A walker seen from its left side, facing left, at walk phase p (0 … 1).
void walkerSide(Canvas& c, const Kind& k, double p) {
    // The ground point, 55% across and 5 above the bottom edge, is also the pivot that death()
    // turns the fallen body about. Change both places together.
    const double gy = k.height - 5, cx = k.width * 0.55;
    const double a = k.stride * std::sin(2 * M_PI * p);
    // Swinging a leg of fixed length would lift its foot, so the hip sinks by just that amount.
    // With legLen 16 and a swing of 0.45 the hip drops about 1.6, the leg reaches about 14.4 down,
    // and the foot is back on gy. Both feet use the same angle with opposite signs, so both stay
    // on the ground in every frame.
    const double bob = k.legLen * (1 - std::cos(std::fabs(a)));
    const double hipY = gy - k.legLen + bob;
    const Colour skin = rgb(k.skin), skinDark = rgb(k.skinDark), pants = rgb(k.pants);
    groundShadow(c, cx, gy, k.torsoW * 0.8, 4, 0.35);
    auto foot = [&](double ang) {
        return std::pair{cx + k.legLen * std::sin(-ang), hipY + k.legLen * std::cos(ang)};
    };
    auto [fx1, fy1] = foot(-a);
    auto [fx2, fy2] = foot(a);
    cairo_t* cr = c.cr();
    // the far side first, a shade darker
    const double shoulderX = cx - std::sin(k.lean) * k.torsoH,
                 shoulderY = hipY - std::cos(k.lean) * k.torsoH * 0.85;
    // The half-turn offset makes the arms swing against the sine that drives the legs; the far
    // hand gets the opposite sign of the near one.
    const double swing = 0.15 * std::sin(2 * M_PI * p + M_PI);
    const double reach = k.torsoH * 0.9;
    auto hand = [&](double s) {
        // An angle of pi points left, the way the zombie faces, so both hands reach ahead of the
        // body.
        double ang = M_PI + k.armLift + s;
        return std::pair{shoulderX + reach * std::cos(ang),
                         shoulderY + reach * std::sin(ang) * -1 + reach * 0.1};
    };
    auto [hx1, hy1] = hand(-swing);
    limb(c, shoulderX + 2, shoulderY + 2, hx1 + 2, hy1 + 2, k.limbW * 0.9, skinDark, kOutline);
    limb(c, cx, hipY, fx1, fy1, k.limbW, mix(pants, rgb(0x000000), 0.3), kOutline);
    // the torso, leaning forward
    cairo_save(cr);
    // The origin moves to the hip so that the torso turns about it; a negative angle tips the top
    // to the left. The gear is drawn inside the same save and restore and therefore leans with the
    // shirt. The box is 1.1 torso heights tall, so the hem hangs below the hip.
    cairo_translate(cr, cx, hipY);
    cairo_rotate(cr, -k.lean);
    raggedTorso(c, -k.torsoW / 2, -k.torsoH, k.torsoW, k.torsoH * 1.1, rgb(k.shirt));
    drawTorsoGear(c, k, -k.torsoW / 2, -k.torsoH, k.torsoW, k.torsoH * 1.1, View::Left);
    cairo_restore(cr);
    // The near leg, head, shoulder plate and near arm follow in that order, each covering what
    // lies behind it. Moving one of these calls changes which part appears in front.
    limb(c, cx, hipY, fx2, fy2, k.limbW, pants, kOutline);
    // bare feet
    c.roundedRect(fx2 - k.limbW * 0.9, fy2 - k.limbW * 0.4, k.limbW * 1.4, k.limbW * 0.7, k.limbW * 0.3);
    shade(c, skin, skinDark, kOutline, 1.2);
    const double hx = shoulderX - k.headR * 0.35, hy = shoulderY - k.headR * 0.75;
    head(c, k, hx, hy, View::Left);
    if (k.armour) pauldron(c, shoulderX + 2, shoulderY + 3, k.torsoW * 0.35);
    auto [hx2, hy2] = hand(swing);
    limb(c, shoulderX, shoulderY + 2, hx2, hy2, k.limbW * 0.9, skin, kOutline);
    c.circle(hx2, hy2, k.limbW * 0.7);
    shade(c, skin, skinDark, kOutline, 1.2);
}

// A walker seen from the front (walking down the screen) or from behind (walking up).
void walkerFacing(Canvas& c, const Kind& k, double p, View v) {
    const double gy = k.height - 5, cx0 = k.width / 2.0;
    const double s = std::sin(2 * M_PI * p);
    // Here the bob raises the hip, unlike in the side view. It uses the absolute value of s and so
    // peaks twice per cycle, once for each step, while the sway goes once to each side.
    const double sway = k.limbW * 0.35 * s, bob = std::fabs(s) * k.legLen * 0.08;
    const double cx = cx0 + sway, hipY = gy - k.legLen - bob;
    const Colour skin = rgb(k.skin), skinDark = rgb(k.skinDark), pants = rgb(k.pants);
    groundShadow(c, cx0, gy, k.torsoW * 0.75, 4, 0.35);
    const double legX = k.torsoW * 0.25;
    const double shoulderY = hipY - k.torsoH * 0.9, shoulderX = k.torsoW * 0.45;
    cairo_t* cr = c.cr();
    const bool front = v == View::Down;
    if (!front) {
        // arms reach away from us: only the upper arms show, raised past the shoulders
        for (int side = -1; side <= 1; side += 2) {
            double lift = k.torsoH * 0.5 * (1 + 0.15 * side * s);
            limb(c, cx + side * shoulderX, shoulderY + 3, cx + side * shoulderX * 0.8, shoulderY - lift,
                 k.limbW * 0.9, skinDark, kOutline);
        }
    }
    for (int side = -1; side <= 1; side += 2) {
        // Only the side whose sign matches s lifts its foot. With legLen 16 the right foot is 4.8
        // up at phase 0.25, the left one at 0.75, and both stand on the ground at phase 0. Feet
        // are placed from cx0 rather than cx, so they don't slide as the body sways.
        double lift = std::max(0.0, side * s) * k.legLen * 0.3;
        limb(c, cx + side * legX, hipY, cx0 + side * legX * 1.1, gy - lift - k.limbW * 0.3, k.limbW, pants,
             kOutline);
        c.roundedRect(cx0 + side * legX * 1.1 - k.limbW * 0.6, gy - lift - k.limbW * 0.6, k.limbW * 1.2,
                      k.limbW * 0.8, k.limbW * 0.3);
        shade(c, skin, skinDark, kOutline, 1.2);
    }
    raggedTorso(c, cx - k.torsoW / 2, hipY - k.torsoH, k.torsoW, k.torsoH * 1.1, rgb(k.shirt));
    drawTorsoGear(c, k, cx - k.torsoW / 2, hipY - k.torsoH, k.torsoW, k.torsoH * 1.1, v);
    if (!front) {
        // the shirt is ripped open down the back
        cairo_move_to(cr, cx, hipY - k.torsoH * 0.8);
        cairo_line_to(cr, cx + 2, hipY - k.torsoH * 0.4);
        cairo_line_to(cr, cx - 1, hipY - k.torsoH * 0.1);
        c.stroke(skinDark, 2);
    }
    // The head comes after the torso to cover its top edge. Arms seen from behind are already
    // drawn and stay behind the body, while those in the front view are drawn last and end up over
    // the chest.
    head(c, k, cx, shoulderY - k.headR * 0.7, v);
    if (k.armour)
        for (int side = -1; side <= 1; side += 2)
            pauldron(c, cx + side * shoulderX, shoulderY + 3, k.torsoW * 0.3);
    if (front) {
        // arms stretched towards us: foreshortened forearms with the hands in front of the chest
        for (int side = -1; side <= 1; side += 2) {
            double reach = k.torsoH * 0.45 * (1 + 0.15 * side * s);
            double hx = cx + side * shoulderX * 0.75, hy = shoulderY + reach;
            limb(c, cx + side * shoulderX, shoulderY + 2, hx, hy, k.limbW * 0.95, skin, kOutline);
            c.circle(hx, hy, k.limbW * 0.75);
            shade(c, skin, skinDark, kOutline, 1.2);
        }
    }
}

// The crawler drags itself along on its arms; its legs trail behind.
void crawler(Canvas& c, const Kind& k, double p, View v) {
    const double gy = k.height - 4, cx = k.width / 2.0;
    // The two waves are a quarter cycle apart: pull moves a hand back and forth, and s tells
    // whether it is on its way forward.
    const double s = std::sin(2 * M_PI * p), pull = std::cos(2 * M_PI * p);
    const Colour skin = rgb(k.skin), skinDark = rgb(k.skinDark);
    groundShadow(c, cx, gy, k.torsoW * 0.7, 3.5, 0.35);
    if (v == View::Left) {
        const double bodyY = gy - k.torsoH - 1 - std::fabs(s) * 1.5;
        limb(c, cx + 6, bodyY + k.torsoH * 0.6, cx + k.torsoW * 0.8, gy - 2, k.limbW, rgb(k.pants), kOutline);
        limb(c, cx - 6, bodyY + 3, cx - 14 - 5 * pull, gy - 2, k.limbW * 0.9, skinDark, kOutline);
        c.roundedRect(cx - k.torsoW / 2, bodyY, k.torsoW, k.torsoH, k.torsoH * 0.45);
        shade(c, mix(rgb(k.shirt), rgb(0xffffff), 0.2), mix(rgb(k.shirt), rgb(0x000000), 0.35), kOutline, 2);
        head(c, k, cx - k.torsoW / 2 - k.headR * 0.3, bodyY - k.headR * 0.1, View::Left);
        // The near hand travels from cx - 9 to cx - 19 in the first half of the cycle, raised by
        // up to 5 because s is positive, then drags back along the ground in the second half. The
        // far hand moves the opposite way and stays at ground height.
        double hx = cx - 14 + 5 * pull, hy = gy - 2 - std::max(0.0, s) * 5;
        limb(c, cx - 6, bodyY + 4, hx, hy, k.limbW * 0.9, skin, kOutline);
        c.circle(hx, hy, k.limbW * 0.7);
        shade(c, skin, skinDark, kOutline, 1);
        return;
    }
    const bool front = v == View::Down;
    const double bodyY = gy - k.torsoH * 1.6;
    if (!front) {
        // seen from behind: the trailing legs come towards us
        for (int side = -1; side <= 1; side += 2)
            limb(c, cx + side * 4, bodyY + k.torsoH, cx + side * 7 + side * s * 2, gy - 2, k.limbW,
                 rgb(k.pants), kOutline);
    }
    for (int side = -1; side <= 1; side += 2) {
        // The arms alternate: the one on the side matching the sign of s reaches fully, the other
        // 0.4 as far. From behind that puts the hands 6 and 2.4 above the body's top; at phase 0
        // both use the short reach.
        double reach = side * s > 0 ? 1.0 : 0.4;
        double hx = cx + side * k.torsoW * 0.6, hy = front ? gy - 3 - reach * 2 : bodyY - reach * 6;
        limb(c, cx + side * k.torsoW * 0.3, bodyY + 3, hx, hy, k.limbW * 0.9, side < 0 ? skin : skinDark,
             kOutline);
        c.circle(hx, hy, k.limbW * 0.7);
        shade(c, skin, skinDark, kOutline, 1);
    }
    c.roundedRect(cx - k.torsoW * 0.4, bodyY, k.torsoW * 0.8, k.torsoH * 1.2, k.torsoH * 0.45);
    shade(c, mix(rgb(k.shirt), rgb(0xffffff), 0.2), mix(rgb(k.shirt), rgb(0x000000), 0.35), kOutline, 2);
    if (front)
        head(c, k, cx, bodyY + k.headR * 0.6, View::Down);
    else
        head(c, k, cx, bodyY - k.headR * 0.2, View::Up);
}

// The bat zombie hovers: a wing beat per cycle, its shadow far below on the ground.
void flyer(Canvas& c, const Kind& k, double p, View v) {
    const double gy = k.height - 4, cx = k.width / 2.0;
    const double beat = std::sin(2 * M_PI * p);
    // A positive beat lowers the body, since y grows downwards. The same beat raises the wing tips
    // and widens the shadow from 10 to 18, so the body sinks as the wings go up and its shadow
    // grows as it nears the ground.
    const double by = k.height * 0.42 + beat * 2.5;
    // A flyer wears no shirt or trousers: those two colours of the kind paint its wings instead.
    const Colour skin = rgb(k.skin), skinDark = rgb(k.skinDark), wing = rgb(k.shirt), wingDark = rgb(k.pants);
    cairo_t* cr = c.cr();
    groundShadow(c, cx, gy, 14 + 4 * beat, 3, 0.3);
    auto wingShape = [&](int side, double spread) {
        // a leather wing with three finger bones and a scalloped trailing edge
        double rx = cx + side * 6, ry = by - 4;
        double tipX = cx + side * (k.width * 0.47), tipY = by - 14 * spread;
        cairo_move_to(cr, rx, ry);
        cairo_line_to(cr, tipX, tipY);
        // The trailing edge follows the beat by a smaller amount than the tip, so the wing
        // flattens on the way down. Between spread -0.1 and 1.1 the tip goes from 1.4 below by to
        // 15.4 above it, while this edge only moves from 3.4 to 10.6 below.
        double lowY = by + 10 - 6 * (1 - spread);
        // Three curves run from the tip back to the root, each ending a third of the way further
        // in. The first two end 3 above lowY, which makes the points between the scallops; the
        // third ends under the root, ready for the path to close.
        for (int i = 1; i <= 3; ++i) {
            double t = i / 3.0;
            double x = tipX + (rx - tipX) * t, y = lowY + (i == 3 ? -2 : 0);
            cairo_curve_to(cr, x + side * 4, y - 6 * (1 - t), x + side * 2, y, x, y - (i < 3 ? 3 : 0));
        }
        cairo_close_path(cr);
        shade(c, mix(wing, rgb(0xffffff), 0.15), wingDark, kOutline, 1.8);
        for (int i = 1; i <= 2; ++i) {
            double t = i / 3.0;
            cairo_move_to(cr, rx, ry);
            cairo_line_to(cr, tipX + (rx - tipX) * t, lowY - 2);
        }
        c.stroke(rgb(0x1a1020, 0.6), 1);
    };
    const double spread = 0.5 + 0.6 * beat;
    if (v == View::Left) {
        // The far wing lies behind the body and is spread a little less; the near wing is drawn
        // last, over body and head.
        wingShape(1, spread * 0.8);
        c.roundedRect(cx - k.torsoW / 2, by - 4, k.torsoW, k.torsoH, k.torsoW * 0.4);
        shade(c, skin, skinDark, kOutline, 1.8);
        limb(c, cx + 2, by + k.torsoH - 4, cx + 6, by + k.torsoH + 5, k.limbW, skinDark, kOutline);
        // pointed ears
        cairo_move_to(cr, cx - 3, by - 10);
        cairo_line_to(cr, cx + 2, by - 22);
        cairo_line_to(cr, cx + 5, by - 10);
        cairo_close_path(cr);
        shade(c, skin, skinDark, kOutline, 1.5);
        head(c, k, cx - 2, by - 8, View::Left);
        wingShape(-1, spread);
        return;
    }
    for (int side = -1; side <= 1; side += 2) wingShape(side, spread);
    c.roundedRect(cx - k.torsoW / 2, by - 4, k.torsoW, k.torsoH, k.torsoW * 0.4);
    shade(c, skin, skinDark, kOutline, 1.8);
    // The ears go on before the head, which then hides their lower edges.
    for (int side = -1; side <= 1; side += 2) {
        limb(c, cx + side * 3, by + k.torsoH - 4, cx + side * 5, by + k.torsoH + 5 - beat, k.limbW, skinDark,
             kOutline);
        cairo_move_to(cr, cx + side * 3, by - 12);
        cairo_line_to(cr, cx + side * 9, by - 24);
        cairo_line_to(cr, cx + side * 9, by - 10);
        cairo_close_path(cr);
        shade(c, skin, skinDark, kOutline, 1.5);
    }
    head(c, k, cx, by - 9, v);
}

// The single way into all body types. The routines in this file use p only through sines and
// cosines of a full turn, so phases 0 and 1 give the same pose. A new EnemyBody value needs its
// own case, as there is no default and nothing would be drawn.
void drawPose(Canvas& c, const Kind& k, double p, View v) {
    switch (k.body) {
    case Body::Walker:
        if (v == View::Left)
            walkerSide(c, k, p);
        else
            walkerFacing(c, k, p, v);
        break;
    case Body::Crawler:
        crawler(c, k, p, v);
        break;
    case Body::Flyer:
        flyer(c, k, p, v);
        break;
    case Body::Ghost:
        drawGhost(c, k, p, v);
        break;
    }
}

// The death: the zombie topples backwards away from its walking direction (a flyer drops
// out of the air), a dark pool spreads under it and the last frames fade it away. The picture is
// twice as wide as the walk so the fallen body fits; its centre is the walk picture's centre.
void death(Canvas& c, const Kind& k, int frame, int frames) {
    // Frames must be more than one, as frames - 1 is the divisor. With 8 frames the fall is
    // complete at frame 4 (t = 0.57), and the opacity then drops to about 0.96, 0.53 and 0.1 in
    // frames 5 to 7.
    const double t = static_cast<double>(frame) / (frames - 1);
    const double fall = std::min(1.0, t / 0.55);
    const double fade = t < 0.7 ? 1.0 : 1.0 - (t - 0.7) / 0.3 * 0.9;
    const double gy = c.height() - 5, cx = c.width() / 2.0;
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // Cairo fixes path points under the transform in force when they are added. The circle
    // therefore remains a flat ellipse after the restore, and the pool is filled with the normal
    // transform back in place. For a kind 56 wide its radius grows from 4 to 26.
    cairo_translate(cr, cx, gy);
    cairo_scale(cr, 1, 0.3);
    c.circle(0 + 8 * fall, 0, 4 + 22 * fall * (k.width / 56.0));
    cairo_restore(cr);
    c.fillSolid(rgb(0x3a4a1a, 0.55 * fade));
    withOpacity(c, fade, [&] {
        // The pose is drawn once, upright, on a canvas of walk size and then painted as an image,
        // so the whole body turns, squashes and fades as one piece. Phase 0.25 is the widest point
        // of the stride.
        Canvas body(k.width, k.height);
        drawPose(body, k, 0.25, View::Left);
        cairo_save(cr);
        cairo_translate(cr, cx, gy);
        if (k.body == Body::Ghost) {
            // the shroud sinks into the ground, thinning as it goes
            cairo_translate(cr, 0, k.height * 0.3 * fall);
            cairo_scale(cr, 1 + 0.25 * fall, 1 - 0.6 * fall);
        } else if (k.body == Body::Flyer) {
            // it drops out of the air and lands on its side, wings folded over
            cairo_translate(cr, 0, k.height * 0.36 * fall);
            cairo_rotate(cr, 0.7 * fall);
            cairo_scale(cr, 1, 1 - 0.2 * fall);
        } else if (k.body == Body::Crawler) {
            // too low to topple: it rolls onto its side and slumps flat
            cairo_rotate(cr, 0.35 * fall);
            cairo_scale(cr, 1, 1 - 0.45 * fall);
        } else {
            // Turning clockwise tips a body that faces left onto its back. Squaring the fall makes
            // it start slowly and speed up: about 6, 24 and 55 degrees in frames 1 to 3, and 90
            // from frame 4 on.
            cairo_rotate(cr, M_PI / 2 * fall * fall);
        }
        // Cairo applies the latest transform to the image first, so this moves the walker's ground
        // point to the origin before any turning or squashing. It has to stay the last transform,
        // or the body would pivot about the corner of its image.
        cairo_translate(cr, -k.width * 0.55, -k.height + 5.0);
        cairo_set_source_surface(cr, cairo_get_target(body.cr()), 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
    });
}

bool writeKind(const std::string& root, const Kind& k) {
    // The two arrays are read with the same index, so a view and its file suffix must stay in the
    // same position.
    const View views[3] = {View::Left, View::Up, View::Down};
    const char* suffix[3] = {"walk", "walkup", "walkdown"};
    for (int i = 0; i < 3; ++i) {
        AnimationSpec walk{
            std::string("enemys/") + k.name + suffix[i], k.width, k.height, k.frames, k.delayMs, true};
        if (!writeAnimation(root, walk, [&](Canvas& c, int f, int n) {
                // The phase is f / n and stops short of 1: eight frames run from 0 to 0.875, and
                // the next loop supplies phase 0 without showing that pose twice.
                drawPose(c, k, static_cast<double>(f) / n, views[i]);
            }))
            return false;
    }
    AnimationSpec die{std::string("enemys/") + k.name + "Die", k.width * 2, k.height, 8, 90, false};
    return writeAnimation(root, die, [&](Canvas& c, int f, int n) { death(c, k, f, n); });
}

// The life bar: a dark tube with an iron rim, and a red gauge that fills its inside.
bool lifeBar(const std::string& root) {
    // The gauge is 4 smaller than the tube in both directions, which leaves a margin of 2 all
    // round when it is centred. It shades from light to dark green, and its outline has zero alpha
    // so no rim shows. If the tube can't be written, the gauge isn't attempted.
    return writePicture(root, "enemys/lifeTube.png", 36, 8,
                        [](Canvas& c) {
                            c.roundedRect(1, 1, 34, 6, 3);
                            c.fillGradientAndOutline(rgb(0x1a1010), rgb(0x3a2a22), kOutline, 1.5);
                        }) &&
           writePicture(root, "enemys/lifeGuage.png", 32, 4, [](Canvas& c) {
               c.roundedRect(0, 0, 32, 4, 2);
               c.fillGradientAndOutline(rgb(0x9cff5a), rgb(0x3c9a1e), rgb(0, 0), 0.1);
               c.gloss(1, 0, 30, 2, 0.5);
           });
}

// Two splashes of dark green-red ooze that burst and drip away; played once on a hit.
bool blood(const std::string& root, int variant) {
    AnimationSpec animation{"enemys/zombieblood" + std::to_string(variant), 40, 40, 5, 60, false};
    return writeAnimation(root, animation, [variant](Canvas& c, int f, int n) {
        // Counting from f + 1 makes the first of five frames start at t = 0.2, already burst open,
        // and the last one end at exactly 1.
        const double t = (f + 1.0) / n, cx = 20, cy = 20;
        const int drops = variant == 1 ? 7 : 9;
        // the splat in the middle first, then drops flying out and falling a little
        c.circle(cx, cy, (variant == 1 ? 9 : 7) * (1.1 - t * 0.7));
        c.fillSolid(rgb(0x8a1e14, 1.0 - t * 0.6));
        for (int i = 0; i < drops; ++i) {
            double a = i * 2 * M_PI / drops + variant * 0.4 + (i % 2) * 0.3;
            // The last factor cycles through 0.75, 0.9 and 1.05, which scatters the drops over
            // three distances without random numbers, so each run draws the same picture. Every
            // third drop has the shortest flight and is also the one coloured green below.
            double d = (5 + 11 * t) * (0.75 + 0.15 * ((i * 7) % 3));
            double r = (variant == 1 ? 4.2 : 3.4) * (1.25 - t * 0.6) * (i % 2 ? 0.8 : 1.0);
            c.circle(cx + d * std::cos(a), cy + d * std::sin(a) + t * t * 5, r);
            c.fillSolid(rgb(i % 3 ? 0xa32a18 : 0x5f7f1e, 1.0 - t * 0.55));
        }
        // The highlight's alpha reaches zero on the last frame, while the 1.1 keeps its radius
        // above zero.
        c.circle(cx - 2, cy - 2, (variant == 1 ? 3 : 2.5) * (1.1 - t));
        c.fillSolid(rgb(0xffffff, 0.35 * (1 - t)));
    });
}

// Where the head sits in a kind's front pose: the middle of its top rows, found by drawing
// the pose once, so every body (walker, crawler, flyer) is framed the same way.
void headTop(const Kind& k, double* x, double* y) {
    Canvas scratch(k.width, k.height);
    drawPose(scratch, k, 0, View::Down);
    cairo_surface_t* surface = cairo_get_target(scratch.cr());
    // Cairo may still hold pending drawing, so the surface must be flushed before its bytes are
    // read directly.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Rows can be padded, so they are stepped by cairo's stride and not by width times four.
    const int stride = cairo_image_surface_get_stride(surface);
    *x = k.width / 2.0;
    *y = 0;
    // The first row from the top with a pixel more than half opaque decides the result; faint edge
    // pixels are ignored. Averaging the columns puts x midway between two ear tips, as on the
    // flyer. If no row qualifies, the defaults above remain: the middle of the canvas at height 0.
    for (int row = 0; row < k.height; ++row) {
        double sum = 0;
        int n = 0;
        // Byte 3 of a pixel is the high byte on little-endian machines, as cairo stores ARGB32 in
        // native byte order.
        for (int column = 0; column < k.width; ++column)
            if (data[row * stride + column * 4 + 3] > 128) { // ARGB32: alpha is the high byte
                sum += column;
                ++n;
            }
        if (n == 0) continue;
        *x = sum / n;
        *y = row;
        return;
    }
}

// The wave preview's badge of a kind: its head and shoulders in a dark round frame.
bool writeHead(const std::string& root, const Kind& k) {
    double hx = 0, hy = 0;
    headTop(k, &hx, &hy);
    return writePicture(root, std::string("enemys/") + k.name + "Head.png", 40, 40, [&](Canvas& c) {
        cairo_t* cr = c.cr();
        c.circle(20, 20, 18.5);
        c.fillGradientAndOutline(rgb(0x4a3f52), rgb(0x211a26), kOutline, 2);
        cairo_save(cr);
        c.circle(20, 20, 16.5);
        // The clip is smaller than the frame, so the shoulders are cut off before they reach the
        // rim. Restoring the context removes it.
        cairo_clip(cr);
        // Each head is scaled to a radius of 12, so a headR of 10 gives 1.2. The point found by
        // headTop lands at (20, 6) in the badge. That only holds while both places draw phase 0
        // from the front.
        const double scale = 12.0 / k.headR;
        cairo_translate(cr, 20 - hx * scale, 6 - hy * scale);
        cairo_scale(cr, scale, scale);
        drawPose(c, k, 0, View::Down);
        cairo_restore(cr);
    });
}

} // namespace

bool drawEnemyPose(Canvas& c, const std::string& kind, EnemyView view, double phase, double x, double y,
                   double scale) {
    for (const Kind& k : enemyKinds()) {
        if (kind != k.name) continue;
        cairo_save(c.cr());
        // The point (x, y) is the bottom centre of the kind's canvas, not its feet. A kind of 56
        // by 64 at scale 2 placed at (100, 200) starts at (44, 72), which puts a walker's ground
        // line at 190.
        cairo_translate(c.cr(), x - k.width * scale / 2, y - k.height * scale);
        cairo_scale(c.cr(), scale, scale);
        // Any view other than Side is drawn from the front, so the back view can't be requested
        // here.
        drawPose(c, k, phase, view == EnemyView::Side ? View::Left : View::Down);
        cairo_restore(c.cr());
        return true;
    }
    // An unknown kind name draws nothing and returns false.
    return false;
}

bool drawEnemyPictures(const std::string& root) {
    // The first picture that fails ends the run with false, and the remaining ones are not
    // attempted.
    for (const Kind& k : enemyKinds())
        if (!writeKind(root, k) || !writeHead(root, k)) return false;
    return lifeBar(root) && blood(root, 1) && blood(root, 2);
}

} // namespace artgen
