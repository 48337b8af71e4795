/*
 * Works out each position from the one captured at the start instead of adding to the last, so
 * rounding does not build up and uneven steps do not matter.
 */
#include "engine/actions/MoveBy.h"

#include "engine/scene/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Point& delta) {
    auto* action = new MoveBy(duration, delta);
    action->autorelease();
    return action;
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) m_start = target->getPosition();
}

void MoveBy::update(float time) {
    if (m_target) m_target->setPosition(m_start + m_delta * time);
}

FiniteTimeAction* MoveBy::reverse() const {
    return create(getDuration(), -m_delta);
}

} // namespace engine
