/*
 * Places the node on the straight line from its captured start and adds a vertical arc for each
 * hop. startWithTarget must run before update, which measures from m_start.
 */
#include "engine/actions/JumpBy.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace engine {

JumpBy* JumpBy::create(float duration, const Point& delta, float height, unsigned int jumps) {
    auto* action = new JumpBy(duration, delta, height, jumps);
    action->autorelease();
    return action;
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) m_start = target->getPosition();
}

void JumpBy::update(float time) {
    if (!m_target) return;
    // Progress within the current hop; 4·h·f·(1 − f) peaks at h halfway through each hop.
    float hop = std::fmod(time * static_cast<float>(m_jumps), 1.0f);
    // Progress beyond 1 would otherwise begin another hop.
    if (time >= 1.0f) hop = 0.0f;
    // With height 40 and 2 jumps, time 0.25 gives hop 0.5 and lift 4 * 40 * 0.5 * 0.5 = 40.
    float lift = 4.0f * m_height * hop * (1.0f - hop);
    m_target->setPosition(m_start + m_delta * time + Point(0.0f, lift));
}

FiniteTimeAction* JumpBy::reverse() const {
    // Only the offset changes sign; the height stays, so the hops still rise the same way.
    return create(getDuration(), -m_delta, m_height, m_jumps);
}

} // namespace engine
