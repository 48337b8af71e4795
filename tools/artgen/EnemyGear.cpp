// What the later worlds' zombies wear, and the wraith's floating shroud: each kind must read as
// itself at 40 points, so the gear changes the silhouette, not only the colours.
#include "ActorKit.h"
#include "ArtKit.h"
#include "EnemyKind.h"

#include <cmath>

namespace artgen {
namespace {

const Colour kOutline = rgb(0x2a1a12);

// A drop of water, its point upwards.
void drop(Canvas& c, double x, double y, double r) {
    // The outline starts at the point 2.2r above (x, y), comes down the right side, runs round the
    // lower half circle and climbs back, so a drop is 3.2r tall and (x, y) is the centre of its
    // round end, not its middle. The arc sweeps from 0 to pi, which passes through the bottom
    // because y grows downwards.
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, x, y - r * 2.2);
    cairo_curve_to(cr, x + r * 0.4, y - r * 1.2, x + r, y - r * 0.6, x + r, y);
    cairo_arc(cr, x, y, r, 0, M_PI);
    cairo_curve_to(cr, x - r, y - r * 0.6, x - r * 0.4, y - r * 1.2, x, y - r * 2.2);
    cairo_close_path(cr);
    shade(c, rgb(0xd8f4ff, 0.95), rgb(0x6ab4d8, 0.95), mix(kOutline, rgb(0x2a4a6a), 0.5), 1);
}

// A shard of ice from (x, y) towards angle a (radians, 0 is up), `len` long and `w` wide.
void shard(Canvas& c, double x, double y, double a, double len, double w) {
    cairo_t* cr = c.cr();
    // (sx, sy) is the unit direction of the tip and (-sy, sx) is square to it, which places the
    // two base corners. With a = 0 the direction is (0, -1), so the base runs from x + w/2 to x -
    // w/2 at height y and the tip stands at y - len; a positive angle leans the shard to the
    // right.
    const double sx = std::sin(a), sy = -std::cos(a);
    cairo_new_path(cr);
    cairo_move_to(cr, x - sy * w / 2, y + sx * w / 2);
    cairo_line_to(cr, x + sx * len, y + sy * len);
    cairo_line_to(cr, x + sy * w / 2, y - sx * w / 2);
    cairo_close_path(cr);
    shade(c, rgb(0xf0fbff), rgb(0x7ab8d8), rgb(0x1e3a52), 1.4);
}

void weedStrands(Canvas& c, double hx, double hy, double r, EnemyFacing f) {
    cairo_t* cr = c.cr();
    // pointed ears first, then the weed hanging over the crown
    for (int side = -1; side <= 1; side += 2) {
        // Seen from the left side, the ear on the face's side is left out and the one at the back
        // of the head remains.
        if (f == EnemyFacing::Left && side < 0) continue;
        cairo_new_path(cr);
        cairo_move_to(cr, hx + side * r * 0.7, hy - r * 0.4);
        cairo_line_to(cr, hx + side * r * 1.7, hy - r * 1.0);
        cairo_line_to(cr, hx + side * r * 0.85, hy + r * 0.15);
        cairo_close_path(cr);
        shade(c, rgb(0x9cc46a), rgb(0x5a7a3a), kOutline, 1.4);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const double tips[3] = {-0.8, 0.1, 0.9};
    // Each strand is laid twice along the same curve, 3.2 wide in dark green and then 1.6 in light
    // green, which leaves a dark rim of 0.8 on either side. The sign of t picks the side it falls
    // to, and its size how far out it ends: t = 0.9 ends 1.17r right of the centre. A change to
    // one curve must be made to the other too.
    for (double t : tips) {
        cairo_move_to(cr, hx + t * r * 0.5, hy - r * 0.95);
        cairo_curve_to(cr, hx + t * r * 0.9, hy - r * 1.4, hx + t * r * 1.4, hy - r * 0.9, hx + t * r * 1.3,
                       hy - r * 0.1);
        c.stroke(rgb(0x2a4a1a), 3.2);
        cairo_move_to(cr, hx + t * r * 0.5, hy - r * 0.95);
        cairo_curve_to(cr, hx + t * r * 0.9, hy - r * 1.4, hx + t * r * 1.4, hy - r * 0.9, hx + t * r * 1.3,
                       hy - r * 0.1);
        c.stroke(rgb(0x5a9a3a), 1.6);
    }
}

void pondWeed(Canvas& c, double hx, double hy, double r, EnemyFacing f) {
    cairo_t* cr = c.cr();
    // Negative, so the strand crosses from the right of the crown to the left of the face. It ends
    // at side * 1.2r: 0.6r left of the centre in the side view, 0.42r in the others.
    const double side = f == EnemyFacing::Left ? -0.5 : -0.35;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, hx + r * 0.6, hy - r * 0.9);
        cairo_curve_to(cr, hx, hy - r * 1.2, hx + side * r * 1.6, hy - r * 0.6, hx + side * r * 1.2,
                       hy + r * 0.5);
        c.stroke(pass ? rgb(0x4a7a34) : rgb(0x1e3018), pass ? 2.6 : 4.4);
    }
    drop(c, hx + r * 1.15, hy + r * 0.9, 1.8);
    drop(c, hx - r * 0.9, hy + r * 1.3, 1.5);
}

void bandages(Canvas& c, double hx, double hy, double r, EnemyFacing f) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // The strips are drawn out to 1.2r and overshoot the head on purpose; this clip trims them to
    // its circle, half a point inside the edge so that the head's own outline stays visible.
    c.circle(hx, hy, r - 0.5);
    cairo_clip(cr);
    // bands round the head, a gap left open where one eye glares out
    const double rows[4] = {-0.75, -0.45, 0.3, 0.75};
    // Both strokes of a row are finished before the next row starts, so where rows lie close, as
    // at -0.75 and -0.45, the lower one's dark edge overlaps the upper strip like wound cloth.
    // Each strip rises 0.24r from its left end to its right.
    for (double y : rows) {
        cairo_move_to(cr, hx - r * 1.2, hy + y * r + r * 0.12);
        cairo_line_to(cr, hx + r * 1.2, hy + y * r - r * 0.12);
        c.stroke(rgb(0x8a7c58), r * 0.42);
        cairo_move_to(cr, hx - r * 1.2, hy + y * r + r * 0.12);
        cairo_line_to(cr, hx + r * 1.2, hy + y * r - r * 0.12);
        c.stroke(rgb(0xf2e8c8), r * 0.3);
    }
    // The clip has to go before the eye is drawn, since the eye lies on top of the strips and must
    // not be trimmed with them.
    cairo_restore(cr);
    if (f == EnemyFacing::Up) return;
    const double ex = f == EnemyFacing::Left ? hx - r * 0.45 : hx - r * 0.35;
    c.circle(ex, hy - r * 0.12, r * 0.22);
    c.fillSolid(rgb(0xffe066));
    c.circle(ex, hy - r * 0.12, r * 0.1);
    c.fillSolid(rgb(0xc03010));
}

void hat(Canvas& c, double hx, double hy, double r, EnemyFacing f) {
    cairo_t* cr = c.cr();
    const Colour felt = rgb(0x8a5a34), feltDark = rgb(0x4a2e18);
    const double lean = f == EnemyFacing::Left ? 0.12 : 0.0;
    cairo_save(cr);
    // From here the origin is the middle of the brim, 0.55r above the head's centre, and the crown
    // rises into negative y. The negative rotation lowers the left end, so in the side view the
    // hat tips towards the face.
    cairo_translate(cr, hx, hy - r * 0.55);
    cairo_rotate(cr, -lean);
    // the crown with its dent, then the wide brim and the band
    cairo_new_path(cr);
    cairo_move_to(cr, -r * 0.75, 0);
    cairo_line_to(cr, -r * 0.7, -r * 1.0);
    cairo_curve_to(cr, -r * 0.3, -r * 1.15, -r * 0.15, -r * 0.8, 0, -r * 0.85);
    cairo_curve_to(cr, r * 0.15, -r * 0.8, r * 0.3, -r * 1.15, r * 0.7, -r * 1.0);
    cairo_line_to(cr, r * 0.75, 0);
    cairo_close_path(cr);
    shade(c, felt, feltDark, kOutline, 1.6);
    cairo_rectangle(cr, -r * 0.74, -r * 0.3, r * 1.48, r * 0.22);
    c.fillSolid(rgb(0x2a1a10));
    cairo_save(cr);
    // Only the path is built under the squashed scale: the circle becomes an ellipse 1.75r by
    // 0.455r. The scale is undone before shading because cairo keeps the path across a restore,
    // while a stroke made under the scale would come out thinner at the top and bottom. Drawn
    // after the crown, the brim covers its foot.
    cairo_scale(cr, 1, 0.26);
    c.circle(0, 0, r * 1.75);
    cairo_restore(cr);
    shade(c, felt, feltDark, kOutline, 1.6);
    cairo_restore(cr);
}

void helm(Canvas& c, double hx, double hy, double r, EnemyFacing f) {
    cairo_t* cr = c.cr();
    const Colour steel = rgb(0xc4d4e2), steelDark = rgb(0x56677a);
    cairo_new_path(cr);
    cairo_move_to(cr, hx - r * 1.1, hy + r * 0.15);
    cairo_line_to(cr, hx - r * 1.05, hy - r * 1.05);
    cairo_curve_to(cr, hx - r * 0.5, hy - r * 1.3, hx + r * 0.5, hy - r * 1.3, hx + r * 1.05, hy - r * 1.05);
    cairo_line_to(cr, hx + r * 1.1, hy + r * 0.15);
    cairo_close_path(cr);
    shade(c, steel, steelDark, kOutline, 1.8);
    rivets(c, hx - r * 0.8, hy - r * 0.85, hx + r * 0.8, hy - r * 0.85, 4, 1.0);
    // frost along the brim of the helm
    cairo_move_to(cr, hx - r * 1.05, hy - r * 0.95);
    cairo_curve_to(cr, hx - r * 0.5, hy - r * 1.2, hx + r * 0.5, hy - r * 1.2, hx + r * 1.0, hy - r * 0.95);
    c.stroke(rgb(0xf4fcff, 0.85), 1.6);
    // The visor slit and the eyes belong to the face, so the back view ends with the bare steel.
    if (f == EnemyFacing::Up) return;
    const double x0 = f == EnemyFacing::Left ? hx - r * 1.1 : hx - r * 0.9;
    const double x1 = f == EnemyFacing::Left ? hx + r * 0.1 : hx + r * 0.9;
    c.roundedRect(x0, hy - r * 0.38, x1 - x0, r * 0.32, r * 0.12);
    c.fillSolid(rgb(0x10161e));
    // These offsets must stay inside the slit chosen above: -1.1r to 0.1r from the side, -0.9r to
    // 0.9r from the front. The eyes sit at the slit's middle height, 0.22r above the head's
    // centre.
    const double eyes[2] = {f == EnemyFacing::Left ? -0.75 : -0.45, f == EnemyFacing::Left ? -0.35 : 0.45};
    for (double e : eyes) {
        c.circle(hx + e * r, hy - r * 0.22, r * 0.1);
        c.fillSolid(rgb(0x9ef4ff));
    }
}

void iceCrown(Canvas& c, double hx, double hy, double r) {
    // Each row holds the sideways offset, the lean in radians and the length, the first and last
    // in units of r. The base drops by a quarter of the offset to follow the skull: the middle
    // spike starts 0.75r above the centre and ends at 1.95r, the outer ones start at 0.55r. The
    // crown is symmetric, so it needs no facing.
    const double spikes[5][3] = {
        {-0.8, -0.55, 0.7}, {-0.4, -0.25, 0.95}, {0, 0, 1.2}, {0.4, 0.25, 0.95}, {0.8, 0.55, 0.7}};
    for (const auto& s : spikes)
        shard(c, hx + s[0] * r, hy - r * 0.75 + std::fabs(s[0]) * r * 0.25, s[1], r * s[2], r * 0.42);
}

} // namespace

// (hx, hy) is the head's centre, and the gear's shapes are measured in head radii so that they
// follow the kind's size, though the outline widths are fixed. There is no default case: a new
// gear value draws nothing until it gets a case here and in drawTorsoGear.
void drawHeadGear(Canvas& c, const EnemyKind& k, double hx, double hy, EnemyFacing f) {
    const double r = k.headR;
    switch (k.gear) {
    case EnemyGear::Weeds:
        weedStrands(c, hx, hy, r, f);
        break;
    case EnemyGear::Drips:
        pondWeed(c, hx, hy, r, f);
        break;
    case EnemyGear::Bandages:
        bandages(c, hx, hy, r, f);
        break;
    case EnemyGear::Hat:
        hat(c, hx, hy, r, f);
        break;
    case EnemyGear::Helm:
        helm(c, hx, hy, r, f);
        break;
    case EnemyGear::Ice:
        iceCrown(c, hx, hy, r);
        break;
    case EnemyGear::None:
        break;
    }
}

// (x, y) is the top left corner of the torso's box and positions are fractions of w and h, so
// values above 1, such as the drips' 1.08, lie below the torso.
void drawTorsoGear(Canvas& c, const EnemyKind& k, double x, double y, double w, double h, EnemyFacing f) {
    cairo_t* cr = c.cr();
    switch (k.gear) {
    case EnemyGear::Weeds:
        c.circle(x + w * 0.3, y + h * 0.55, w * 0.16);
        c.circle(x + w * 0.7, y + h * 0.3, w * 0.12);
        c.fillSolid(rgb(0x6a9a3a, 0.9));
        break;
    case EnemyGear::Drips:
        // the sodden hem, darker, and water running off it
        cairo_rectangle(cr, x + 1, y + h * 0.72, w - 2, h * 0.18);
        c.fillSolid(rgb(0x1e3440, 0.45));
        drop(c, x + w * 0.25, y + h * 1.08, 1.6);
        drop(c, x + w * 0.7, y + h * 1.15, 1.9);
        break;
    case EnemyGear::Bandages:
        // The strips start and end 2 points outside the box and slant by 0.4w, so the clip keeps
        // them on the torso, and the restore lifts it again for whatever is drawn next.
        cairo_save(cr);
        cairo_rectangle(cr, x, y, w, h);
        cairo_clip(cr);
        for (int i = 0; i < 5; ++i) {
            const double yy = y + h * (0.1 + i * 0.2);
            cairo_move_to(cr, x - 2, yy + w * 0.2);
            cairo_line_to(cr, x + w + 2, yy - w * 0.2);
            c.stroke(rgb(0x8a7c58, 0.8), 1.3);
        }
        cairo_restore(cr);
        break;
    case EnemyGear::Hat:
        // The bandana shows only from the front and the side, while the belt goes right round the
        // body and is drawn for every facing.
        if (f != EnemyFacing::Up) {
            // a red bandana knotted at the throat and a gun belt
            cairo_new_path(cr);
            cairo_move_to(cr, x + w * 0.1, y + h * 0.02);
            cairo_line_to(cr, x + w * 0.9, y + h * 0.02);
            cairo_line_to(cr, x + w * (f == EnemyFacing::Left ? 0.3 : 0.5), y + h * 0.38);
            cairo_close_path(cr);
            shade(c, rgb(0xe0483a), rgb(0x8e1f16), kOutline, 1.3);
        }
        cairo_rectangle(cr, x, y + h * 0.72, w, h * 0.12);
        c.fillSolid(rgb(0x3a2414));
        c.roundedRect(x + w * 0.42, y + h * 0.7, w * 0.18, h * 0.16, 1);
        shade(c, rgb(0xffe27a), rgb(0xc8861a), kOutline, 1);
        break;
    case EnemyGear::Helm:
        c.roundedRect(x + w * 0.08, y + h * 0.04, w * 0.84, h * 0.62, w * 0.22);
        shade(c, rgb(0xc4d4e2), rgb(0x56677a), kOutline, 1.8);
        if (f != EnemyFacing::Up) {
            cairo_move_to(cr, x + w * 0.5, y + h * 0.08);
            cairo_line_to(cr, x + w * 0.5, y + h * 0.6);
            c.stroke(rgb(0x56677a), 1.5);
        }
        rivets(c, x + w * 0.2, y + h * 0.14, x + w * 0.8, y + h * 0.14, 3, 1.1);
        break;
    case EnemyGear::Ice:
        shard(c, x + w * 0.15, y + h * 0.08, -0.6, h * 0.55, w * 0.18);
        shard(c, x + w * 0.85, y + h * 0.08, 0.6, h * 0.55, w * 0.18);
        shard(c, x + w * 0.5, y + h * 0.05, 0.1, h * 0.35, w * 0.14);
        break;
    case EnemyGear::None:
        break;
    }
}

// Draws the whole figure from back to front: shadow, wisps, shroud, sleeves, then the face. p is
// the phase of the float cycle; it enters only through sines of 2 pi p, so p = 0 and p = 1 give
// the same pose and the loop closes without a jump.
void drawGhost(Canvas& c, const EnemyKind& k, double p, EnemyFacing f) {
    cairo_t* cr = c.cr();
    const double gy = k.height - 4, cx = k.width / 2.0, wave = std::sin(2 * M_PI * p);
    // The hood, hem and sleeves hang from top, so the body bobs as one, with top between 3.5 and
    // 8.5. The lowest hem tip reaches torsoH + 22.5, which the kind's height has to leave room
    // for.
    const double top = 6 + wave * 2.5, hoodR = k.headR * 1.35, hem = top + k.torsoH + 12;
    const double lean = f == EnemyFacing::Left ? -4 : 0;
    const Colour shroud = rgb(k.shirt), inner = rgb(k.pants), pale = rgb(k.skin), paleDark = rgb(k.skinDark);
    // A positive wave lowers the body, and the shadow widens with it: a half width of 15 at the
    // lowest point and 11 at the highest.
    groundShadow(c, cx, gy, 13 + 2 * wave, 3, 0.3);
    // wisps of frost trailing behind it
    for (int i = 0; i < 3; ++i) {
        const double tx = f == EnemyFacing::Left ? cx + 12 + i * 6 : cx + (i - 1) * 9;
        c.circle(tx, hem - 4 - i * 5 + wave * (i % 2 ? 1.5 : -1.5), 3.5 - i * 0.8);
        c.fillSolid(rgb(0xe8f8ff, 0.55 - i * 0.12));
    }
    cairo_new_path(cr);
    // The shroud is one closed path: over the hood from left to right, down the right side, along
    // the hem from right to left and up the left side. The pieces join only in this order.
    cairo_arc(cr, cx + lean, top + hoodR, hoodR, M_PI, 2 * M_PI);
    cairo_curve_to(cr, cx + lean + hoodR + 4, top + hoodR + 10, cx + k.torsoW / 2 + 2, hem - 16,
                   cx + k.torsoW / 2 + 3, hem);
    const int teeth = 5;
    // Each step adds a notch at hem - 7, halfway along, and then a tip. With torsoW = 24 the hem
    // is 30 wide and a step is 6, so the first notch is at cx + 12 and its tip at cx + 9, before
    // the sway. Adding i to the sway's phase makes the ripple run along the hem instead of
    // shifting it as a whole.
    for (int i = 1; i <= teeth; ++i) {
        const double t = static_cast<double>(i) / teeth;
        const double x = cx + k.torsoW / 2 + 3 - t * (k.torsoW + 6);
        const double sway = 2.5 * std::sin(2 * M_PI * p + i);
        cairo_line_to(cr, x + (k.torsoW + 6) / teeth / 2 + sway, hem - 7);
        cairo_line_to(cr, x + sway, hem + (i % 2 ? 2 : -1));
    }
    cairo_curve_to(cr, cx - k.torsoW / 2 - 2, hem - 16, cx + lean - hoodR - 4, top + hoodR + 10,
                   cx + lean - hoodR, top + hoodR);
    cairo_close_path(cr);
    shade(c, mix(shroud, rgb(0xffffff), 0.25), mix(shroud, inner, 0.55), kOutline, 2);
    // the sleeves: one reaching ahead from the side, two from the front, held down from behind
    auto sleeve = [&](double sx, double sy, double ex, double ey, bool hand) {
        limb(c, sx, sy, ex, ey, k.limbW * 1.4, mix(shroud, inner, 0.3), kOutline);
        if (!hand) return;
        c.circle(ex, ey, k.limbW * 0.6);
        shade(c, pale, paleDark, kOutline, 1.2);
    };
    const double shoulderY = top + hoodR * 2 + 2;
    if (f == EnemyFacing::Left) {
        sleeve(cx, shoulderY, cx - k.torsoW * 0.75, shoulderY + 4 + wave, true);
    } else {
        for (int side = -1; side <= 1; side += 2)
            sleeve(cx + side * k.torsoW * 0.32, shoulderY, cx + side * k.torsoW * 0.42,
                   shoulderY + 12 + side * wave, f == EnemyFacing::Down);
    }
    // From behind, a seam down the hood replaces the face, and the return keeps the opening and
    // the eyes from being drawn.
    if (f == EnemyFacing::Up) {
        cairo_move_to(cr, cx, top + 3);
        cairo_line_to(cr, cx, top + hoodR * 1.8);
        c.stroke(mix(shroud, inner, 0.7), 1.5);
        return;
    }
    // the dark opening of the hood and the cold eyes inside it
    const double fx = cx + lean + (f == EnemyFacing::Left ? -hoodR * 0.3 : 0);
    cairo_save(cr);
    cairo_translate(cr, fx, top + hoodR * 1.1);
    // The opening is half the hood's width from the side and 0.66 of it from the front. With fx
    // moved 0.3 hoodR to the left, the side view's opening spans -0.8 to 0.2 hoodR about the
    // hood's centre and so stays inside its edge.
    cairo_scale(cr, f == EnemyFacing::Left ? 0.5 : 0.66, 0.72);
    c.circle(0, 0, hoodR);
    cairo_restore(cr);
    c.fillSolid(rgb(0x101a26));
    const int eyes = f == EnemyFacing::Left ? 1 : 2;
    for (int e = 0; e < eyes; ++e) {
        const double ex = eyes == 1 ? fx - hoodR * 0.15 : fx + (e ? 1 : -1) * hoodR * 0.28;
        c.circle(ex, top + hoodR * 1.05, 2.2);
        c.fillSolid(rgb(0x9ef4ff, 0.5));
        c.circle(ex, top + hoodR * 1.05, 1.2);
        c.fillSolid(rgb(0xf4ffff));
    }
}

} // namespace artgen
