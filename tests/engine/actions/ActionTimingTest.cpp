/*
 * Pins down when actions start, advance, end and let go of their node, counted in frames of 1/60 s
 * unless a test passes its own step. Each test puts an action on a node, steps the director
 * through the fixture, then checks the position and the number of running actions. Running an
 * action only registers it; movement comes with the next frame, and only while the node is on
 * stage. Where an action is looked at after it ended or was stopped, the test holds its own
 * reference to it.
 */
#include "ActionTestFixture.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Show.h"

using namespace engine;
using action_tests::ActionTest;

namespace {

class ActionTimingTest : public ActionTest {};

TEST_F(ActionTimingTest, HalfSecondMoveAtSixtyFramesLandsAndLeavesOnTheThirtiethFrame) {
    Node* node = nodeOnStage();
    node->runAction(MoveTo::create(0.5f, Point(120, -60)));
    EXPECT_EQ(node->getPosition(), Point(0, 0)) << "starting does not move yet";

    frames(15);
    // 15 frames are 0.25 s, half the move. The midpoint is compared with a tolerance because it
    // comes from summed float times, while the end point further down must match exactly.
    EXPECT_TRUE(node->getPosition().equals(Point(60, -30)));
    frames(14);
    EXPECT_EQ(node->numberOfRunningActions(), 1u) << "not done after 29 frames";
    EXPECT_NE(node->getPosition(), Point(120, -60));
    frames(1);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_EQ(node->getPosition(), Point(120, -60)) << "exactly on the target";
}

// Summed float frame times fall just short of or just past the duration; either way the
// action must end on the frame where the time is up, never one early or late.
TEST_F(ActionTimingTest, TimedActionEndsOnTheFrameItsTimeIsUp) {
    struct Case {
        float duration;
        float dt;
        int frames;
    };
    // The rows mix short and long sums of steps. In the last one a single step of 0.25 s
    // overshoots the 0.1 s duration, and the action must still end on that first frame.
    const Case cases[] = {{0.5f, 1 / 60.0f, 30}, {0.25f, 1 / 60.0f, 15},  {0.3f, 0.1f, 3},
                          {1.0f, 1 / 30.0f, 30}, {10.0f, 1 / 60.0f, 600}, {0.1f, 0.25f, 1}};
    for (const Case& c : cases) {
        Node* node = nodeOnStage();
        node->runAction(DelayTime::create(c.duration));
        int n = 0;
        // The loop may run one frame more than expected. A late action therefore shows up as a
        // count one too high, and one that does not end cannot hang the test.
        while (node->numberOfRunningActions() > 0 && n <= c.frames) {
            frames(1, c.dt);
            ++n;
        }
        EXPECT_EQ(n, c.frames) << c.duration << " s at dt " << c.dt;
    }
}

TEST_F(ActionTimingTest, ZeroDurationAndInstantActionsFinishOnTheFirstStep) {
    Node* node = nodeOnStage();
    node->setVisible(false);
    node->runAction(MoveTo::create(0.0f, Point(5, 5)));
    node->runAction(Show::create());
    EXPECT_FALSE(node->isVisible()) << "an instant action waits for its step too";
    frames(1);
    EXPECT_EQ(node->getPosition(), Point(5, 5));
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, RetainedActionRunAgainStartsOverFromTheNodesNewState) {
    Node* node = nodeOnStage();
    // The reference keeps the action alive after its first run, when the node has let go of it.
    // MoveBy adds to the position it finds at the start, so two runs give 10 + 10 = 20.
    RefPtr<Action> move(MoveBy::create(0.25f, Point(10, 0)));
    node->runAction(move);
    EXPECT_EQ(framesUntilIdle(node), 15);
    node->runAction(move);
    EXPECT_EQ(framesUntilIdle(node), 15) << "the clock restarts";
    EXPECT_EQ(node->getPosition(), Point(20, 0)) << "the second run starts where the first ended";
}

TEST_F(ActionTimingTest, TagsFindAndStopOneActionAmongSeveral) {
    Node* node = nodeOnStage();
    Action* walk = RepeatForever::create(MoveBy::create(1.0f, Point(1, 0)));
    walk->setTag(4444);
    Action* wait = DelayTime::create(5.0f);
    wait->setTag(7);
    node->runAction(walk);
    node->runAction(wait);
    frames(1);

    EXPECT_EQ(node->getActionByTag(4444), walk);
    EXPECT_EQ(node->getActionByTag(7), wait);
    EXPECT_EQ(node->getActionByTag(8), nullptr);
    // Stopping may drop the last other reference to the walk, so this one keeps it valid for the
    // getTarget check.
    RefPtr<Action> keep(walk);
    node->stopActionByTag(4444);
    EXPECT_EQ(node->getActionByTag(4444), nullptr);
    EXPECT_EQ(keep->getTarget(), nullptr) << "a stopped action lets go of its target";
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    Point before = node->getPosition();
    frames(5);
    EXPECT_EQ(node->getPosition(), before) << "the stopped walk does not move the node any more";
}

TEST_F(ActionTimingTest, StopAllActionsFreezesTheNodeWhereItIs) {
    Node* node = nodeOnStage();
    node->runAction(MoveBy::create(1.0f, Point(60, 0)));
    node->runAction(RepeatForever::create(DelayTime::create(0.1f)));
    frames(30);
    node->stopAllActions();
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    Point stoppedAt = node->getPosition();
    // 30 frames are 0.5 s at 60 units a second. The small tolerance absorbs the rounding of the
    // summed frame times.
    EXPECT_NEAR(stoppedAt.x, 30.0f, 1e-3f);
    frames(30);
    EXPECT_EQ(node->getPosition(), stoppedAt);
}

TEST_F(ActionTimingTest, ActionOnANodeOffStageWaitsUntilTheNodeEnters) {
    // No parent owns this node yet, so the test has to hold it until it is added to the stage.
    RefPtr<Node> node(Node::create());
    node->runAction(MoveTo::create(0.5f, Point(100, 0)));
    // A full second passes, twice the length of the move, so time counted off stage would show up
    // as a finished action.
    frames(60);
    EXPECT_EQ(node->getPosition(), Point(0, 0));
    EXPECT_EQ(node->numberOfRunningActions(), 1u);

    stage()->addChild(node);
    EXPECT_EQ(framesUntilIdle(node), 30) << "the whole half second still lies ahead";
    EXPECT_EQ(node->getPosition(), Point(100, 0));
}

TEST_F(ActionTimingTest, RemovedNodeKeepsItsActionsUntilItIsDestroyed) {
    RefPtr<Node> node(nodeOnStage());
    RefPtr<Action> move(MoveBy::create(1.0f, Point(60, 0)));
    node->runAction(move);
    frames(20);
    // The second argument turns clean-up off, so the action survives the removal. 20 of its 60
    // frames have run; the 10 off stage do not count, which leaves the 40 expected after the node
    // returns.
    stage()->removeChild(node, false);
    EXPECT_EQ(node->numberOfRunningActions(), 1u) << "removal without clean-up stops nothing";
    frames(10);
    EXPECT_NEAR(node->getPositionX(), 20.0f, 1e-3f) << "off stage the action waits";

    stage()->addChild(node);
    EXPECT_EQ(framesUntilIdle(node), 40) << "and goes on where it was";
    EXPECT_EQ(node->getPosition(), Point(60, 0));

    // Removed again with an action running, then the last reference goes.
    node->runAction(move);
    stage()->removeChild(node, false);
    // The stage has already let go, so this destroys the node. The action outlives it through the
    // test's own reference, and that makes its cleared target readable.
    node.reset();
    EXPECT_EQ(move->getTarget(), nullptr) << "the manager dropped the dead node's action";
    frames(5); // and stepping never reaches the dead node
}

} // namespace
