/*
 * Splits the engine's touch sets into one hook call per touch, in set order. The hooks here are
 * empty, so a subclass overrides only those it needs.
 */
#include "shell/parentLayer.h"

#include "engine/base/RefPtr.h"

parentLayer::parentLayer(float, float) {
    setContentSize(engine::Size(0, 0));
    setTouchEnabled(true);
    // The reference from new passes to the pool, so whoever makes a layer must not delete it.
    autorelease();
}

void parentLayer::OnTouchBegin(engine::Point) {}
void parentLayer::OnTouchEnd(engine::Point) {}
void parentLayer::OnTouchMoved(engine::Point, float, float) {}
void parentLayer::OnTouchCancel(engine::Point) {}
void parentLayer::loops(float) {}

// A hook may close the layer (a dialog tapped away): the reference keeps it alive until the
// rest of the set has been delivered.
void parentLayer::onTouchesBegan(const engine::TouchSet& touches) {
    engine::RefPtr<parentLayer> self(this);
    for (engine::Touch* touch : touches) OnTouchBegin(touch->getLocationInView());
}

void parentLayer::onTouchesMoved(const engine::TouchSet& touches) {
    engine::RefPtr<parentLayer> self(this);
    // Only the current location is passed on; a subclass that needs the distance moved must
    // remember the previous point itself.
    for (engine::Touch* touch : touches) OnTouchMoved(touch->getLocationInView(), 0, 0);
}

void parentLayer::onTouchesEnded(const engine::TouchSet& touches) {
    engine::RefPtr<parentLayer> self(this);
    for (engine::Touch* touch : touches) OnTouchEnd(touch->getLocationInView());
}

void parentLayer::onTouchesCancelled(const engine::TouchSet& touches) {
    engine::RefPtr<parentLayer> self(this);
    for (engine::Touch* touch : touches) OnTouchCancel(touch->getLocationInView());
}
