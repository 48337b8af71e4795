/*
 * Turns calls from the Java side into engine calls, with m_application as the started flag and
 * m_touches as the table of fingers now down. The paths are set first, then start builds the
 * window, renderer, audio and application; until it has, frames, new touches and background
 * changes do nothing. Later start calls only look after the renderer's context. A touch enters the
 * table on down, is looked up by id on move, and leaves through finishTouch, whether it ends, is
 * cancelled or is cut short by the background.
 */
#include "AndroidRuntime.h"

#include "GameApplicationFactory.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/java/JavaAudioEngine.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/TouchDispatcher.h"
#include "engine/render/headless/HeadlessRenderer.h"
#ifdef BRINDLECAST_HAVE_GLES2
#include "engine/render/gles2/Gles2Renderer.h"
#endif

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

void AndroidRuntime::setPaths(const std::string& packagePath, const std::string& filesDir,
                              const std::string& cacheDir) {
    engine::FileUtils* files = engine::FileUtils::instance();
    // An empty folder name keeps the writable path already set.
    if (!filesDir.empty()) files->setWritablePath(filesDir);
    if (packagePath.empty()) return;
    // Only the package: a folder of the same names left on the device must not win.
    files->setSearchPaths({});
    if (!files->setResourcePackage(packagePath, "assets/resources/", cacheDir))
        engine::log(engine::LogLevel::Warning, "android", "no resources; the package %s cannot be read",
                    packagePath.c_str());
}

void AndroidRuntime::installRenderer(int width, int height) {
    engine::Director* director = engine::Director::instance();
#ifdef BRINDLECAST_HAVE_GLES2
    if (auto gles = engine::Gles2Renderer::create(width, height)) {
        engine::log(engine::LogLevel::Info, "android", "drawing with OpenGL ES 2");
        director->setRenderer(std::move(gles));
        return;
    }
#endif
    // A VM without a surface (the entry point tests) has no context to draw into.
    engine::log(engine::LogLevel::Warning, "android", "no OpenGL ES context; frames are recorded, not drawn");
    director->setRenderer(std::make_unique<engine::HeadlessRenderer>(width, height));
}

void AndroidRuntime::surfaceRecreated(int width, int height) {
#ifdef BRINDLECAST_HAVE_GLES2
    auto* gles = dynamic_cast<engine::Gles2Renderer*>(engine::Director::instance()->renderer());
    // The cast gives null when the headless renderer is in use, which has no context to restore.
    if (!gles || gles->ownsCurrentContext()) return; // the same context, only resized
    // The window keeps its first size: the scenes were laid out for it.
    const engine::Size window = engine::Director::instance()->getWinSize();
    if (static_cast<int>(window.width) != width || static_cast<int>(window.height) != height)
        engine::log(engine::LogLevel::Info, "android", "new surface %d x %d; drawing stays %g x %g", width,
                    height, static_cast<double>(window.width), static_cast<double>(window.height));
    // The old context's objects are given up before new ones are made in the current context.
    gles->contextLost();
    if (!gles->restoreContext(static_cast<int>(window.width), static_cast<int>(window.height)))
        engine::log(engine::LogLevel::Warning, "android", "the new OpenGL ES context cannot be used");
#else
    (void)width;
    (void)height;
#endif
}

bool AndroidRuntime::start(int width, int height) {
    if (isStarted()) {
        surfaceRecreated(width, height);
        return false;
    }
    if (width <= 0 || height <= 0) {
        engine::log(engine::LogLevel::Warning, "android",
                    "drawing surface %d x %d is unusable; waiting for another", width, height);
        // Nothing has been set up yet, so the next surface still counts as the first.
        return false;
    }
    engine::Director* director = engine::Director::instance();
    // The size must be in place before the launch handler runs, and surfaceRecreated later reads
    // it back as the size to keep.
    director->setWinSize(engine::Size(static_cast<float>(width), static_cast<float>(height)));
    installRenderer(width, height);
    // Sound goes through the activity's Java class (MediaPlayer, SoundPool).
    engine::AudioEngine::setInstance(std::make_unique<engine::JavaAudioEngine>());

    // From here isStarted is true, so it already holds while the launch handler runs.
    m_application.reset(createGameApplication());
    if (!m_application) {
        engine::log(engine::LogLevel::Warning, "android", "no application object; the engine is not started");
        return false;
    }
    if (!m_application->applicationDidFinishLaunching())
        engine::log(engine::LogLevel::Warning, "android", "the launch handler failed");
    return true;
}

void AndroidRuntime::renderFrame(float dt) {
    if (!isStarted()) return;
    // The negated comparison also catches not-a-number, for which every ordered comparison is
    // false; isfinite is left to catch positive infinity.
    if (!(dt > 0) || !std::isfinite(dt)) dt = 0;
    engine::Director::instance()->mainLoop(dt);
}

void AndroidRuntime::enterBackground() {
    if (!isStarted()) return;
    // Fingers still down will never come up while we are hidden.
    while (!m_touches.empty()) {
        // Copied out first, because finishTouch erases this entry; that erase is also what ends
        // the loop. Cancelling at the touch's last position adds no movement.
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
    // The new object starts with one reference and the RefPtr added a second, so this drops the
    // first.
    touch->release(); // the map's reference is the only one
    touch->begin(engine::Point(x, y));
    m_touches[id] = touch;
    dispatcher()->touchesBegan({touch.get()});
}

void AndroidRuntime::touchMove(int id, float x, float y) {
    auto found = m_touches.find(id);
    if (found == m_touches.end()) return;
    // A reference of its own keeps the touch alive through the dispatch, even if a handler causes
    // the map entry to be erased.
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
    // Erased before the dispatch, so a call for the same id from inside a handler finds nothing
    // and the touch cannot finish twice. The local reference keeps the object alive until then.
    m_touches.erase(found);
    touch->moveTo(engine::Point(x, y));
    if (cancelled) {
        dispatcher()->touchesCancelled({touch.get()});
    } else {
        dispatcher()->touchesEnded({touch.get()});
    }
}
