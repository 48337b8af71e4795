/*
 * Replays one inner action by mapping the overall time onto rounds of its duration.
 * startWithTarget only resets the counters; update starts each round, ends it and goes on to the
 * next in the same call when the time has passed it. m_run changes on every start and stop, and
 * update checks it before going on, so it leaves at once if the inner action stopped or restarted
 * the repeat.
 */
#include "engine/actions/Repeat.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace engine {

Repeat::Repeat(FiniteTimeAction* action, unsigned int times)
    : ActionInterval(action->getDuration() * static_cast<float>(times)), m_inner(action), m_times(times) {}

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    if (!action) {
        log(LogLevel::Warning, "actions", "Repeat: no action to repeat");
        return nullptr;
    }
    auto* repeat = new Repeat(action, times);
    repeat->autorelease();
    return repeat;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    ++m_run;
    m_completed = 0;
    m_innerStarted = false;
}

void Repeat::stop() {
    ++m_run;
    if (m_innerStarted) {
        // Cleared before the call, so a nested stop() does not stop the inner action again.
        m_innerStarted = false;
        if (m_inner->getTarget()) m_inner->stop();
    }
    ActionInterval::stop();
}

void Repeat::update(float time) {
    if (!m_target) return;
    const unsigned int run = m_run;
    const bool finished = time >= 1.0f;
    const double round = static_cast<double>(m_inner->getDuration());
    const double now = static_cast<double>(time) * static_cast<double>(getDuration());
    while (m_completed < m_times) {
        if (!m_innerStarted) {
            m_innerStarted = true;
            m_inner->startWithTarget(m_target);
            if (run != m_run) return;
        }
        // With 3 rounds of 2 seconds, time 0.5 is second 3: round 0 ended at 2, so round 1 gets (3
        // - 2) / 2 = 0.5.
        const double roundStart = static_cast<double>(m_completed) * round;
        if (finished || now + TIME_TOLERANCE >= roundStart + round) {
            m_inner->update(1.0f);
            if (run != m_run) return;
            m_inner->stop();
            if (run != m_run) return;
            m_innerStarted = false;
            ++m_completed;
            continue;
        }
        m_inner->update(static_cast<float>(std::clamp((now - roundStart) / round, 0.0, 1.0)));
        return;
    }
}

FiniteTimeAction* Repeat::reverse() const {
    FiniteTimeAction* back = m_inner->reverse();
    return back ? create(back, m_times) : nullptr;
}

} // namespace engine
