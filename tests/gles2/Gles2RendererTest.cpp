// The OpenGL ES renderer on Mesa's software driver (an EGL pbuffer, no display) against the SDL
// software renderer: both draw the same calls and the frames are compared pixel by pixel.
#include "engine/render/gles2/Gles2Renderer.h"
#include "EglPbufferContext.h"
#include "FrameComparison.h"
#include "TeeRenderer.h"
#include "engine/render/RenderContext.h"
#include "engine/render/sdl/SdlRenderer.h"

#include <gtest/gtest.h>

namespace {

using engine::BlendMode;
using engine::Color4B;
using engine::Gles2Renderer;
using engine::Point;
using engine::Rect;
using engine::RenderContext;

// The scenes below write 96 and 64 out in their full-frame rectangles, so a change of size here
// has to be made there too.
constexpr int kWidth = 96;
constexpr int kHeight = 64;
// Axis-aligned pixel-exact shapes leave no edge to argue about: off by blend rounding only.
constexpr int kRoundingTolerance = 2;

// An 8 × 8 picture with every alpha from clear to opaque, so blending is tested on the way.
std::vector<std::uint8_t> gradientPicture() {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Alpha rises by 4 per texel in row order, from 0 at (0, 0) to (7 + 56) * 4 = 252 at
            // (7, 7). Red and green stop at 7 * 32 = 224, so no cast wraps.
            rgba.insert(rgba.end(), {static_cast<std::uint8_t>(x * 32), static_cast<std::uint8_t>(y * 32),
                                     200, static_cast<std::uint8_t>((x + y * 8) * 4)});
        }
    }
    return rgba;
}

// Gives each test its own current context, and skips the body when none can be made. The context
// is a member, so renderers local to a test body are destroyed while it still exists.
class Gles2RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        m_context = EglPbufferContext::create(kWidth, kHeight, why);
        if (!m_context) GTEST_SKIP() << "no OpenGL ES context: " << why;
    }

    std::unique_ptr<EglPbufferContext> m_context;
};

struct SceneCase {
    const char* name;
    // A plain function pointer: the lambdas capture nothing, and a scene gets what it draws with
    // through its arguments.
    void (*draw)(RenderContext& context, engine::TextureId picture);
};

const SceneCase kScenes[] = {
    {"solid rectangles over each other",
     [](RenderContext& c, engine::TextureId) {
         c.drawSolidRect(Rect(4, 4, 40, 30), Color4B(200, 40, 40, 255));
         // Overlaps the first rectangle in x 20 to 44 and y 10 to 34, so the half-transparent
         // colour is blended over both the opaque red and the bare background.
         c.drawSolidRect(Rect(20, 10, 40, 30), Color4B(40, 200, 90, 128));
     }},
    {"additive glow over a dark ground",
     [](RenderContext& c, engine::TextureId picture) {
         c.drawSolidRect(Rect(0, 0, 96, 64), Color4B(30, 30, 60, 255));
         c.drawQuad(picture, BlendMode::Additive, {{8, 8}, {40, 8}, {8, 40}, {40, 40}}, {},
                    Color4B(255, 200, 100, 255));
     }},
    {"a picture with every alpha, tinted",
     [](RenderContext& c, engine::TextureId picture) {
         c.drawSolidRect(Rect(0, 0, 96, 64), Color4B(240, 240, 240, 255));
         // Both quads are whole multiples of the 8 × 8 picture: 64 × 48 gives 8 × 6 pixels per
         // texel and the tinted 16 × 16 gives 2 × 2. Texel borders therefore fall on pixel
         // borders, which the comparison without neighbours needs.
         c.drawQuad(picture, BlendMode::Alpha, {{16, 8}, {80, 8}, {16, 56}, {80, 56}}, {},
                    Color4B(255, 255, 255, 255));
         c.drawQuad(picture, BlendMode::Alpha, {{0, 0}, {16, 0}, {0, 16}, {16, 16}}, {},
                    Color4B(255, 0, 0, 160));
     }},
    {"nested clips cut a rectangle",
     [](RenderContext& c, engine::TextureId) {
         c.pushClip(Rect(10, 10, 50, 40));
         // The two clips share only x 30 to 60 and y 10 to 30, so a renderer applying just the
         // inner one would paint too much.
         c.pushClip(Rect(30, 0, 60, 30));
         c.drawSolidRect(Rect(0, 0, 96, 64), Color4B(250, 220, 30, 255));
         c.popClip();
         // With the inner clip popped, the outer one must be back in force: of this full-width
         // strip only x 10 to 60 and y 40 to 50 lie inside it.
         c.drawSolidRect(Rect(0, 40, 96, 24), Color4B(30, 120, 250, 255));
         c.popClip();
         // This corner lies outside both clips, so it shows only if the last pop removed clipping
         // altogether.
         c.drawSolidRect(Rect(0, 0, 6, 6), Color4B(255, 255, 255, 255));
     }},
    {"an empty clip shows nothing",
     [](RenderContext& c, engine::TextureId) {
         // The width is 0 but the height is not. A back end that took an empty clip for no clip
         // would fill its frame red and differ from the other.
         c.pushClip(Rect(10, 10, 0, 40));
         c.drawSolidRect(Rect(0, 0, 96, 64), Color4B(255, 0, 0, 255));
         c.popClip();
     }},
};

TEST_F(Gles2RendererTest, DrawsWhatTheSoftwareRendererDraws) {
    auto gles = Gles2Renderer::create(kWidth, kHeight);
    ASSERT_TRUE(gles);
    auto software = engine::SdlRenderer::createSoftware(kWidth, kHeight);
    ASSERT_TRUE(software);
    TeeRenderer tee(std::move(gles), std::move(software));
    const std::vector<std::uint8_t> pixels = gradientPicture();
    // The one id returned by the tee stands for the picture in both back ends, and 0 means
    // failure. It is made once and shared by the scenes.
    const engine::TextureId picture = tee.createTexture(8, 8, pixels.data());
    ASSERT_NE(picture, 0u);
    RenderContext context(tee, kHeight);
    for (const SceneCase& scene : kScenes) {
        SCOPED_TRACE(scene.name);
        tee.beginFrame(Color4B(10, 20, 30, 255));
        context.begin(kHeight);
        scene.draw(context, picture);
        context.finish();
        tee.endFrame();
        std::vector<std::uint8_t> a, b;
        int w = 0, h = 0;
        ASSERT_TRUE(tee.first().readPixels(a, w, h));
        ASSERT_EQ(w, kWidth);
        ASSERT_EQ(h, kHeight);
        ASSERT_TRUE(tee.second().readPixels(b, w, h));
        // Reach 0 compares each pixel only with the one at the same position. The second frame's
        // size needs no check of its own, since buffers of unequal length count all 96 * 64 = 6144
        // pixels as unmatched.
        FrameComparison diff = FrameComparison::of(a, b, kWidth, kHeight, kRoundingTolerance, 0);
        EXPECT_EQ(diff.beyondTolerance, 0) << diff.describe();
    }
}

TEST_F(Gles2RendererTest, RefusesTexturesItCannotMake) {
    auto gles = Gles2Renderer::create(kWidth, kHeight);
    ASSERT_TRUE(gles);
    const std::uint8_t pixel[4] = {1, 2, 3, 4};
    EXPECT_EQ(gles->createTexture(0, 4, pixel), 0u);
    EXPECT_EQ(gles->createTexture(4, 4, nullptr), 0u);
    // The array holds a single texel, so this width of 1048576 must be refused before any pixel
    // data is read.
    EXPECT_EQ(gles->createTexture(1 << 20, 1, pixel), 0u); // beyond any driver's limit
    // A refused texture must not leave an entry behind in the count.
    EXPECT_EQ(gles->textureCount(), 0);
    gles->destroyTexture(12345); // unknown: ignored
}

// A plain TEST without the fixture, so no pbuffer is made. If fixture tests ran earlier on this
// thread, the destructor of EglPbufferContext has already released their contexts.
TEST(Gles2RendererWithoutContext, IsNotMade) {
    // No context current on this thread: the shaders cannot compile, and nothing crashes.
    EXPECT_EQ(Gles2Renderer::create(kWidth, kHeight), nullptr);
    EXPECT_EQ(Gles2Renderer::create(0, 10), nullptr);
}

// A frame with several textures, drawn twice: once before the context dies and once in a new
// context after restoreContext. The two must be identical to the bit.
TEST_F(Gles2RendererTest, SurvivesALostContext) {
    auto gles = Gles2Renderer::create(kWidth, kHeight);
    ASSERT_TRUE(gles);
    const std::vector<std::uint8_t> gradient = gradientPicture();
    std::vector<std::uint8_t> checker;
    for (int i = 0; i < 16; ++i) {
        // Adding the row number i / 4 shifts every other row by one texel: row 0 starts 0, 255 and
        // row 1, at i = 4, gives (4 + 1) % 2 = 1 and starts 255, 0. With i alone the columns would
        // be stripes.
        const std::uint8_t v = ((i + i / 4) % 2) ? 255 : 0;
        checker.insert(checker.end(), {v, static_cast<std::uint8_t>(255 - v), 64, 255});
    }
    const engine::TextureId a = gles->createTexture(8, 8, gradient.data());
    const engine::TextureId b = gles->createTexture(4, 4, checker.data());
    const engine::TextureId gone = gles->createTexture(4, 4, checker.data());
    // Destroyed before the loss, so the restore must not bring it back; the count further down
    // depends on this.
    gles->destroyTexture(gone);
    auto drawFrame = [&] {
        RenderContext context(*gles, kHeight);
        gles->beginFrame(Color4B(50, 60, 70, 255));
        context.begin(kHeight);
        context.drawQuad(a, BlendMode::Alpha, {{4, 4}, {60, 4}, {4, 60}, {60, 60}}, {},
                         Color4B(255, 255, 255, 255));
        // The quad is 50 pixels wide for 4 texels, 12.5 each. Such fractional edges, like the
        // circle's, are fine here because the renderer is compared with itself.
        context.drawQuad(b, BlendMode::Additive, {{40, 10}, {90, 10}, {40, 50}, {90, 50}}, {},
                         Color4B(200, 200, 200, 200));
        context.drawSolidCircle(Point(70, 40), 12, Color4B(10, 250, 10, 180));
        context.finish();
        gles->endFrame();
        std::vector<std::uint8_t> rgba;
        int w = 0, h = 0;
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this lambda
        // returns the pixels.
        EXPECT_TRUE(gles->readPixels(rgba, w, h));
        return rgba;
    };
    const std::vector<std::uint8_t> before = drawFrame();
    ASSERT_TRUE(gles->ownsCurrentContext());

    m_context.reset(); // the surface and its context are gone, as when the activity is hidden
    // GL object names belong to their context and a new one may hand out the same numbers, so the
    // renderer is told of the loss before the next context is made.
    gles->contextLost();
    std::string why;
    m_context = EglPbufferContext::create(kWidth, kHeight, why);
    ASSERT_TRUE(m_context) << why;
    // A context is current again, but not the one the renderer was set up in, so the answer must
    // depend on which context it is and not on whether there is one.
    EXPECT_FALSE(gles->ownsCurrentContext());
    // A texture made while no context exists waits for the new one.
    EXPECT_NE(gles->createTexture(4, 4, checker.data()), 0u);
    ASSERT_TRUE(gles->restoreContext(kWidth, kHeight));
    EXPECT_TRUE(gles->ownsCurrentContext());
    // The three are a, b and the texture made just before the restore.
    EXPECT_EQ(gles->textureCount(), 3);

    // Draws with the ids handed out before the loss, which must still name the same pictures.
    const std::vector<std::uint8_t> after = drawFrame();
    ASSERT_EQ(before.size(), after.size());
    // The verdict is exact byte equality, as the same renderer drew both frames; the comparison
    // only words the failure message.
    EXPECT_TRUE(before == after) << FrameComparison::of(before, after, kWidth, kHeight, 0, 0).describe();
}

// A texture from a picture file keeps no copy of its pixels: after a lost context they are read
// from the file again (here a source that counts its reads), and the frame is the same.
TEST_F(Gles2RendererTest, ATextureThatCanBeReadAgainKeepsNoCopyAndComesBackFromItsSource) {
    auto gles = Gles2Renderer::create(kWidth, kHeight);
    ASSERT_TRUE(gles);
    const std::vector<std::uint8_t> gradient = gradientPicture();
    int reads = 0;
    const engine::PixelSource file = [&](std::vector<std::uint8_t>& rgba, int& w, int& h) {
        ++reads;
        rgba = gradient;
        w = h = 8;
        return true;
    };
    const engine::TextureId picture = gles->createTextureWithSource(8, 8, gradient.data(), file);
    ASSERT_NE(picture, 0u);
    const engine::TextureId label = gles->createTexture(8, 8, gradient.data());
    EXPECT_EQ(gles->keptPixelBytes(), gradient.size()) << "only the texture without a source keeps a copy";
    auto drawFrame = [&](engine::TextureId texture) {
        RenderContext context(*gles, kHeight);
        gles->beginFrame(Color4B(50, 60, 70, 255));
        context.begin(kHeight);
        context.drawQuad(texture, BlendMode::Alpha, {{4, 4}, {60, 4}, {4, 60}, {60, 60}}, {},
                         Color4B(255, 255, 255, 255));
        context.finish();
        gles->endFrame();
        std::vector<std::uint8_t> rgba;
        int w = 0, h = 0;
        EXPECT_TRUE(gles->readPixels(rgba, w, h));
        return rgba;
    };
    const std::vector<std::uint8_t> before = drawFrame(picture);
    EXPECT_TRUE(before == drawFrame(label));
    EXPECT_EQ(reads, 0) << "nothing is read while the context lives";

    m_context.reset();
    gles->contextLost();
    std::string why;
    m_context = EglPbufferContext::create(kWidth, kHeight, why);
    ASSERT_TRUE(m_context) << why;
    ASSERT_TRUE(gles->restoreContext(kWidth, kHeight));
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(gles->keptPixelBytes(), gradient.size());
    const std::vector<std::uint8_t> after = drawFrame(picture);
    EXPECT_TRUE(before == after) << FrameComparison::of(before, after, kWidth, kHeight, 0, 0).describe();
}

// A source that can no longer read (the file went away, or changed size) leaves that texture
// out, with a line in the log, and the rest of the context comes back.
TEST_F(Gles2RendererTest, ASourceThatFailsLeavesOnlyItsTextureOut) {
    auto gles = Gles2Renderer::create(kWidth, kHeight);
    ASSERT_TRUE(gles);
    const std::vector<std::uint8_t> gradient = gradientPicture();
    const engine::PixelSource gone = [](std::vector<std::uint8_t>&, int&, int&) { return false; };
    const engine::PixelSource resized = [&](std::vector<std::uint8_t>& rgba, int& w, int& h) {
        rgba.assign(4 * 4 * 4, 255);
        w = h = 4;
        return true;
    };
    ASSERT_NE(gles->createTextureWithSource(8, 8, gradient.data(), gone), 0u);
    ASSERT_NE(gles->createTextureWithSource(8, 8, gradient.data(), resized), 0u);
    m_context.reset();
    gles->contextLost();
    std::string why;
    m_context = EglPbufferContext::create(kWidth, kHeight, why);
    ASSERT_TRUE(m_context) << why;
    EXPECT_TRUE(gles->restoreContext(kWidth, kHeight));
    EXPECT_TRUE(gles->ownsCurrentContext());
}

} // namespace
