// Every screen on a resource folder with no catalogues at all (a broken install): each one
// opens and runs, showing less, rather than crashing on a record that is not there.
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "game/support/GameResourceTest.h"
#include "menus/BuyGemsLayer.h"
#include "menus/BuyItemLayer.h"
#include "menus/HowtoplayLayer.h"
#include "menus/MapLevelSelection.h"
#include "menus/MapWorldSelection.h"
#include "menus/ShopLayer.h"
#include "menus/TowerUpgradeLayer.h"
#include "program/GameScene.h"
#include "program/MainMenuScene.h"
#include "program/MapSelectScene.h"
#include "progress/GlobalVariable.h"

#include <functional>

namespace {

class EmptyCataloguesTest : public testing_support::GameResourceTest {
protected:
    void SetUp() override {
        GameResourceTest::SetUp();
        engine::AudioEngine::setInstance(std::make_unique<engine::NullAudioEngine>());
    }
    void TearDown() override {
        // The director lets go of its scenes first, while the audio engine and the base fixture
        // they were opened with are still in place.
        director()->purge();
        engine::AudioEngine::shutdown();
        GameResourceTest::TearDown();
    }
    // Enters `scene` as the game does, giving up the creation's reference.
    static void enter(engine::Scene* scene) {
        engine::Director::instance()->replaceScene(scene);
        // The director holds its own reference by now, so this drops only the one from new and
        // leaves the director as the scene's owner.
        scene->release();
    }
    // A scene holding one layer.
    static void enterHolding(engine::Node* layer) {
        auto* scene = new engine::Scene();
        scene->addChild(layer);
        // Screens built on parentLayer hand their reference to the pool themselves.
        if (!engine::AutoreleasePool::current().contains(layer)) layer->release();
        enter(scene);
    }
};

TEST_F(EmptyCataloguesTest, EveryScreenOpens) {
    // Each entry is a function, so a screen is built only when its turn comes, under its own trace
    // name and after the previous screen has run.
    const std::pair<const char*, std::function<void()>> screens[] = {
        {"title",
         [] {
             auto* menu = new MainMenuScene();
             engine::Director::instance()->replaceScene(menu);
             menu->RunOption("");
             menu->release();
         }},
        {"world map",
         [] {
             auto* map = new MapSelectScene();
             map->Run();
             map->release();
         }},
        {"level selection", [] { enterHolding(new MapLevelSelection(0, nullptr)); }},
        {"tower upgrades", [] { enterHolding(new TowerUpgradeLayer()); }},
        {"item shop", [] { enterHolding(new BuyItemLayer()); }},
        {"gem shop", [] { enterHolding(new BuyGemsLayer(nullptr, nullptr, nullptr)); }},
        {"shop, every tab",
         [] {
             auto* scene = new engine::Scene();
             // The three tabs share one scene and so run together; each shop needs the same pool
             // check as in enterHolding, since it is added without that helper.
             for (EShopTab tab : {SHOP_TAB_UPGRADE_TOWER, SHOP_TAB_BUY_ITEMS, SHOP_TAB_BUY_SKULLS}) {
                 auto* shop = new ShopLayer(tab, false, nullptr, nullptr);
                 scene->addChild(shop);
                 if (!engine::AutoreleasePool::current().contains(shop)) shop->release();
             }
             enter(scene);
         }},
        {"how to play", [] { enterHolding(new HowtoplayLayer()); }},
        {"a level",
         [] {
             auto* game = new GameScene();
             engine::Director::instance()->replaceScene(game);
             game->Run();
             game->release();
         }},
    };
    for (const auto& [name, open] : screens) {
        SCOPED_TRACE(name);
        open();
        // A replaced scene takes effect only with the next frame, so entering the screen and its
        // updates happen here. There is nothing to compare: getting through the frames is the
        // test. The next entry then replaces this screen, which exercises its removal too, and the
        // last one goes in TearDown.
        frames(60);
    }
}

} // namespace
