// The scroll widgets' watch over their own buttons. Menus hear touches before anything else
// and keep the ones that land on an item, so a drag that starts on a button would never reach
// the widget under it. The guard listens just ahead of the menus without keeping the touch:
// it hands a touch that begins on one of the owner's buttons to the owner's drag as well, and
// once the finger has moved more than PRESS_SLOP points it lets go of the button's press, so
// the drag scrolls and the button is not pressed.
#pragma once

#include "engine/platform/TouchDelegate.h"
#include "engine/platform/TouchDispatcher.h"

namespace engine {
class Layer;
class Node;
} // namespace engine

class ScrollPressGuard : public engine::TargetedTouchDelegate {
public:
    static constexpr int PRIORITY = engine::TouchDispatcher::MENU_PRIORITY - 1;
    // Points, in world space: a finger that wobbles less than this still presses.
    static constexpr float PRESS_SLOP = 8.0f;

    // The owner's one-touch handlers get the guarded touches; the owner must outlive the guard.
    explicit ScrollPressGuard(engine::Layer& owner) : m_owner(owner) {}
    ~ScrollPressGuard() override { stop(); }
    ScrollPressGuard(const ScrollPressGuard&) = delete;
    ScrollPressGuard& operator=(const ScrollPressGuard&) = delete;

    // While the owner is on stage.
    void start();
    void stop();

    // Whether the touch would press an item of a menu somewhere below `root`.
    static bool landsOnButton(const engine::Node* root, const engine::Touch* touch);
    // Every menu below `root` forgets the press `touch` started.
    static void cancelPresses(engine::Node* root, engine::Touch* touch);

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

private:
    engine::Layer& m_owner;
    // Only compared, never dereferenced: the guarded touch, or nullptr.
    const engine::Touch* m_touch = nullptr;
    engine::Point m_start;
    bool m_pressLetGo = false;
};
