// Runs actions one after another. Each child starts when the one before it ends, in the same
// step and with the time left over, so a chain of actions takes exactly the sum of their
// durations. Instant children happen at their moment in the chain.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

#include <cstddef>
#include <vector>

namespace engine {

class Sequence : public ActionInterval {
public:
    // Retains the children. Null entries are skipped with a log line; an empty list gives a
    // sequence that does nothing (and a log line). One child is fine.
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    template <class... Rest> static Sequence* create(FiniteTimeAction* first, Rest*... rest) {
        return create(std::vector<FiniteTimeAction*>{first, static_cast<FiniteTimeAction*>(rest)...});
    }
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
        return create(std::vector<FiniteTimeAction*>{first, second});
    }

    void startWithTarget(Node* target) override;
    void stop() override;
    // Children already finished stay finished: if an easing swings the time back past the
    // start of the current child, that child is held at its beginning.
    void update(float time) override;
    // The children reversed, in reverse order; nullptr when one of them has no reverse.
    FiniteTimeAction* reverse() const override;

    const std::vector<RefPtr<FiniteTimeAction>>& getActions() const { return m_actions; }

private:
    Sequence(std::vector<RefPtr<FiniteTimeAction>> actions, std::vector<double> ends, float duration);

    std::vector<RefPtr<FiniteTimeAction>> m_actions;
    // Where each child ends, in seconds from the start of the sequence.
    std::vector<double> m_ends;
    std::size_t m_current = 0;
    bool m_currentStarted = false;
    // Changes whenever the sequence starts or stops, so that a child's call-back that stops or
    // restarts this sequence ends the update that called it.
    unsigned int m_run = 0;
};

} // namespace engine
