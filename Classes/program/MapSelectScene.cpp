/*
 * Registers the achievements callback, builds the world selection as a child and has the director
 * switch to this scene, then drives that child from update.
 */
#include "program/MapSelectScene.h"

#include "engine/platform/Director.h"
#include "menus/MapWorldSelection.h"
#include "play/GameLayer.h"
#include "progress/AchievementsCenter.h"

void MapSelectScene::Run() {
    AchievementsCenter::instance()->registerCallBackFunction(GameLayer::onAchievementsActive);
    m_layer = new MapWorldSelection();
    ResizeLayerForRetina(m_layer);
    addChild(m_layer, 0);
    engine::Director::instance()->replaceScene(this);
}

void MapSelectScene::update(float dt) {
    if (m_layer) m_layer->loops(dt);
}
