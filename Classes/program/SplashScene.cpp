/*
 * Run puts up the two pictures and sets the countdown, which update then spends before it asks for
 * the title scene. Run does not hand the scene to the director, so its caller has to.
 */
#include "program/SplashScene.h"

#include "engine/platform/Director.h"
#include "engine/scene/Sprite.h"
#include "iFunction.h"
#include "media/iFunctionSprites.h"
#include "program/MainMenuScene.h"
#include "shell/PlatformServices.h"

void SplashScene::Run() {
    connect();
    m_done = false;
    m_remaining = 5.0f;

    engine::Size win = engine::Director::instance()->getWinSize();
    engine::Point centre(win.width / 2, win.height / 2);
    // The launch pictures are drawn in portrait, as phones show them while the app starts.
    engine::Sprite* launch =
        createAnimationSprite(isIphone5() ? "Default-568h@2x.png" : "Default@2x.png", false, -1);
    launch->setRotation(90);
    if (isIphone5()) {
        float width = launch->boundingBox().size.width;
        if (width > 0) launch->setScaleX(win.width / width);
    }
    launch->setPosition(centre);
    addChild(launch, 0);

    engine::Sprite* loading = createAnimationSprite("UI/menu/loading-for-app__000.png", false, -1);
    loading->setPosition(centre);
    addChild(loading, 0);
}

void SplashScene::update(float dt) {
    // Keeps the title from being asked for twice if another frame reaches this scene after the
    // switch.
    if (m_done) return;
    m_remaining -= dt;
    // Exactly zero still waits: ten frames of 0.5 s leave 0, and the eleventh moves on.
    if (m_remaining >= 0) return;
    m_done = true;
    MainMenuScene::go("SplashScene");
}
