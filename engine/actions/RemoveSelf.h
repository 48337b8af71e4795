// Removes the target from its parent, with clean-up, at the action's moment: the last step
// of an effect's sequence, so the effect goes away after its animation.
#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create();

    // The clean-up stops this action (and the sequence holding it); the node may be destroyed.
    void update(float time) override;

private:
    RemoveSelf() = default;
};

} // namespace engine
