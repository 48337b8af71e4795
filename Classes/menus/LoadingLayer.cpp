#include "menus/LoadingLayer.h"

#include "engine/platform/Director.h"
#include "engine/scene/Sprite.h"
#include "iFunction.h"

LoadingLayer::LoadingLayer() : parentLayer(0, 0) {
    bool wide = isIphone5();
    engine::Sprite* background =
        createAnimationSprite(wide ? "UI/menu/loadingScreen5.png" : "UI/menu/loadingScreen.png", false, -1);
    background->setAnchorPoint(engine::Point(0, 0));
    if (wide && background->getContentSize().width > 0) {
        background->setScaleX(engine::Director::instance()->getWinSize().width /
                              background->getContentSize().width);
    }
    addChild(background, 0);
}

void LoadingLayer::loops(float) {
    ++m_loops;
}
