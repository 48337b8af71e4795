#include "menus/MainMenuLayer.h"

#include "engine/ui/LabelBMFont.h"
#include "engine/ui/MenuItemSprite.h"
#include "iFunction.h"
#include "media/soundFxService.h"
#include "shell/LoadingScene.h"
#include "shell/ScreenKit.h"

#include "engine/platform/Director.h"

namespace {
enum { BUTTON_PLAY = 1 };
}

MainMenuLayer::MainMenuLayer() : UserInterfaceLayer(0, 0) {
    ScreenKit::addBackdrop(this, "UI/logo.png", "UI/logo5.png");
    // Play hangs where the full menu's first signboard will.
    engine::Point at = getUniversalPoint(812, 392);
    at.x += static_cast<float>(getRightOffsetX());
    ScreenKit::addPictureButton(this, "UI/buttonPlay", BUTTON_PLAY, at,
                                engine::menuSelector(&MainMenuLayer::onButtonPress));
}

void MainMenuLayer::onButtonPress(engine::Ref* sender) {
    auto* item = static_cast<engine::Node*>(sender);
    if (item->getTag() == BUTTON_PLAY) {
        LoadingScene::go(LOADING_MAP_SELECT, "MainMenuLayer");
    }
    soundFxService::instance()->playOnce("sound/sfx/click.mp3");
}
