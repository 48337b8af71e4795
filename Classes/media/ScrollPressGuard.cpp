/*
 * Lets a drag that starts on a button scroll the layer that owns the guard. Once started, it takes
 * a touch only if a menu under the owner would press a button with it, and hands that touch's
 * events to the owner. When the finger has gone further than PRESS_SLOP, the menus are told that
 * the touch is cancelled, so that lifting it after a scroll is not a press.
 */
#include "media/ScrollPressGuard.h"

#include "engine/base/RefPtr.h"
#include "engine/platform/Director.h"
#include "engine/platform/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

namespace {

engine::TouchDispatcher* dispatcher() {
    return engine::Director::instance()->touchDispatcher();
}

bool shownOnScreen(const engine::Node* node) {
    // A hidden parent hides its whole branch, so the walk goes up to the root.
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

// The same test a menu makes before it takes a touch.
bool menuWouldPress(const engine::Menu* menu, const engine::Touch* touch) {
    if (!menu->isRunning() || !menu->isTouchEnabled() || !menu->isEnabled() || !shownOnScreen(menu))
        return false;
    const engine::Point local = menu->convertTouchToNodeSpace(touch);
    for (const engine::Node* child : menu->getChildren()) {
        auto* item = dynamic_cast<const engine::MenuItem*>(child);
        if (item && item->isVisible() && item->isEnabled() && item->rect().containsPoint(local)) return true;
    }
    return false;
}

} // namespace

void ScrollPressGuard::start() {
    dispatcher()->addTargetedDelegate(this, PRIORITY, false);
}

void ScrollPressGuard::stop() {
    dispatcher()->removeDelegate(this);
    m_touch = nullptr;
}

bool ScrollPressGuard::landsOnButton(const engine::Node* root, const engine::Touch* touch) {
    for (const engine::Node* child : root->getChildren()) {
        auto* menu = dynamic_cast<const engine::Menu*>(child);
        if (menu && menuWouldPress(menu, touch)) return true;
        // Menus may sit at any depth, for instance inside a page of a PageScrollLayer.
        if (landsOnButton(child, touch)) return true;
    }
    return false;
}

void ScrollPressGuard::cancelPresses(engine::Node* root, engine::Touch* touch) {
    // Copied: nothing here should change the tree, but a menu is not ours to trust.
    const std::vector<engine::Node*> children = root->getChildren();
    for (engine::Node* child : children) {
        if (auto* menu = dynamic_cast<engine::Menu*>(child)) menu->onTouchCancelled(touch);
        cancelPresses(child, touch);
    }
}

bool ScrollPressGuard::onTouchBegan(engine::Touch* touch) {
    if (m_touch || !m_owner.isTouchEnabled() || !landsOnButton(&m_owner, touch)) return false;
    // The guard is a member of its owner, so if the owner's handler drops the last other
    // reference, this one keeps both alive until the method ends.
    engine::RefPtr<engine::Layer> keep(&m_owner);
    if (!m_owner.onTouchBegan(touch)) return false;
    m_touch = touch;
    m_start = touch->getLocation();
    m_pressLetGo = false;
    return true;
}

void ScrollPressGuard::onTouchMoved(engine::Touch* touch) {
    if (touch != m_touch) return;
    engine::RefPtr<engine::Layer> keep(&m_owner);
    // Measured from where the finger came down, not from the last step, so a slow drag counts too.
    // m_pressLetGo limits the cancelling to once per touch.
    if (!m_pressLetGo && touch->getLocation().distance(m_start) > PRESS_SLOP) {
        m_pressLetGo = true;
        cancelPresses(&m_owner, touch);
    }
    m_owner.onTouchMoved(touch);
}

void ScrollPressGuard::onTouchEnded(engine::Touch* touch) {
    if (touch != m_touch) return;
    // Cleared before the owner is called, so the guard no longer holds the finished touch whatever
    // the handler does.
    m_touch = nullptr;
    engine::RefPtr<engine::Layer> keep(&m_owner);
    m_owner.onTouchEnded(touch);
}

void ScrollPressGuard::onTouchCancelled(engine::Touch* touch) {
    if (touch != m_touch) return;
    m_touch = nullptr;
    engine::RefPtr<engine::Layer> keep(&m_owner);
    m_owner.onTouchCancelled(touch);
}
