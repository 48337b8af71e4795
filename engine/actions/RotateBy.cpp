/*
 * Sets the angle to the captured start plus a share of the offset, with no wrapping here.
 */
#include "engine/actions/RotateBy.h"

#include "engine/scene/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float deltaAngle) {
    auto* action = new RotateBy(duration, deltaAngle);
    action->autorelease();
    return action;
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) m_start = target->getRotation();
}

void RotateBy::update(float time) {
    // From 30 with an offset of 90, time 0.5 gives 75; an offset of 720 makes two full turns.
    if (m_target) m_target->setRotation(m_start + m_delta * time);
}

FiniteTimeAction* RotateBy::reverse() const {
    return create(getDuration(), -m_delta);
}

} // namespace engine
