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
    ScreenKit::addBackground(this, engine::Color4B(34, 46, 30, 255));
    ScreenKit::addTitle(this, "Brindlecast", getUniversalPoint(480, 470));
    ScreenKit::addButton(this, "Play", BUTTON_PLAY, getUniversalPoint(480, 250),
                         engine::menuSelector(&MainMenuLayer::onButtonPress));
}

void MainMenuLayer::onButtonPress(engine::Ref* sender) {
    auto* item = static_cast<engine::Node*>(sender);
    if (item->getTag() == BUTTON_PLAY) {
        LoadingScene* loading = new LoadingScene();
        engine::Director::instance()->replaceScene(loading);
        loading->RunMode(LOADING_MAP_SELECT, "MainMenuLayer");
        loading->release();
    }
    soundFxService::instance()->playOnce("sound/sfx/click.mp3");
}
