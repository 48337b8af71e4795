/*
 * Builds the union from the outermost edges of both rectangles; an empty one still counts,
 * stretching the result to its origin.
 */
#include "engine/base/Geometry.h"

#include <algorithm>

namespace engine {

Rect Rect::unionWith(const Rect& r) const {
    float minX = std::min(getMinX(), r.getMinX());
    float minY = std::min(getMinY(), r.getMinY());
    float maxX = std::max(getMaxX(), r.getMaxX());
    float maxY = std::max(getMaxY(), r.getMaxY());
    return {minX, minY, maxX - minX, maxY - minY};
}

} // namespace engine
