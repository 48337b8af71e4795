// Moves the target by a fixed offset over the duration, from wherever it stands at the start.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Geometry.h"

namespace engine {

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Point& delta);

    void startWithTarget(Node* target) override;
    // Sets the position outright each step: a position set by other code meanwhile is overridden.
    void update(float time) override;
    FiniteTimeAction* reverse() const override;

protected:
    MoveBy(float duration, const Point& delta) : ActionInterval(duration), m_delta(delta) {}

    Point m_delta;
    Point m_start;
};

} // namespace engine
