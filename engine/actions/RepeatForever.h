// Runs one timed action over and over until it is stopped; never done. The time a round
// overshoots its end is carried into the next round, so the rhythm does not drift.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace engine {

// Not a FiniteTimeAction: it cannot be put in a sequence or repeated.
class RepeatForever : public Action {
public:
    // Retains the action. nullptr (and a log line) for a null action.
    static RepeatForever* create(ActionInterval* action);

    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;

    ActionInterval* getInnerAction() const { return m_inner.get(); }

private:
    explicit RepeatForever(ActionInterval* action) : m_inner(action) {}

    RefPtr<ActionInterval> m_inner;
    // See Sequence: detects a call-back that stops or restarts this action.
    unsigned int m_run = 0;
};

} // namespace engine
