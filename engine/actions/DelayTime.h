// Does nothing for its duration: the pause between the steps of a sequence.
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);

    void update(float) override {}
    FiniteTimeAction* reverse() const override { return create(getDuration()); }

private:
    explicit DelayTime(float duration) : ActionInterval(duration) {}
};

} // namespace engine
