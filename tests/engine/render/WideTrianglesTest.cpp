// Wide triangles on SDL's software rasteriser: a full-screen quad from far into a large page
// must sample its own texels (unsplit, SDL's arithmetic overflows and reads outside the page).
#include "engine/render/sdl/WideTriangles.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "support/EngineTest.h"

#include <array>
#include <cmath>
#include <cstdlib>

using namespace engine;

namespace {

class WideTrianglesTest : public testing_support::EngineTest {};

constexpr int kPageWidth = 4096;
const Color4B kWhite{255, 255, 255, 255};

// One row of texels whose colour spells its own column: red the low byte, green the high one.
std::vector<std::uint8_t> numberedColumns() {
    std::vector<std::uint8_t> rgba;
    for (int row = 0; row < 2; ++row)
        for (int x = 0; x < kPageWidth; ++x)
            rgba.insert(rgba.end(),
                        {static_cast<std::uint8_t>(x & 255), static_cast<std::uint8_t>(x >> 8), 0, 255});
    return rgba;
}

struct Quad {
    std::array<Vertex, 4> vertices;
    std::array<int, 6> indices{0, 1, 2, 2, 1, 3};
    Quad(float w, float h) {
        vertices = {Vertex{0, 0, kWhite, 0, 0}, Vertex{w, 0, kWhite, 1, 0}, Vertex{0, h, kWhite, 0, 1},
                    Vertex{w, h, kWhite, 1, 1}};
    }
};

double area(const Vertex& a, const Vertex& b, const Vertex& c) {
    return std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
}

// One quad over a w x h software window, textured with the whole two-row page: the frame.
bool drawWholeWindow(int w, int h, const std::vector<std::uint8_t>& page, std::vector<std::uint8_t>& frame) {
    auto renderer = SdlRenderer::createSoftware(w, h);
    if (!renderer) return false;
    const TextureId texture = renderer->createTexture(kPageWidth, 2, page.data());
    if (texture == 0) return false;
    Quad quad(w, h);
    renderer->beginFrame({0, 0, 0, 255});
    renderer->drawTriangles(texture, BlendMode::Alpha, quad.vertices.data(), 4, quad.indices.data(), 6);
    renderer->endFrame();
    int fw = 0, fh = 0;
    return renderer->readPixels(frame, fw, fh);
}

TEST_F(WideTrianglesTest, AFullScreenQuadFromALargePageSamplesItsOwnTexels) {
    const int w = 1200, h = 800;
    std::vector<std::uint8_t> frame;
    ASSERT_TRUE(drawWholeWindow(w, h, numberedColumns(), frame));
    int wrong = 0;
    for (int y = 1; y < h; y += 37) {
        for (int x = 1; x < w; x += 29) {
            const std::uint8_t* p = &frame[(static_cast<size_t>(y) * w + x) * 4];
            const int column = p[0] + 256 * p[1];
            const int expected = static_cast<int>((x + 0.5) * kPageWidth / w);
            if (std::abs(column - expected) > 2 || p[3] != 255) ++wrong;
        }
    }
    EXPECT_EQ(wrong, 0) << "pixels that show another part of the page, or none";
}

TEST_F(WideTrianglesTest, OnlyOutOfRangeTrianglesAreSplitAndThePiecesCoverTheSameArea) {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    Quad small(64, 32);
    EXPECT_FALSE(splitWideTriangles(small.vertices.data(), 4, small.indices.data(), 6, kPageWidth, 2, 1.0f,
                                    vertices, indices));

    Quad wide(2400, 1080);
    ASSERT_FALSE(
        softwareTriangleInRange(wide.vertices[2], wide.vertices[1], wide.vertices[3], kPageWidth, 2, 1));
    // The scale of a fitted frame counts: half the size in points, twice the pixels.
    Quad half(1200, 540);
    EXPECT_FALSE(
        softwareTriangleInRange(half.vertices[2], half.vertices[1], half.vertices[3], kPageWidth, 2, 2));
    ASSERT_TRUE(splitWideTriangles(wide.vertices.data(), 4, wide.indices.data(), 6, kPageWidth, 2, 1.0f,
                                   vertices, indices));
    ASSERT_EQ(indices.size() % 3, 0u);
    double total = 0;
    for (size_t i = 0; i < indices.size(); i += 3) {
        const Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        EXPECT_TRUE(softwareTriangleInRange(a, b, c, kPageWidth, 2, 1.0f)) << "piece " << i / 3;
        // Texture coordinates stay on the quad's own mapping.
        for (const Vertex* v : {&a, &b, &c}) {
            EXPECT_FLOAT_EQ(v->u, v->x / 2400);
            EXPECT_FLOAT_EQ(v->v, v->y / 1080);
        }
        total += area(a, b, c);
    }
    EXPECT_NEAR(total, 2400.0 * 1080.0, 1.0);
}

// A half-transparent page shows every pixel drawn twice brighter and every pixel missed black:
// the quad's halves, one cut and one not, once left a line along its diagonal.
TEST_F(WideTrianglesTest, AQuadCutIntoPiecesShowsNoSeamAlongItsDiagonal) {
    // A size whose cut points fall between SDL's half pixels.
    const int w = 1203, h = 805;
    std::vector<std::uint8_t> frame;
    ASSERT_TRUE(drawWholeWindow(w, h, std::vector<std::uint8_t>(static_cast<size_t>(kPageWidth) * 2 * 4, 128),
                                frame));
    const int expected = frame[(static_cast<size_t>(h / 2) * w + w / 4) * 4];
    int uneven = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (std::abs(frame[(static_cast<size_t>(y) * w + x) * 4] - expected) > 1) ++uneven;
    EXPECT_GT(expected, 40);
    EXPECT_EQ(uneven, 0) << "pixels drawn twice or not at all";
}

} // namespace
