// SDL's software rasteriser (2.26) multiplies a textured triangle's third texel coordinate by
// its doubled fixed-point area in a 32-bit int: a triangle that is both wide on screen and far
// into a large page overflows, samples outside the texture and can crash. A full-screen
// backdrop from a double-resolution page at 2400 x 1080 is such a triangle. Splitting those
// triangles at their edges' midpoints keeps every piece in range and the mapping the same.
// Both halves of a quad are cut to the same depth, so their diagonal stays one edge instead of
// a seam; a draw whose triangles are all in range stays exactly as it was.
#pragma once

#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

// Whether SDL's software rasteriser computes this triangle in range: texel coordinates from
// normalised ones and the texture's size, output pixels from positions times `scale`.
bool softwareTriangleInRange(const Vertex& a, const Vertex& b, const Vertex& c, int textureWidth,
                             int textureHeight, float scale);

// The triangle list with every out-of-range triangle split into in-range pieces. False (and
// the outputs untouched) when every triangle is in range already.
bool splitWideTriangles(const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                        int textureWidth, int textureHeight, float scale, std::vector<Vertex>& outVertices,
                        std::vector<int>& outIndices);

} // namespace engine
