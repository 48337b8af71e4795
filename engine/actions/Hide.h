// Makes the target invisible at the action's moment.
#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

class Hide : public ActionInstant {
public:
    static Hide* create();

    void update(float time) override;
    // A Show.
    FiniteTimeAction* reverse() const override;

private:
    Hide() = default;
};

} // namespace engine
