/*
 * Sets the node's opacity from the progress alone, with no start value remembered.
 */
#include "engine/actions/FadeIn.h"

#include "engine/actions/FadeOut.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

FadeIn* FadeIn::create(float duration) {
    auto* action = new FadeIn(duration);
    action->autorelease();
    return action;
}

void FadeIn::update(float time) {
    // Clamped before the cast, so progress outside 0..1 cannot wrap the byte; 0.5 gives 127.5,
    // stored as 128.
    if (m_target)
        m_target->setOpacity(static_cast<uint8_t>(std::lround(std::clamp(255.0f * time, 0.0f, 255.0f))));
}

FiniteTimeAction* FadeIn::reverse() const {
    return FadeOut::create(getDuration());
}

} // namespace engine
