// Plays an Animation on a Sprite: frame k is shown while the elapsed time is in
// [k·delay, (k+1)·delay), the frames playing `loops` times in a row. Frame 0 shows as soon as
// the action starts. With restoreOriginalFrame the sprite gets back the frame it had before
// when the action ends or is stopped; otherwise it keeps the last frame.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Animation.h"
#include "engine/scene/SpriteFrame.h"

#include <cstddef>

namespace engine {

class Animate : public ActionInterval {
public:
    // Retains the animation; the duration is its duration now. nullptr (and a log line) for
    // a null animation. An animation without frames runs for its time and shows nothing.
    static Animate* create(Animation* animation);

    // On a node that is not a Sprite the action only takes its time (and each start logs a line).
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float time) override;

    Animation* getAnimation() const { return m_animation.get(); }

private:
    explicit Animate(Animation* animation);
    void show(std::size_t unit);

    RefPtr<Animation> m_animation;
    RefPtr<SpriteFrame> m_originalFrame;
    // Index of the frame last shown, counted across loops; -1 before the first.
    long m_shownUnit = -1;
};

} // namespace engine
