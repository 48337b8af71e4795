// The desktop's --renderer gles2 path: an OpenGL ES context SDL makes on a window (SDL's
// offscreen driver over EGL here, so no display is needed), drawing like the software renderer,
// at one pixel per point and fitted into a window of another shape.
#include "Gles2Window.h"
#include "FrameComparison.h"
#include "engine/platform/FrameFit.h"
#include "engine/render/RenderContext.h"
#include "engine/render/sdl/SdlRenderer.h"

#include <SDL.h>
#include <array>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

class Gles2WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no SDL video: " << SDL_GetError();
        m_videoUp = true;
    }
    void TearDown() override {
        m_gles.reset(); // its context goes before its window
        if (m_window) SDL_DestroyWindow(m_window);
        if (m_videoUp) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // The window and its renderer, or a reason to skip in `why`.
    bool open(int width, int height, std::string& why) {
        desktop::requestGles2Context();
        m_window =
            SDL_CreateWindow("gles2", 0, 0, width, height, desktop::gles2WindowFlags() | SDL_WINDOW_HIDDEN);
        if (!m_window) {
            why = std::string("no OpenGL window: ") + SDL_GetError();
            return false;
        }
        m_gles = desktop::Gles2WindowRenderer::create(m_window, false);
        if (!m_gles) {
            why = "no OpenGL ES 2 context on the window";
            return false;
        }
        m_gles->setKeepFrameCopy(true);
        return true;
    }

    SDL_Window* m_window = nullptr;
    std::unique_ptr<desktop::Gles2WindowRenderer> m_gles;
    bool m_videoUp = false;
};

// A frame whose shapes touch its edges and cross a clip, so a bar or a clip off by a pixel shows.
void drawFrame(engine::Renderer& renderer, int frameW, int frameH) {
    engine::RenderContext context(renderer, static_cast<float>(frameH));
    renderer.beginFrame(engine::Color4B(20, 30, 40, 255));
    context.begin(static_cast<float>(frameH));
    const float w = static_cast<float>(frameW), h = static_cast<float>(frameH);
    context.drawSolidRect(engine::Rect(0, 0, w / 2, h / 2), engine::Color4B(230, 120, 20, 255));
    context.pushClip(engine::Rect(w / 3, 0, w, h));
    context.drawSolidRect(engine::Rect(w / 4, h / 3, w, h / 2), engine::Color4B(20, 200, 120, 160));
    context.popClip();
    context.finish();
    renderer.endFrame();
}

TEST_F(Gles2WindowTest, DrawsAndKeepsTheFrameAcrossTheSwap) {
    constexpr int kWidth = 120, kHeight = 80;
    std::string why;
    if (!open(kWidth, kHeight, why)) GTEST_SKIP() << why;
    auto software = engine::SdlRenderer::createSoftware(kWidth, kHeight);
    ASSERT_TRUE(software);
    EXPECT_EQ(m_gles->outputWidth(), kWidth);
    drawFrame(*m_gles, kWidth, kHeight);
    drawFrame(*software, kWidth, kHeight);
    std::vector<std::uint8_t> a, b;
    int w = 0, h = 0;
    ASSERT_TRUE(m_gles->readPixels(a, w, h));
    ASSERT_TRUE(software->readPixels(b, w, h));
    const FrameComparison diff = FrameComparison::of(a, b, kWidth, kHeight, 2, 0);
    EXPECT_EQ(diff.beyondTolerance, 0) << diff.describe();
}

TEST_F(Gles2WindowTest, AFittedFrameSitsCentredBetweenBlackBarsAsOnTheSoftwarePath) {
    // The design frame in a 16:9 window: scale 720 / 640 = 1.125, 1080 pixels wide, so a bar
    // of 100 pixels each side.
    constexpr int kWindowW = 1280, kWindowH = 720, kFrameW = 960, kFrameH = 640;
    std::string why;
    if (!open(kWindowW, kWindowH, why)) GTEST_SKIP() << why;
    auto software = engine::SdlRenderer::createSoftware(kWindowW, kWindowH);
    ASSERT_TRUE(software);
    const engine::FrameFit fit = engine::FrameFit::compute(kFrameW, kFrameH, kWindowW, kWindowH);
    m_gles->setFrameFit(&fit);
    software->setFrameFit(&fit);
    drawFrame(*m_gles, kFrameW, kFrameH);
    drawFrame(*software, kFrameW, kFrameH);

    std::vector<std::uint8_t> a, b;
    int w = 0, h = 0;
    ASSERT_TRUE(m_gles->readPixels(a, w, h));
    ASSERT_EQ(w, kWindowW) << "the whole window is read, bars and all";
    ASSERT_EQ(h, kWindowH);
    ASSERT_TRUE(software->readPixels(b, w, h));
    auto pixel = [&](int x, int y) {
        const size_t i = (static_cast<size_t>(y) * kWindowW + x) * 4;
        return std::array<int, 4>{a[i], a[i + 1], a[i + 2], a[i + 3]};
    };
    using Rgba = std::array<int, 4>;
    EXPECT_EQ(pixel(99, 360), (Rgba{0, 0, 0, 255})) << "the left bar's last column";
    EXPECT_EQ(pixel(100, 0), (Rgba{20, 30, 40, 255})) << "the frame's first column";
    EXPECT_EQ(pixel(100, 719), (Rgba{230, 120, 20, 255})) << "the frame's bottom-left corner";
    EXPECT_EQ(pixel(1179, 719), (Rgba{20, 30, 40, 255})) << "the frame's last column";
    EXPECT_EQ(pixel(1180, 360), (Rgba{0, 0, 0, 255})) << "the right bar's first column";
    // Edges at fractional pixels may fall one pixel apart between the two rasterisers.
    const FrameComparison diff = FrameComparison::of(a, b, kWindowW, kWindowH, 2, 1);
    EXPECT_EQ(diff.beyondTolerance, 0) << diff.describe();

    // Back to one point per pixel: no bars, the frame from the corner.
    m_gles->setFrameFit(nullptr);
    drawFrame(*m_gles, kWindowW, kWindowH);
    ASSERT_TRUE(m_gles->readPixels(a, w, h));
    EXPECT_EQ(pixel(0, kWindowH - 1), (Rgba{230, 120, 20, 255}));
    EXPECT_EQ(pixel(kWindowW - 1, 0), (Rgba{20, 30, 40, 255}));
}

} // namespace
