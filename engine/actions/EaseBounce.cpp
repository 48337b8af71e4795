/*
 * Bends an inner action's time so that its motion bounces at the end, at the start or at both. One
 * curve serves the three eases: out uses it directly, in mirrors it in time and value, and in-out
 * joins a half-size copy of each. Reversing an ease reverses the inner action and swaps out with
 * in, while in-out keeps its kind.
 */
#include "engine/actions/EaseBounce.h"

#include "engine/base/Log.h"

namespace engine {
namespace {
// A reverse that is not timed (none of ours) cannot be eased.
ActionInterval* reversedInterval(const ActionInterval* action) {
    // A null reverse stays null through the cast, so callers need one test for both cases.
    return dynamic_cast<ActionInterval*>(action->reverse());
}
} // namespace

float bounceOutCurve(float time) {
    // Pinned ends, so an eased move lands exactly on its target.
    if (time <= 0.0f) return 0.0f;
    if (time >= 1.0f) return 1.0f;
    // Four parabolas of the same steepness, each peaking lower: 1, 0.75, 0.9375, 0.984375.
    constexpr float k = 7.5625f;
    if (time < 1.0f / 2.75f) return k * time * time;
    if (time < 2.0f / 2.75f) {
        // The shift puts the lowest point of this arc at 0. Its edges lie 0.5 / 2.75 away, where k
        // * time * time is 0.25, so the arc meets its neighbours at 1.
        time -= 1.5f / 2.75f;
        return k * time * time + 0.75f;
    }
    if (time < 2.5f / 2.75f) {
        time -= 2.25f / 2.75f;
        return k * time * time + 0.9375f;
    }
    time -= 2.625f / 2.75f;
    return k * time * time + 0.984375f;
}

EaseBounceOut* EaseBounceOut::create(ActionInterval* action) {
    if (!action) {
        log(LogLevel::Warning, "actions", "EaseBounceOut: no action to ease");
        return nullptr;
    }
    auto* ease = new EaseBounceOut(action);
    ease->autorelease();
    return ease;
}

FiniteTimeAction* EaseBounceOut::reverse() const {
    ActionInterval* back = reversedInterval(m_inner.get());
    return back ? EaseBounceIn::create(back) : nullptr;
}

EaseBounceIn* EaseBounceIn::create(ActionInterval* action) {
    if (!action) {
        log(LogLevel::Warning, "actions", "EaseBounceIn: no action to ease");
        return nullptr;
    }
    auto* ease = new EaseBounceIn(action);
    ease->autorelease();
    return ease;
}

FiniteTimeAction* EaseBounceIn::reverse() const {
    ActionInterval* back = reversedInterval(m_inner.get());
    return back ? EaseBounceOut::create(back) : nullptr;
}

EaseBounceInOut* EaseBounceInOut::create(ActionInterval* action) {
    if (!action) {
        log(LogLevel::Warning, "actions", "EaseBounceInOut: no action to ease");
        return nullptr;
    }
    auto* ease = new EaseBounceInOut(action);
    ease->autorelease();
    return ease;
}

float EaseBounceInOut::ease(float time) const {
    // At 0.25 the curve is read at 0.5, which gives 0.765625, so the result is about 0.117. The
    // halves meet at 0.5.
    if (time < 0.5f) return 0.5f * (1.0f - bounceOutCurve(1.0f - 2.0f * time));
    return 0.5f * bounceOutCurve(2.0f * time - 1.0f) + 0.5f;
}

FiniteTimeAction* EaseBounceInOut::reverse() const {
    ActionInterval* back = reversedInterval(m_inner.get());
    return back ? EaseBounceInOut::create(back) : nullptr;
}

} // namespace engine
