/*
 * Checks which picture a sprite shows at a given frame while an animation plays once, loops,
 * repeats forever, is stopped, or loses its sprite. The fixture builds four frames and a sprite
 * that starts on none of them, and each test runs a fresh animation made from those frames.
 * Helpers step the director and turn the displayed picture into an index, so expectations read as
 * pairs of elapsed frames and picture. Elapsed frames count from the test's start, so the action
 * has to be started before the first step.
 */
#include "ActionTestFixture.h"

#include "engine/actions/Animate.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"

using namespace engine;
using action_tests::ActionTest;

namespace {

// Four 10 × 10 frames side by side on one texture, 0.1 s each; the sprite starts on a
// different rectangle so a restored frame can be told apart.
class AnimateTest : public ActionTest {
protected:
    void SetUp() override {
        ActionTest::SetUp();
        // Four bytes per pixel, all 255. The content does not matter, because frames are told
        // apart by their rectangles.
        std::vector<std::uint8_t> pixels(40 * 10 * 4, 255);
        m_texture = Texture2D::createWithPixels(pixels.data(), 40, 10);
        ASSERT_TRUE(m_texture);
        for (int k = 0; k < 4; ++k) {
            m_frames.emplace_back(SpriteFrame::createWithTexture(m_texture, Rect(10.0f * k, 0, 10, 10)));
        }
        // The sprite starts on the whole 40 by 10 texture, which equals none of the four frames,
        // so shown() gives -1 until an animation runs.
        m_sprite = Sprite::createWithTexture(m_texture, Rect(0, 0, 40, 10));
        stage()->addChild(m_sprite);
    }
    // The fixture's references go before the base class takes the stage down, so no sprite or
    // texture is held past that point.
    void TearDown() override {
        m_sprite.reset();
        m_frames.clear();
        m_texture.reset();
        ActionTest::TearDown();
    }

    // One pass lasts 4 * 0.1 = 0.4 s, or 24 frames. With restore set, the sprite goes back to its
    // earlier picture when the action ends or is stopped.
    Animation* walk(unsigned int loops = 1, bool restore = false) {
        std::vector<SpriteFrame*> frames;
        for (auto& f : m_frames) frames.push_back(f.get());
        Animation* animation = Animation::createWithSpriteFrames(frames, 0.1f);
        animation->setLoops(loops);
        animation->setRestoreOriginalFrame(restore);
        return animation;
    }
    // Index of the frame the sprite shows, -1 for none of them.
    int shown() const {
        for (size_t k = 0; k < m_frames.size(); ++k) {
            if (m_sprite->isFrameDisplayed(m_frames[k])) return static_cast<int>(k);
        }
        return -1;
    }
    // Advances to frame `at` (counted from the action's start) and reports the frame shown.
    int shownAt(int at) {
        // Steps only the difference, so positions have to be given in rising order.
        frames(at - m_at);
        m_at = at;
        return shown();
    }

    RefPtr<Sprite> m_sprite;
    // Not reset when a second action starts, so a test that runs two has to count the second one's
    // frames itself.
    int m_at = 0;

private:
    RefPtr<Texture2D> m_texture;
    std::vector<RefPtr<SpriteFrame>> m_frames;
};

TEST_F(AnimateTest, EachFrameShowsForItsDelayAndTheLastStaysAtTheEnd) {
    m_sprite->runAction(Animate::create(walk()));
    EXPECT_EQ(shown(), 0) << "the first frame shows as soon as the action starts";
    // Frame k while the elapsed time is in [0.1 k, 0.1 (k + 1)); 6 frames of 1/60 s = 0.1 s.
    const int expected[][2] = {{1, 0}, {5, 0}, {6, 1}, {11, 1}, {12, 2}, {18, 3}, {23, 3}};
    for (const auto& [at, frame] : expected) EXPECT_EQ(shownAt(at), frame) << "after " << at << " frames";
    EXPECT_EQ(m_sprite->numberOfRunningActions(), 1u);
    EXPECT_EQ(shownAt(24), 3) << "the last frame stays";
    EXPECT_EQ(m_sprite->numberOfRunningActions(), 0u) << "done after 0.4 s";
}

TEST_F(AnimateTest, LoopsPlayTheFramesAgainWithinOneRun) {
    auto* animate = Animate::create(walk(2));
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.8f);
    m_sprite->runAction(animate);
    // Frame 24 is 0.4 s, where the second pass begins with picture 0 again. Frame 47 is the last
    // before 0.8 s, which is why one more step ends the action.
    const int expected[][2] = {{18, 3}, {24, 0}, {30, 1}, {47, 3}};
    for (const auto& [at, frame] : expected) EXPECT_EQ(shownAt(at), frame) << "after " << at << " frames";
    EXPECT_EQ(framesUntilIdle(m_sprite), 1);
    EXPECT_EQ(shown(), 3);
}

TEST_F(AnimateTest, RestoreOriginalFrameBringsBackTheOldPictureWhenEndedOrStopped) {
    const Rect original = m_sprite->getTextureRect();
    m_sprite->runAction(Animate::create(walk(1, true)));
    EXPECT_EQ(shownAt(12), 2);
    // 12 frames have passed and 12 remain of the 24. The picture is then the original rectangle,
    // which is none of the four frames, hence the -1 below.
    EXPECT_EQ(framesUntilIdle(m_sprite), 12);
    EXPECT_EQ(shown(), -1);
    EXPECT_EQ(m_sprite->getTextureRect(), original);

    m_sprite->runAction(Animate::create(walk(1, true)));
    // 8 frames are about 0.13 s, so the stop comes while the second picture shows, well before the
    // natural end.
    frames(8);
    m_sprite->stopAllActions();
    EXPECT_EQ(m_sprite->getTextureRect(), original);
}

TEST_F(AnimateTest, RepeatedForeverTheAnimationLoopsEndlessly) {
    Action* loop = m_sprite->runAction(RepeatForever::create(Sequence::create({Animate::create(walk())})));
    // A pass is 24 frames, so 600 is exactly 25 passes and shows picture 0, while 623 is the last
    // frame of the 26th. The late checks would reveal time lost or gained at each restart.
    const int expected[][2] = {{23, 3}, {24, 0}, {30, 1}, {600, 0}, {606, 1}, {623, 3}, {624, 0}};
    for (const auto& [at, frame] : expected) EXPECT_EQ(shownAt(at), frame) << "after " << at << " frames";
    // The loop was given no tag, so it is found under INVALID_TAG, which shows that the same
    // action is still running.
    EXPECT_EQ(m_sprite->getActionByTag(Action::INVALID_TAG), loop);
}

TEST_F(AnimateTest, SpriteDestroyedMidAnimationAndNonSpriteTargetsAreHarmless) {
    // The test's own reference keeps the action alive once its sprite is gone, so it can run again
    // on a plain node.
    RefPtr<Animate> animate(Animate::create(walk(1, true)));
    m_sprite->runAction(animate);
    frames(3);
    stage()->removeChild(m_sprite);
    m_sprite.reset(); // the restore must not reach a sprite that is being destroyed
    EXPECT_EQ(animate->getTarget(), nullptr);

    Node* plain = nodeOnStage();
    plain->runAction(animate);
    // Checked before any frame runs, so the line comes from starting the action.
    EXPECT_EQ(logLines().size(), 1u) << "a plain node cannot show frames";
    EXPECT_EQ(framesUntilIdle(plain), 24) << "it still takes its time";
    EXPECT_EQ(Animate::create(nullptr), nullptr);
}

} // namespace
