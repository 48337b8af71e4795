/*
 * Turns summed frame times into progress: step() adds dt, asks isDone(), then calls update().
 */
#include "engine/actions/ActionInterval.h"

#include <algorithm>

namespace engine {

ActionInterval::ActionInterval(float duration) {
    setDuration(std::max(0.0f, duration));
}

bool ActionInterval::isDone() const {
    return m_stepped && m_elapsed + TIME_TOLERANCE >= static_cast<double>(getDuration());
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_elapsed = 0.0;
    m_stepped = false;
}

void ActionInterval::step(float dt) {
    m_elapsed += static_cast<double>(dt);
    m_stepped = true;
    // With duration 0, any non-negative dt ends here, before the division; m_stepped makes
    // isDone() wait for that first step.
    if (isDone()) {
        update(1.0f);
        return;
    }
    double progress = m_elapsed / static_cast<double>(getDuration());
    update(static_cast<float>(std::clamp(progress, 0.0, 1.0)));
}

} // namespace engine
