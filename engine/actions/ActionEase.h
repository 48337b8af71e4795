// Base of the easings: wraps a timed action and feeds it a reshaped progress curve over
// the same duration.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace engine {

class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float time) override;

    ActionInterval* getInnerAction() const { return m_inner.get(); }

protected:
    // Retains the action (not null: the creators check).
    explicit ActionEase(ActionInterval* action);
    // Progress 0..1 in, reshaped progress out; 0 and 1 map to themselves.
    virtual float ease(float time) const = 0;

    RefPtr<ActionInterval> m_inner;
};

} // namespace engine
