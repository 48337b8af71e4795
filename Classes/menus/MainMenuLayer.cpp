#include "menus/MainMenuLayer.h"

#include "engine/base/Log.h"
#include "engine/platform/Director.h"
#include "iFunction.h"
#include "media/soundFxService.h"
#include "menus/AchievementsLayer.h"
#include "menus/HowtoplayLayer.h"
#include "menus/MessageBox.h"
#include "menus/OptionsDialog.h"
#include "menus/ShopLayer.h"
#include "progress/AchievementsCenter.h"
#include "shell/PlatformServices.h"
#include "shell/SceneDoors.h"
#include "shell/ScreenKit.h"
#include "shell/iMenuItem.h"

namespace {
enum {
    BUTTON_PLAY = 0,
    BUTTON_OPTIONS = 1,
    BUTTON_SHOP = 2,
    BUTTON_HOWTOPLAY = 3,
    BUTTON_ACHIEVEMENTS = 4,
    BUTTON_RATEUS = 5,
};
}

MainMenuLayer::MainMenuLayer() : UserInterfaceLayer(0, 0) {
    const float r = getRetinaRatio();
    ScreenKit::addBackdrop(this, "UI/logo.png", "UI/logo5.png", "UI/logoExtraWide.png");

    const auto handler = engine::menuSelector(&MainMenuLayer::onButtonPress);
    struct Button {
        const char* stem;
        int tag;
        int menu;
    };
    const Button buttons[] = {
        {"UI/buttonPlay", BUTTON_PLAY, 0},
        {"UI/buttonOptions", BUTTON_OPTIONS, 0},
        {"UI/buttonShop", BUTTON_SHOP, 0},
        {"UI/buttonHowtoplay", BUTTON_HOWTOPLAY, 1},
        {"UI/buttonAchievements", BUTTON_ACHIEVEMENTS, 1},
        {"UI/buttonRateus", BUTTON_RATEUS, 1},
    };
    // Rating needs a store page, which only the phone's platform has.
    const bool store = hasPlatformStore();
    for (const Button& button : buttons) {
        if (button.tag == BUTTON_RATEUS && !store) continue;
        // Z-order 0, as the dialogs open at: added later, a dialog draws over the buttons.
        if (iMenuItem* item = createMenuItem(button.stem, handler, button.tag))
            addMenuItem(item, button.menu, 0);
    }
    engine::Menu* column = getMenu(0, 0);
    column->alignItemsVerticallyWithPadding(10 * r);
    column->setPosition(engine::Point(static_cast<float>(getRightOffsetX()) + 812 * r, 286 * r));
    engine::Menu* row = getMenu(1, 0);
    row->alignItemsHorizontallyWithPadding(56 * r);
    row->setPosition(engine::Point(getRightX() / 2, 46 * r));
}

void MainMenuLayer::onButtonPress(engine::Ref* sender) {
    const int tag = static_cast<engine::Node*>(sender)->getTag();
    switch (tag) {
    case BUTTON_PLAY:
        // The new scene takes over only with the next frame: a second tap in this one must
        // not start a second load.
        setEnable(false);
        goThroughLoading(LOADING_MAP_SELECT, "MainMenuLayer");
        break;
    case BUTTON_OPTIONS:
        addChildAsModal(new OptionsDialog(), 0, 0);
        break;
    case BUTTON_SHOP:
        addChildAsModal(new ShopLayer(SHOP_TAB_BUY_ITEMS, false, nullptr, nullptr), 0, 0);
        break;
    case BUTTON_HOWTOPLAY:
        addChildAsModal(new HowtoplayLayer(), 0, 0);
        break;
    case BUTTON_ACHIEVEMENTS:
        // The platform's game service has a screen of its own; elsewhere, ours.
        if (hasPlatformStore()) {
            showAchievement();
        } else {
            // A page over the whole title: its buttons would show round the panel's edges.
            for (int menu : {0, 1}) getMenu(menu, 0)->setVisible(false);
            addChildAsModal(new AchievementsLayer(), 0, 0);
        }
        break;
    case BUTTON_RATEUS:
        launchMarket();
        AchievementsCenter::instance()->registerAchievements(TARGET_RATEUS, 1);
        break;
    default:
        break;
    }
    soundFxService::instance()->playOnce("sound/sfx/click.mp3");
}

void MainMenuLayer::setEnable(bool enable) {
    UserInterfaceLayer::setEnable(enable);
    if (enable)
        for (int menu : {0, 1}) getMenu(menu, 0)->setVisible(true);
}

void MainMenuLayer::onBackPressed() {
    addChildAsModal(new messageBoxLayer("Quit", "Leave Brindlecast?", MSG_BUTTON_YES_NO, this,
                                        engine::menuSelector(&MainMenuLayer::onQuitAnswer)),
                    0, 0);
}

// The box counts its buttons from 1, so Yes gives 1 and No gives 2. Backing out of the box picks
// its last button, No, and the game goes on.
void MainMenuLayer::onQuitAnswer(engine::Ref* box) {
    auto* question = dynamic_cast<messageBoxLayer*>(box);
    if (question && question->result() == 1) engine::Director::instance()->end();
}
