#include "engine/actions/Animate.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// dynamic_cast rather than a stored Sprite pointer: a sprite being destroyed stops its
// actions from ~Node, when it is no longer a Sprite, and the cast then says so.
Sprite* spriteOf(Node* node) {
    return dynamic_cast<Sprite*>(node);
}
} // namespace

Animate::Animate(Animation* animation) : ActionInterval(animation->getDuration()), m_animation(animation) {}

Animate* Animate::create(Animation* animation) {
    if (!animation) {
        log(LogLevel::Warning, "actions", "Animate: no animation");
        return nullptr;
    }
    if (animation->getFrames().empty())
        log(LogLevel::Warning, "actions", "Animate: the animation has no frames");
    auto* animate = new Animate(animation);
    animate->autorelease();
    return animate;
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_shownUnit = -1;
    m_originalFrame.reset();
    Sprite* sprite = spriteOf(target);
    if (!sprite) {
        if (target) log(LogLevel::Warning, "actions", "Animate: the target is not a sprite");
        return;
    }
    if (m_animation->getRestoreOriginalFrame()) m_originalFrame = sprite->displayFrame();
    if (!m_animation->getFrames().empty()) show(0);
}

void Animate::stop() {
    if (m_originalFrame) {
        if (Sprite* sprite = spriteOf(m_target)) sprite->setDisplayFrame(m_originalFrame.get());
        m_originalFrame.reset();
    }
    ActionInterval::stop();
}

void Animate::update(float time) {
    const std::size_t frames = m_animation->getFrames().size();
    if (frames == 0 || !spriteOf(m_target)) return;
    const std::size_t units = frames * std::max(1u, m_animation->getLoops());
    // Progress comes from summed float frame times: a unit that is due within the tolerance
    // is due now, or a frame boundary that falls on a frame could show one frame late.
    const float delay = m_animation->getDelayPerUnit();
    const double slack = delay > 0.0f ? static_cast<double>(TIME_TOLERANCE / delay) : 0.0;
    const double position = static_cast<double>(time) * static_cast<double>(units) + slack;
    const auto unit =
        static_cast<std::size_t>(std::clamp(std::floor(position), 0.0, static_cast<double>(units - 1)));
    show(unit);
}

void Animate::show(std::size_t unit) {
    if (static_cast<long>(unit) == m_shownUnit) return;
    m_shownUnit = static_cast<long>(unit);
    const auto& frames = m_animation->getFrames();
    if (Sprite* sprite = spriteOf(m_target)) sprite->setDisplayFrame(frames[unit % frames.size()].get());
}

} // namespace engine
