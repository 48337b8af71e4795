#include "engine/actions/RepeatForever.h"

#include "engine/base/Log.h"

namespace engine {
namespace {
// A frame hitch of many seconds over a very short round must not stall the game: rounds
// beyond this many within one step are dropped.
constexpr int MAX_ROUNDS_PER_STEP = 1000;
} // namespace

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) {
        log(LogLevel::Warning, "actions", "RepeatForever: no action to repeat");
        return nullptr;
    }
    auto* repeat = new RepeatForever(action);
    repeat->autorelease();
    return repeat;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    ++m_run;
    m_inner->startWithTarget(target);
}

void RepeatForever::stop() {
    ++m_run;
    if (m_inner->getTarget()) m_inner->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    if (!m_target) return;
    const unsigned int run = m_run;
    m_inner->step(dt);
    for (int rounds = 0; run == m_run && m_inner->isDone(); ++rounds) {
        const float leftover = m_inner->getElapsed() - m_inner->getDuration();
        m_inner->stop();
        if (run != m_run) return;
        m_inner->startWithTarget(m_target);
        // A round of no length would loop without end: it runs once per frame instead.
        if (m_inner->getDuration() <= ActionInterval::TIME_TOLERANCE || leftover <= 0.0f ||
            rounds + 1 >= MAX_ROUNDS_PER_STEP)
            return;
        m_inner->step(leftover);
    }
}

} // namespace engine
