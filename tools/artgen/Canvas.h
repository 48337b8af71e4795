// A cairo surface with the drawing moves our art uses: outlined rounded shapes, soft
// vertical gradients and a consistent dark outline.
#pragma once

#include <cairo.h>
#include <string>

namespace artgen {

struct Colour {
    double r, g, b, a = 1.0;
};

// Hex like 0x6fbf4a.
Colour rgb(unsigned hex, double alpha = 1.0);
Colour mix(const Colour& a, const Colour& b, double t);

class Canvas {
public:
    // width × height in the picture's own units; the surface has pixelScale() pixels per unit.
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() { return m_cr; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    int pixelWidth() const { return m_width * pixelScale(); }
    int pixelHeight() const { return m_height * pixelScale(); }

    // Pixels per unit of every canvas made from now on: 1 for the pictures as the design is
    // laid out, 2 for the double-resolution set. Drawing code never sees it: the surface's
    // device scale turns its units into pixels, also where one canvas is painted onto another.
    static void setPixelScale(int scale);
    static int pixelScale();

    void roundedRect(double x, double y, double w, double h, double radius);
    // Fills the current path with a top-to-bottom gradient and strokes it with the outline.
    void fillGradientAndOutline(const Colour& top, const Colour& bottom, const Colour& outline,
                                double lineWidth);
    void fillSolid(const Colour& c);
    void stroke(const Colour& c, double lineWidth);
    void circle(double cx, double cy, double radius);
    // A soft highlight band across the top of the current path's bounds.
    void gloss(double x, double y, double w, double h, double strength);

    // PNG without time stamps, so the same drawing writes the same bytes.
    bool writePng(const std::string& path);

private:
    cairo_surface_t* m_surface;
    cairo_t* m_cr;
    int m_width;
    int m_height;
};

} // namespace artgen
