/*
 * Starts the desktop program: it sets a 60 frames-per-second pace and a clear colour, runs the
 * scene picked at construction, then starts looping music. Going to the background stops the
 * director's animation and pauses the music, and returning undoes both.
 */
#include "DemoApp.h"

#include "DemoBattlefield.h"
#include "DemoScene.h"
#include "DemoShowcase.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/Director.h"

namespace desktop {

bool DemoApp::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::instance();
    director->setAnimationInterval(1.0 / 60.0);
    director->setClearColor(engine::Color4B(24, 30, 22, 255));
    // There is no default case, so a new Show value needs its own case or no scene is run.
    switch (m_show) {
    case Show::Battlefield:
        director->runWithScene(DemoBattlefield::create());
        break;
    case Show::Showcase:
        director->runWithScene(DemoShowcase::create());
        break;
    case Show::EngineDemo:
        director->runWithScene(DemoScene::create());
        break;
    }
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
