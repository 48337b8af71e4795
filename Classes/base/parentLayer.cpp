#include "base/parentLayer.h"

#include "engine/base/RefPtr.h"

parentLayer::parentLayer(float, float) {
    setContentSize(engine::Size(0, 0));
    setTouchEnabled(true);
    autorelease();
}

void parentLayer::OnTouchBegin(engine::Point) {}
void parentLayer::OnTouchEnd(engine::Point) {}
void parentLayer::OnTouchMoved(engine::Point, float, float) {}
void parentLayer::OnTouchCancel(engine::Point) {}
void parentLayer::loops(float) {}

namespace {
// Sets the delivered touch's id for the length of one hook call.
class TouchIdScope {
public:
    TouchIdScope(int& slot, const engine::Touch* touch) : m_slot(slot) { m_slot = touch->getId(); }
    ~TouchIdScope() { m_slot = -1; }
    TouchIdScope(const TouchIdScope&) = delete;
    TouchIdScope& operator=(const TouchIdScope&) = delete;

private:
    int& m_slot;
};
} // namespace

// A hook may close the layer (a dialog tapped away): the reference keeps it alive until the
// rest of the set has been delivered.
void parentLayer::onTouchesBegan(const engine::TouchSet& touches) {
    engine::RefPtr<parentLayer> self(this);
    for (engine::Touch* touch : touches) {
        TouchIdScope scope(m_touchId, touch);
        OnTouchBegin(touch->getLocationInView());
    }
}

void parentLayer::onTouchesMoved(const engine::TouchSet& touches) {
    engine::RefPtr<parentLayer> self(this);
    for (engine::Touch* touch : touches) {
        TouchIdScope scope(m_touchId, touch);
        OnTouchMoved(touch->getLocationInView(), 0, 0);
    }
}

void parentLayer::onTouchesEnded(const engine::TouchSet& touches) {
    engine::RefPtr<parentLayer> self(this);
    for (engine::Touch* touch : touches) {
        TouchIdScope scope(m_touchId, touch);
        OnTouchEnd(touch->getLocationInView());
    }
}

void parentLayer::onTouchesCancelled(const engine::TouchSet& touches) {
    engine::RefPtr<parentLayer> self(this);
    for (engine::Touch* touch : touches) {
        TouchIdScope scope(m_touchId, touch);
        OnTouchCancel(touch->getLocationInView());
    }
}
