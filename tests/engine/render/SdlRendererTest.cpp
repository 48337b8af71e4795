/*
 * Drives SdlRenderer directly, without a scene: quads go in between beginFrame and endFrame, and
 * the finished frame is read back through FramePixels and compared at single pixels. All tests but
 * the last use an off-screen software renderer; the last one goes through a hidden window. Texture
 * id 0 has two roles here: passed to a draw it means plain vertex colour, and returned from
 * createTexture it means failure. Refusals are checked by counting log lines, so an extra message
 * also fails a test.
 */
#include "engine/render/sdl/SdlRenderer.h"
#include "support/EngineTest.h"
#include "support/FramePixels.h"

#include <SDL.h>
#include <array>

using namespace engine;
using testing_support::colorNear;
using testing_support::FramePixels;

namespace {

class SdlRendererTest : public testing_support::EngineTest {};

// An axis-aligned rectangle in window pixels as two triangles.
struct Quad {
    std::array<Vertex, 4> vertices;
    // The corners run top-left, top-right, bottom-left, bottom-right, so the two triangles share
    // the diagonal from 1 to 2.
    std::array<int, 6> indices{0, 1, 2, 2, 1, 3};
    // Texture coordinates run from 0 to 1, which stretches the whole texture over the rectangle
    // whatever its size.
    Quad(float x, float y, float w, float h, Color4B color) {
        vertices = {Vertex{x, y, color, 0, 0}, Vertex{x + w, y, color, 1, 0}, Vertex{x, y + h, color, 0, 1},
                    Vertex{x + w, y + h, color, 1, 1}};
    }
    void draw(Renderer& renderer, TextureId texture, BlendMode blend = BlendMode::Alpha) const {
        renderer.drawTriangles(texture, blend, vertices.data(), 4, indices.data(), 6);
    }
};

// Tightly packed RGBA, four bytes a pixel, with no padding between rows.
std::vector<std::uint8_t> solidPixels(int w, int h, Color4B c) {
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < w * h; ++i) rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
    return rgba;
}

TEST_F(SdlRendererTest, SoftwareRendererRefusesBadSizesWithALogLine) {
    EXPECT_EQ(SdlRenderer::createSoftware(0, 10), nullptr);
    EXPECT_EQ(SdlRenderer::createSoftware(10, -1), nullptr);
    // One line for each refused size, counted before the valid renderer is made.
    EXPECT_EQ(logLines().size(), 2u);
    auto renderer = SdlRenderer::createSoftware(16, 8);
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->outputWidth(), 16);
    EXPECT_EQ(renderer->outputHeight(), 8);
}

TEST_F(SdlRendererTest, EveryFrameStartsFromItsClearColour) {
    auto renderer = SdlRenderer::createSoftware(16, 16);
    ASSERT_NE(renderer, nullptr);
    const Color4B blue{0, 0, 255, 255}, green{0, 255, 0, 255}, red{255, 0, 0, 255};

    renderer->beginFrame(blue);
    // Covers only the top-left quarter, so (12, 12) still shows the clear colour.
    Quad(0, 0, 8, 8, red).draw(*renderer, 0);
    renderer->endFrame();
    FramePixels first = FramePixels::read(*renderer);
    ASSERT_EQ(first.width, 16);
    EXPECT_TRUE(colorNear(first.at(2, 2), red)) << "rows come top first";
    EXPECT_TRUE(colorNear(first.at(12, 12), blue));

    renderer->beginFrame(green);
    // Drawn in the opposite corner this time: red left at (2, 2) could only come from the first
    // frame.
    Quad(8, 8, 8, 8, red).draw(*renderer, 0);
    renderer->endFrame();
    FramePixels second = FramePixels::read(*renderer);
    EXPECT_TRUE(colorNear(second.at(2, 2), green)) << "the last frame's drawing is gone";
    EXPECT_TRUE(colorNear(second.at(12, 12), red));
}

TEST_F(SdlRendererTest, ManyTexturesDrawTheirOwnPixelsAndAreFreed) {
    auto renderer = SdlRenderer::createSoftware(64, 64);
    ASSERT_NE(renderer, nullptr);
    // 256 textures, one colour each, drawn as a 16 × 16 grid of 4 × 4 cells.
    std::vector<TextureId> ids;
    // Red rises with i while blue falls, so a mixed-up texture is off in two channels at once.
    for (int i = 0; i < 256; ++i) {
        auto pixels =
            solidPixels(4, 4, Color4B(static_cast<uint8_t>(i), 0, static_cast<uint8_t>(255 - i), 255));
        ids.push_back(renderer->createTexture(4, 4, pixels.data()));
        ASSERT_NE(ids.back(), 0u);
    }
    renderer->beginFrame({0, 0, 0, 255});
    for (int i = 0; i < 256; ++i) {
        // White vertices leave the texture's colour as it is. Column is i % 16 and row i / 16:
        // texture 200 lands in column 8, row 12, at (32, 48), and is probed at (33, 50).
        Quad(static_cast<float>(i % 16 * 4), static_cast<float>(i / 16 * 4), 4, 4, {255, 255, 255, 255})
            .draw(*renderer, ids[i]);
    }
    renderer->endFrame();
    FramePixels frame = FramePixels::read(*renderer);
    for (int i : {0, 17, 200, 255}) {
        EXPECT_TRUE(colorNear(frame.at(i % 16 * 4 + 1, i / 16 * 4 + 2),
                              Color4B(static_cast<uint8_t>(i), 0, static_cast<uint8_t>(255 - i), 255)))
            << "texture " << i;
    }

    for (int i = 0; i < 128; ++i) renderer->destroyTexture(ids[i]);
    renderer->destroyTexture(ids[0]);   // twice
    renderer->destroyTexture(999'999u); // never made
    // 256 made less 128 freed; the repeated free and the unknown id must not move the count.
    EXPECT_EQ(renderer->textureCount(), 128);
    auto pixels = solidPixels(2, 2, {1, 2, 3, 255});
    EXPECT_NE(renderer->createTexture(2, 2, pixels.data()), 0u) << "ids keep coming after frees";
}

TEST_F(SdlRendererTest, VertexColourModulatesTheTextureAndBlendModesDiffer) {
    auto renderer = SdlRenderer::createSoftware(32, 8);
    ASSERT_NE(renderer, nullptr);
    auto pixels = solidPixels(2, 2, {200, 200, 200, 255});
    // Grey at 200, not white, so that both the texture and the tint leave a mark on the result.
    TextureId grey = renderer->createTexture(2, 2, pixels.data());
    // The blue tells the blend modes apart: half-transparent red over it leaves about 50, additive
    // red keeps all 100.
    const Color4B background{0, 0, 100, 255};

    renderer->beginFrame(background);
    // Each channel is vertex times texture over 255: green gives 128 * 200 / 255, about 100, and
    // red stays at 200.
    Quad(0, 0, 8, 8, {255, 128, 0, 255}).draw(*renderer, grey);                  // tinted
    Quad(8, 0, 8, 8, {255, 0, 0, 128}).draw(*renderer, 0, BlendMode::Alpha);     // half over
    Quad(16, 0, 8, 8, {255, 0, 0, 255}).draw(*renderer, 0, BlendMode::Additive); // added
    // The tint applies before the addition: red becomes 200, then the background's blue 100 is
    // added, giving (200, 0, 100).
    Quad(24, 0, 8, 8, {255, 0, 0, 255}).draw(*renderer, grey, BlendMode::Additive);
    renderer->endFrame();

    FramePixels frame = FramePixels::read(*renderer);
    EXPECT_TRUE(colorNear(frame.at(4, 4), {200, 100, 0, 255}));
    EXPECT_TRUE(colorNear(frame.at(12, 4), testing_support::blendOver({255, 0, 0, 128}, background)));
    EXPECT_TRUE(colorNear(frame.at(20, 4), {255, 0, 100, 255}));
    EXPECT_TRUE(colorNear(frame.at(28, 4), {200, 0, 100, 255}));
}

TEST_F(SdlRendererTest, ScissorClipsDrawingButNotTheNextClear) {
    auto renderer = SdlRenderer::createSoftware(16, 16);
    ASSERT_NE(renderer, nullptr);
    const Color4B black{0, 0, 0, 255}, white{255, 255, 255, 255};
    // Covers pixels 4..7 both ways, so (9, 5) lies just beyond its right side.
    ScissorRect clip{4, 4, 4, 4};
    renderer->beginFrame(black);
    renderer->setScissor(&clip);
    Quad(0, 0, 16, 16, white).draw(*renderer, 0);
    // A negative width must not be taken as no scissor: the red quad covers the whole window and
    // would otherwise paint over every probe.
    ScissorRect insideOut{10, 10, -3, 5};
    renderer->setScissor(&insideOut);
    Quad(0, 0, 16, 16, {255, 0, 0, 255}).draw(*renderer, 0);
    renderer->endFrame(); // the scissor is left on on purpose

    FramePixels frame = FramePixels::read(*renderer);
    EXPECT_TRUE(colorNear(frame.at(5, 5), white));
    EXPECT_TRUE(colorNear(frame.at(2, 2), black));
    EXPECT_TRUE(colorNear(frame.at(9, 5), black));
    EXPECT_TRUE(colorNear(frame.at(11, 11), black)) << "an inside-out scissor clips everything";

    // Draws nothing, so (0, 0) turns white only if the clear ignores the scissor left from the
    // frame before.
    renderer->beginFrame(white);
    renderer->endFrame();
    EXPECT_TRUE(colorNear(FramePixels::read(*renderer).at(0, 0), white));
}

TEST_F(SdlRendererTest, RefusesBadTexturesAndUnknownIdsWithALogLine) {
    auto renderer = SdlRenderer::createSoftware(8, 8);
    ASSERT_NE(renderer, nullptr);
    auto pixels = solidPixels(2, 2, {1, 2, 3, 255});
    EXPECT_EQ(renderer->createTexture(0, 2, pixels.data()), 0u);
    EXPECT_EQ(renderer->createTexture(2, 2, nullptr), 0u);
    renderer->beginFrame({0, 0, 0, 255});
    // No texture has this id. The quad must be skipped, not drawn as plain white, so the pixel
    // read below stays black.
    Quad(0, 0, 8, 8, {255, 255, 255, 255}).draw(*renderer, 42);
    renderer->endFrame();
    // One line each for the zero width, the null pixels and the unknown id.
    EXPECT_EQ(logLines().size(), 3u);
    EXPECT_TRUE(colorNear(FramePixels::read(*renderer).at(4, 4), {0, 0, 0, 255}));
}

// The window path, on SDL's dummy video driver: no display needed, and no accelerated
// driver either, so it also shows the fall-back to software.
TEST_F(SdlRendererTest, WindowRendererFallsBackToSoftwareAndKeepsAFrameCopyOnRequest) {
    // A null window is refused with a null renderer, before any video driver is set up.
    EXPECT_EQ(SdlRenderer::createForWindow(nullptr, false), nullptr);
    // SDL chooses its video driver during initialisation, so the hint has to come first.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 24, 16, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        // Lives in its own block so that the renderer is gone before its window is destroyed, and
        // the window before video shuts down.
        auto renderer = SdlRenderer::createForWindow(window, true);
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->outputWidth(), 24);
        std::vector<std::uint8_t> rgba;
        int w = 0, h = 0;
        renderer->beginFrame({0, 255, 0, 255});
        renderer->endFrame();
        EXPECT_FALSE(renderer->readPixels(rgba, w, h)) << "a presented back buffer is not a frame";

        // Set before beginFrame, so the whole next frame is drawn with the copy in place; only
        // then can its pixels be read after endFrame has presented it.
        renderer->setKeepFrameCopy(true);
        renderer->beginFrame({0, 0, 255, 255});
        Quad(0, 0, 4, 4, {255, 0, 0, 255}).draw(*renderer, 0);
        renderer->endFrame();
        FramePixels frame = FramePixels::read(*renderer);
        ASSERT_EQ(frame.width, 24);
        EXPECT_TRUE(colorNear(frame.at(1, 1), {255, 0, 0, 255}));
        EXPECT_TRUE(colorNear(frame.at(20, 10), {0, 0, 255, 255}));
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace
