// The base of every screen and in-game layer: touch sets become one hook call per touch, in
// view coordinates, and a per-frame hook the owner calls.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

class parentLayer : public engine::Layer {
public:
    // The two values are not used. The layer starts touch-enabled (all touches at once) and
    // autoreleased: made with new, it lives only once something adds it before the pool drains.
    // Unlike a plain engine layer its content size stays 0 × 0.
    parentLayer(float, float);

    // One call per touch, in the touch set's order, with the location in view coordinates
    // (origin top-left, y down). Converting to world coordinates is the subclass's business.
    virtual void OnTouchBegin(engine::Point point);
    virtual void OnTouchEnd(engine::Point point);
    // The two floats are always 0.
    virtual void OnTouchMoved(engine::Point point, float, float);
    // The touch was taken away (the window lost focus, the system took over): no end will
    // come. Ends a drag or an item mode without using the item, and places nothing.
    virtual void OnTouchCancel(engine::Point point);
    // Nothing calls this automatically: scenes call it on their screen layer, layers on the
    // children they manage.
    virtual void loops(float dt);

    // The id of the touch whose hook is running, -1 outside a delivery (a hook called
    // directly, as a key pressing a button does). A drag follows the finger that began it.
    int touchId() const { return m_touchId; }

    void onTouchesBegan(const engine::TouchSet& touches) override;
    void onTouchesMoved(const engine::TouchSet& touches) override;
    void onTouchesEnded(const engine::TouchSet& touches) override;
    void onTouchesCancelled(const engine::TouchSet& touches) override;

private:
    int m_touchId = -1;
};
