// The game-over dialog on the real first level, lost with one heart: every button tapped as a
// player taps it, with and without heal items; the heal refill carrying the level on and the
// item leaving the saved progress; the heal offer of the first loss only, even after the shop
// has enabled the dialog again; and the shop returning to a working dialog.
#include "play/GameOverDialog.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "iFunction.h"
#include "menus/ShopLayer.h"
#include "play/GameLayer.h"
#include "play/InterfaceLayer.h"
#include "program/GameScene.h"
#include "program/GameSingletons.h"
#include "program/LoadingScene.h"
#include "program/MapSelectScene.h"
#include "progress/GlobalVariable.h"
#include "shell/iMenuItem.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"
#include "support/TestFinger.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {

constexpr int kHealPoints = 5; // "itemHealPoint" of the game's properties

class GameOverDialogTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        closeGameSingletons();
        auto audio = std::make_unique<engine::NullAudioEngine>();
        m_audio = audio.get();
        engine::AudioEngine::setInstance(std::move(audio));
        director()->setDrawEnabled(false);
        // The first level as it ships, with one heart and no guide: the first zombie at the
        // gate loses it.
        std::ifstream in(std::string(BRINDLECAST_SOURCE_RESOURCES) + "/worlds/levels/level1.xml");
        std::stringstream text;
        text << in.rdbuf();
        std::string level = std::regex_replace(text.str(), std::regex(" hp=\"[^\"]*\""), " hp=\"1\"");
        level = std::regex_replace(level, std::regex("guideEnemy=\"[^\"]*\""), "guideEnemy=\"\"");
        overlay.write("worlds/levels/level1.xml", level);
        m_paths = engine::FileUtils::instance()->getSearchPaths();
        engine::FileUtils::instance()->setSearchPaths({overlay.path(), BRINDLECAST_SOURCE_RESOURCES});
        engine::FileUtils::instance()->setWritablePath(documents.path());
        prepareResource();
    }
    void TearDown() override {
        scene.reset();
        director()->purge();
        closeGameSingletons();
        engine::AudioEngine::shutdown();
        engine::FileUtils::instance()->setSearchPaths(m_paths);
        engine::FileUtils::instance()->setWritablePath("");
        EngineTest::TearDown();
    }

    // The level starts from the saved progress, with `heals` heal items.
    void start(int heals) {
        GlobalVariable* progress = GlobalVariable::instance();
        progress->addHealItemCount(heals - progress->getItemHealCount());
        progress->setCurrentLevel(0);
        progress->save();
        scene = new GameScene();
        director()->replaceScene(scene.get());
        scene->Run();
        scene->release();
        frames(1);
        game = scene->getGameLayer();
        ASSERT_NE(game, nullptr);
    }
    // Drops everything of the case before: the next level starts on an empty stage.
    void leaveLevel() {
        scene.reset();
        game = nullptr;
        director()->purge();
        director()->setDrawEnabled(false);
        closeGameSingletons();
        prepareResource();
    }
    // Plays on until the level is lost and its dialog is up.
    GameOverDialog* loseLevel() {
        for (int i = 0; i < 60 * 600 && game->getState() != GAME_STATE_LOST; ++i) frames(1);
        frames(1);
        EXPECT_EQ(game->getState(), GAME_STATE_LOST);
        return dynamic_cast<GameOverDialog*>(game->getTopModal());
    }
    void tap(engine::Node* item) {
        ASSERT_NE(item, nullptr);
        const engine::Size size = item->getContentSize();
        finger.tap(director()->convertToUI(
            item->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2))));
    }
    static ShopLayer* shopOn(GameOverDialog* dialog) {
        return dynamic_cast<ShopLayer*>(dialog->getTopModal());
    }
    // The heal items of the saved progress, as the next level would read them.
    static int savedHeals() {
        GlobalVariable::close();
        return GlobalVariable::instance()->getItemHealCount();
    }
    int clicks() const {
        const std::vector<std::string> effects = m_audio->playedEffects();
        return static_cast<int>(std::count(effects.begin(), effects.end(), "sound/sfx/click.mp3"));
    }
    static bool enabled(GameOverDialog* dialog, EGameOverButton button) {
        return dialog->getButton(button) && dialog->getButton(button)->isEnabled();
    }

    testing_support::TempDir overlay, documents;
    testing_support::TestFinger finger;
    engine::RefPtr<GameScene> scene;
    GameLayer* game = nullptr;
    engine::NullAudioEngine* m_audio = nullptr;

private:
    std::vector<std::string> m_paths;
};

// Leaving goes through the loading screen, and the dialog, already off the level when its
// button's last step runs, must not reach for the level's HUD there.
TEST_F(GameOverDialogTest, MapAndRetryLeaveThroughTheLoadingScreen) {
    struct Case {
        EGameOverButton button;
        int heals;
    };
    for (Case c : {Case{GAME_OVER_MAP, 0}, Case{GAME_OVER_MAP, 2}, Case{GAME_OVER_RETRY, 0},
                   Case{GAME_OVER_RETRY, 2}}) {
        SCOPED_TRACE(std::to_string(c.button) + " with " + std::to_string(c.heals) + " heal items");
        start(c.heals);
        GameOverDialog* dialog = loseLevel();
        ASSERT_NE(dialog, nullptr);
        m_audio->clearCalls();
        tap(dialog->getButton(c.button));
        EXPECT_EQ(dialog->getParent(), nullptr);
        EXPECT_EQ(clicks(), 1);
        // The director lets go of the lost level as the loading screen comes; so does the test.
        scene.reset();
        game = nullptr;
        frames(1);
        EXPECT_NE(dynamic_cast<LoadingScene*>(director()->getRunningScene()), nullptr);
        frames(40);
        if (c.button == GAME_OVER_MAP) {
            EXPECT_NE(dynamic_cast<MapSelectScene*>(director()->getRunningScene()), nullptr);
        } else {
            auto* again = dynamic_cast<GameScene*>(director()->getRunningScene());
            ASSERT_NE(again, nullptr);
            ASSERT_NE(again->getGameLayer(), nullptr);
            EXPECT_EQ(again->getGameLayer()->getHud()->getHP(), 1) << "the level from its start";
        }
        EXPECT_EQ(savedHeals(), c.heals) << "leaving spends nothing";
        leaveLevel();
    }
}

// Upgrade, and heal without an item, open the shop on their tab over the dialog; leaving the
// shop gives back a dialog whose buttons work, the heal offer included.
TEST_F(GameOverDialogTest, TheShopOpensOverTheDialogAndGivesItBackWorking) {
    struct Case {
        EGameOverButton button;
        int heals;
        EShopTab tab;
    };
    for (Case c :
         {Case{GAME_OVER_UPGRADE, 0, SHOP_TAB_UPGRADE_TOWER},
          Case{GAME_OVER_UPGRADE, 2, SHOP_TAB_UPGRADE_TOWER}, Case{GAME_OVER_HEAL, 0, SHOP_TAB_BUY_ITEMS}}) {
        SCOPED_TRACE(std::to_string(c.button) + " with " + std::to_string(c.heals) + " heal items");
        start(c.heals);
        GameOverDialog* dialog = loseLevel();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getCountLabel()->getString(), std::to_string(c.heals));
        EXPECT_EQ(dialog->getPlusIcon()->isVisible(), c.heals == 0);
        tap(dialog->getButton(c.button));
        ShopLayer* shop = shopOn(dialog);
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->getOpenTab(), c.tab);
        EXPECT_FALSE(dialog->getEnable());
        EXPECT_FALSE(enabled(dialog, GAME_OVER_RETRY)) << "the dialog rests under the shop";
        frames(10);

        // Bought in the shop, shown on the way back.
        GlobalVariable::instance()->addHealItemCount(1);
        tap(shop->getExitButton());
        frames(1);
        EXPECT_EQ(dialog->getTopModal(), nullptr);
        EXPECT_TRUE(dialog->getEnable());
        for (EGameOverButton button : {GAME_OVER_MAP, GAME_OVER_UPGRADE, GAME_OVER_RETRY, GAME_OVER_HEAL})
            EXPECT_TRUE(enabled(dialog, button)) << button;
        EXPECT_EQ(dialog->getCountLabel()->getString(), std::to_string(c.heals + 1));
        EXPECT_FALSE(dialog->getPlusIcon()->isVisible()) << "an item is owned now";
        EXPECT_EQ(game->getState(), GAME_STATE_LOST) << "the level stays lost under the dialog";

        // The buttons answer again: the heal now refills.
        tap(dialog->getButton(GAME_OVER_HEAL));
        EXPECT_EQ(game->getHud()->getHP(), kHealPoints);
        EXPECT_EQ(game->getTopModal(), nullptr);
        leaveLevel();
    }
}

// The last heal item refills the hearts and the level goes on; the next loss offers no heal,
// and a visit to the shop, which enables the dialog again as it leaves, does not bring the
// offer back.
TEST_F(GameOverDialogTest, TheLastHealItemCarriesOnOnceAndTheSecondLossOffersNone) {
    start(1);
    GameOverDialog* first = loseLevel();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(enabled(first, GAME_OVER_HEAL));
    EXPECT_EQ(first->getHealNote(), nullptr);
    EXPECT_FALSE(first->getButton(GAME_OVER_CONTINUE)->isVisible());
    engine::RefPtr<GameOverDialog> kept(first);
    m_audio->clearCalls();
    tap(first->getButton(GAME_OVER_HEAL));
    EXPECT_EQ(first->getParent(), nullptr) << "the dialog goes with the refill";
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(first->getCountLabel()->getString(), "0");
    EXPECT_TRUE(first->getPlusIcon()->isVisible());
    EXPECT_EQ(game->getHud()->getHP(), kHealPoints);
    EXPECT_EQ(game->getState(), GAME_STATE_PLAYING);
    EXPECT_TRUE(game->getEnable());
    EXPECT_EQ(GlobalVariable::instance()->getItemHealCount(), 0);
    EXPECT_EQ(savedHeals(), 0) << "the item is gone from the saved progress";
    frames(60);
    EXPECT_EQ(game->getState(), GAME_STATE_PLAYING) << "play goes on";
    kept.reset();

    game->getHud()->addHP(1 - kHealPoints);          // the level's rest is short: one heart left again
    GlobalVariable::instance()->addHealItemCount(3); // items do not buy a second refill
    GameOverDialog* second = loseLevel();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(enabled(second, GAME_OVER_HEAL));
    ASSERT_NE(second->getHealNote(), nullptr) << "the greyed heal says why";
    EXPECT_EQ(second->getHealNote()->getString(), "One refill per level");
    tap(second->getButton(GAME_OVER_UPGRADE));
    ShopLayer* shop = shopOn(second);
    ASSERT_NE(shop, nullptr);
    tap(shop->getExitButton());
    frames(1);
    ASSERT_TRUE(second->getEnable());
    EXPECT_TRUE(enabled(second, GAME_OVER_RETRY));
    EXPECT_FALSE(enabled(second, GAME_OVER_HEAL)) << "still no heal after the shop";
    tap(second->getButton(GAME_OVER_HEAL));
    frames(1);
    EXPECT_EQ(game->getTopModal(), second);
    EXPECT_EQ(second->getTopModal(), nullptr) << "no shop either";
    EXPECT_EQ(game->getHud()->getHP(), 0);
    EXPECT_EQ(GlobalVariable::instance()->getItemHealCount(), 3);
}

// The level is over: the back key leaves for the map, as the map button does; under the shop
// it is the shop that answers.
TEST_F(GameOverDialogTest, TheBackKeyLeavesForTheMap) {
    start(0);
    GameOverDialog* dialog = loseLevel();
    ASSERT_NE(dialog, nullptr);
    tap(dialog->getButton(GAME_OVER_UPGRADE));
    ASSERT_NE(shopOn(dialog), nullptr);
    shopOn(dialog)->onBackPressed();
    EXPECT_EQ(game->getTopModal(), dialog);
    dialog->onBackPressed();
    EXPECT_EQ(dialog->getParent(), nullptr);
    scene.reset();
    game = nullptr;
    frames(40);
    EXPECT_NE(dynamic_cast<MapSelectScene*>(director()->getRunningScene()), nullptr);
}

} // namespace
