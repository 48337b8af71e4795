// The application object of libbrindlecast.so. Until the game's own application object is
// in place this one shows an empty scene and signs in to the game service, which is what a
// device needs to prove the library loads and runs.
#include "GameApplicationFactory.h"

#include "engine/platform/Application.h"
#include "engine/platform/Director.h"
#include "engine/scene/Scene.h"
#include "shell/PlatformServices.h"

namespace {

class PlaceholderApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override {
        engine::Director* director = engine::Director::instance();
        director->setAnimationInterval(1.0 / 60.0);
        director->runWithScene(engine::Scene::create());
        connect();
        return true;
    }
    void applicationDidEnterBackground() override { engine::Director::instance()->stopAnimation(); }
    void applicationWillEnterForeground() override {
        engine::Director::instance()->startAnimation();
        connect();
    }
};

} // namespace

engine::Application* createGameApplication() {
    return new PlaceholderApplication();
}
