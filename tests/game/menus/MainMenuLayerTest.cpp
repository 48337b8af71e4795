// The title screen's buttons and the platform's achievement table: what each small button
// asks of the Java side, a completion reported under its identifier, and one load per Play.
#include "menus/MainMenuLayer.h"
#include "engine/platform/Director.h"
#include "game/menus/MenuFixture.h"
#include "menus/HowtoplayLayer.h"
#include "menus/OptionsDialog.h"
#include "menus/ShopLayer.h"
#include "play/GameLayer.h"
#include "program/LoadingScene.h"
#include "program/MainMenuScene.h"
#include "shell/PlatformAchievements.h"
#include "shell/PlatformServices.h"

#include <set>

namespace {

using Call = engine::JavaBridge::RecordedCall;

// Design points of the buttons on a 960 × 640 window.
const engine::Point kPlay(812, 392), kOptions(812, 286), kShop(812, 180);
// The small row on a phone, with its rate button.
const engine::Point kAchievements(480, 46), kRateus(624, 46);

// The tests enter the real title screen, tap design points or call game code directly, and then
// read what was recorded: Java calls from the bridge, sounds from the audio engine, and dialogs
// from the menu's children. Both recordings pile up, so a test clears them just before the action
// it wants to count. Taps rely on the button pictures copied in SetUp, which give the buttons
// their hit areas.
class MainMenuLayerTest : public testing_support::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        copyButtons({"UI/buttonPlay", "UI/buttonOptions", "UI/buttonShop", "UI/buttonHowtoplay",
                     "UI/buttonAchievements", "UI/buttonRateus"});
        for (const char* file : {"UI/logo.png", "achievementsMaster.xml", "platformAchievements.xml"})
            copyResource(file);
    }
    MainMenuLayer* enterMainMenu() {
        // The scene is looked up after one frame, which lets the change of scene take effect. The
        // result is null if no menu is among the scene's children, so callers assert on it before
        // use.
        MainMenuScene::go("SplashScene");
        frames(1);
        engine::Scene* scene = director()->getRunningScene();
        for (engine::Node* child : scene->getChildren())
            if (auto* menu = dynamic_cast<MainMenuLayer*>(child)) return menu;
        return nullptr;
    }
    // Opens nothing: it returns the first child of the menu that is a T, or null. The tests use
    // the null to show that a dialog did not open.
    template <class T> T* openDialog(MainMenuLayer* menu) {
        for (engine::Node* child : menu->getChildren())
            if (auto* dialog = dynamic_cast<T*>(child)) return dialog;
        return nullptr;
    }
    // Method names in the order they were called, so comparing with a whole list also catches an
    // extra call or a swapped one.
    static std::vector<std::string> javaMethods() {
        std::vector<std::string> out;
        for (const Call& call : engine::JavaBridge::recordedCalls()) out.push_back(call.method);
        return out;
    }
};

TEST_F(MainMenuLayerTest, ACompletionIsReportedUnderTheIdentifierOfItsPosition) {
    struct Case {
        int position;
        const char* id; // null: nothing reported
    };
    // Positions count from 0 and identifiers from 01, so position 3 gives .04 and 19 gives .20.
    // Position 20 is one past the end and -1 one before the start; both must stay silent.
    for (Case c : {Case{3, "brindlecast.achievement.04"}, Case{0, "brindlecast.achievement.01"},
                   Case{19, "brindlecast.achievement.20"}, Case{20, nullptr}, Case{-1, nullptr}}) {
        SCOPED_TRACE(c.position);
        engine::JavaBridge::clearRecordedCalls();
        SAchievementData done;
        done.name = "Skull Hoarder";
        done.position = c.position;
        GameLayer::onAchievementsActive(&done);
        const auto calls = engine::JavaBridge::recordedCalls();
        if (!c.id) {
            EXPECT_TRUE(calls.empty());
            continue;
        }
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].classPath, "com/velto/game/brindlecast/Brindlecast");
        EXPECT_EQ(calls[0].method, "updateAchievement");
        EXPECT_EQ(calls[0].signature, "(Ljava/lang/String;I)V");
        EXPECT_EQ(calls[0].arguments, (std::vector<engine::JavaBridge::Argument>{std::string(c.id), 100}));
    }
    // Every achievement has its own identifier on the platform.
    std::set<std::string> ids;
    // The set folds duplicates together, so 20 entries mean 20 different identifiers. One empty
    // identifier could still be among them, hence the separate check for it.
    for (int i = 0; i < PlatformAchievements::kCount; ++i) ids.insert(PlatformAchievements::identifier(i));
    EXPECT_EQ(ids.size(), 20u);
    EXPECT_FALSE(ids.count(""));
}

TEST_F(MainMenuLayerTest, TheSmallButtonsCallTheJavaSideAndRateUsCompletesItsAchievement) {
    // Pinned before the menu is entered, because the small row is laid out differently without a
    // rate button and the design points used here belong to the row that has one.
    pinPlatformStore(true); // the phone: a game service and a store page
    MainMenuLayer* menu = enterMainMenu();
    ASSERT_NE(menu, nullptr);
    tap(kAchievements.x, kAchievements.y);
    EXPECT_EQ(javaMethods(), (std::vector<std::string>{"showAchievements"}));

    engine::JavaBridge::clearRecordedCalls();
    tap(kRateus.x, kRateus.y);
    const auto calls = engine::JavaBridge::recordedCalls();
    // One tap makes two calls in a fixed order: the store page first, then the report of the
    // achievement.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].method, "launchMarket");
    // Rate us is the last achievement of the document.
    EXPECT_EQ(calls[1].arguments[0], engine::JavaBridge::Argument(std::string("brindlecast.achievement.20")));

    engine::JavaBridge::clearRecordedCalls();
    tap(kShop.x, kShop.y);
    auto* shop = dynamic_cast<ShopLayer*>(menu->getTopModal());
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getOpenTab(), SHOP_TAB_BUY_ITEMS);
    // While the shop is up the menu is disabled; going back must both remove the modal and enable
    // the menu again.
    EXPECT_FALSE(menu->getEnable());
    shop->onBackPressed();
    frames(1);
    EXPECT_EQ(menu->getModalCount(), 0u);
    EXPECT_TRUE(menu->getEnable());
    unpinPlatformStore();
}

TEST_F(MainMenuLayerTest, OptionsAndHowToPlayOpenAsDialogsOverTheMenu) {
    copyResource("UI/menu/padOptions.png");
    MainMenuLayer* menu = enterMainMenu();
    ASSERT_NE(menu, nullptr);
    tap(kOptions.x, kOptions.y);
    ASSERT_NE(openDialog<OptionsDialog>(menu), nullptr);
    EXPECT_FALSE(menu->getEnable());
    // Where the button stands: without a rate button the small row closes up.
    engine::Node* howtoplay = menu->getMenu(1, 0)->getChildByTag(3);
    ASSERT_NE(howtoplay, nullptr);
    // finger.tap takes window coordinates while the fixture's tap takes design points, so the
    // button's anchor is converted to world space and then to the window. The same point is used
    // for both taps below: the second one opening the dialog proves that the first was refused
    // because of the open options, not because it missed.
    const engine::Point at = director()->convertToUI(howtoplay->convertToWorldSpaceAR(engine::Point()));
    finger.tap(at);
    EXPECT_EQ(openDialog<HowtoplayLayer>(menu), nullptr) << "the menu under a dialog takes no taps";
    menu->removeChildModal(openDialog<OptionsDialog>(menu));
    finger.tap(at);
    EXPECT_NE(openDialog<HowtoplayLayer>(menu), nullptr);
}

TEST_F(MainMenuLayerTest, TwoTapsOnPlayInOneFrameStartOneLoad) {
    ASSERT_NE(enterMainMenu(), nullptr);
    // Drops the sounds made while entering the menu, so the counts below belong to the two taps
    // alone.
    m_audio->clearCalls();
    tap(kPlay.x, kPlay.y);
    // No frame is run between the taps, so the menu is still on stage for the second one and has
    // to refuse it itself. A single click sound shows that the second tap was not even taken as a
    // press.
    tap(kPlay.x, kPlay.y);
    // Every loading screen silences the effects as it starts.
    EXPECT_EQ(count("stopAllEffects"), 1);
    EXPECT_EQ(clicks(), 1);
    frames(1);
    EXPECT_NE(dynamic_cast<LoadingScene*>(director()->getRunningScene()), nullptr);
}

} // namespace
