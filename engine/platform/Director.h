// The frame loop's owner: the running scene, the window size and content scale, the
// scheduler, actions and touches, and the renderer. One per process.
//
// A frame (mainLoop): a pending scene change takes effect → scheduler (actions, updates,
// selectors) → draw (unless switched off) → the autorelease pool drains. Subtrees under a
// clock root are left to whoever steps that root (stepClockRoot).
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <memory>

namespace engine {

class ActionManager;
class Node;
class RenderContext;
class Renderer;
class Scene;
class Scheduler;
class TouchDispatcher;

class Director {
public:
    static Director* instance();

    // --- set-up by the platform layer --------------------------------------------------
    // Takes the renderer; the previous one (and every texture made with it) must be gone.
    void setRenderer(std::unique_ptr<Renderer> renderer);
    // Never null: a recording headless renderer stands in until the platform sets one.
    Renderer* renderer();
    // Changes with every setRenderer, so a texture can tell whether its renderer still exists.
    unsigned int rendererGeneration() const { return m_rendererGeneration; }
    // Window size in points (= drawable pixels).
    void setWinSize(const Size& size);
    Size getWinSize() const { return m_winSize; }
    Size getVisibleSize() const { return m_winSize; }
    Point getVisibleOrigin() const { return {}; }
    // Set once at launch: a texture's size in points is its pixel size divided by this.
    void setContentScaleFactor(float factor);
    float getContentScaleFactor() const { return m_contentScale; }
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return m_animationInterval; }
    void setClearColor(Color4B color) { m_clearColor = color; }

    // --- scenes ------------------------------------------------------------------------
    // Both take effect at the start of the next frame: the old scene exits and is released,
    // the new one (retained here) enters.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    // The scene on stage, or the one waiting to enter when none is on stage yet.
    Scene* getRunningScene() const;

    // --- frame loop --------------------------------------------------------------------
    // One frame of `dt` seconds. Does nothing but drain the pool while the animation is stopped.
    void mainLoop(float dt);
    void drawScene();
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }
    bool isAnimating() const { return m_animating; }
    // Paused: frames are drawn, but schedules and actions do not advance.
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool isPaused() const { return m_paused; }
    // Off: frames still run scenes, schedules and the pool but draw nothing (headless runs).
    void setDrawEnabled(bool enabled) { m_drawEnabled = enabled; }
    bool isDrawEnabled() const { return m_drawEnabled; }
    // One step of a clock root's own clock (see Node::setClockRoot); nothing while paused.
    void stepClockRoot(const Node* root, float dt);
    // Asks the platform loop to quit after this frame.
    void end() { m_endRequested = true; }
    bool isEndRequested() const { return m_endRequested; }
    unsigned long getTotalFrames() const { return m_totalFrames; }
    float getDeltaTime() const { return m_deltaTime; }

    // View coordinates (origin top-left, y down) to world coordinates (y up), and back.
    Point convertToGL(const Point& viewPoint) const;
    Point convertToUI(const Point& worldPoint) const;

    Scheduler* scheduler() { return m_scheduler.get(); }
    ActionManager* actionManager() { return m_actionManager.get(); }
    TouchDispatcher* touchDispatcher() { return m_touchDispatcher.get(); }

    // Back to a fresh director: scenes exit and go, schedules, actions, touch delegates, the
    // hovering pointer and cached textures and frames are dropped, the pool drains. Tests call
    // it between cases.
    void purge();

private:
    Director();
    ~Director();
    void applyPendingScene();

    std::unique_ptr<ActionManager> m_actionManager;
    std::unique_ptr<Scheduler> m_scheduler;
    std::unique_ptr<TouchDispatcher> m_touchDispatcher;
    std::unique_ptr<Renderer> m_renderer;
    std::unique_ptr<RenderContext> m_context; // kept across frames for its buffers
    unsigned int m_rendererGeneration = 1;
    Scene* m_runningScene = nullptr;
    Scene* m_nextScene = nullptr;
    Size m_winSize{960, 640};
    float m_contentScale = 1.0f;
    double m_animationInterval = 1.0 / 60.0;
    Color4B m_clearColor{0, 0, 0, 255};
    bool m_animating = true;
    bool m_paused = false;
    bool m_drawEnabled = true;
    bool m_endRequested = false;
    unsigned long m_totalFrames = 0;
    float m_deltaTime = 0;
};

} // namespace engine
