#include "engine/render/sdl/WideTriangles.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

// SDL keeps one bit of sub-pixel precision, so its area is four times the doubled pixel area,
// and it multiplies that by the third corner's texel coordinates in an int.
constexpr double kLimit = 2147483647.0;
// Deeper than any picture needs (each level quarters the area): a guard against a degenerate
// or non-finite triangle splitting for ever.
constexpr int kMaxDepth = 12;

Vertex midpoint(const Vertex& a, const Vertex& b) {
    Vertex m;
    m.x = (a.x + b.x) / 2;
    m.y = (a.y + b.y) / 2;
    m.u = (a.u + b.u) / 2;
    m.v = (a.v + b.v) / 2;
    auto mix = [](std::uint8_t p, std::uint8_t q) {
        return static_cast<std::uint8_t>((static_cast<int>(p) + static_cast<int>(q) + 1) / 2);
    };
    m.color = {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b),
               mix(a.color.a, b.color.a)};
    return m;
}

// How many times the triangle must be quartered before every piece is in range.
int depthNeeded(const Vertex& a, const Vertex& b, const Vertex& c, int w, int h, float scale, int depth) {
    if (depth >= kMaxDepth || softwareTriangleInRange(a, b, c, w, h, scale)) return depth;
    const Vertex ab = midpoint(a, b), bc = midpoint(b, c), ca = midpoint(c, a);
    return std::max(
        {depthNeeded(a, ab, ca, w, h, scale, depth + 1), depthNeeded(ab, b, bc, w, h, scale, depth + 1),
         depthNeeded(ca, bc, c, w, h, scale, depth + 1), depthNeeded(ab, bc, ca, w, h, scale, depth + 1)});
}

// Quarters the triangle `depth` times everywhere alike. Pieces cut to different depths would
// meet a neighbour's straight edge at a midpoint that SDL snaps off that edge: a thin seam.
void emitAtDepth(const Vertex& a, const Vertex& b, const Vertex& c, int depth, std::vector<Vertex>& out,
                 std::vector<int>& indices) {
    if (depth > 0) {
        const Vertex ab = midpoint(a, b), bc = midpoint(b, c), ca = midpoint(c, a);
        emitAtDepth(a, ab, ca, depth - 1, out, indices);
        emitAtDepth(ab, b, bc, depth - 1, out, indices);
        emitAtDepth(ca, bc, c, depth - 1, out, indices);
        emitAtDepth(ab, bc, ca, depth - 1, out, indices);
        return;
    }
    for (const Vertex* v : {&a, &b, &c}) {
        indices.push_back(static_cast<int>(out.size()));
        out.push_back(*v);
    }
}

// Whether two triangles of the list share an edge: the two halves of one quad.
bool shareAnEdge(const int* first, const int* second) {
    int shared = 0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) shared += first[i] == second[j] ? 1 : 0;
    return shared >= 2;
}

} // namespace

bool softwareTriangleInRange(const Vertex& a, const Vertex& b, const Vertex& c, int textureWidth,
                             int textureHeight, float scale) {
    const double s = scale;
    const double ax = a.x * s, ay = a.y * s, bx = b.x * s, by = b.y * s, cx = c.x * s, cy = c.y * s;
    const double cross = std::fabs((bx - ax) * (cy - ay) - (by - ay) * (cx - ax));
    // SDL rounds the corners to whole pixels first: its area can be larger by about the
    // perimeter, which the bounding box's sides bound.
    const double slack = 2 * ((std::max({ax, bx, cx}) - std::min({ax, bx, cx})) +
                              (std::max({ay, by, cy}) - std::min({ay, by, cy})) + 2);
    const double texel = std::max(std::fabs(static_cast<double>(c.u) * textureWidth),
                                  std::fabs(static_cast<double>(c.v) * textureHeight)) +
                         1;
    const double product = 4.0 * (cross + slack) * texel;
    return std::isfinite(product) && product < kLimit;
}

bool splitWideTriangles(const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                        int textureWidth, int textureHeight, float scale, std::vector<Vertex>& outVertices,
                        std::vector<int>& outIndices) {
    auto valid = [&](int i) { return indices[i] >= 0 && indices[i] < vertexCount; };
    auto corner = [&](int i) -> const Vertex& { return vertices[indices[i]]; };
    const int triangles = indexCount / 3;
    bool any = false;
    for (int t = 0; t < triangles && !any; ++t) {
        const int i = t * 3;
        any = valid(i) && valid(i + 1) && valid(i + 2) &&
              !softwareTriangleInRange(corner(i), corner(i + 1), corner(i + 2), textureWidth, textureHeight,
                                       scale);
    }
    if (!any) return false;
    outVertices.clear();
    outIndices.clear();
    auto whole = [&](int t) { return t < triangles && valid(t * 3) && valid(t * 3 + 1) && valid(t * 3 + 2); };
    auto need = [&](int t) {
        return depthNeeded(corner(t * 3), corner(t * 3 + 1), corner(t * 3 + 2), textureWidth, textureHeight,
                           scale, 0);
    };
    auto put = [&](int t, int depth) {
        emitAtDepth(corner(t * 3), corner(t * 3 + 1), corner(t * 3 + 2), depth, outVertices, outIndices);
    };
    for (int t = 0; t < triangles; ++t) {
        // A corner without a vertex draws nothing either way.
        if (!whole(t)) continue;
        // Both halves of a quad are cut alike, so that their shared diagonal stays one edge.
        if (whole(t + 1) && shareAnEdge(&indices[t * 3], &indices[(t + 1) * 3])) {
            const int depth = std::max(need(t), need(t + 1));
            put(t, depth);
            put(t + 1, depth);
            ++t;
            continue;
        }
        put(t, need(t));
    }
    return true;
}

} // namespace engine
