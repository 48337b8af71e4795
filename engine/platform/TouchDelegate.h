// The two ways a node can listen to touches.
#pragma once

#include "engine/platform/Touch.h"

namespace engine {

// One touch at a time. Returning true from onTouchBegan claims the touch: its moves and end
// come to this delegate, and, when the delegate swallows, to no one registered after it.
class TargetedTouchDelegate {
public:
    virtual ~TargetedTouchDelegate() = default;
    virtual bool onTouchBegan(Touch* touch) = 0;
    virtual void onTouchMoved(Touch*) {}
    virtual void onTouchEnded(Touch*) {}
    virtual void onTouchCancelled(Touch*) {}
};

// Every touch of an event at once, without those a targeted delegate swallowed.
class StandardTouchDelegate {
public:
    virtual ~StandardTouchDelegate() = default;
    virtual void onTouchesBegan(const TouchSet&) {}
    virtual void onTouchesMoved(const TouchSet&) {}
    virtual void onTouchesEnded(const TouchSet&) {}
    virtual void onTouchesCancelled(const TouchSet&) {}
};

} // namespace engine
