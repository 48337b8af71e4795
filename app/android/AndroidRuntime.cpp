#include "AndroidRuntime.h"

#include "GameApplicationFactory.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioEngine.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Director.h"
#include "engine/platform/TouchDispatcher.h"
#include "engine/render/headless/HeadlessRenderer.h"

#include <cmath>

namespace {

engine::TouchDispatcher* dispatcher() {
    return engine::Director::instance()->touchDispatcher();
}

} // namespace

AndroidRuntime& AndroidRuntime::instance() {
    // Never destroyed: the VM owns the process and may still call in while it shuts down.
    static AndroidRuntime* runtime = new AndroidRuntime();
    return *runtime;
}

bool AndroidRuntime::start(int width, int height) {
    if (isStarted()) return false;
    if (width <= 0 || height <= 0) {
        engine::log("Android: drawing surface %d x %d is unusable; waiting for another", width, height);
        return false;
    }
    engine::Director* director = engine::Director::instance();
    director->setWinSize(engine::Size(static_cast<float>(width), static_cast<float>(height)));
    // Inside the VM there is no window of ours and no sound device to open.
    director->setRenderer(std::make_unique<engine::HeadlessRenderer>(width, height));
    engine::AudioEngine::setInstance(std::make_unique<engine::NullAudioEngine>());

    m_application.reset(createGameApplication());
    if (!m_application) {
        engine::log("Android: no application object; the engine is not started");
        return false;
    }
    if (!m_application->applicationDidFinishLaunching()) engine::log("Android: the launch handler failed");
    return true;
}

void AndroidRuntime::renderFrame(float dt) {
    if (!isStarted()) return;
    if (!(dt > 0) || !std::isfinite(dt)) dt = 0;
    engine::Director::instance()->mainLoop(dt);
}

void AndroidRuntime::enterBackground() {
    if (!isStarted()) return;
    // Fingers still down will never come up while we are hidden.
    while (!m_touches.empty()) {
        const engine::Point at = m_touches.begin()->second->getLocationInView();
        finishTouch(m_touches.begin()->first, at.x, at.y, true);
    }
    m_application->applicationDidEnterBackground();
}

void AndroidRuntime::enterForeground() {
    if (isStarted()) m_application->applicationWillEnterForeground();
}

void AndroidRuntime::touchDown(int id, float x, float y) {
    if (!isStarted()) return;
    if (m_touches.count(id)) finishTouch(id, x, y, true); // its up was lost
    engine::RefPtr<engine::Touch> touch(new engine::Touch(id));
    touch->release(); // the map's reference is the only one
    touch->begin(engine::Point(x, y));
    m_touches[id] = touch;
    dispatcher()->touchesBegan({touch.get()});
}

void AndroidRuntime::touchMove(int id, float x, float y) {
    auto found = m_touches.find(id);
    if (found == m_touches.end()) return;
    engine::RefPtr<engine::Touch> touch = found->second;
    touch->moveTo(engine::Point(x, y));
    dispatcher()->touchesMoved({touch.get()});
}

void AndroidRuntime::touchUp(int id, float x, float y) {
    finishTouch(id, x, y, false);
}

void AndroidRuntime::touchCancel(int id, float x, float y) {
    finishTouch(id, x, y, true);
}

void AndroidRuntime::finishTouch(int id, float x, float y, bool cancelled) {
    auto found = m_touches.find(id);
    if (found == m_touches.end()) return;
    engine::RefPtr<engine::Touch> touch = found->second;
    m_touches.erase(found);
    touch->moveTo(engine::Point(x, y));
    if (cancelled) {
        dispatcher()->touchesCancelled({touch.get()});
    } else {
        dispatcher()->touchesEnded({touch.get()});
    }
}
