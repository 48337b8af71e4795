/*
 * Starts the game and follows it in and out of the background. Launch sets the scale from the
 * window's size before it builds the splash scene and hands it to the director. Leaving the
 * foreground halts frames and music; returning restarts both and signs in to the game service.
 */
#include "shell/GameApplication.h"

#include "engine/audio/AudioEngine.h"
#include "engine/platform/Director.h"
#include "engine/scene/TextureCache.h"
#include "media/musicPlayerService.h"
#include "shell/PlatformServices.h"
#include "shell/SplashScene.h"

GameApplication::~GameApplication() {
    engine::TextureCache::instance()->removeAllTextures();
    engine::AudioEngine::shutdown();
}

float GameApplication::contentScaleForFrame(float width, float height) {
    if (width <= 0 || height <= 0) return 1.0f;
    float scale = 960.0f / width;
    // Integer comparison of the aspect ratios, as the layout tests do: wider than 3:2 means
    // the height limits the design area.
    int aspect = static_cast<int>(1000.0f * height / width);
    // Integer division gives 666. A 1280 × 720 window has aspect 562, so the scale is 640 / 720 =
    // 0.889 instead of 0.75; 960 × 640 also truncates to 666 and stays at 1.
    const int design = 1000 * 640 / 960;
    if (aspect < design) scale = 640.0f / height;
    return scale;
}

bool GameApplication::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::instance();
    engine::Size frame = director->getWinSize();
    director->setContentScaleFactor(contentScaleForFrame(frame.width, frame.height));
    director->setAnimationInterval(1.0 / 60.0);

    SplashScene* splash = new SplashScene();
    splash->Run();
    // The creating reference goes only when the pool drains, so the scene is still alive for
    // runWithScene.
    splash->autorelease();
    director->runWithScene(splash);
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    engine::Director::instance()->stopAnimation();
    musicPlayerService::instance()->pauseMusic();
}

void GameApplication::applicationWillEnterForeground() {
    engine::Director::instance()->startAnimation();
    musicPlayerService::instance()->resumeMusic();
    connect();
}
