#include "program/MainMenuScene.h"

#include "engine/scene/Sprite.h"
#include "iFunction.h"
#include "media/iFunctionSprites.h"
#include "media/musicPlayerService.h"
#include "menus/MainMenuLayer.h"
#include "play/GameLayer.h"
#include "progress/AchievementsCenter.h"
#include "shell/SceneChange.h"

void MainMenuScene::go(const std::string& origin) {
    changeScene<MainMenuScene>([&](MainMenuScene& menu) { menu.RunOption(origin); });
}

void MainMenuScene::RunOption(std::string origin) {
    prepareResource();
    // Decoding the bat's death frames here keeps the first one in play from stuttering.
    engine::Sprite* warmUp = createAnimationSprite("enemys/batzombieDie__000.png", false, -1);
    addChild(warmUp, 0);
    warmUp->setVisible(false);

    // Coming back from world selection the title music is still playing.
    if (origin != "MapWorldSelection") {
        musicPlayerService::instance()->playMusic("sound/music/Ashen_Rampart_Title.mp3", true, 0, 0.5f, 0, 0);
    }
    AchievementsCenter::instance()->registerCallBackFunction(GameLayer::onAchievementsActive);

    MainMenuLayer* layer = new MainMenuLayer();
    ResizeLayerForRetina(layer);
    addChild(layer, 0);
}
