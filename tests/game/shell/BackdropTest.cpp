// The title's and the level pages' backdrops on every window from 4:3 to 21:9: the same scale
// both ways (the moon stays round), cut to the window's shape, covering all of what the screen
// shows and nothing past it (a page's picture would show on its neighbours).
#include "shell/Backdrop.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Sprite.h"
#include "game/data/RealResourcesTest.h"
#include "menus/MainMenuLayer.h"
#include "menus/MapLevelSelection.h"
#include "program/GameApplication.h"
#include "shell/ScreenKit.h"

#include <cmath>
#include <string>

namespace {

using engine::Rect;
using engine::Size;

TEST(BackdropCropTest, TheCutHasTheAreasShapeAboutThePicturesMiddle) {
    struct Case {
        Size picture, area;
        Rect kept;
    };
    const Case cases[] = {
        {{960, 640}, {960, 640}, {0, 0, 960, 640}},            // the design: all of it
        {{960, 640}, {1920, 1280}, {0, 0, 960, 640}},          // larger, same shape
        {{960, 640}, {1024, 768}, {53.33f, 0, 853.33f, 640}},  // 4:3 loses the sides
        {{1136, 640}, {2400, 1080}, {0, 64.4f, 1136, 511.2f}}, // 20:9 the top and bottom
        {{1136, 640}, {854, 480}, {0, 0.75f, 1136, 638.5f}},   // a hair wider than 16:9
        {{960, 640}, {0, 0}, {0, 0, 960, 640}},                // no area: left whole
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.area.width)) + "x" + std::to_string(int(c.area.height)));
        const Rect kept = coverCrop(c.picture, c.area);
        EXPECT_NEAR(kept.origin.x, c.kept.origin.x, 0.05f);
        EXPECT_NEAR(kept.origin.y, c.kept.origin.y, 0.05f);
        EXPECT_NEAR(kept.size.width, c.kept.size.width, 0.05f);
        EXPECT_NEAR(kept.size.height, c.kept.size.height, 0.05f);
    }
}

TEST(BackdropCropTest, EachWindowTakesTheShapeThatLosesLeast) {
    const std::vector<BackdropPicture> pictures = backdropShapes("design", "wide", "extra");
    struct Case {
        Size area;
        const char* name;
    };
    for (Case c : {Case{{1024, 768}, "design"}, Case{{960, 640}, "design"}, Case{{1280, 800}, "design"},
                   Case{{800, 480}, "wide"}, Case{{1280, 720}, "wide"}, Case{{1170, 540}, "extra"},
                   Case{{2400, 1080}, "extra"}, Case{{2520, 1080}, "extra"}})
        EXPECT_EQ(nearestBackdrop(pictures, c.area).name, c.name) << c.area.width << "x" << c.area.height;
}

class BackdropTest : public testing_support::RealResourcesTest, public ::testing::WithParamInterface<Size> {
protected:
    void SetUp() override {
        RealResourcesTest::SetUp();
        engine::AudioEngine::setInstance(std::make_unique<engine::NullAudioEngine>());
        director()->setWinSize(GetParam());
        GameApplication::fitToFrame(GetParam().width, GetParam().height);
        prepareResource();
    }
    void TearDown() override {
        director()->purge();
        engine::AutoreleasePool::current().drain();
        engine::AudioEngine::shutdown();
        RealResourcesTest::TearDown();
    }
    // The backdrop's drawn box in its screen's space, after checking its two scales agree.
    static void expectCovers(engine::Node* screen, engine::Point origin) {
        const auto* backdrop = dynamic_cast<engine::Sprite*>(screen->getChildByTag(ScreenKit::kBackdropTag));
        ASSERT_NE(backdrop, nullptr);
        EXPECT_FLOAT_EQ(backdrop->getScaleX(), backdrop->getScaleY()) << "stretched";
        const Rect box = backdrop->boundingBox();
        const Size area = backdropArea();
        EXPECT_NEAR(box.getMinX(), origin.x, 0.5f);
        EXPECT_NEAR(box.getMinY(), origin.y, 0.5f);
        EXPECT_NEAR(box.size.width, area.width, 0.5f);
        EXPECT_NEAR(box.size.height, area.height, 0.5f);
        // The picture's own pixels keep their shape: what is drawn of it has the area's.
        const Rect kept = backdrop->getTextureRect();
        EXPECT_NEAR(kept.size.width / kept.size.height, area.width / area.height, 0.002f);
        const Size whole = backdrop->getTexture()->getContentSize();
        EXPECT_LE(kept.getMaxX(), whole.width + 0.01f);
        EXPECT_LE(kept.getMaxY(), whole.height + 0.01f);
    }
};

TEST_P(BackdropTest, TheTitleAndEveryWorldsPageAreCutNotStretched) {
    {
        SCOPED_TRACE("the title");
        auto* title = new MainMenuLayer();
        expectCovers(title, {0, 0});
    }
    for (int world = 0; world < 4; ++world) {
        SCOPED_TRACE("world " + std::to_string(world + 1));
        auto* page = new MapLevelSelection(world, nullptr);
        const Size area = backdropArea();
        expectCovers(page, {-area.width / 2, -area.height / 2});
    }
}

const Size kWindows[] = {{800, 480},   {854, 480},   {1280, 720},  {1600, 720}, {1170, 540},
                         {2340, 1080}, {2400, 1080}, {2520, 1080}, {1280, 800}, {1920, 1200},
                         {1024, 768},  {2048, 1536}, {960, 640}};

INSTANTIATE_TEST_SUITE_P(Windows, BackdropTest, ::testing::ValuesIn(kWindows), [](const auto& info) {
    return std::to_string(int(info.param.width)) + "x" + std::to_string(int(info.param.height));
});

} // namespace
