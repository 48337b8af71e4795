/*
 * Plays child actions back to back by comparing the current second with a table of end times built
 * in create. update walks forward from m_current: a child whose end is reached gets its final
 * update and a stop, and the next one starts in the same call, until one is still running. If
 * m_run has changed after a call into a child, the sequence was stopped or restarted from within,
 * and update returns without touching its state.
 */
#include "engine/actions/Sequence.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace engine {

Sequence::Sequence(std::vector<RefPtr<FiniteTimeAction>> actions, std::vector<double> ends, float duration)
    : ActionInterval(duration), m_actions(std::move(actions)), m_ends(std::move(ends)) {}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<RefPtr<FiniteTimeAction>> children;
    std::vector<double> ends;
    double total = 0.0;
    for (FiniteTimeAction* action : actions) {
        if (!action) {
            log(LogLevel::Warning, "actions", "Sequence: skipped a null action");
            continue;
        }
        children.emplace_back(action);
        total += static_cast<double>(action->getDuration());
        // Durations 1, 0 and 2 give ends 1, 1 and 3. Skipped null entries add no end, so both
        // lists share their indexes.
        ends.push_back(total);
    }
    if (children.empty())
        log(LogLevel::Warning, "actions", "Sequence: no actions, the sequence does nothing");
    auto* sequence = new Sequence(std::move(children), std::move(ends), static_cast<float>(total));
    sequence->autorelease();
    return sequence;
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    ++m_run;
    m_current = 0;
    m_currentStarted = false;
}

void Sequence::stop() {
    ++m_run;
    if (m_currentStarted && m_current < m_actions.size()) {
        m_currentStarted = false;
        FiniteTimeAction* child = m_actions[m_current];
        if (child->getTarget()) child->stop();
    }
    ActionInterval::stop();
}

void Sequence::update(float time) {
    if (!m_target) return;
    const unsigned int run = m_run;
    // At the end all remaining children complete, even if rounding leaves now short of the last
    // end.
    const bool finished = time >= 1.0f;
    const double now = static_cast<double>(time) * static_cast<double>(getDuration());
    while (m_current < m_actions.size()) {
        FiniteTimeAction* child = m_actions[m_current];
        if (!m_currentStarted) {
            // Set before the start, so that a stop() made from inside it still reaches this child.
            m_currentStarted = true;
            child->startWithTarget(m_target);
            if (run != m_run) return;
        }
        const double start = m_current == 0 ? 0.0 : m_ends[m_current - 1];
        const double end = m_ends[m_current];
        if (finished || now + TIME_TOLERANCE >= end) {
            child->update(1.0f);
            if (run != m_run) return;
            child->stop();
            // After a restart m_current is 0 again, and advancing it here would skip the first
            // child.
            if (run != m_run) return;
            m_currentStarted = false;
            ++m_current;
            continue;
        }
        // Not finished means end - start > 0 here: a zero-length child always takes the branch above.
        child->update(static_cast<float>(std::clamp((now - start) / (end - start), 0.0, 1.0)));
        return;
    }
}

FiniteTimeAction* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (auto it = m_actions.rbegin(); it != m_actions.rend(); ++it) {
        FiniteTimeAction* back = (*it)->reverse();
        if (!back) return nullptr;
        reversed.push_back(back);
    }
    return create(reversed);
}

} // namespace engine
