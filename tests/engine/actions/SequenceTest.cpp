/*
 * Checks how actions are chained and repeated, above all that no time is lost where one child or
 * round hands over to the next. Positions and frame numbers are compared just after such a
 * boundary, where a dropped remainder would show as a delay. Call-backs placed between timed
 * children write down the frame they ran in, using a counter that the fixture advances together
 * with the real frames. Reversal, null entries, empty lists and very long steps are covered too.
 */
#include "ActionTestFixture.h"

#include "engine/actions/CallFuncN.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"

using namespace engine;
using action_tests::ActionTest;

namespace {

class SequenceTest : public ActionTest {
protected:
    // A call-back that notes the frame it ran in (counted from the start of the test).
    CallFuncN* noteFrame(std::vector<int>& into) {
        // The vector is captured by reference and must still exist while frames run. The frame
        // number is read when the call-back runs, not when it is created.
        return CallFuncN::create([this, &into](Node*) { into.push_back(m_frame); });
    }
    void countedFrames(int n, float dt = 1 / 60.0f) {
        for (int i = 0; i < n; ++i) {
            // Counted up before the frame runs, so a call-back in the first frame notes 1 and not
            // 0.
            ++m_frame;
            frames(1, dt);
        }
    }

private:
    // Only countedFrames() advances this. Frames run directly through frames() are not counted, so
    // a test that compares noted frames has to use countedFrames() throughout.
    int m_frame = 0;
};

TEST_F(SequenceTest, NextActionStartsWithTheLeftoverTimeSoNothingIsLost) {
    Node* node = nodeOnStage();
    node->runAction(
        Sequence::create(MoveBy::create(0.25f, Point(100, 0)), MoveBy::create(0.25f, Point(0, 100))));
    // A quarter second is 15 frames, so frame 16 is the first of the second move and brings 1/15
    // of its 100 points.
    frames(16);
    EXPECT_TRUE(node->getPosition().equals(Point(100, 100.0f / 15.0f))) << "one frame into the second move";
    EXPECT_EQ(framesUntilIdle(node), 14) << "the pair ends on frame 30 like a single half-second action";
    EXPECT_EQ(node->getPosition(), Point(100, 100));
}

TEST_F(SequenceTest, ChildrenReadTheirStartStateWhenTheirTurnComes) {
    Node* node = nodeOnStage();
    node->runAction(
        Sequence::create(MoveTo::create(0.1f, Point(50, 50)), MoveBy::create(0.1f, Point(10, 0))));
    // The second move is relative and has to start from (50, 50). If it had read its start when
    // the sequence began, the node would end at (10, 0).
    frames(12);
    EXPECT_TRUE(node->getPosition().equals(Point(60, 50)));
}

TEST_F(SequenceTest, InstantChildrenRunAtTheirMoment) {
    std::vector<int> calls;
    Node* node = nodeOnStage();
    node->runAction(Sequence::create({noteFrame(calls), DelayTime::create(0.1f), noteFrame(calls),
                                      DelayTime::create(0.1f), noteFrame(calls)}));
    // Each delay of 0.1 s is six frames. The first call-back waits for the first frame instead of
    // running inside runAction(), and the later ones run in the very frame that ends their delay.
    countedFrames(12);
    EXPECT_EQ(calls, (std::vector<int>{1, 6, 12}));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(SequenceTest, OneLongStepRunsEverythingItCovers) {
    std::vector<int> calls;
    Node* node = nodeOnStage();
    node->runAction(Sequence::create(MoveBy::create(0.1f, Point(10, 0)), noteFrame(calls),
                                     MoveBy::create(0.1f, Point(0, 10))));
    // The step of 0.15 s covers the first move, the call-back and 0.05 s of the second move, which
    // is half of it, so y is 5.
    countedFrames(1, 0.15f);
    EXPECT_EQ(calls, (std::vector<int>{1}));
    EXPECT_TRUE(node->getPosition().equals(Point(10, 5)));
}

TEST_F(SequenceTest, ReverseRunsTheReversedChildrenBackwards) {
    Node* node = nodeOnStage();
    RefPtr<Sequence> there(
        Sequence::create(MoveBy::create(0.1f, Point(10, 0)), MoveBy::create(0.2f, Point(0, 20))));
    RefPtr<FiniteTimeAction> back(there->reverse());
    ASSERT_TRUE(back);
    EXPECT_FLOAT_EQ(back->getDuration(), 0.3f);
    node->runAction(there);
    frames(18);
    node->runAction(back);
    // The reversed sequence starts with the 0.2 s leg, which takes 12 frames. The node is then
    // back at the corner between both legs.
    frames(12);
    EXPECT_TRUE(node->getPosition().equals(Point(10, 0))) << "the vertical leg is undone first";
    frames(6);
    EXPECT_TRUE(node->getPosition().equals(Point(0, 0)));

    // One child without a reverse is enough to make the whole sequence irreversible.
    EXPECT_EQ(Sequence::create(MoveTo::create(0.1f, Point()), DelayTime::create(0.1f))->reverse(), nullptr);
}

TEST_F(SequenceTest, OddListsStillGiveAWorkingSequence) {
    std::vector<int> calls;
    Node* node = nodeOnStage();
    // The three sequences run side by side on the node. The call-back and the empty one are over
    // after the first frame, so the one remaining is the delay, with five of its six frames left.
    node->runAction(Sequence::create({noteFrame(calls)})); // the one-step sequence animations use
    node->runAction(Sequence::create({nullptr, DelayTime::create(0.1f), nullptr}));
    node->runAction(Sequence::create(std::vector<FiniteTimeAction*>{}));
    EXPECT_EQ(logLines().size(), 3u) << "two skipped nulls and one empty list";
    countedFrames(1);
    EXPECT_EQ(calls, (std::vector<int>{1}));
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    EXPECT_EQ(framesUntilIdle(node), 5);
}

TEST_F(SequenceTest, RepeatRunsRoundsBackToBackFromWhereTheLastOneLeft) {
    Node* node = nodeOnStage();
    node->runAction(Repeat::create(MoveBy::create(0.25f, Point(10, 0)), 3));
    frames(15);
    EXPECT_TRUE(node->getPosition().equals(Point(10, 0)));
    frames(1);
    EXPECT_TRUE(node->getPosition().equals(Point(10.0f + 10.0f / 15.0f, 0)))
        << "no frame lost between rounds";
    EXPECT_EQ(framesUntilIdle(node), 29) << "three quarter-second rounds end on frame 45";
    EXPECT_TRUE(node->getPosition().equals(Point(30, 0)));

    std::vector<int> calls;
    node->runAction(Repeat::create(noteFrame(calls), 4));
    // Rounds of an instant action take no time, so all four fit into one frame.
    countedFrames(1);
    EXPECT_EQ(calls.size(), 4u) << "a repeated instant action runs all its rounds at once";
    EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
}

TEST_F(SequenceTest, RepeatForeverNeverEndsAndKeepsItsRhythm) {
    std::vector<int> calls;
    Node* node = nodeOnStage();
    Action* loop = RepeatForever::create(Sequence::create(DelayTime::create(0.1f), noteFrame(calls)));
    node->runAction(loop);
    // 0.07 s frames against 0.1 s rounds: carrying the overshoot fires at 0.1, 0.2, ... → 7
    // calls in 0.7 s; dropping it would stretch every round to two frames.
    countedFrames(10, 0.07f);
    // A round ends whenever the total time passes a multiple of 0.1 s. Frame 2 reaches 0.14 and
    // frame 3 reaches 0.21, so both fire; frame 4 reaches only 0.28 and does not.
    EXPECT_EQ(calls, (std::vector<int>{2, 3, 5, 6, 8, 9, 10}));
    EXPECT_FALSE(loop->isDone());

    calls.clear();
    // The total goes from 0.70 to 1.05 s and passes 0.8, 0.9 and 1.0, which makes three calls.
    countedFrames(1, 0.35f);
    EXPECT_EQ(calls.size(), 3u) << "a long frame runs every round it covers";
    countedFrames(1000);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
}

} // namespace
