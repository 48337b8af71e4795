/*
 * Checks saveScreenshot on success and on failure. A software-rendered frame is saved as PNG,
 * loaded back with SDL_image and compared at two pixels; a renderer without pixels and a path that
 * cannot be written must each give false and one log line. Each test draws a frame before saving
 * and writes under a directory that SetUp creates and TearDown deletes.
 */
#include "engine/render/Screenshot.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"
#include "support/FramePixels.h"

#include <SDL.h>
#include <SDL_image.h>
#include <filesystem>
#include <unistd.h>

using namespace engine;
using testing_support::colorNear;

namespace {

class ScreenshotTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The process id keeps test processes running side by side out of each other's directory.
        m_dir = std::filesystem::temp_directory_path() / ("brindlecast-shot-" + std::to_string(getpid()));
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override {
        std::filesystem::remove_all(m_dir);
        EngineTest::TearDown();
    }
    // The left half of the window red, the rest the clear colour.
    void drawHalfRed(int width, int height) {
        director()->setClearColor({0, 0, 255, 255});
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create({255, 0, 0, 255}, width / 2.0f, static_cast<float>(height)));
        director()->runWithScene(scene);
        frames(1);
    }
    std::filesystem::path m_dir;
};

TEST_F(ScreenshotTest, WrittenPngLoadsBackWithTheSamePixels) {
    useSoftwareRenderer(40, 30);
    drawHalfRed(40, 30);
    std::string path = (m_dir / "shot.png").string();
    ASSERT_TRUE(saveScreenshot(*director()->renderer(), path));

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // The loader may choose another pixel layout; RGBA32 fixes the byte order to R, G, B, A on any
    // machine, which pixel() relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, 40);
    EXPECT_EQ(rgba->h, 30);
    auto pixel = [&](int x, int y) {
        // Rows may be padded, so the step from row to row is pitch, not width times 4.
        const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return Color4B(p[0], p[1], p[2], p[3]);
    };
    // Tolerance 0, since PNG is lossless: x 5 lies in the red half 0..19, x 35 in the clear
    // colour.
    EXPECT_TRUE(colorNear(pixel(5, 2), {255, 0, 0, 255}, 0));
    EXPECT_TRUE(colorNear(pixel(35, 27), {0, 0, 255, 255}, 0));
    SDL_FreeSurface(rgba);
}

TEST_F(ScreenshotTest, FailsWithALogLineWithoutPixelsOrAWritablePath) {
    drawHalfRed(960, 640); // the fixture's renderer only records
    EXPECT_FALSE(saveScreenshot(*director()->renderer(), (m_dir / "none.png").string()));
    EXPECT_EQ(logLines().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(m_dir / "none.png"));

    useSoftwareRenderer(8, 8);
    drawHalfRed(8, 8);
    // Forgets the first failure's line, so the count below covers the second alone.
    clearLog();
    // The parent directories do not exist, and saving is expected to fail, not to create them.
    EXPECT_FALSE(saveScreenshot(*director()->renderer(), (m_dir / "missing" / "dir" / "shot.png").string()));
    EXPECT_EQ(logLines().size(), 1u);
}

} // namespace
