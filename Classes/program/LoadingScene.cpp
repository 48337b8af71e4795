#include "program/LoadingScene.h"

#include "engine/platform/Director.h"
#include "media/musicPlayerService.h"
#include "media/resourcePackage.h"
#include "media/soundFxService.h"
#include "menus/LoadingLayer.h"
#include "program/GameScene.h"
#include "program/MapSelectScene.h"
#include "shell/SceneChange.h"

void LoadingScene::go(ELoadingMode mode, const std::string& origin) {
    changeScene<LoadingScene>([&](LoadingScene& loading) { loading.RunMode(mode, origin); });
}

void LoadingScene::RunMode(ELoadingMode mode, std::string origin) {
    soundFxService::instance()->stopAll();
    m_mode = mode;
    m_origin = std::move(origin);
    m_remaining = 0.5f;
    m_layer = new LoadingLayer();
    ResizeLayerForRetina(m_layer);
    addChild(m_layer, 0);
    engine::Director::instance()->replaceScene(this);
}

void LoadingScene::update(float dt) {
    if (m_remaining <= 0) return;
    if (m_layer) m_layer->loops(dt);
    // A level's pages, one a frame while the walker crosses: the level then starts at once,
    // and no single frame holds every page's decoding.
    if (m_mode == LOADING_GAME) resourcePackage::instance()->decodeNextLevelPackage();
    m_remaining -= dt;
    // At exactly zero the delay is over too: waiting for "below zero" would leave a loading
    // screen whose frame times add up to exactly half a second on it for good.
    if (m_remaining > 0) return;
    m_remaining = 0;
    goOn();
}

void LoadingScene::goOn() {
    if (m_mode == LOADING_GAME) {
        changeScene<GameScene>([](GameScene& game) { game.Run(); });
    } else if (m_mode == LOADING_MAP_SELECT) {
        // The menus draw from none of a level's pages. The walker still holds its own page
        // until this scene goes, so nothing on screen loses its picture.
        resourcePackage::instance()->releaseLevelPackages();
        if (m_origin != "MainMenuLayer") {
            musicPlayerService::instance()->playMusic("sound/music/Ashen_Rampart_Title.mp3", true, 0, 0.5f, 0,
                                                      0);
        }
        changeScene<MapSelectScene>([](MapSelectScene& map) { map.Run(); });
    }
}
