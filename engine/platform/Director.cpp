/*
 * Drives the frame: one shared object swaps scenes, steps the scheduler, draws through a renderer
 * and drains the autorelease pool, in that order. A new scene waits in m_nextScene with its own
 * reference until the next mainLoop, so a scene that asks for its replacement during an update
 * finishes that frame first. Changing the renderer or purging also empties the frame and texture
 * caches.
 */
#include "engine/platform/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/Scheduler.h"
#include "engine/platform/TouchDispatcher.h"
#include "engine/render/RenderContext.h"
#include "engine/render/headless/HeadlessRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"

namespace engine {

Director* Director::instance() {
    // Never destroyed: nodes released during static destruction still reach the managers.
    static Director* director = new Director();
    return director;
}

// The scheduler takes the action manager's raw pointer, so m_actionManager must stay declared, and
// therefore built, before m_scheduler.
Director::Director()
    : m_actionManager(std::make_unique<ActionManager>()),
      m_scheduler(std::make_unique<Scheduler>(m_actionManager.get())),
      m_touchDispatcher(std::make_unique<TouchDispatcher>()) {}

Director::~Director() = default;

void Director::setRenderer(std::unique_ptr<Renderer> renderer) {
    // Textures belong to the renderer that made them.
    SpriteFrameCache::instance()->removeSpriteFrames();
    TextureCache::instance()->removeAllTextures();
    // The context was built on the old renderer, so it goes first; drawScene makes another.
    m_context.reset();
    m_renderer = std::move(renderer);
    ++m_rendererGeneration;
}

Renderer* Director::renderer() {
    if (!m_renderer) {
        m_renderer = std::make_unique<HeadlessRenderer>(static_cast<int>(m_winSize.width),
                                                        static_cast<int>(m_winSize.height));
    }
    return m_renderer.get();
}

void Director::setWinSize(const Size& size) {
    m_winSize = size;
}

void Director::setContentScaleFactor(float factor) {
    if (factor > 0) m_contentScale = factor;
}

void Director::setAnimationInterval(double seconds) {
    if (seconds > 0) m_animationInterval = seconds;
}

void Director::runWithScene(Scene* scene) {
    replaceScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene || scene == m_nextScene) return;
    // Retained before the earlier candidate is released; of several calls in one frame, the last
    // scene wins.
    scene->retain();
    if (m_nextScene) m_nextScene->release();
    m_nextScene = scene;
}

Scene* Director::getRunningScene() const {
    return m_runningScene ? m_runningScene : m_nextScene;
}

void Director::applyPendingScene() {
    if (!m_nextScene) return;
    Scene* old = m_runningScene;
    m_runningScene = m_nextScene;
    // The reference moves to m_runningScene without a retain. Emptying the slot before the
    // callbacks lets onExit or onEnter queue another scene for the next frame.
    m_nextScene = nullptr;
    if (old) {
        old->onExit();
        old->cleanup();
        old->release();
    }
    m_runningScene->onEnter();
}

void Director::mainLoop(float dt) {
    if (m_animating) {
        applyPendingScene();
        m_deltaTime = dt;
        // Pausing holds back the scheduler, while scene swaps and drawing go on.
        if (!m_paused) m_scheduler->update(dt);
        if (m_drawEnabled) drawScene();
        ++m_totalFrames;
    }
    // Drains even when not animating, so autoreleased objects don't pile up.
    AutoreleasePool::current().drain();
}

void Director::stepClockRoot(const Node* root, float dt) {
    if (!m_paused) m_scheduler->updateClockRoot(root, dt);
}

void Director::drawScene() {
    Renderer* out = renderer();
    out->beginFrame(m_clearColor);
    if (!m_context) m_context = std::make_unique<RenderContext>(*out, m_winSize.height);
    m_context->begin(m_winSize.height);
    if (m_runningScene) m_runningScene->visit(*m_context, AffineTransform::identity());
    m_context->finish();
    out->endFrame();
}

Point Director::convertToGL(const Point& viewPoint) const {
    // With a height of 320, y = 20 from the top becomes 300 from the bottom.
    return {viewPoint.x, m_winSize.height - viewPoint.y};
}

Point Director::convertToUI(const Point& worldPoint) const {
    return {worldPoint.x, m_winSize.height - worldPoint.y};
}

void Director::purge() {
    if (m_nextScene) {
        // The pending slot holds just a reference, so no onExit or cleanup is due.
        m_nextScene->release();
        m_nextScene = nullptr;
    }
    if (m_runningScene) {
        Scene* old = m_runningScene;
        m_runningScene = nullptr;
        old->onExit();
        old->cleanup();
        old->release();
    }
    AutoreleasePool::current().drain();
    m_actionManager->removeAllActions();
    m_scheduler->unscheduleAll();
    m_touchDispatcher->removeAllDelegates();
    m_touchDispatcher->setDispatchEvents(true);
    m_touchDispatcher->clearHoverPoint();
    SpriteFrameCache::instance()->removeSpriteFrames();
    TextureCache::instance()->removeAllTextures();
    // Run state returns to its starting values; the renderer, window size and content scale are
    // kept.
    m_animating = true;
    m_paused = false;
    m_drawEnabled = true;
    m_endRequested = false;
    m_totalFrames = 0;
}

} // namespace engine
