// The screens between levels on every window of the table: the title with its dialogs (options,
// how to play, achievements) and the question box, the world and level selection and the
// shop's three tabs. On the two phones every control takes a finger and every text reads; with
// BRINDLECAST_SHOTS set to a folder each screen is also drawn with the software renderer at
// every size and left there to be looked at.
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/Scene.h"
#include "game/support/ScreenChecks.h"
#include "iFunction.h"
#include "menus/AchievementsLayer.h"
#include "menus/HowtoplayLayer.h"
#include "menus/MessageBox.h"
#include "menus/OptionsDialog.h"
#include "menus/ShopLayer.h"
#include "program/GameApplication.h"
#include "program/GameSingletons.h"
#include "program/MainMenuScene.h"
#include "program/MapSelectScene.h"
#include "progress/GlobalVariable.h"
#include "shell/ShopDoor.h"
#include "shell/UserInterfaceLayer.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <string>

namespace {

using engine::Size;
using testing_support::Phone;

const Size kWindows[] = {{800, 480},   {854, 480},   {1280, 720},  {1600, 720}, {1170, 540},
                         {2340, 1080}, {2400, 1080}, {2520, 1080}, {1280, 800}, {1920, 1200},
                         {1024, 768},  {2048, 1536}, {960, 640}};

class MenuScreensTest : public testing_support::EngineTest, public ::testing::WithParamInterface<Size> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const Size window = GetParam();
        const char* shots = std::getenv("BRINDLECAST_SHOTS");
        phone = testing_support::phoneFor(window);
        if (!phone && !shots) GTEST_SKIP() << "drawn only with BRINDLECAST_SHOTS";
        if (shots) {
            m_shots = std::string(shots) + "/" + std::to_string(int(window.width)) + "x" +
                      std::to_string(int(window.height)) + "-";
            useSoftwareRenderer(int(window.width), int(window.height));
        } else {
            director()->setWinSize(window);
        }
        GameApplication::fitToFrame(window.width, window.height);
        closeGameSingletons();
        engine::AudioEngine::setInstance(std::make_unique<engine::NullAudioEngine>());
        m_paths = engine::FileUtils::instance()->getSearchPaths();
        engine::FileUtils::instance()->setSearchPaths({BRINDLECAST_SOURCE_RESOURCES});
        engine::FileUtils::instance()->setWritablePath(documents.path());
        prepareResource();
        // A player some way into the game: worlds open, coins and skulls to spend.
        GlobalVariable* store = GlobalVariable::instance();
        store->setCurrentLevel(20);
        store->addPlayerCoins(5000);
        store->addPlayerGems(40);
        store->save();
    }
    void TearDown() override {
        director()->purge();
        engine::AutoreleasePool::current().drain();
        closeGameSingletons();
        engine::AudioEngine::shutdown();
        if (!m_paths.empty()) engine::FileUtils::instance()->setSearchPaths(m_paths);
        engine::FileUtils::instance()->setWritablePath("");
        EngineTest::TearDown();
    }
    void look(const char* name, size_t targets) {
        SCOPED_TRACE(name);
        engine::Node* stage = director()->getRunningScene();
        ASSERT_NE(stage, nullptr);
        if (phone) testing_support::expectFingersAndReadableText(stage, *phone, targets);
        if (m_shots.empty()) return;
        director()->drawScene();
        engine::saveScreenshot(*director()->renderer(), m_shots + name + ".png");
    }

    const Phone* phone = nullptr;
    testing_support::TempDir documents;
    std::vector<std::string> m_paths;
    std::string m_shots;
};

TEST_P(MenuScreensTest, TheTitleTheWorldsAndTheShopTabs) {
    MainMenuScene::go("test");
    frames(120);
    look("title", 4);

    // The title's dialogs, and the general question box, each over the title in turn.
    auto* title = dynamic_cast<UserInterfaceLayer*>(director()->getRunningScene()->getChildren().back());
    ASSERT_NE(title, nullptr);
    struct Dialog {
        const char* name;
        UserInterfaceLayer* (*make)();
        size_t targets;
    };
    const Dialog dialogs[] = {
        {"options", []() -> UserInterfaceLayer* { return new OptionsDialog(); }, 3},
        {"howtoplay", []() -> UserInterfaceLayer* { return new HowtoplayLayer(); }, 2},
        {"achievements", []() -> UserInterfaceLayer* { return new AchievementsLayer(); }, 2},
        {"message",
         []() -> UserInterfaceLayer* {
             return new messageBoxLayer("Unlock", "Spend 25 skulls to open the next world?",
                                        MSG_BUTTON_YES_NO_CANCEL, nullptr, nullptr);
         },
         3},
    };
    for (const Dialog& d : dialogs) {
        UserInterfaceLayer* dialog = d.make();
        title->addChildAsModal(dialog, 0, 0);
        frames(30);
        look(d.name, d.targets);
        title->removeChildModal(dialog);
        frames(1);
    }

    auto* select = new MapSelectScene();
    select->Run();
    select->release();
    frames(60);
    look("worlds", 4);

    // The shop over the world selection, as its upgrade button opens it, on each tab.
    auto* screen = dynamic_cast<UserInterfaceLayer*>(director()->getRunningScene()->getChildren().front());
    ASSERT_NE(screen, nullptr);
    UserInterfaceLayer* shop = createShopLayer(SHOP_TAB_UPGRADE_TOWER, false, nullptr, nullptr);
    screen->addChildAsModal(shop, 10, 0);
    frames(30);
    look("shop-upgrades", 4);
    static_cast<ShopLayer*>(shop)->openTab(SHOP_TAB_BUY_ITEMS);
    frames(30);
    look("shop-items", 4);
    static_cast<ShopLayer*>(shop)->openTab(SHOP_TAB_BUY_SKULLS);
    frames(30);
    look("shop-skulls", 4);
}

INSTANTIATE_TEST_SUITE_P(Windows, MenuScreensTest, ::testing::ValuesIn(kWindows), [](const auto& info) {
    return std::to_string(int(info.param.width)) + "x" + std::to_string(int(info.param.height));
});

} // namespace
