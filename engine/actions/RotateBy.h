// Turns the target by an angle in degrees over the duration; positive is clockwise on screen,
// as with Node::setRotation.
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float deltaAngle);

    void startWithTarget(Node* target) override;
    void update(float time) override;
    FiniteTimeAction* reverse() const override;

private:
    RotateBy(float duration, float deltaAngle) : ActionInterval(duration), m_delta(deltaAngle) {}

    float m_delta;
    float m_start = 0.0f;
};

} // namespace engine
