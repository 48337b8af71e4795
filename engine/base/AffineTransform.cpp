/*
 * Builds, combines and inverts 2D transforms held as six floats, where a point maps to x' = a·x +
 * c·y + tx and y' = b·x + d·y + ty.
 */
#include "engine/base/AffineTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

AffineTransform AffineTransform::rotationClockwise(float degrees) {
    // The angle is negated because a positive one turns counter-clockwise when y points up.
    float radians = -degrees * std::numbers::pi_v<float> / 180.0f;
    float cs = std::cos(radians);
    float sn = std::sin(radians);
    return {cs, sn, -sn, cs, 0, 0};
}

// Gives the upright box around the four moved corners, so a rotated rectangle can come back
// larger.
Rect AffineTransform::apply(const Rect& r) const {
    Point p0 = apply(Point(r.getMinX(), r.getMinY()));
    Point p1 = apply(Point(r.getMaxX(), r.getMinY()));
    Point p2 = apply(Point(r.getMinX(), r.getMaxY()));
    Point p3 = apply(Point(r.getMaxX(), r.getMaxY()));
    float minX = std::min({p0.x, p1.x, p2.x, p3.x});
    float maxX = std::max({p0.x, p1.x, p2.x, p3.x});
    float minY = std::min({p0.y, p1.y, p2.y, p3.y});
    float maxY = std::max({p0.y, p1.y, p2.y, p3.y});
    return {minX, minY, maxX - minX, maxY - minY};
}

// The product applies o first and then this transform.
AffineTransform AffineTransform::operator*(const AffineTransform& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

AffineTransform AffineTransform::inverse() const {
    float det = a * d - b * c;
    // A transform that flattens the plane has no inverse, so identity is returned instead of
    // dividing by zero.
    if (det == 0.0f) return identity();
    float inv = 1.0f / det;
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

} // namespace engine
