/*
 * Wraps a cairo image surface and its context: shape methods add to the current path, and the fill
 * and stroke methods paint it. The pixel scale is shared by all canvases; a surface takes it when
 * created, while pixelWidth and pixelHeight read it anew, so it must not change while a canvas is
 * in use.
 */
#include "Canvas.h"

#include <cmath>

namespace artgen {

// Each byte becomes a fraction: 0x6f is 111, so 111 / 255 or about 0.435.
Colour rgb(unsigned hex, double alpha) {
    return {((hex >> 16) & 0xff) / 255.0, ((hex >> 8) & 0xff) / 255.0, (hex & 0xff) / 255.0, alpha};
}

// A t of 0 gives a and 1 gives b, alpha included; t is not clamped.
Colour mix(const Colour& a, const Colour& b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

namespace {
int g_pixelScale = 1;

cairo_surface_t* scaledSurface(int width, int height) {
    cairo_surface_t* s =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width * g_pixelScale, height * g_pixelScale);
    cairo_surface_set_device_scale(s, g_pixelScale, g_pixelScale);
    return s;
}
} // namespace

void Canvas::setPixelScale(int scale) {
    g_pixelScale = scale > 0 ? scale : 1;
}

int Canvas::pixelScale() {
    return g_pixelScale;
}

Canvas::Canvas(int width, int height)
    : m_surface(scaledSurface(width, height)), m_cr(cairo_create(m_surface)), m_width(width),
      m_height(height) {
    cairo_set_antialias(m_cr, CAIRO_ANTIALIAS_GOOD);
}

// The context holds its own reference to the surface, so both have to be released.
Canvas::~Canvas() {
    cairo_destroy(m_cr);
    cairo_surface_destroy(m_surface);
}

void Canvas::roundedRect(double x, double y, double w, double h, double r) {
    // The radius is held to half the shorter side: a 10 × 4 box with radius 8 gets 2.
    r = std::min(r, std::min(w, h) / 2.0);
    // Starting a sub-path avoids a line from the previous point and lets several shapes build up
    // in one path.
    cairo_new_sub_path(m_cr);
    cairo_arc(m_cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(m_cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(m_cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(m_cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(m_cr);
}

void Canvas::circle(double cx, double cy, double radius) {
    cairo_new_sub_path(m_cr);
    cairo_arc(m_cr, cx, cy, radius, 0, 2 * M_PI);
    cairo_close_path(m_cr);
}

void Canvas::fillGradientAndOutline(const Colour& top, const Colour& bottom, const Colour& outline,
                                    double lineWidth) {
    double x1, y1, x2, y2;
    cairo_path_extents(m_cr, &x1, &y1, &x2, &y2);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y1, 0, y2);
    cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(m_cr, g);
    // The path is kept for the outline, which then clears it.
    cairo_fill_preserve(m_cr);
    cairo_pattern_destroy(g);
    stroke(outline, lineWidth);
}

void Canvas::fillSolid(const Colour& c) {
    cairo_set_source_rgba(m_cr, c.r, c.g, c.b, c.a);
    cairo_fill(m_cr);
}

void Canvas::stroke(const Colour& c, double lineWidth) {
    cairo_set_source_rgba(m_cr, c.r, c.g, c.b, c.a);
    cairo_set_line_width(m_cr, lineWidth);
    cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(m_cr);
}

void Canvas::gloss(double x, double y, double w, double h, double strength) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, strength);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    // The band follows the given box, and any path still pending would be filled along with it.
    roundedRect(x, y, w, h, h / 2);
    cairo_set_source(m_cr, g);
    cairo_fill(m_cr);
    cairo_pattern_destroy(g);
}

bool Canvas::writePng(const std::string& path) {
    cairo_surface_flush(m_surface);
    return cairo_surface_write_to_png(m_surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

} // namespace artgen
