/*
 * Adds a signed offset, scaled by progress, to each channel of the colour captured at the start.
 * Each step begins from that colour, so clamping in one step loses nothing for the next.
 */
#include "engine/actions/TintBy.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
uint8_t shifted(uint8_t start, short delta, float time) {
    float value = static_cast<float>(start) + static_cast<float>(delta) * time;
    // Clamped before the cast, so the byte cannot wrap: start 200, delta 100 and time 0.8 give
    // 280, stored as 255.
    return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}
} // namespace

TintBy* TintBy::create(float duration, short deltaRed, short deltaGreen, short deltaBlue) {
    auto* action = new TintBy(duration, deltaRed, deltaGreen, deltaBlue);
    action->autorelease();
    return action;
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) m_start = target->getColor();
}

void TintBy::update(float time) {
    if (!m_target) return;
    m_target->setColor(Color3B(shifted(m_start.r, m_deltaR, time), shifted(m_start.g, m_deltaG, time),
                               shifted(m_start.b, m_deltaB, time)));
}

FiniteTimeAction* TintBy::reverse() const {
    // Negating in int first: -(-32768) does not fit a short, so that one extreme saturates.
    auto negated = [](short d) { return static_cast<short>(std::min(32767, -static_cast<int>(d))); };
    // The reverse restores the old colour only where no channel was clamped: 200 + 100 stops at
    // 255, and -100 then leads to 155.
    return create(getDuration(), negated(m_deltaR), negated(m_deltaG), negated(m_deltaB));
}

} // namespace engine
