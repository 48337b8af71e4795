/*
 * Paints the shared building pieces of the menu screens: boards, parchment, frames, ribbons,
 * lettering, currency pictures, sockets and chains. Larger pieces are put together from smaller
 * ones; timberFrame, for one, lays its boards with grain, fills the middle with parchment and
 * finishes with cornerBracket. All of them draw on the canvas's one cairo context, so clips,
 * scales and dashes are undone before a function ends. Where a piece takes a seed, it shifts grain
 * and stains so that two pieces need not look alike.
 */
#include "MenuKit.h"

#include "ActorKit.h"
#include "ArtKit.h"
#include "Palette.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace artgen::menu {

namespace {

// Wavering grain lines along a board, drawn into whatever clip is set.
void grain(Canvas& c, double x, double y, double w, double h, bool across, int seed) {
    // across says that the board runs left to right. len and thick are then measured along and
    // across the grain, so one loop serves both directions.
    cairo_t* cr = c.cr();
    const double len = across ? w : h, thick = across ? h : w;
    // About one line for every 7 of thickness, but at least two. A board 40 thick gets 5 lines,
    // spaced 40 / 6 apart, so none falls on an edge.
    const int lines = std::max(2, int(thick / 7));
    for (int line = 1; line <= lines; ++line) {
        const double off = thick * line / (lines + 1.0);
        // The lines overshoot both ends by 4 and rely on the caller's clip to trim them, so that
        // the grain runs right to the board's end.
        for (double t = -4; t <= len + 4; t += 4) {
            // Two sines of different length keep the line from looking regular; together they move
            // it by at most 1.8. The line number shifts the phase of the slow one so that
            // neighbours do not run parallel.
            double wave =
                1.2 * std::sin(t * 0.045 + seed * 1.7 + line * 2.3) + 0.6 * std::sin(t * 0.13 + seed);
            double px = across ? x + t : x + off + wave, py = across ? y + off + wave : y + t;
            if (t == -4)
                cairo_move_to(cr, px, py);
            else
                cairo_line_to(cr, px, py);
        }
        c.stroke(rgb(0x4a2a14, 0.4), 1);
    }
    // a knot or two, never at the same place on two boards
    for (int k = 0; k < int(len / 260) + 1; ++k) {
        double t = len * (0.2 + 0.6 * scatter(seed * 7 + k)),
               o = thick * (0.3 + 0.4 * scatter(seed * 13 + k));
        double kx = across ? x + t : x + o, ky = across ? y + o : y + t;
        cairo_save(cr);
        cairo_translate(cr, kx, ky);
        // Squashed across the board, so that the knot is long in the direction of the grain.
        if (across)
            cairo_scale(cr, 1.0, 0.45);
        else
            cairo_scale(cr, 0.45, 1.0);
        c.circle(0, 0, std::min(thick * 0.3, 7.0));
        // The scale is dropped before stroking; otherwise the pen would be squashed as well and
        // the line would vary in width.
        cairo_restore(cr);
        c.stroke(rgb(0x4a2a14, 0.55), 1.2);
    }
}

} // namespace

void plank(Canvas& c, double x, double y, double w, double h, int seed, const Colour& light,
           const Colour& dark) {
    cairo_t* cr = c.cr();
    // The corner radius follows the shorter side, so thin boards are not rounded away.
    const double r = std::min(w, h) * 0.2;
    c.roundedRect(x, y, w, h, r);
    shade(c, light, dark, kOutline, 2);
    cairo_save(cr);
    // The clip lies 1 inside the board, which keeps the grain off most of the outline.
    c.roundedRect(x + 1, y + 1, w - 2, h - 2, r);
    cairo_clip(cr);
    // The grain follows the longer side; a square counts as lying across.
    grain(c, x, y, w, h, w >= h, seed);
    cairo_restore(cr);
}

void parchment(Canvas& c, double x, double y, double w, double h, double radius, int seed) {
    cairo_t* cr = c.cr();
    c.roundedRect(x, y, w, h, radius);
    c.fillGradientAndOutline(kParchLight, mix(kParchLight, kParchDark, 0.7), kOutline, 2);
    cairo_save(cr);
    c.roundedRect(x, y, w, h, radius);
    cairo_clip(cr);
    // a few soft tea stains, more towards the edges where hands hold it
    for (int i = 0; i < 6; ++i) {
        double sx = x + w * scatter(seed * 31 + i), sy = y + h * scatter(seed * 17 + i * 3);
        double sr = std::min(w, h) * (0.15 + 0.2 * scatter(seed + i * 5));
        // Beyond its outer radius the pattern keeps its last stop, which is fully transparent, so
        // painting the whole clip tints only this one circle.
        cairo_pattern_t* g = cairo_pattern_create_radial(sx, sy, 0, sx, sy, sr);
        cairo_pattern_add_color_stop_rgba(g, 0, 0.6, 0.42, 0.2, 0.07);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.6, 0.42, 0.2, 0);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
    }
    // browned edges, fading smoothly inwards
    const double edge = std::min(24.0, std::min(w, h) * 0.2);
    for (int i = 0; i < 12; ++i) {
        c.roundedRect(x, y, w, h, radius);
        // Twelve faint strokes of falling width lie on the border, and the clip drops their outer
        // halves. With edge 20 they reach in by 20, 18.3 and so on down to 1.7, so all twelve
        // overlap at the rim, adding up to about 35% cover, and only one is left at the inner
        // limit.
        c.stroke(rgb(0x8a5a2a, 0.035), 2 * edge * (1.0 - i / 12.0));
    }
    // it sits below the frame: a shadow falls on its top edge
    cairo_pattern_t* top = cairo_pattern_create_linear(0, y, 0, y + 10);
    cairo_pattern_add_color_stop_rgba(top, 0, 0.16, 0.1, 0.07, 0.45);
    cairo_pattern_add_color_stop_rgba(top, 1, 0.16, 0.1, 0.07, 0);
    cairo_set_source(cr, top);
    cairo_rectangle(cr, x, y, w, 10);
    cairo_fill(cr);
    // A narrower, weaker shadow on the left, as the light comes from the top left.
    cairo_pattern_t* left = cairo_pattern_create_linear(x, 0, x + 7, 0);
    cairo_pattern_add_color_stop_rgba(left, 0, 0.16, 0.1, 0.07, 0.3);
    cairo_pattern_add_color_stop_rgba(left, 1, 0.16, 0.1, 0.07, 0);
    cairo_set_source(cr, left);
    cairo_rectangle(cr, x, y, 7, h);
    cairo_fill(cr);
    // The context holds its own reference to a source pattern; these calls give up the ones made
    // here.
    cairo_pattern_destroy(top);
    cairo_pattern_destroy(left);
    cairo_restore(cr);
    // The stains, browning and shadows were painted over the inner half of the first outline, so
    // it is drawn again, outside the clip.
    c.roundedRect(x, y, w, h, radius);
    c.stroke(kOutline, 2);
}

// x and y are the outer corner; sx and sy are 1 or -1 and point from there into the panel, so one
// L-shaped path serves all four corners.
void cornerBracket(Canvas& c, double x, double y, double sx, double sy, double size) {
    cairo_t* cr = c.cr();
    // The arms' width is 36% of their length: size 30 gives a band of 10.8 and rivets of radius
    // 2.16.
    const double arm = size, band = size * 0.36;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + sx * arm, y);
    cairo_line_to(cr, x + sx * arm, y + sy * band);
    cairo_line_to(cr, x + sx * band, y + sy * band);
    cairo_line_to(cr, x + sx * band, y + sy * arm);
    cairo_line_to(cr, x, y + sy * arm);
    cairo_close_path(cr);
    shade(c, kIronLight, kIronDark, kOutline, 2);
    const double r = std::max(1.5, band * 0.2);
    // Start and end are the same point and the count is 1, which asks for a single rivet. The
    // three calls put one at the elbow and one at the end of either arm.
    rivets(c, x + sx * band * 0.5, y + sy * band * 0.5, x + sx * band * 0.5, y + sy * band * 0.5, 1, r);
    rivets(c, x + sx * (arm - band * 0.5), y + sy * band * 0.5, x + sx * (arm - band * 0.5),
           y + sy * band * 0.5, 1, r);
    rivets(c, x + sx * band * 0.5, y + sy * (arm - band * 0.5), x + sx * band * 0.5,
           y + sy * (arm - band * 0.5), 1, r);
}

void timberFrame(Canvas& c, double x, double y, double w, double h, double t, int seed, int bracketMask) {
    cairo_t* cr = c.cr();
    // The radius follows the board width t but stops at 14, reached at t 20.
    const double r = std::min(t * 0.7, 14.0);
    // the shadow the panel casts on the screen under it
    c.roundedRect(x + 2, y + 4, w - 2, h - 2, r);
    c.fillSolid(rgb(0x000000, 0.35));
    // The boards end 2 short of the given width and 4 short of the height, so the shadow shows to
    // the right and below. The rest of the function measures from this smaller size, fw by fh.
    c.roundedRect(x, y, w - 2, h - 4, r);
    shade(c, kWoodLight, kWoodDark, kOutline, 2.5);
    const double fw = w - 2, fh = h - 4;
    // four boards meeting in mitres, each with its grain along its length
    struct Side {
        // The board's four corners as x, y pairs, going round the shape. The slanted ends are the
        // mitres.
        double pts[8];
        bool across;
        // The upright box that the grain is laid in. It is larger than the board, whose slanted
        // ends are cut by the clip.
        double bx, by, bw, bh;
    };
    const Side sides[4] = {
        {{x, y, x + fw, y, x + fw - t, y + t, x + t, y + t}, true, x, y, fw, t},
        {{x, y + fh, x + fw, y + fh, x + fw - t, y + fh - t, x + t, y + fh - t}, true, x, y + fh - t, fw, t},
        {{x, y, x + t, y + t, x + t, y + fh - t, x, y + fh}, false, x, y, t, fh},
        {{x + fw, y, x + fw - t, y + t, x + fw - t, y + fh - t, x + fw, y + fh}, false, x + fw - t, y, t, fh},
    };
    for (int i = 0; i < 4; ++i) {
        const Side& s = sides[i];
        cairo_save(cr);
        c.roundedRect(x, y, fw, fh, r);
        // Clips add up: the first keeps the grain inside the rounded outer corners, and the
        // second, below, inside this board's mitred shape.
        cairo_clip(cr);
        cairo_move_to(cr, s.pts[0], s.pts[1]);
        for (int k = 1; k < 4; ++k) cairo_line_to(cr, s.pts[2 * k], s.pts[2 * k + 1]);
        cairo_close_path(cr);
        cairo_clip(cr);
        // Multiplying by 4 gives the boards seeds of their own: frame seed 1 uses 4 to 7 and frame
        // seed 2 uses 8 to 11.
        grain(c, s.bx, s.by, s.bw, s.bh, s.across, seed * 4 + i);
        cairo_restore(cr);
    }
    const double mitres[4][4] = {{x + 2, y + 2, x + t, y + t},
                                 {x + fw - 2, y + 2, x + fw - t, y + t},
                                 {x + 2, y + fh - 2, x + t, y + fh - t},
                                 {x + fw - 2, y + fh - 2, x + fw - t, y + fh - t}};
    for (const auto& m : mitres) {
        cairo_move_to(cr, m[0], m[1]);
        cairo_line_to(cr, m[2], m[3]);
        c.stroke(rgb(0x2a1a12, 0.7), 1.5);
    }
    // nails along the long boards, where no bracket holds them
    const int across = std::max(0, int(fw / 220));
    for (int i = 1; i <= across; ++i) {
        double nx = x + fw * i / (across + 1.0);
        rivets(c, nx, y + t / 2, nx, y + t / 2, 1, std::max(1.5, t * 0.1));
        rivets(c, nx, y + fh - t / 2, nx, y + fh - t / 2, 1, std::max(1.5, t * 0.1));
    }
    parchment(c, x + t, y + t, fw - 2 * t, fh - 2 * t, std::max(2.0, r * 0.4), seed);
    // Brackets are 2.6 board widths long, but no more than 30% of the shorter side, so two on one
    // side can't meet.
    const double size = std::min(t * 2.6, std::min(fw, fh) * 0.3);
    // One bit for each corner, clockwise from the top left: 1, 2, 4 and 8. So 3 brackets only the
    // top and 15 all four. They come last because their arms reach over the parchment.
    if (bracketMask & 1) cornerBracket(c, x + 1, y + 1, 1, 1, size);
    if (bracketMask & 2) cornerBracket(c, x + fw - 1, y + 1, -1, 1, size);
    if (bracketMask & 4) cornerBracket(c, x + fw - 1, y + fh - 1, -1, -1, size);
    if (bracketMask & 8) cornerBracket(c, x + 1, y + fh - 1, 1, -1, size);
}

void plaque(Canvas& c, double x, double y, double w, double h, double radius) {
    cairo_t* cr = c.cr();
    // a bevelled wooden lip, then the sunken face
    c.roundedRect(x - 3, y - 3, w + 6, h + 6, radius + 3);
    shade(c, kWoodLight, kWoodDark, kOutline, 2);
    c.roundedRect(x, y, w, h, radius);
    c.fillGradientAndOutline(rgb(0x24160c), rgb(0x4a3020), kOutline, 1.5);
    cairo_save(cr);
    c.roundedRect(x, y, w, h, radius);
    cairo_clip(cr);
    // The shadow under the upper lip is 8 deep, or 30% of the height on low plaques: 6 at a height
    // of 20.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + std::min(8.0, h * 0.3));
    cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0.5);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    // the lower lip catches the light
    cairo_move_to(cr, x + radius, y + h - 1);
    cairo_line_to(cr, x + w - radius, y + h - 1);
    c.stroke(rgb(0xffe0b0, 0.3), 1.5);
}

bool banner(Canvas& c, double cx, double cy, double w, double h, const std::string& text, double textSize) {
    cairo_t* cr = c.cr();
    const Palette& p = worldPalette(0);
    const Colour clothLight = p.accentDark, clothDark = mix(p.accentDark, rgb(0x5a1408), 0.7);
    // tail is how far the ribbon's end sticks out beyond the band, and fold is how far it runs on
    // behind it.
    const double tail = h * 0.6, fold = tail * 0.35;
    // For w 300 and h 50 the tails are 30 long, the band is 240 by 40, and the tails hang 10 lower
    // than the band at top and bottom. The whole ribbon therefore keeps within h, apart from sag
    // and outlines.
    const double top = cy - h / 2, bandH = h * 0.8, tailTop = top + h * 0.2, tailBottom = top + h;
    const double bandL = cx - w / 2 + tail, bandR = cx + w / 2 - tail;
    for (int side = -1; side <= 1; side += 2) {
        const double outer = side < 0 ? cx - w / 2 : cx + w / 2, inner = side < 0 ? bandL : bandR;
        // Lies inside the band's end, so the band painted later covers the tail's inner edge.
        const double foldX = inner - side * fold;
        // the tail with its notch
        cairo_move_to(cr, outer, tailTop);
        cairo_line_to(cr, foldX, tailTop);
        cairo_line_to(cr, foldX, tailBottom);
        cairo_line_to(cr, outer, tailBottom);
        cairo_line_to(cr, outer - side * tail * 0.35, (tailTop + tailBottom) / 2);
        cairo_close_path(cr);
        shade(c, mix(clothLight, clothDark, 0.4), mix(clothDark, rgb(0x000000), 0.2), p.outline, 2);
        // the fold tucked under the band
        cairo_move_to(cr, inner, top + bandH);
        cairo_line_to(cr, foldX, top + bandH);
        cairo_line_to(cr, foldX, tailBottom);
        cairo_close_path(cr);
        c.fillSolid(mix(clothDark, rgb(0x000000), 0.45));
        cairo_move_to(cr, inner, top + bandH);
        cairo_line_to(cr, foldX, top + bandH);
        cairo_line_to(cr, foldX, tailBottom);
        cairo_close_path(cr);
        c.stroke(p.outline, 2);
    }
    // the band bows a little, as cloth hung by its ends does
    const double sag = h * 0.06;
    cairo_move_to(cr, bandL, top);
    cairo_curve_to(cr, bandL + (bandR - bandL) * 0.3, top + sag, bandR - (bandR - bandL) * 0.3, top + sag,
                   bandR, top);
    cairo_line_to(cr, bandR, top + bandH);
    cairo_curve_to(cr, bandR - (bandR - bandL) * 0.3, top + bandH + sag, bandL + (bandR - bandL) * 0.3,
                   top + bandH + sag, bandL, top + bandH);
    cairo_close_path(cr);
    shade(c, mix(clothLight, rgb(0xffb74d), 0.25), clothDark, p.outline, 2.5);
    // stitching along both hems
    const double dash[2] = {5, 4};
    cairo_set_dash(cr, dash, 2, 0);
    // hem is the height of the control points. The ends are lifted by the same sag * 0.6 that was
    // added here, so the stitches begin 5 from the edge and bow with the cloth.
    for (double hem : {top + 5 + sag * 0.6, top + bandH - 5 + sag * 0.6}) {
        cairo_move_to(cr, bandL + 6, hem - sag * 0.6);
        cairo_curve_to(cr, bandL + (bandR - bandL) * 0.3, hem, bandR - (bandR - bandL) * 0.3, hem, bandR - 6,
                       hem - sag * 0.6);
        c.stroke(rgb(0xffe0a0, 0.45), 1.5);
    }
    // Without this reset the dashes would carry over to whatever is stroked next on this context.
    cairo_set_dash(cr, nullptr, 0, 0);
    // An empty text is a plain ribbon and counts as success; otherwise the result is that of the
    // lettering.
    if (text.empty()) return true;
    // A size of 0 or less means a fitting one, 62% of the band's height: 24.8 for a banner 50
    // high.
    const double size = textSize > 0 ? textSize : bandH * 0.62;
    // The text is lowered by half the sag to follow the hanging middle of the band.
    return outlinedText(c, text, size, cx, top + bandH / 2 + sag * 0.5, rgb(0xfffbe8), rgb(0xffd27a),
                        p.outline, std::max(2.0, size * 0.07));
}

void darkBand(Canvas& c, double x, double y, double w, double h, int seed) {
    plank(c, x, y, w, h, seed, rgb(0x5a3a20), rgb(0x2e1c0e));
}

bool caption(Canvas& c, const std::string& text, double size, double cx, double cy) {
    // Dark letters with a pale rim, to be read on parchment. title turns this round, with pale
    // letters in a dark rim that is at least 2 wide.
    return outlinedText(c, text, size, cx, cy, rgb(0x6a3a1a), rgb(0x3e2010), rgb(0xfff4d8, 0.9),
                        std::max(1.0, size * 0.06));
}

bool title(Canvas& c, const std::string& text, double size, double cx, double cy) {
    return outlinedText(c, text, size, cx, cy, rgb(0xfffbe8), rgb(0xffd27a), kOutline,
                        std::max(2.0, size * 0.07));
}

void coin(Canvas& c, double cx, double cy, double s) {
    // The shadow disc goes first and is offset, so the picture reaches 1.12 s below the centre
    // rather than s.
    c.circle(cx + s * 0.08, cy + s * 0.12, s);
    c.fillSolid(rgb(0x000000, 0.3));
    c.circle(cx, cy, s);
    shade(c, kGoldLight, kGoldDark, kOutline, std::max(1.5, s * 0.12));
    c.circle(cx, cy, s * 0.66);
    c.stroke(rgb(0xa86a10), std::max(1.0, s * 0.1));
    c.roundedRect(cx - s * 0.14, cy - s * 0.4, s * 0.28, s * 0.8, s * 0.1);
    c.fillSolid(rgb(0xfff4c0));
}

void heart(Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    // Two mirrored curves, from the bottom tip up to the dip between the lobes and back. The dip
    // is at cy - 0.45 s and the lobes rise above it.
    cairo_move_to(cr, cx, cy + s * 0.9);
    cairo_curve_to(cr, cx - s * 1.3, cy + s * 0.05, cx - s * 1.0, cy - s * 1.05, cx, cy - s * 0.45);
    cairo_curve_to(cr, cx + s * 1.0, cy - s * 1.05, cx + s * 1.3, cy + s * 0.05, cx, cy + s * 0.9);
    cairo_close_path(cr);
    shade(c, rgb(0xff5a5a), rgb(0xa01818), kOutline, std::max(1.5, s * 0.12));
    c.circle(cx - s * 0.45, cy - s * 0.4, s * 0.16);
    c.fillSolid(rgb(0xffffff, 0.8));
}

// The premium currency: a skull cut from purple crystal, about 2 × s tall.
void skullGem(Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s, s);
    cairo_move_to(cr, -0.42, 0.92);
    cairo_line_to(cr, -0.5, 0.58);
    cairo_curve_to(cr, -1.0, 0.36, -1.0, -0.95, 0, -0.95);
    cairo_curve_to(cr, 1.0, -0.95, 1.0, 0.36, 0.5, 0.58);
    cairo_line_to(cr, 0.42, 0.92);
    cairo_close_path(cr);
    // The skull was laid in units of s. Leaving the scale before shading keeps the outline's width
    // in canvas units instead of multiplying it by s.
    cairo_restore(cr);
    shade(c, rgb(0xe2b8ff), rgb(0x5a1a96), kOutline, std::max(2.0, s * 0.09));
    // Turns the same units into canvas positions for the details, which are drawn without the
    // scale.
    auto pt = [&](double x, double y) { return std::pair{cx + x * s, cy + y * s}; };
    // facets: a crystal, not a bone
    const double facets[][4] = {{0, -0.95, -0.32, -0.3},    {-0.32, -0.3, -0.9, -0.15},
                                {-0.32, -0.3, 0.36, -0.34}, {0.36, -0.34, 0.9, -0.15},
                                {0.36, -0.34, 0, -0.95},    {-0.5, 0.58, -0.2, 0.5},
                                {0.5, 0.58, 0.2, 0.5}};
    for (const auto& f : facets) {
        auto [x1, y1] = pt(f[0], f[1]);
        auto [x2, y2] = pt(f[2], f[3]);
        cairo_move_to(cr, x1, y1);
        cairo_line_to(cr, x2, y2);
    }
    // All facets are stroked as one path, so the half-clear lines do not get brighter where they
    // meet.
    c.stroke(rgb(0xffffff, 0.4), std::max(1.0, s * 0.04));
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, cx + side * 0.36 * s, cy + 0.08 * s);
        // Makes the unit circle an eye socket slightly wider than it is high.
        cairo_scale(cr, 0.25 * s, 0.22 * s);
        c.circle(0, 0, 1);
        cairo_restore(cr);
        shade(c, rgb(0x4a1478), rgb(0x1e0636), kOutline, std::max(1.5, s * 0.05));
        c.circle(cx + side * 0.36 * s - 0.06 * s, cy + 0.03 * s, 0.06 * s);
        c.fillSolid(rgb(0xf8e0ff, 0.9));
    }
    auto [nx, ny] = pt(0, 0.3);
    cairo_move_to(cr, nx, ny);
    cairo_line_to(cr, nx - 0.1 * s, ny + 0.16 * s);
    cairo_line_to(cr, nx + 0.1 * s, ny + 0.16 * s);
    cairo_close_path(cr);
    c.fillSolid(rgb(0x2a0a44));
    // Three gaps between the teeth, at -0.18, 0 and 0.18 s, ending at 0.88 s, just above the jaw's
    // lower edge at 0.92 s.
    for (int i = -1; i <= 1; ++i) {
        auto [tx, ty] = pt(i * 0.18, 0.62);
        cairo_move_to(cr, tx, ty);
        cairo_line_to(cr, tx, ty + 0.26 * s);
    }
    c.stroke(rgb(0x3a1060), std::max(1.2, s * 0.05));
    c.circle(cx - 0.45 * s, cy - 0.55 * s, 0.14 * s);
    c.fillSolid(rgb(0xffffff, 0.75));
    // a glint at the top right
    auto [gx, gy] = pt(0.75, -0.78);
    // A four-pointed sparkle with arms of 0.3 s. Its tips reach 1.05 s to the right and 1.08 s
    // above the centre, so the gem needs a little more room than s.
    cairo_move_to(cr, gx, gy - 0.3 * s);
    cairo_line_to(cr, gx + 0.07 * s, gy - 0.07 * s);
    cairo_line_to(cr, gx + 0.3 * s, gy);
    cairo_line_to(cr, gx + 0.07 * s, gy + 0.07 * s);
    cairo_line_to(cr, gx, gy + 0.3 * s);
    cairo_line_to(cr, gx - 0.07 * s, gy + 0.07 * s);
    cairo_line_to(cr, gx - 0.3 * s, gy);
    cairo_line_to(cr, gx - 0.07 * s, gy - 0.07 * s);
    cairo_close_path(cr);
    c.fillSolid(rgb(0xffffff, 0.95));
}

void socket(Canvas& c, double cx, double cy, double r) {
    cairo_t* cr = c.cr();
    // r is the radius of the hollow; the wooden rim adds 3 around it.
    c.circle(cx, cy, r + 3);
    shade(c, kWoodLight, kWoodDark, kOutline, 2);
    // The inner circle is moved down and right, so the hollow is lighter on the side facing the
    // light.
    cairo_pattern_t* g = cairo_pattern_create_radial(cx + r * 0.2, cy + r * 0.3, r * 0.2, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.3, 0.2, 0.12);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.12, 0.07, 0.04);
    c.circle(cx, cy, r);
    cairo_set_source(cr, g);
    // Preserving the path lets the outline below reuse the same circle.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    c.stroke(kOutline, 1.5);
    // the lower rim catches the light from the top left
    cairo_arc(cr, cx, cy, r - 1.5, M_PI * 0.1, M_PI * 0.9);
    c.stroke(rgb(0xffe0b0, 0.3), 2);
}

void starSocket(Canvas& c, double cx, double cy, double r) {
    cairo_t* cr = c.cr();
    socket(c, cx, cy, r);
    // Lays a star moved by ox, oy, with tips at 0.8 r and notches at 0.36 r, so it stays clear of
    // the socket's rim.
    auto starPath = [&](double ox, double oy) {
        for (int i = 0; i < 10; ++i) {
            double a = -M_PI / 2 + i * M_PI / 5, rr = (i % 2 ? r * 0.36 : r * 0.8);
            double px = cx + ox + rr * std::cos(a), py = cy + oy + rr * std::sin(a);
            if (i == 0)
                cairo_move_to(cr, px, py);
            else
                cairo_line_to(cr, px, py);
        }
        cairo_close_path(cr);
    };
    // a carved hollow: its light edge below right, its shade above left
    starPath(1.2, 1.2);
    c.fillSolid(rgb(0xffe0b0, 0.18));
    starPath(0, 0);
    c.fillSolid(rgb(0x000000, 0.45));
    starPath(0, 0);
    c.stroke(rgb(0x000000, 0.6), 1.2);
}

} // namespace artgen::menu

namespace artgen::menu {

void chain(Canvas& c, double x1, double y1, double x2, double y2, double link) {
    cairo_t* cr = c.cr();
    const double len = std::hypot(x2 - x1, y2 - y1), angle = std::atan2(y2 - y1, x2 - x1);
    // n counts the gaps, so n + 1 links are drawn, with the first and last centred on the end
    // points. Length 100 with link 6 gives 11 gaps of about 9.1. At least one gap is kept, so the
    // division by n below holds even for a chain of no length.
    const int n = std::max(1, int(len / (link * 1.5)));
    // The first pass draws the even links, seen as open rings, and the second the odd ones, seen
    // from the side.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i <= n; ++i) {
            const bool face = i % 2 == 0;
            if ((pass == 0) != face) continue; // edge-on links in front, threading the rings
            const double t = double(i) / n;
            cairo_save(cr);
            cairo_translate(cr, x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
            // Turns the x axis along the chain, so that links can be drawn as if it ran level.
            cairo_rotate(cr, angle);
            if (face) {
                cairo_save(cr);
                cairo_scale(cr, link, link * 0.55);
                c.circle(0, 0, 1);
                // Only the ring's shape is squashed; with the scale gone the pen keeps one width
                // all round.
                cairo_restore(cr);
                c.stroke(kOutline, link * 0.5);
                cairo_save(cr);
                cairo_scale(cr, link, link * 0.55);
                c.circle(0, 0, 1);
                cairo_restore(cr);
                // The thinner iron line on top leaves 0.14 of a link of dark outline on both
                // sides.
                c.stroke(kIronLight, link * 0.22);
            } else {
                c.roundedRect(-link, -link * 0.17, 2 * link, link * 0.34, link * 0.17);
                shade(c, kIronLight, kIronDark, kOutline, 1.5);
            }
            cairo_restore(cr);
        }
}

void inset(Canvas& c, double x, double y, double w, double h, double radius) {
    cairo_t* cr = c.cr();
    c.roundedRect(x, y, w, h, radius);
    c.fillSolid(rgb(0x8a5a2a, 0.14));
    cairo_save(cr);
    c.roundedRect(x, y, w, h, radius);
    cairo_clip(cr);
    // Below 6 the pattern stays at its clear last stop, so the paint darkens only the top edge and
    // the field looks pressed in.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + 6);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.2, 0.12, 0.06, 0.35);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.2, 0.12, 0.06, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    c.roundedRect(x, y, w, h, radius);
    c.stroke(rgb(0x6a4122, 0.6), 1.5);
    // The lit edge lies 1 below the box, outside h, and stops short of the rounded corners.
    cairo_move_to(cr, x + radius, y + h + 1);
    cairo_line_to(cr, x + w - radius, y + h + 1);
    c.stroke(rgb(0xfff8e0, 0.6), 1.2);
}

} // namespace artgen::menu
