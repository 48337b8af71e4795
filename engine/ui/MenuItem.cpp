#include "engine/ui/MenuItem.h"

#include <algorithm>

namespace engine {

MenuItem* MenuItem::create(Ref* target, SEL_MenuHandler selector) {
    auto* item = new MenuItem();
    item->initWithTarget(target, selector);
    item->autorelease();
    return item;
}

MenuItem::MenuItem() {
    setAnchorPoint(Point(0.5f, 0.5f));
}

bool MenuItem::initWithTarget(Ref* target, SEL_MenuHandler selector) {
    setTarget(target, selector);
    // Not through setEnabled: a derived item may veto enabling before it is fully set up.
    m_enabled = true;
    m_selected = false;
    return true;
}

void MenuItem::setTarget(Ref* target, SEL_MenuHandler selector) {
    m_target = target;
    m_selector = selector;
}

void MenuItem::activate() {
    if (!m_enabled || !m_target || !m_selector) return;
    // The call-back may drop the last other reference to this item (by leaving the scene,
    // say); a derived activate that goes on after this call must still find it alive.
    retain();
    (m_target->*m_selector)(this);
    release();
}

Rect MenuItem::rect() const {
    const Rect box = boundingBox();
    const float w = std::max(box.size.width, m_hitSize.width);
    const float h = std::max(box.size.height, m_hitSize.height);
    return Rect(box.getMidX() - w / 2, box.getMidY() - h / 2, w, h);
}

} // namespace engine
