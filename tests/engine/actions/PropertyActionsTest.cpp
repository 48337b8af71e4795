/*
 * Checks the actions that change a node's position, scale, opacity, rotation or colour over time.
 * Most tests follow one pattern: set a start state, stop halfway to check the value in between,
 * run to the end, then play the reverse and see where it leads. The halfway values show whether an
 * action starts from the node's current state or from a fixed one. The reverse checks separate
 * actions that lead back to the start from those that do not or that have no reverse.
 */
#include "ActionTestFixture.h"

#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/TintBy.h"

using namespace engine;
using action_tests::ActionTest;

namespace {

class PropertyActionsTest : public ActionTest {};

// Each action takes 0.5 s: 15 frames is halfway. Actions that are reversed after they finished
// are held in a RefPtr, since the manager lets go of them when they end.

TEST_F(PropertyActionsTest, MovesByGoFromWhereTheNodeStandsAndReverseComesBack) {
    Node* node = nodeOnStage();
    node->setPosition(10, 20);
    RefPtr<MoveBy> move(MoveBy::create(0.5f, Point(30, -40)));
    node->runAction(move);
    // Halfway the node has half the offset added to its own start: 10 + 15 = 25 and 20 − 20 = 0.
    frames(15);
    EXPECT_TRUE(node->getPosition().equals(Point(25, 0)));
    frames(15);
    EXPECT_TRUE(node->getPosition().equals(Point(40, -20)));

    // The reverse is a new move by the opposite offset and starts from where the node stands now,
    // so the first move has to be finished for it to lead back to (10, 20).
    node->runAction(move->reverse());
    frames(30);
    EXPECT_TRUE(node->getPosition().equals(Point(10, 20)));
    EXPECT_EQ(MoveTo::create(1.0f, Point())->reverse(), nullptr) << "an absolute move has no opposite";
}

TEST_F(PropertyActionsTest, ScaleToReachesUniformAndSeparateFactors) {
    Node* uniform = nodeOnStage();
    Node* separate = nodeOnStage();
    separate->setScaleX(2.0f);
    uniform->runAction(ScaleTo::create(0.5f, 3.0f));
    // Each axis runs from its own start value. X goes from 2 to 0 and is 1 halfway; Y goes from 1
    // to 0.5 and is 0.75 halfway.
    separate->runAction(ScaleTo::create(0.5f, 0.0f, 0.5f));
    frames(15);
    EXPECT_NEAR(uniform->getScaleX(), 2.0f, 1e-4f);
    EXPECT_NEAR(uniform->getScaleY(), 2.0f, 1e-4f);
    EXPECT_NEAR(separate->getScaleX(), 1.0f, 1e-4f) << "from its own start, 2";
    EXPECT_NEAR(separate->getScaleY(), 0.75f, 1e-4f);
    frames(15);
    // The end values are compared exactly, with no tolerance: a finished action must leave its
    // target value, not one that is off by accumulated rounding.
    EXPECT_EQ(uniform->getScaleX(), 3.0f);
    EXPECT_EQ(uniform->getScaleY(), 3.0f);
    EXPECT_EQ(separate->getScaleX(), 0.0f);
    EXPECT_EQ(separate->getScaleY(), 0.5f);
}

TEST_F(PropertyActionsTest, FadesRunTheWholeOpacityRangeWhateverTheStart) {
    Node* in = nodeOnStage();
    Node* out = nodeOnStage();
    out->setOpacity(40);
    RefPtr<FadeIn> fadeIn(FadeIn::create(0.5f));
    in->runAction(fadeIn);
    out->runAction(FadeOut::create(0.5f));
    // One frame is 1/30 of the fade, or 8.5 of 255. Fading in gives 8.5, which rounds to 9; fading
    // out gives 246.5, which rounds to 247. Cutting off the fraction would give 8 and 246.
    frames(1);
    EXPECT_EQ(in->getOpacity(), 9) << "fading in starts from transparent even on an opaque node";
    EXPECT_EQ(out->getOpacity(), 247) << "fading out starts from opaque";
    // Both fades stand at 127.5 here and round up to 128. The start opacity of 40 plays no part.
    frames(14);
    EXPECT_EQ(in->getOpacity(), 128);
    EXPECT_EQ(out->getOpacity(), 128);
    frames(15);
    EXPECT_EQ(in->getOpacity(), 255);
    EXPECT_EQ(out->getOpacity(), 0);

    in->runAction(fadeIn->reverse());
    frames(30);
    EXPECT_EQ(in->getOpacity(), 0) << "a fade in reversed fades out";
}

TEST_F(PropertyActionsTest, RotateByAddsClockwiseDegreesAndReverseTurnsBack) {
    Node* node = nodeOnStage();
    node->setRotation(10.0f);
    RefPtr<RotateBy> turn(RotateBy::create(0.5f, 450.0f));
    node->runAction(turn);
    // Half of 450 degrees is 225, added to the start of 10.
    frames(15);
    EXPECT_NEAR(node->getRotation(), 235.0f, 1e-3f);
    frames(15);
    EXPECT_FLOAT_EQ(node->getRotation(), 460.0f) << "no wrapping to 0..360";
    node->runAction(turn->reverse());
    frames(30);
    EXPECT_NEAR(node->getRotation(), 10.0f, 1e-3f);
}

TEST_F(PropertyActionsTest, JumpByHopsAboveTheStraightLineAndLandsOnTheOffset) {
    struct Sample {
        int frame;
        Point expected;
    };
    // Two hops of height 40 over 0.5 s along (60, 12): each hop takes 15 frames.
    const Sample samples[] = {
        {0, {0, 0}},    // not started
        {15, {30, 6}},  // end of the first hop: back on the line
        {30, {60, 12}}, // landed
    };
    Node* node = nodeOnStage();
    RefPtr<JumpBy> jump(JumpBy::create(0.5f, Point(60, 12), 40.0f, 2));
    node->runAction(jump);
    int at = 0;
    for (const Sample& s : samples) {
        // Sample frames are absolute while frames() takes a count, so the difference is run: 0,
        // then 15, then 15 frames.
        frames(s.frame - at);
        at = s.frame;
        EXPECT_TRUE(node->getPosition().equals(s.expected, 1e-3f)) << "frame " << s.frame;
    }
    EXPECT_EQ(node->numberOfRunningActions(), 0u);

    // The peak of a hop, and the way back.
    Node* peak = nodeOnStage();
    peak->runAction(JumpBy::create(0.5f, Point(0, 0), 40.0f, 1));
    // A single hop lasts the full 30 frames, so its top is at frame 15. The two-hop jump above is
    // back on its line at that same frame.
    frames(15);
    EXPECT_NEAR(peak->getPositionY(), 40.0f, 1e-3f);
    node->runAction(jump->reverse());
    frames(30);
    EXPECT_TRUE(node->getPosition().equals(Point(0, 0), 1e-3f));
}

TEST_F(PropertyActionsTest, TintByShiftsEachChannelAndStopsAtTheLimits) {
    Node* node = nodeOnStage();
    node->setColor(Color3B(100, 200, 50));
    RefPtr<TintBy> tint(TintBy::create(0.5f, -100, 100, 20));
    node->runAction(tint);
    // Half of each shift is added: 100 − 50, 200 + 50 and 50 + 10. No channel has reached a limit
    // yet.
    frames(15);
    EXPECT_EQ(node->getColor(), Color3B(50, 250, 60));
    frames(15);
    EXPECT_EQ(node->getColor(), Color3B(0, 255, 70)) << "green stops at 255";

    // The reverse is the negated shift, not an undo: the clipped green comes back lower.
    node->runAction(tint->reverse());
    // The shift is now +100, −100, −20. Red and blue return to 100 and 50, but green starts from
    // the clipped 255 and not from 300, so it ends at 155 instead of 200.
    frames(30);
    EXPECT_EQ(node->getColor(), Color3B(100, 155, 50));
}

} // namespace
