// Lowers the target's opacity from 255 to 0 over the duration, whatever it was before.
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class FadeOut : public ActionInterval {
public:
    static FadeOut* create(float duration);

    void update(float time) override;
    // A FadeIn of the same duration.
    FiniteTimeAction* reverse() const override;

private:
    explicit FadeOut(float duration) : ActionInterval(duration) {}
};

} // namespace engine
