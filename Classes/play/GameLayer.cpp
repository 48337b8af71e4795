#include "play/GameLayer.h"

#include "engine/base/Log.h"
#include "engine/platform/Director.h"
#include "iFunction.h"
#include "media/soundFxService.h"
#include "progress/AchievementsCenter.h"
#include "progress/GlobalVariable.h"
#include "shell/LoadingScene.h"
#include "shell/ScreenKit.h"

#include <string>

namespace {
enum { BUTTON_MAP = 1 };
}

GameLayer::GameLayer(int world, int level) : UserInterfaceLayer(0, 0), m_world(world), m_level(level) {
    GlobalVariable::instance()->save();
    ScreenKit::addBackground(this, engine::Color4B(40, 58, 32, 255));
    ScreenKit::addTitle(this, "World " + std::to_string(world + 1) + " - Level " + std::to_string(level + 1),
                        getUniversalPoint(480, 540));
    ScreenKit::addPictureButton(this, "UI/menu/buttonMenuSmall", BUTTON_MAP, getUniversalPoint(160, 80),
                                engine::menuSelector(&GameLayer::onButtonPress));
}

void GameLayer::loops(float dt) {
    ++m_steps;
    m_played += dt;
}

void GameLayer::onButtonPress(engine::Ref* sender) {
    if (static_cast<engine::Node*>(sender)->getTag() == BUTTON_MAP) {
        LoadingScene* loading = new LoadingScene();
        engine::Director::instance()->replaceScene(loading);
        loading->RunMode(LOADING_MAP_SELECT, "PauseDialogLayer");
        loading->release();
    }
    soundFxService::instance()->playOnce("sound/sfx/click.mp3");
}

void GameLayer::onAchievementsActive(SAchievementData* achievement) {
    if (!achievement) return;
    engine::log("%s Complete!!!", achievement->name.c_str());
}
