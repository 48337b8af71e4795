// Points, sizes and rectangles in points; y grows upwards in world and node space.
#pragma once

#include <cmath>

namespace engine {

struct Point {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Point() = default;
    constexpr Point(float px, float py) : x(px), y(py) {}

    constexpr Point operator+(const Point& o) const { return {x + o.x, y + o.y}; }
    constexpr Point operator-(const Point& o) const { return {x - o.x, y - o.y}; }
    constexpr Point operator*(float s) const { return {x * s, y * s}; }
    constexpr Point operator-() const { return {-x, -y}; }
    Point& operator+=(const Point& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    // Exact comparison; use equals() for computed coordinates, where rounding gets in the way.
    constexpr bool operator==(const Point& o) const = default;

    float length() const { return std::hypot(x, y); }
    float distance(const Point& o) const { return (*this - o).length(); }
    // The tolerance applies to each axis separately, so points 1e-4 apart on both axes match
    // although their distance is about 1.4e-4. It is also absolute: beyond 2048 neighbouring
    // floats lie more than 1e-4 apart, and the default then amounts to an exact match.
    bool equals(const Point& o, float epsilon = 1e-4f) const {
        return std::fabs(x - o.x) <= epsilon && std::fabs(y - o.y) <= epsilon;
    }
};

struct Size {
    float width = 0.0f;
    float height = 0.0f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr bool operator==(const Size& o) const = default;
};

// The origin is the corner with the smallest x and y, which holds only while width and height are
// not negative. A negative width puts getMaxX() below getMinX(), and containsPoint() then rejects
// every point.
struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Point o, Size s) : origin(o), size(s) {}
    constexpr bool operator==(const Rect& o) const = default;

    float getMinX() const { return origin.x; }
    float getMidX() const { return origin.x + size.width / 2.0f; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height / 2.0f; }
    float getMaxY() const { return origin.y + size.height; }

    // Edges count as inside, so a point on the border of a button hits it.
    bool containsPoint(const Point& p) const {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    // Touching edges count as an intersection.
    bool intersectsRect(const Rect& r) const {
        // Looks for a gap on either axis and negates the answer. Spans 0..10 and 10..20 have none,
        // since 10 < 10 is false; 0..10 and 11..20 do, whatever their y ranges.
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    // Smallest rectangle holding both.
    Rect unionWith(const Rect& r) const;
};

} // namespace engine
