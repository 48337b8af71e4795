// Runs one action a fixed number of times in a row; each round starts from where the last
// one left the target, with no time lost between rounds.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace engine {

class Repeat : public ActionInterval {
public:
    // Retains the action. nullptr (and a log line) for a null action; 0 times does nothing.
    static Repeat* create(FiniteTimeAction* action, unsigned int times);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float time) override;
    FiniteTimeAction* reverse() const override;

    FiniteTimeAction* getInnerAction() const { return m_inner.get(); }

private:
    Repeat(FiniteTimeAction* action, unsigned int times);

    RefPtr<FiniteTimeAction> m_inner;
    unsigned int m_times;
    unsigned int m_completed = 0;
    bool m_innerStarted = false;
    // See Sequence: detects a call-back that stops or restarts this action.
    unsigned int m_run = 0;
};

} // namespace engine
