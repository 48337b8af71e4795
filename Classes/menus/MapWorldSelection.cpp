#include "menus/MapWorldSelection.h"

#include "engine/platform/Director.h"
#include "iFunction.h"
#include "media/musicPlayerService.h"
#include "media/soundFxService.h"
#include "progress/GlobalVariable.h"
#include "shell/LoadingScene.h"
#include "shell/MainMenuScene.h"
#include "shell/ScreenKit.h"

namespace {
enum { BUTTON_BACK = 1, BUTTON_FIRST_LEVEL = 2 };
}

MapWorldSelection::MapWorldSelection() : UserInterfaceLayer(0, 0) {
    ScreenKit::addBackground(this, engine::Color4B(30, 36, 52, 255));
    ScreenKit::addTitle(this, "Choose a level", getUniversalPoint(480, 540));
    ScreenKit::addButton(this, "Level 1", BUTTON_FIRST_LEVEL, getUniversalPoint(480, 320),
                         engine::menuSelector(&MapWorldSelection::onButtonPress));
    ScreenKit::addButton(this, "Back", BUTTON_BACK, getUniversalPoint(160, 80),
                         engine::menuSelector(&MapWorldSelection::onButtonPress));
}

void MapWorldSelection::loops(float dt) {
    m_shown += dt;
}

void MapWorldSelection::onButtonPress(engine::Ref* sender) {
    engine::Director* director = engine::Director::instance();
    int tag = static_cast<engine::Node*>(sender)->getTag();
    if (tag == BUTTON_BACK) {
        MainMenuScene* menu = new MainMenuScene();
        director->replaceScene(menu);
        menu->RunOption("MapWorldSelection");
        menu->release();
    } else if (tag == BUTTON_FIRST_LEVEL) {
        GlobalVariable::instance()->setCurrentLevel(0);
        GlobalVariable::instance()->save();
        musicPlayerService::instance()->playMusic("sound/music/Ashen_Rampart_Ingame.mp3", true, 0, 0.5f, 0,
                                                  0);
        LoadingScene* loading = new LoadingScene();
        director->replaceScene(loading);
        loading->RunMode(LOADING_GAME, "MapLevelSelection");
        loading->release();
    }
    soundFxService::instance()->playOnce("sound/sfx/click.mp3");
}
