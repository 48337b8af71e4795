#include "DemoApp.h"

#include "DemoBattlefield.h"
#include "DemoScene.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/Director.h"

namespace desktop {

bool DemoApp::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::instance();
    director->setAnimationInterval(1.0 / 60.0);
    director->setClearColor(engine::Color4B(24, 30, 22, 255));
    if (m_battlefield)
        director->runWithScene(DemoBattlefield::create());
    else
        director->runWithScene(DemoScene::create());
    engine::AudioEngine::instance()->playBackgroundMusic("demo/loop.wav", true);
    return true;
}

void DemoApp::applicationDidEnterBackground() {
    engine::Director::instance()->stopAnimation();
    engine::AudioEngine::instance()->pauseBackgroundMusic();
}

void DemoApp::applicationWillEnterForeground() {
    engine::Director::instance()->startAnimation();
    engine::AudioEngine::instance()->resumeBackgroundMusic();
}

} // namespace desktop
