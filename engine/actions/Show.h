// Makes the target visible at the action's moment.
#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

class Show : public ActionInstant {
public:
    static Show* create();

    void update(float time) override;
    // A Hide.
    FiniteTimeAction* reverse() const override;

private:
    Show() = default;
};

} // namespace engine
