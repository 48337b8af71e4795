/*
 * Passes start and stop to the wrapped action, but sends progress through ease() straight to its
 * update(), without calling the inner step().
 */
#include "engine/actions/ActionEase.h"

namespace engine {

ActionEase::ActionEase(ActionInterval* action) : ActionInterval(action->getDuration()), m_inner(action) {}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void ActionEase::stop() {
    if (m_inner->getTarget()) m_inner->stop();
    ActionInterval::stop();
}

void ActionEase::update(float time) {
    if (m_target) m_inner->update(ease(time));
}

} // namespace engine
