// The shop over the game's real data as a new player sees it: a silent recording audio
// engine, and the shop opened on a screen the way the menus open it.
#pragma once

#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "game/data/RealResourcesTest.h"
#include "iFunction.h"
#include "menus/ShopLayer.h"
#include "shell/UserInterfaceLayer.h"
#include "shell/intScene.h"
#include "support/TempDir.h"

#include <memory>

namespace testing_support {

class ShopFixture : public RealResourcesTest {
protected:
    void SetUp() override {
        RealResourcesTest::SetUp();
        engine::AudioEngine::setInstance(std::make_unique<engine::NullAudioEngine>());
        engine::FileUtils::instance()->setSearchPaths({overlay.path(), BRINDLECAST_SOURCE_RESOURCES});
        prepareResource(); // a new player
    }
    void TearDown() override {
        director()->purge();
        engine::AudioEngine::shutdown();
        RealResourcesTest::TearDown();
    }

    // The shop as a screen opens it, one frame in.
    ShopLayer* openShop(EShopTab tab) {
        engine::Scene* scene = engine::Scene::create();
        auto* screen = new UserInterfaceLayer(0, 0);
        intScene::ResizeLayerForRetina(screen); // where a scene puts its screen on this window
        scene->addChild(screen, 0);
        director()->replaceScene(scene);
        frames(1);
        auto* shop = new ShopLayer(tab, false, nullptr, nullptr);
        screen->addChildAsModal(shop, 4, 0);
        frames(1);
        return shop;
    }

    // Data files a test writes over the real ones.
    TempDir overlay;
};

} // namespace testing_support
