// Something a Menu can press: a node with a call-back, an enabled flag and a selected
// (pressed) state. Anchored at its centre.
#pragma once

#include "engine/base/Selectors.h"
#include "engine/scene/Node.h"

namespace engine {

class MenuItem : public Node {
public:
    // An item without pictures: give it a content size to make it hittable.
    static MenuItem* create(Ref* target = nullptr, SEL_MenuHandler selector = nullptr);

    // The target is not retained: it is usually the layer that holds the menu, and holding
    // it here would make a cycle. It must outlive the item or be replaced first.
    bool initWithTarget(Ref* target, SEL_MenuHandler selector);
    void setTarget(Ref* target, SEL_MenuHandler selector);

    // A disabled item ignores touches and never calls back.
    virtual void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    // Pressed and released by the menu while a touch is on the item.
    virtual void selected() { m_selected = true; }
    virtual void unselected() { m_selected = false; }
    bool isSelected() const { return m_selected; }

    // Calls target->selector(this) when enabled and a call-back is set.
    virtual void activate();

    // The item's box in its parent's (the menu's) space, scale included, grown about its
    // centre to at least the hit size: where it is hit. A small picture still takes a
    // finger-sized touch.
    Rect rect() const;
    // In the parent's (the menu's) units; zero by default (the picture's box alone).
    void setHitSize(Size size) { m_hitSize = size; }
    Size getHitSize() const { return m_hitSize; }

protected:
    MenuItem();

    bool m_enabled = true;
    bool m_selected = false;

private:
    Ref* m_target = nullptr;
    SEL_MenuHandler m_selector = nullptr;
    Size m_hitSize;
};

} // namespace engine
