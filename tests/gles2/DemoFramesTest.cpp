// The engine demo and the art showcase, 120 frames each, drawn by the OpenGL ES renderer and
// the SDL software renderer at once (every call goes to both), then compared pixel by pixel.
//
// Tolerance (FrameComparison): a channel may be off by kChannelTolerance (blend rounding), and a
// pixel may instead match one of its 8 neighbours (kReach 1: edges and texels of scaled or
// rotated sprites land one pixel apart); at most `edgeFraction` of the pixels may fail both.
// Seen on llvmpipe: 0.65 % (demo) and 1.26 % (showcase), all on sprite outlines and scaled
// text; the budgets sit just above, so that a wrong additive blend (1.97 % on the demo) fails.
#include "DemoApp.h"
#include "EglPbufferContext.h"
#include "FrameComparison.h"
#include "ScratchSaveDir.h"
#include "TeeRenderer.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioEngine.h"
#include "engine/platform/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Screenshot.h"
#include "engine/render/gles2/Gles2Renderer.h"
#include "engine/render/headless/HeadlessRenderer.h"
#include "engine/render/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 640;
constexpr int kChannelTolerance = 3;
constexpr int kReach = 1;

// White where the frames differ beyond the tolerance, the GLES frame dimmed elsewhere.
void saveDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, int width,
                    int height, const std::string& path) {
    std::vector<std::uint8_t> picture(a.size());
    for (size_t i = 0; i + 3 < a.size(); i += 4) {
        const int x = static_cast<int>((i / 4) % static_cast<size_t>(width));
        const int y = static_cast<int>((i / 4) / static_cast<size_t>(width));
        const bool off = !FrameComparison::pixelMatches(a, b, width, height, x, y, kChannelTolerance, kReach);
        for (size_t c = 0; c < 3; ++c) picture[i + c] = off ? 255 : static_cast<std::uint8_t>(a[i + c] / 4);
        picture[i + 3] = 255;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(picture.data(), width, height, 32, width * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
}

struct DemoCase {
    const char* name;
    desktop::DemoApp::Show show;
    double edgeFraction;
};

class DemoFramesTest : public ::testing::TestWithParam<DemoCase> {};

TEST_P(DemoFramesTest, MatchesTheSoftwareRenderer) {
    std::string why;
    auto context = EglPbufferContext::create(kWidth, kHeight, why);
    if (!context) GTEST_SKIP() << "no OpenGL ES context: " << why;

    desktop::ScratchSaveDir saves;
    engine::FileUtils* files = engine::FileUtils::instance();
    files->setSearchPaths({BRINDLECAST_SOURCE_RESOURCES});
    files->setWritablePath(saves.writablePath());
    engine::Director* director = engine::Director::instance();
    director->purge();
    director->setContentScaleFactor(1.0f);
    director->setWinSize(engine::Size(kWidth, kHeight));
    auto gles = engine::Gles2Renderer::create(kWidth, kHeight);
    ASSERT_TRUE(gles);
    auto software = engine::SdlRenderer::createSoftware(kWidth, kHeight);
    ASSERT_TRUE(software);
    director->setRenderer(std::make_unique<TeeRenderer>(std::move(gles), std::move(software)));
    engine::AudioEngine::setInstance(std::make_unique<engine::NullAudioEngine>());

    desktop::DemoApp demo(GetParam().show);
    ASSERT_TRUE(demo.applicationDidFinishLaunching());
    for (int frame = 0; frame < 120; ++frame)
        director->mainLoop(static_cast<float>(director->getAnimationInterval()));

    auto& tee = dynamic_cast<TeeRenderer&>(*director->renderer());
    std::vector<std::uint8_t> glesFrame, softwareFrame;
    int w = 0, h = 0;
    ASSERT_TRUE(tee.first().readPixels(glesFrame, w, h));
    ASSERT_TRUE(tee.second().readPixels(softwareFrame, w, h));
    // Kept beside the test for a look when it fails.
    engine::saveScreenshot(tee.first(), std::string(GetParam().name) + "-gles2.png");
    engine::saveScreenshot(tee.second(), std::string(GetParam().name) + "-software.png");
    const FrameComparison diff =
        FrameComparison::of(glesFrame, softwareFrame, w, h, kChannelTolerance, kReach);
    std::printf("%s on %s: %s\n", GetParam().name, EglPbufferContext::driverName().c_str(),
                diff.describe().c_str());
    EXPECT_LE(diff.fractionBeyond(), GetParam().edgeFraction) << diff.describe();
    if (diff.beyondTolerance > 0)
        saveDifference(glesFrame, softwareFrame, w, h, std::string(GetParam().name) + "-difference.png");

    director->purge();
    // GL objects die with their own context: let the renderer go while that one is current.
    director->setRenderer(std::make_unique<engine::HeadlessRenderer>(kWidth, kHeight));
    engine::AudioEngine::shutdown();
    files->setWritablePath("");
}

INSTANTIATE_TEST_SUITE_P(Scenes, DemoFramesTest,
                         ::testing::Values(DemoCase{"demo", desktop::DemoApp::Show::EngineDemo, 0.009},
                                           DemoCase{"showcase", desktop::DemoApp::Show::Showcase, 0.015}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
