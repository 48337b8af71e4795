/*
 * Builds on MoveBy, working out the offset only when the action starts.
 */
#include "engine/actions/MoveTo.h"

#include "engine/scene/Node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Point& position) {
    auto* action = new MoveTo(duration, position);
    action->autorelease();
    return action;
}

void MoveTo::startWithTarget(Node* target) {
    // Must come first, because it fills m_start: starting at x 10 with an end of 30 gives an
    // offset of 20.
    MoveBy::startWithTarget(target);
    m_delta = m_end - m_start;
}

void MoveTo::update(float time) {
    if (!m_target) return;
    if (time >= 1.0f) {
        m_target->setPosition(m_end);
    } else {
        MoveBy::update(time);
    }
}

} // namespace engine
