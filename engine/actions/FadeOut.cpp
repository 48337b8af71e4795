/*
 * Falling counterpart of FadeIn: the opacity follows 1 - time, and no start value is kept.
 */
#include "engine/actions/FadeOut.h"

#include "engine/actions/FadeIn.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

FadeOut* FadeOut::create(float duration) {
    auto* action = new FadeOut(duration);
    action->autorelease();
    return action;
}

void FadeOut::update(float time) {
    // Time 0.25 gives 191.25, stored as 191; the clamp holds progress outside 0..1 at the end
    // values.
    if (m_target)
        m_target->setOpacity(
            static_cast<uint8_t>(std::lround(std::clamp(255.0f * (1.0f - time), 0.0f, 255.0f))));
}

FiniteTimeAction* FadeOut::reverse() const {
    return FadeIn::create(getDuration());
}

} // namespace engine
