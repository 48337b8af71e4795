// The world selection's backgrounds: each world's landscape under its own sky, drawn again
// for the wide screen with more along its width rather than stretched.
#include "BackdropKit.h"

#include "PictureBook.h"

#include <cmath>
#include <cstdio>

namespace artgen {
namespace {

// ---- Ashen Fields: a graveyard countryside at dusk ----

void tombstone(Canvas& c, double x, double y, double s, const Palette& p) {
    // The point x, y is the middle of the foot, and s scales the whole stone, which is 40 * s
    // tall.
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, x - 14 * s, y);
    cairo_line_to(cr, x - 14 * s, y - 26 * s);
    // From pi to two pi cairo's arc runs over the top, joining the left side to the right as a
    // rounded head.
    cairo_arc(cr, x, y - 26 * s, 14 * s, M_PI, 2 * M_PI);
    cairo_line_to(cr, x + 14 * s, y);
    cairo_close_path(cr);
    shade(c, rgb(0xa8a49c), rgb(0x55514c), p.outline, 3);
    cairo_move_to(cr, x - 6 * s, y - 26 * s);
    cairo_line_to(cr, x + 6 * s, y - 26 * s);
    cairo_move_to(cr, x, y - 32 * s);
    cairo_line_to(cr, x, y - 18 * s);
    c.stroke(rgb(0x3e3a36), 2.5 * s);
}

// The cross leans about its foot at x, y, so tilting does not lift it off the ground.
void graveCross(Canvas& c, double x, double y, double s, double tilt, const Palette& p) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, tilt);
    cairo_new_path(cr);
    cairo_rectangle(cr, -4 * s, -46 * s, 8 * s, 46 * s);
    cairo_rectangle(cr, -15 * s, -36 * s, 30 * s, 8 * s);
    // The points were turned as they were added, so the path stays tilted after the restore.
    cairo_restore(cr);
    shade(c, rgb(0x9a7048), rgb(0x4e3018), p.outline, 3);
}

void deadTree(Canvas& c, double x, double y, double s, const Colour& bark, const Colour& outline) {
    cairo_t* cr = c.cr();
    // Start and end of each branch as offsets from the foot, before scaling. They begin on or near
    // the upper trunk, or partway along another branch's reach.
    const double branches[5][4] = {{0, -120, -40, -170},
                                   {0, -90, 46, -140},
                                   {-20, -150, -50, -160},
                                   {20, -125, 40, -175},
                                   {0, -120, 8, -190}};
    cairo_new_path(cr);
    cairo_move_to(cr, x - 14 * s, y);
    cairo_curve_to(cr, x - 8 * s, y - 50 * s, x - 6 * s, y - 90 * s, x, y - 125 * s);
    cairo_curve_to(cr, x + 6 * s, y - 90 * s, x + 8 * s, y - 50 * s, x + 14 * s, y);
    cairo_close_path(cr);
    for (const auto& b : branches) {
        cairo_move_to(cr, x + b[0] * s, y + b[1] * s);
        cairo_line_to(cr, x + b[2] * s, y + b[3] * s);
    }
    // One path serves three passes: a 9 * s outline, a 4.5 * s bark line over it, then the fill.
    // The preserving strokes keep the path for the next pass, and the bare branch lines have no
    // area to fill.
    cairo_set_source_rgba(cr, outline.r, outline.g, outline.b, 1);
    cairo_set_line_width(cr, 9 * s);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgba(cr, bark.r, bark.g, bark.b, 1);
    cairo_set_line_width(cr, 4.5 * s);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
}

// Painted from back to front, so the order of calls is the depth. Things at the right are placed
// from the canvas width, which lets one function serve every picture width.
void ashenFields(Canvas& c) {
    const Palette& p = worldPalette(0);
    paintSky(c, p.skyTop, p.skyBottom, 0.62);
    stars(c, 50, 260, 0.8);
    glowDisc(c, 150, 120, 58, p.glow, rgb(0xe8c77a), p.outline);
    const Colour farTop = mix(p.skyTop, p.skyBottom, 0.55), farBottom = mix(p.skyTop, rgb(0x000000), 0.2);
    ridge(c, 420, 22, 120, 0.5, farTop, farBottom, nullptr);
    // a church on the far hill, black against the ember sky
    cairo_t* cr = c.cr();
    const double chx = c.width() * 0.78, chy = 408;
    // The nave, tower, spire and roof gather in one path and are filled together as a silhouette.
    // Filling closes the two open triangles by itself.
    cairo_new_path(cr);
    cairo_rectangle(cr, chx - 40, chy - 40, 56, 44);
    cairo_rectangle(cr, chx + 16, chy - 80, 22, 84);
    cairo_move_to(cr, chx + 12, chy - 80);
    cairo_line_to(cr, chx + 27, chy - 116);
    cairo_line_to(cr, chx + 42, chy - 80);
    cairo_move_to(cr, chx - 46, chy - 40);
    cairo_line_to(cr, chx - 12, chy - 64);
    cairo_line_to(cr, chx + 22, chy - 40);
    c.fillSolid(mix(farBottom, rgb(0x000000), 0.35));
    // The single lit window, centred on the tower, has to follow the silhouette or it would be
    // painted over.
    c.roundedRect(chx + 23, chy - 66, 8, 12, 4);
    c.fillSolid(Colour{p.glow.r, p.glow.g, p.glow.b, 0.9});
    // The middle ground is tinted with the sky to look distant; the front ridge takes the plain
    // ground colours and is the one given an outline.
    ridge(c, 480, 16, 150, 2.0, mix(p.ground, p.skyTop, 0.45), mix(p.groundDark, p.skyTop, 0.45), nullptr);
    ridge(c, 545, 12, 200, 1.2, p.ground, p.groundDark, &p.outline);
    deadTree(c, 70, 600, 1.25, rgb(0x4e3a2c), p.outline);
    deadTree(c, c.width() - 90, 590, 1.0, rgb(0x4e3a2c), p.outline);
    // a leaning fence along the field's edge
    alongWidth(c, 46, [&](double x, int i) {
        // Leaves both ends free for the dead trees. The return ends only this step, not the
        // drawing.
        if (x < 130 || x > c.width() - 150) return;
        cairo_new_path(cr);
        // Uses the same 200 and 1.2 that the front ridge is given, so change them together.
        const double y = 560 + 6 * std::sin(x / 200 + 1.2);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // Each use of scatter adds its own offset to the index, so a post's lean is not tied to
        // the sizes or places taken from the same index elsewhere.
        cairo_rotate(cr, (scatter(i + 7) - 0.5) * 0.25);
        cairo_rectangle(cr, -4, -34, 8, 36);
        cairo_restore(cr);
        shade(c, rgb(0x8a6a4a), rgb(0x4a3422), p.outline, 2.5);
    });
    alongWidth(c, 170, [&](double x, int i) {
        if (x < 140 || x > c.width() - 160) return;
        const double y = 620 + 6 * scatter(i + 3);
        // Odd places get a tombstone of varying size, even ones a cross of varying tilt.
        if (i % 2)
            tombstone(c, x, y, 1.0 + 0.2 * scatter(i + 9), p);
        else
            graveCross(c, x, y, 1.0, (scatter(i + 5) - 0.5) * 0.3, p);
    });
}

// ---- Mirewater Fen: a swamp under green mist ----

void cypress(Canvas& c, double x, double y, double s, const Palette& p) {
    // The trunk flares at the foot, from 12 * s wide at the top to 52 * s on the ground.
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, x - 26 * s, y);
    cairo_curve_to(cr, x - 10 * s, y - 20 * s, x - 8 * s, y - 60 * s, x - 6 * s, y - 150 * s);
    cairo_line_to(cr, x + 6 * s, y - 150 * s);
    cairo_curve_to(cr, x + 8 * s, y - 60 * s, x + 10 * s, y - 20 * s, x + 26 * s, y);
    cairo_close_path(cr);
    shade(c, rgb(0x5a5a3a), rgb(0x2c2a1a), p.outline, 3);
    // The three circles overlap the top of the trunk and are shaded in one go as a single crown.
    cairo_new_path(cr);
    c.circle(x - 28 * s, y - 150 * s, 30 * s);
    c.circle(x + 22 * s, y - 160 * s, 34 * s);
    c.circle(x - 4 * s, y - 190 * s, 32 * s);
    shade(c, rgb(0x6e8a44), rgb(0x2e4420), p.outline, 3);
    // hanging moss
    for (int i = 0; i < 6; ++i) {
        // Six strands run from -44 to 41 across the crown. Every other one starts 8 lower, and the
        // lengths repeat as 34, 44 and 54, so the fringe looks uneven.
        const double mx = x + (-44 + i * 17) * s, my = y - (140 - 8 * (i % 2)) * s;
        cairo_move_to(cr, mx, my);
        cairo_curve_to(cr, mx - 4 * s, my + 18 * s, mx + 4 * s, my + 26 * s, mx,
                       my + (34 + 10 * (i % 3)) * s);
        c.stroke(rgb(0x8a9a5a), 3 * s);
    }
}

void mirewaterFen(Canvas& c) {
    const Palette& p = worldPalette(1);
    cairo_t* cr = c.cr();
    paintSky(c, p.skyTop, p.skyBottom, 0.6);
    stars(c, 24, 200, 0.5);
    glowDisc(c, 140, 110, 50, p.glow, rgb(0xa8c070), p.outline);
    ridge(c, 400, 14, 110, 0.2, mix(p.skyBottom, p.skyTop, 0.4), mix(p.skyTop, rgb(0x000000), 0.15), nullptr);
    // far trees as soft silhouettes in the mist: lumpy crowns, not lollipops
    alongWidth(c, 90, [&](double x, int i) {
        // Height and crown size come from different offsets, so tall trees do not always have the
        // widest crowns.
        const double h = 40 + 40 * scatter(i + 21), r = 22 + 10 * scatter(i);
        cairo_new_path(cr);
        cairo_rectangle(cr, x - 4, 400 - h, 8, h);
        c.circle(x, 400 - h - r * 0.3, r);
        c.circle(x - r * 0.8, 400 - h + r * 0.2, r * 0.7);
        c.circle(x + r * 0.8, 400 - h + r * 0.1, r * 0.75);
        c.fillSolid(mix(p.skyTop, p.skyBottom, 0.35 + 0.15 * scatter(i + 5)));
    });
    // the still water, with the moon's streak across it
    cairo_new_path(cr);
    // Covers everything below 440, so whatever lies under or on the water has to be painted after
    // it. The clear colour and zero width ask for no outline.
    cairo_rectangle(cr, 0, 440, c.width(), kHeight - 440);
    c.fillGradientAndOutline(mix(p.skyBottom, p.accentDark, 0.5), mix(p.accentDark, rgb(0x000000), 0.5),
                             Colour{0, 0, 0, 0}, 0);
    for (int i = 0; i < 8; ++i) {
        // The streak narrows and fades towards the viewer: the first stroke is 120 wide at 0.45
        // opacity, the eighth 50 wide at 0.17.
        const double y = 456 + i * 22, half = 60 - i * 5;
        cairo_move_to(cr, 200 - half, y);
        cairo_line_to(cr, 200 + half, y);
        c.stroke(Colour{p.glow.r, p.glow.g, p.glow.b, 0.45 - i * 0.04}, 3);
    }
    // mist banks over the water
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        cairo_save(cr);
        // The banks are centred at 20, 55 and 90 per cent of the width, so they spread out on
        // wider pictures while each keeps its own size.
        cairo_translate(cr, c.width() * (0.2 + 0.35 * i), 448);
        cairo_scale(cr, 220, 18);
        c.circle(0, 0, 1);
        cairo_restore(cr);
        c.fillSolid(rgb(0xd8f0e0, 0.18));
    }
    // mud banks in front, lily pads between them
    ridge(c, 590, 14, 130, 0.8, p.ground, p.groundDark, &p.outline);
    alongWidth(c, 150, [&](double x, int i) {
        // The margins keep the pads clear of the cypresses at both ends.
        if (x < 160 || x > c.width() - 180) return;
        const double y = 500 + 40 * scatter(i + 30);
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, 18, 7);
        // The arc stops short of a full circle and the line runs back to the centre, which cuts a
        // notch of 0.6 radians into the pad's right side.
        cairo_arc(cr, 0, 0, 1, 0.5, 2 * M_PI - 0.1);
        cairo_line_to(cr, 0, 0);
        cairo_close_path(cr);
        // The squash ends before the outline is drawn, or cairo would make the line thicker at the
        // sides than at the top and bottom.
        cairo_restore(cr);
        shade(c, rgb(0x8ac05a), rgb(0x3e6a2a), p.outline, 2.5);
    });
    cypress(c, 60, 600, 1.1, p);
    cypress(c, c.width() - 100, 590, 1.0, p);
    alongWidth(c, 210, [&](double x, int) {
        if (x < 180 || x > c.width() - 200) return;
        // The 130 and 0.8 are those given to the mud bank's ridge; keep them in step.
        reeds(c, x, 600 + 10 * std::sin(x / 130 + 0.8), p);
    });
}

// ---- Sunscorch Town: a desert town under a white sun ----

void adobe(Canvas& c, double x, double ground, double w, double h, int seed, const Palette& p) {
    // The house is given by its left edge and the ground line. Its wall runs 6 below the ground,
    // and the seed's parity decides whether it has a door.
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    c.roundedRect(x, ground - h, w, h + 6, 6);
    shade(c, mix(rgb(0xf2d2a0), p.skyBottom, 0.2), rgb(0xb0784a), p.outline, 3.5);
    // the sunlit roof edge and beam ends poking out
    cairo_move_to(cr, x + 4, ground - h + 3);
    cairo_line_to(cr, x + w - 6, ground - h + 3);
    c.stroke(rgb(0xffffff, 0.5), 3);
    // Beam ends sit 22 apart and stop 6 short of the right edge: a house 110 wide gets four, at
    // 12, 34, 56 and 78.
    for (double bx = x + 12; bx + 10 < x + w - 6; bx += 22) {
        c.roundedRect(bx, ground - h + 14, 10, 6, 2);
        shade(c, rgb(0x9a6a3a), rgb(0x5a3a1c), p.outline, 2);
    }
    const int windows = static_cast<int>(w / 44);
    for (int i = 0; i < windows; ++i) {
        // An odd seed spreads the windows over the wall less 44, leaving the right end to the
        // door. At a width of 110 two windows centre on 16.5 and 49.5, and the door starts at 70.
        // A house narrower than 44 has no windows, so the division is never reached.
        const double wx = x + (seed % 2 ? w - 44 : w) * (i + 0.5) / windows - 9;
        c.roundedRect(wx, ground - h + 32, 18, 20, 8);
        shade(c, rgb(0x3a2a30), rgb(0x1e1418), p.outline, 2.5);
    }
    if (seed % 2) {
        c.roundedRect(x + w - 40, ground - 44, 26, 44, 12);
        shade(c, p.accentDark, mix(p.accentDark, rgb(0x000000), 0.4), p.outline, 3);
    }
}

void sunscorchTown(Canvas& c) {
    const Palette& p = worldPalette(2);
    cairo_t* cr = c.cr();
    paintSky(c, p.skyTop, p.skyBottom, 0.65);
    glowDisc(c, 140, 105, 62, p.glow, rgb(0xffd86a), p.outline);
    // far mesas
    cairo_new_path(cr);
    const double mw = c.width();
    // The outline is laid in fractions of the width so that it reaches both edges at any size; the
    // heights stay fixed. It closes along the bottom of the picture, and the later layers cover
    // the lower part.
    cairo_move_to(cr, 0, 430);
    cairo_line_to(cr, mw * 0.06, 430);
    cairo_line_to(cr, mw * 0.1, 360);
    cairo_line_to(cr, mw * 0.24, 360);
    cairo_line_to(cr, mw * 0.28, 430);
    cairo_line_to(cr, mw * 0.6, 430);
    cairo_line_to(cr, mw * 0.64, 380);
    cairo_line_to(cr, mw * 0.72, 374);
    cairo_line_to(cr, mw * 0.75, 430);
    cairo_line_to(cr, mw, 430);
    cairo_line_to(cr, mw, kHeight);
    cairo_line_to(cr, 0, kHeight);
    cairo_close_path(cr);
    c.fillSolid(mix(rgb(0xd89a6a), p.skyBottom, 0.45));
    ridge(c, 470, 10, 140, 0.4, mix(p.ground, p.skyBottom, 0.35), mix(p.groundDark, p.skyBottom, 0.4),
          nullptr);
    // the town: flat-roofed houses and a water tower, across the width
    const double ground = 560;
    alongWidth(c, 160, [&](double x, int i) {
        if (x < 130 || x > c.width() - 130) return;
        // The tower takes the place of one house in the row, and the return below keeps that house
        // from being drawn over it.
        if (i == 3) {
            // water tower on stilts
            cairo_new_path(cr);
            // The legs are drawn twice, dark at 7 and then brown at 3.5. The brace between them is
            // in the first pass only and stays dark.
            cairo_move_to(cr, x - 30, ground);
            cairo_line_to(cr, x - 20, ground - 100);
            cairo_move_to(cr, x + 30, ground);
            cairo_line_to(cr, x + 20, ground - 100);
            cairo_move_to(cr, x - 26, ground - 40);
            cairo_line_to(cr, x + 26, ground - 70);
            c.stroke(p.outline, 7);
            cairo_move_to(cr, x - 30, ground);
            cairo_line_to(cr, x - 20, ground - 100);
            cairo_move_to(cr, x + 30, ground);
            cairo_line_to(cr, x + 20, ground - 100);
            c.stroke(rgb(0x8a5a32), 3.5);
            // The tank's bottom lies at ground - 96, 4 below the leg tops, and is painted over
            // them to hide their ends.
            c.roundedRect(x - 36, ground - 160, 72, 64, 10);
            shade(c, rgb(0xc0b8a8), rgb(0x6a6258), p.outline, 3.5);
            cairo_new_path(cr);
            cairo_move_to(cr, x - 42, ground - 158);
            cairo_line_to(cr, x, ground - 190);
            cairo_line_to(cr, x + 42, ground - 158);
            cairo_close_path(cr);
            shade(c, p.accentDark, mix(p.accentDark, rgb(0x000000), 0.4), p.outline, 3.5);
            return;
        }
        // With scatter between 0 and 1 a house is 110 to 150 wide, less than the 160 step, so
        // neighbours do not touch.
        const double w = 110 + 40 * scatter(i + 50), h = 70 + 50 * scatter(i + 60);
        adobe(c, x - w / 2, ground, w, h, i, p);
    });
    // the sand street in front
    ridge(c, 580, 8, 170, 1.5, p.ground, p.groundDark, &p.outline);
    // Pebbles are scattered over the front 600 to 634 after the street is laid. Their number is
    // fixed, so they lie thinner on a wider picture.
    for (int i = 0; i < 30; ++i) {
        const double x = scatter(i + 70) * c.width(), y = 600 + scatter(i + 90) * 34;
        c.circle(x, y, 2 + 2 * scatter(i + 110));
        c.fillSolid(mix(p.groundDark, p.outline, 0.3));
    }
    cactus(c, 70, 612, 1.3, p);
    cactus(c, c.width() - 80, 606, 1.05, p);
}

// ---- Frostgate City: a frozen city at night ----

void cityBlock(Canvas& c, double x, double ground, double w, double h, int seed, const Colour& wall,
               const Colour& wallDark, const Palette& p, bool near) {
    // The near flag chooses between outlined, shaded walls and a flat silhouette. The wall runs 8
    // below the ground line in both cases.
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_rectangle(cr, x, ground - h, w, h + 8);
    if (near)
        shade(c, wall, wallDark, p.outline, 3.5);
    else
        c.fillSolid(wall);
    // a cap of snow on the roof
    cairo_new_path(cr);
    // The cap overhangs the wall by 4 on each side and comes 5 down over it, hiding the wall's top
    // edge.
    c.roundedRect(x - 4, ground - h - 7, w + 8, 12, 6);
    if (near)
        shade(c, p.glow, p.groundDark, p.outline, 3);
    else
        c.fillSolid(mix(p.ground, wall, 0.4));
    // warm windows: most dark, some lit
    const int cols = static_cast<int>(w / 22), rows = static_cast<int>((h - 24) / 30);
    for (int r = 0; r < rows; ++r)
        for (int k = 0; k < cols; ++k) {
            // Gives every window of a block its own number. That holds while there are at most 13
            // columns and r * 13 + k stays below 97; the blocks drawn here have at most 6 of each.
            const bool lit = scatter(seed * 97 + r * 13 + k) < 0.3;
            cairo_rectangle(cr, x + 8 + k * (w - 12) / cols, ground - h + 20 + r * 30, 10, 14);
            c.fillSolid(lit ? rgb(0xffd27a, near ? 1.0 : 0.7)
                            : mix(wallDark, rgb(0x000000), near ? 0.4 : 0.2));
        }
}

void frostgateCity(Canvas& c) {
    const Palette& p = worldPalette(3);
    cairo_t* cr = c.cr();
    paintSky(c, mix(p.skyTop, rgb(0x000000), 0.3), p.skyBottom, 0.8);
    stars(c, 60, 300, 0.9);
    glowDisc(c, 145, 110, 54, p.glow, rgb(0xc8dcf0), p.outline);
    // far skyline, pale in the cold air
    const Colour far = mix(p.skyTop, p.skyBottom, 0.45);
    alongWidth(c, 70, [&](double x, int i) {
        // Widths of 50 to 80 on a step of 70 let some far blocks overlap, so the skyline reads as
        // one mass.
        const double w = 50 + 30 * scatter(i + 200), h = 90 + 120 * scatter(i + 210);
        // Adding 300 keeps the far blocks' window patterns apart from those of the near blocks,
        // which use the bare index.
        cityBlock(c, x - w / 2, 470, w, h, i + 300, far, far, p, false);
        // Every fourth block, from index 1 on, carries a spire whose tip stands 50 above its roof.
        if (i % 4 == 1) { // a spire
            cairo_new_path(cr);
            cairo_move_to(cr, x - 8, 470 - h);
            cairo_line_to(cr, x, 470 - h - 50);
            cairo_line_to(cr, x + 8, 470 - h);
            c.fillSolid(far);
        }
    });
    // the near city
    alongWidth(c, 150, [&](double x, int i) {
        // Keeps the near blocks back from the picture's ends; the gate is painted later on the
        // left.
        if (x < 140 || x > c.width() - 150) return;
        const double w = 110 + 30 * scatter(i + 220), h = 120 + 70 * scatter(i + 230);
        cityBlock(c, x - w / 2, 560, w, h, i, rgb(0x5a6a88), rgb(0x2e3850), p, true);
    });
    // the gate: two towers and an arch on the left, the way into the city
    const double gx = 80;
    // The towers centre on 32 and 128 and are 44 wide, so they leave a gap from 54 to 106. The
    // arch piece below fills exactly that gap, and changing either offset would open or overlap
    // the joint.
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        cairo_rectangle(cr, gx + side * 48 - 22, 380, 44, 200);
        shade(c, rgb(0x8898b0), rgb(0x404c64), p.outline, 3.5);
        // The roof is 28 to each side against the wall's 22, so its eaves stand out by 6.
        cairo_new_path(cr);
        cairo_move_to(cr, gx + side * 48 - 28, 382);
        cairo_line_to(cr, gx + side * 48, 336);
        cairo_line_to(cr, gx + side * 48 + 28, 382);
        cairo_close_path(cr);
        shade(c, p.accent, p.accentDark, p.outline, 3.5);
    }
    cairo_new_path(cr);
    cairo_rectangle(cr, gx - 26, 420, 52, 30);
    shade(c, rgb(0x8898b0), rgb(0x5a6680), p.outline, 3);
    // snow over the street, then a last heavy drift in front
    ridge(c, 585, 10, 160, 0.6, p.glow, p.groundDark, &p.outline);
    // icicles under the gate's arch
    for (int i = 0; i < 5; ++i) {
        // Five icicles from 60 to 100 stay inside the opening and hang from 450, the arch's lower
        // edge, with lengths alternating between 12 and 18.
        const double ix = gx - 20 + i * 10;
        cairo_new_path(cr);
        cairo_move_to(cr, ix - 3, 450);
        cairo_line_to(cr, ix, 462 + 6 * (i % 2));
        cairo_line_to(cr, ix + 3, 450);
        cairo_close_path(cr);
        shade(c, rgb(0xffffff), p.accent, p.outline, 1.5);
    }
    // falling snow
    for (int i = 0; i < 140; ++i) {
        // Each flake takes three numbers in a row for its place and size, and the step of 3 keeps
        // flakes from sharing any. Coming last, the snow falls in front of the whole scene.
        c.circle(scatter(i * 3 + 500) * c.width(), scatter(i * 3 + 501) * kHeight,
                 1.2 + 1.6 * scatter(i * 3 + 502));
        c.fillSolid(rgb(0xffffff, 0.75));
    }
}

} // namespace

// Calls each world's function anew for three canvas widths at one height, and stops at the first
// picture that fails, leaving those already written in place.
bool writeWorldBackdrops(const std::string& root) {
    // The order has to match the palette index each function asks for, and it also sets the number
    // in the file name: index 0 becomes W01.
    const std::function<void(Canvas&)> backgrounds[4] = {ashenFields, mirewaterFen, sunscorchTown,
                                                         frostgateCity};
    for (int world = 0; world < 4; ++world) {
        // The longest name, the extra wide one, has 38 characters, so 64 leaves room for the
        // closing zero.
        char normal[64], wide[64], extraWide[64];
        std::snprintf(normal, sizeof normal, "worlds/maps/bgEachMapW%02d.png", world + 1);
        std::snprintf(wide, sizeof wide, "worlds/maps/bgEachMapW%02d_iPhone5.png", world + 1);
        std::snprintf(extraWide, sizeof extraWide, "worlds/maps/bgEachMapW%02d_extraWide.png", world + 1);
        if (!writePicture(root, normal, kNormalWidth, kHeight, backgrounds[world]) ||
            !writePicture(root, wide, kWideWidth, kHeight, backgrounds[world]) ||
            !writePicture(root, extraWide, kExtraWideWidth, kHeight, backgrounds[world]))
            return false;
    }
    return true;
}

} // namespace artgen
