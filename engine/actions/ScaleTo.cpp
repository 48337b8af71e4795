/*
 * Moves both scale factors in a straight line from the values read at the start to fixed ends.
 * startWithTarget must run before update, or the line begins at the default of 1.
 */
#include "engine/actions/ScaleTo.h"

#include "engine/scene/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    auto* action = new ScaleTo(duration, scaleX, scaleY);
    action->autorelease();
    return action;
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
}

void ScaleTo::update(float time) {
    if (!m_target) return;
    if (time >= 1.0f) {
        // Set outright, as start + (end - start) can miss the end by a rounding.
        m_target->setScaleX(m_endX);
        m_target->setScaleY(m_endY);
        return;
    }
    m_target->setScaleX(m_startX + (m_endX - m_startX) * time);
    m_target->setScaleY(m_startY + (m_endY - m_startY) * time);
}

} // namespace engine
