/*
 * Keeps an ordered list of frames and works out their total play time from one shared delay.
 */
#include "engine/scene/Animation.h"

namespace engine {

Animation* Animation::create() {
    Animation* animation = new Animation();
    animation->autorelease();
    return animation;
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerFrame) {
    Animation* animation = create();
    for (SpriteFrame* frame : frames) animation->addSpriteFrame(frame);
    animation->m_delay = delayPerFrame;
    return animation;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    // Null entries are dropped, so they add nothing to the duration.
    if (frame) m_frames.emplace_back(frame);
}

float Animation::getDuration() const {
    // For example, 4 frames with a delay of 0.5 and 2 loops give 4 × 0.5 × 2 = 4; no frames or
    // zero loops give 0.
    return static_cast<float>(m_frames.size()) * m_delay * static_cast<float>(m_loops);
}

} // namespace engine
