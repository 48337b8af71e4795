/*
 * Draws framed plaques, round medallions, soft shadows and fitted labels onto a canvas, and writes
 * a button's three state pictures. Shapes go through cairo's current path: a helper lays a path,
 * then a fill, stroke or clip uses it up, so the order of calls matters. State looks are made
 * differently, by passes over the finished pixels, and must therefore run after the drawing. Wear
 * and wood grain depend only on a seed and the geometry, which keeps the output repeatable.
 */
#include "ButtonKit.h"

#include "ActorKit.h"
#include "MenuIcons.h"
#include "PictureBook.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace artgen::menu {
namespace {

// Runs f over every pixel (premultiplied channels, alpha) drawn so far.
template <typename F> void eachPixel(Canvas& c, F f) {
    // Cairo must finish pending drawing before the bytes are read directly, and must be told
    // afterwards that they changed.
    cairo_surface_t* s = cairo_get_target(c.cr());
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < c.pixelHeight(); ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < c.pixelWidth(); ++x) {
            uint32_t p = row[x];
            unsigned a = p >> 24, r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            f(r, g, b, a);
            // Premultiplied channels may not exceed alpha, so whatever f returns is capped: a red
            // of 200 at alpha 128 is stored as 128.
            row[x] = (a << 24) | (std::min(r, a) << 16) | (std::min(g, a) << 8) | std::min(b, a);
        }
    }
    cairo_surface_mark_dirty(s);
}

// Between heights of 50 and about 78 the side band grows with the box; outside that range it stays
// at 7 or 11.
double sideInset(const Box& b) {
    return std::clamp(b.h * 0.14, 7.0, 11.0);
}
double topInset(const Box& b) {
    return std::clamp(b.h * 0.1, 5.0, 9.0);
}
double cornerRadius(const Box& b) {
    return std::min(b.h * 0.28, 22.0);
}

// Dark at the top edge of the current path's box, fading down: the face sits below the frame.
void innerShadow(Canvas& c, double y, double depth) {
    cairo_t* cr = c.cr();
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + depth);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.16, 0.1, 0.07, 0.35);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.16, 0.1, 0.07, 0);
    cairo_set_source(cr, g);
    // The fill uses up the caller's path. Below depth the gradient stays fully transparent, so a
    // path taller than the shadow does no harm.
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

} // namespace

bool stemPictures(const std::string& root, const std::string& stem, int w, int h, const StateDraw& draw) {
    const ButtonState states[3] = {ButtonState::Normal, ButtonState::Pressed, ButtonState::Disabled};
    const char* suffixes[3] = {".png", "Press.png", "Disable.png"};
    // States and suffixes are matched by index, so both arrays must keep the same order. The first
    // failed write ends the loop, and pictures already written stay.
    for (int i = 0; i < 3; ++i)
        if (!writePicture(root, stem + suffixes[i], w, h, [&](Canvas& c) { draw(c, states[i]); }))
            return false;
    return true;
}

StateDraw sameDrawing(Draw draw) {
    return [draw](Canvas& c, ButtonState state) {
        cairo_save(c.cr());
        // The shift is undone before the pixel passes, which work on the whole surface and ignore
        // the transform.
        if (state == ButtonState::Pressed) cairo_translate(c.cr(), 0, 2);
        draw(c);
        cairo_restore(c.cr());
        if (state == ButtonState::Pressed) darken(c, 0.75);
        if (state == ButtonState::Disabled) greyOut(c);
    };
}

void darken(Canvas& c, double factor) {
    eachPixel(c, [factor](unsigned& r, unsigned& g, unsigned& b, unsigned) {
        r = unsigned(r * factor), g = unsigned(g * factor), b = unsigned(b * factor);
    });
}

void greyOut(Canvas& c) {
    // the battle buttons' disabled look: grey, lifted towards a pale stone
    eachPixel(c, [](unsigned& r, unsigned& g, unsigned& b, unsigned a) {
        unsigned lum = (r * 30 + g * 59 + b * 11) / 100;
        // As premultiplied channels never exceed alpha, neither does lum, and a - lum cannot wrap
        // below zero. At alpha 255 a lum of 100 becomes 100 + 155 / 4 = 138.
        lum = std::min(a, lum + (a - lum) / 4);
        r = g = b = lum;
    });
}

void lockedLook(Canvas& c, double saturation, double brightness) {
    eachPixel(c, [=](unsigned& r, unsigned& g, unsigned& b, unsigned) {
        const double lum = (r * 30 + g * 59 + b * 11) / 100.0;
        // Moves each channel towards the pixel's own grey, then scales it. With lum 100 and both
        // factors 0.5, a channel of 200 becomes (100 + 50) * 0.5 = 75. Saturation from 0 to 1
        // keeps the result from going negative.
        auto pull = [&](unsigned v) { return unsigned((lum + (v - lum) * saturation) * brightness); };
        r = pull(r), g = pull(g), b = pull(b);
    });
}

// A 200 × 60 box at the origin has insets of 8.4 and 6, which leaves a face of 183.2 × 48. The
// plaque is drawn from this same box, so labels placed by it match the picture.
Box plaqueFace(const Box& b) {
    const double sx = sideInset(b), sy = topInset(b);
    return {b.x + sx, b.y + sy, b.w - 2 * sx, b.h - 2 * sy};
}

void plaque(Canvas& c, const Box& b, const Face& face, int seed, bool stained) {
    cairo_t* cr = c.cr();
    const double r = cornerRadius(b);
    const Box f = plaqueFace(b);
    // The inner corner is tighter than the outer one so the frame keeps an even look round the
    // bend: at height 60 it is 16.8 - 8.4 * 0.7 = 10.92.
    const double fr = std::max(3.0, r - sideInset(b) * 0.7);
    c.roundedRect(b.x + 1.5, b.y + 3, b.w, b.h, r);
    c.fillSolid(rgb(0x000000, 0.3));
    c.roundedRect(b.x, b.y, b.w, b.h, r);
    shade(c, kWoodLight, kWoodDark, kOutline, 2.5);
    // grain in the frame: wavy lines that never repeat exactly from one button to the next
    cairo_save(cr);
    // With the even-odd rule the two nested outlines clip to the ring between them, so the grain
    // stays off the face. The restore below brings back the old rule and clip.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    c.roundedRect(b.x + 1.5, b.y + 1.5, b.w - 3, b.h - 3, r);
    c.roundedRect(f.x, f.y, f.w, f.h, fr);
    cairo_clip(cr);
    for (double y = b.y + 4; y < b.y + b.h; y += 4.5) {
        for (double t = 0; t <= b.w; t += 4) {
            double wave = 0.9 * std::sin(t * 0.05 + seed * 1.7 + y) + 0.5 * std::sin(t * 0.13 + seed);
            if (t == 0)
                cairo_move_to(cr, b.x + t, y + wave);
            else
                cairo_line_to(cr, b.x + t, y + wave);
        }
        c.stroke(rgb(0x4a2a14, 0.35), 1);
    }
    cairo_restore(cr);
    c.roundedRect(f.x, f.y, f.w, f.h, fr);
    shade(c, face.light, face.dark, mix(kOutline, kWoodDark, 0.3), 1.5);
    cairo_save(cr);
    c.roundedRect(f.x, f.y, f.w, f.h, fr);
    // Stains and the top shadow can reach past the rounded face, so they are clipped to it.
    cairo_clip(cr);
    if (stained) weather(c, f.x, f.y, f.w, f.h, seed);
    cairo_rectangle(cr, f.x, f.y, f.w, 6);
    innerShadow(c, f.y, 6);
    cairo_restore(cr);
    // iron rivets in the side bands hold the face in
    const double rr = std::clamp(b.h * 0.045, 1.6, 2.6), sx = sideInset(b) / 2 + 0.5;
    // With a count of one, both ends passed to rivets are the same point at mid-height; taller
    // plaques span 30% to 70% of the height.
    const int count = b.h > 90 ? 2 : 1;
    for (double x : {b.x + sx, b.x + b.w - sx})
        rivets(c, x, b.y + b.h * (count == 1 ? 0.5 : 0.3), x, b.y + b.h * (count == 1 ? 0.5 : 0.7), count,
               rr);
}

void withShadow(Canvas& c, const Draw& draw) {
    cairo_t* cr = c.cr();
    // Drawing into a group first gives one combined silhouette, so overlapping parts of the
    // drawing cast a single shadow of even strength.
    cairo_push_group(cr);
    draw(c);
    cairo_pattern_t* drawn = cairo_pop_group(cr);
    cairo_save(cr);
    cairo_translate(cr, 1.5, 3);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    // The mask takes only the group's alpha, and the translation shifts it; the drawing itself is
    // painted afterwards, unshifted, on top.
    cairo_mask(cr, drawn);
    cairo_restore(cr);
    cairo_set_source(cr, drawn);
    cairo_paint(cr);
    cairo_pattern_destroy(drawn);
}

void medallion(Canvas& c, double cx, double cy, double r, const Face& rim, const Face& face) {
    c.circle(cx + 1.5, cy + 2.5, r);
    c.fillSolid(rgb(0x000000, 0.3));
    c.circle(cx, cy, r);
    shade(c, rim.light, rim.dark, kOutline, std::clamp(r * 0.07, 2.0, 3.0));
    c.circle(cx, cy, r * 0.78);
    shade(c, face.light, face.dark, mix(kOutline, rim.dark, 0.3), 1.5);
    cairo_save(c.cr());
    c.circle(cx, cy, r * 0.78);
    cairo_clip(c.cr());
    // The rectangle ends at half the radius above the centre, just below where the shadow has
    // faded out at 0.56 r, so no edge shows.
    cairo_rectangle(c.cr(), cx - r, cy - r, 2 * r, r * 0.5);
    innerShadow(c, cy - r * 0.78, r * 0.22);
    cairo_restore(c.cr());
    for (int i = 0; i < 4; ++i) {
        double a = M_PI / 4 + i * M_PI / 2;
        // 0.89 r is the middle of the rim, which runs from 0.78 r to r.
        double x = cx + std::cos(a) * r * 0.89, y = cy + std::sin(a) * r * 0.89;
        rivets(c, x, y, x, y, 1, std::max(1.3, r * 0.06));
    }
}

// Neighbouring points must differ, the last and first included, because the edge lengths are
// divisors.
void roundedPolygon(Canvas& c, const std::vector<std::pair<double, double>>& pts, double radius) {
    cairo_t* cr = c.cr();
    const size_t n = pts.size();
    cairo_new_sub_path(cr);
    for (size_t i = 0; i < n; ++i) {
        auto [vx, vy] = pts[i];
        auto [px, py] = pts[(i + n - 1) % n];
        auto [nx, ny] = pts[(i + 1) % n];
        const double lp = std::hypot(px - vx, py - vy), ln = std::hypot(nx - vx, ny - vy);
        // A corner takes at most half of each edge, so two corners on one edge cannot overlap: on
        // an edge of 10, a radius of 8 is cut to 5.
        const double d = std::min({radius, lp / 2, ln / 2});
        const double ax = vx + (px - vx) * d / lp, ay = vy + (py - vy) * d / lp;
        const double bx = vx + (nx - vx) * d / ln, by = vy + (ny - vy) * d / ln;
        if (i == 0)
            cairo_move_to(cr, ax, ay);
        else
            cairo_line_to(cr, ax, ay);
        cairo_curve_to(cr, ax + (vx - ax) * 0.55, ay + (vy - ay) * 0.55, bx + (vx - bx) * 0.55,
                       by + (vy - by) * 0.55, bx, by);
    }
    cairo_close_path(cr);
}

void weather(Canvas& c, double x, double y, double w, double h, int seed) {
    cairo_t* cr = c.cr();
    unsigned state = 2654435761u * unsigned(seed + 7);
    // Gives a number from 0 up to but not including 1, from the top 24 bits of the state. Each
    // call advances the state, so adding or reordering calls changes every later stain and
    // scratch.
    auto next = [&] {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / double(1u << 24);
    };
    for (int i = 0; i < 4; ++i) {
        const double bx = x + w * next(), by = y + h * next(), br = 4 + std::min(w, h) * 0.25 * next();
        cairo_pattern_t* g = cairo_pattern_create_radial(bx, by, 0, bx, by, br);
        cairo_pattern_add_color_stop_rgba(g, 0, 0.55, 0.4, 0.18, 0.14);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.55, 0.4, 0.18, 0);
        cairo_set_source(cr, g);
        c.circle(bx, by, br);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    for (int i = 0; i < 2; ++i) {
        const double sx = x + w * next(), sy = y + h * next(), len = 5 + 8 * next();
        cairo_move_to(cr, sx, sy);
        cairo_line_to(cr, sx + len, sy + len * (next() - 0.5) * 0.6);
        c.stroke(rgb(0x6a4a20, 0.18), 1);
    }
}

double textWidth(const std::string& text, double size) {
    // Without a font the width is 0, so callers see text that takes no room. Measuring uses its
    // own tiny surface and needs no canvas.
    cairo_font_face_t* face = displayFace();
    if (!face) return 0;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(s);
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return e.width;
}

bool label(Canvas& c, const std::string& text, double size, double cx, double cy, double maxW,
           const Colour& top, const Colour& bottom) {
    auto outline = [](double sz) { return std::max(1.5, sz * 0.075); };
    // The outline adds to both sides. Text 194 wide at size 40 has an outline of 3, so 200 in all;
    // with maxW 100 the size drops to 20, and the outline is worked out again as 1.5.
    const double wide = textWidth(text, size) + 2 * outline(size);
    if (wide > maxW) size *= maxW / wide;
    return outlinedText(c, text, size, cx, cy, top, bottom, kOutline, outline(size));
}

} // namespace artgen::menu
