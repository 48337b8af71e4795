// Moves the target by an offset in a number of parabolic hops of the given height (points,
// above the straight line from start to end).
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Geometry.h"

namespace engine {

class JumpBy : public ActionInterval {
public:
    // jumps 0 slides without hopping.
    static JumpBy* create(float duration, const Point& delta, float height, unsigned int jumps);

    void startWithTarget(Node* target) override;
    void update(float time) override;
    FiniteTimeAction* reverse() const override;

private:
    JumpBy(float duration, const Point& delta, float height, unsigned int jumps)
        : ActionInterval(duration), m_delta(delta), m_height(height), m_jumps(jumps) {}

    Point m_delta;
    float m_height;
    unsigned int m_jumps;
    Point m_start;
};

} // namespace engine
