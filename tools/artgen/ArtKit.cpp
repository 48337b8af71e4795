/*
 * Builds shaded shapes, soft shadows, lettering and whole buttons out of cairo paths and
 * gradients. A button lays down its own shadow, passes its body path to the shading routine and
 * then centres its label on that body. Lettering depends on a single font face that is opened on
 * first use and shared by later calls; a failure to open it travels back to the caller as false.
 * The pseudo-random helper keeps no state, so equal seeds give equal results.
 */
#include "ArtKit.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdio>

namespace artgen {

const char* const kDisplayFont = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf";

// One FreeType face for the run: cairo keeps a reference to it in its font face.
cairo_font_face_t* displayFace() {
    // The static initialiser runs once, so a failed load is remembered as null: later calls
    // neither retry nor print the message again.
    static cairo_font_face_t* face = [] {
        FT_Library library = nullptr;
        FT_Face ft = nullptr;
        if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, kDisplayFont, 0, &ft) != 0) {
            std::fprintf(stderr, "artgen: cannot open font %s\n", kDisplayFont);
            return static_cast<cairo_font_face_t*>(nullptr);
        }
        return cairo_ft_font_face_create_for_ft_face(ft, 0);
    }();
    return face;
}

double scatter(int seed) {
    // Unsigned arithmetic wraps on overflow, which the mixing relies on; a negative seed is
    // converted the same way. Results come in steps of 0.0001 up to 0.9999, and seed 0 stays 0
    // throughout.
    unsigned v = static_cast<unsigned>(seed) * 2654435761u;
    v ^= v >> 13;
    v *= 0x5bd1e995u;
    v ^= v >> 15;
    return static_cast<double>(v % 10000u) / 10000.0;
}

void shade(Canvas& c, const Colour& light, const Colour& dark, const Colour& outline, double lineWidth) {
    cairo_t* cr = c.cr();
    double x1, y1, x2, y2;
    // The caller must have a path current: its bounding box sets where the gradients start and
    // end.
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y1, 0, y2);
    cairo_pattern_add_color_stop_rgba(g, 0, light.r, light.g, light.b, light.a);
    // The halfway colour comes only at 60% of the height, so the darkening gathers at the foot:
    // from 1.0 to 0.4, a channel is still 0.7 here.
    cairo_pattern_add_color_stop_rgba(g, 0.6, dark.r * 0.5 + light.r * 0.5, dark.g * 0.5 + light.g * 0.5,
                                      dark.b * 0.5 + light.b * 0.5, light.a);
    cairo_pattern_add_color_stop_rgba(g, 1, dark.r, dark.g, dark.b, dark.a);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    // rim light: the top third, clipped to the shape
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_pattern_t* rim = cairo_pattern_create_linear(0, y1, 0, y1 + (y2 - y1) * 0.35);
    cairo_pattern_add_color_stop_rgba(rim, 0, 1, 1, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(rim, 1, 1, 1, 1, 0);
    cairo_set_source(cr, rim);
    cairo_paint(cr);
    cairo_pattern_destroy(rim);
    cairo_restore(cr);
    // The saved path is laid down again so that the outline goes over both the fill and the rim
    // light.
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
    c.stroke(outline, lineWidth);
}

void groundShadow(Canvas& c, double cx, double cy, double rx, double ry, double strength) {
    cairo_t* cr = c.cr();
    for (int i = 4; i >= 1; --i) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        // The scales run 1.0, 0.9, 0.8, 0.7, so all four ellipses overlap only in the middle:
        // strength 0.4 gives 0.1 at the edge and about 0.34 at the centre. A zero radius is not
        // allowed, as cairo rejects a zero scale.
        cairo_scale(cr, rx * (0.6 + 0.1 * i), ry * (0.6 + 0.1 * i));
        c.circle(0, 0, 1);
        cairo_restore(cr);
        c.fillSolid(rgb(0x000000, strength / 4));
    }
}

bool outlinedText(Canvas& c, const std::string& text, double size, double cx, double cy, const Colour& top,
                  const Colour& bottom, const Colour& outline, double outlineWidth) {
    cairo_font_face_t* face = displayFace();
    if (!face) return false;
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // Subtracting the bearing centres the visible ink, not the pen advance: with width 40, bearing
    // 2 and cx 100 the pen starts at 78 and the ink spans 80 to 120.
    double x = cx - e.width / 2 - e.x_bearing;
    double y = cy - e.height / 2 - e.y_bearing;
    // drop shadow, outline, then the gradient fill
    cairo_move_to(cr, x, y + outlineWidth * 0.9);
    cairo_text_path(cr, text.c_str());
    // Half of a stroke falls inside the letters and is covered by the gradient fill, so twice the
    // width leaves `outlineWidth` visible outside.
    cairo_set_line_width(cr, outlineWidth * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.4);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text.c_str());
    cairo_set_source_rgba(cr, outline.r, outline.g, outline.b, outline.a);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y + e.y_bearing, 0, y + e.y_bearing + e.height);
    cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    return true;
}

bool button(Canvas& c, double x, double y, double w, double h, const Palette& p, ButtonState state,
            const std::string& label) {
    // Only the body and label move down when pressed; the shadow stays, so the button seems to
    // close in on it.
    const double sink = state == ButtonState::Pressed ? h * 0.05 : 0.0;
    const double r = h * 0.3;
    Colour light = p.accent, dark = p.accentDark;
    if (state == ButtonState::Pressed) {
        light = mix(p.accent, p.accentDark, 0.35);
        dark = mix(p.accentDark, rgb(0x000000), 0.2);
    } else if (state == ButtonState::Disabled) {
        light = rgb(0xb0aca8);
        dark = rgb(0x77716c);
    }
    c.roundedRect(x + 2, y + h * 0.08 + 2, w - 4, h * 0.9, r);
    c.fillSolid(rgb(0x000000, 0.3));
    c.roundedRect(x + 2, y + 2 + sink, w - 4, h * 0.9 - 4, r);
    shade(c, light, dark, p.outline, std::max(2.0, h * 0.05));
    if (label.empty()) return true;
    // The y position is the exact middle of the body, 2 + (0.9h - 4) / 2 = 0.45h, plus the same
    // sink.
    return outlinedText(c, label, h * 0.42, x + w / 2, y + h * 0.45 + sink, rgb(0xffffff), rgb(0xfff0c8),
                        p.outline, std::max(1.5, h * 0.04));
}

} // namespace artgen
