// Base of every action that takes time: it accumulates the frame times it is stepped with
// and hands update() its progress in 0..1.
#pragma once

#include "engine/actions/Action.h"

namespace engine {

class ActionInterval : public FiniteTimeAction {
public:
    // Frame times are floats (1/60 is not exact), so thirty steps of 1/60 s can fall a hair
    // short of 0.5 s. Anything this close to the end counts as the end; it is far below one
    // frame, so no action ever ends a frame early.
    static constexpr float TIME_TOLERANCE = 1e-4f;

    bool isDone() const override;
    // Resets the clock, so a retained action can be run again from the start.
    void startWithTarget(Node* target) override;
    // Adds dt and calls update() with the progress, exactly 1 on the last step.
    void step(float dt) override;

    // Seconds since the start; past the duration by the overshoot of the last step.
    float getElapsed() const { return static_cast<float>(m_elapsed); }

protected:
    explicit ActionInterval(float duration);

private:
    // Double, so that long actions (minutes of delay) do not drift from summing floats.
    double m_elapsed = 0.0;
    bool m_stepped = false;
};

} // namespace engine
