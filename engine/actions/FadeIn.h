// Raises the target's opacity from 0 to 255 over the duration, whatever it was before.
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class FadeIn : public ActionInterval {
public:
    static FadeIn* create(float duration);

    void update(float time) override;
    // A FadeOut of the same duration.
    FiniteTimeAction* reverse() const override;

private:
    explicit FadeIn(float duration) : ActionInterval(duration) {}
};

} // namespace engine
