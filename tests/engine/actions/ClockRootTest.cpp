// Actions under a clock root run only when the root's own clock is stepped.
#include "ActionTestFixture.h"

#include "engine/actions/ActionManager.h"
#include "engine/actions/CallFuncN.h"
#include "engine/actions/MoveBy.h"

using namespace engine;
using action_tests::ActionTest;

namespace {

// One step of this length moves a walk() node by one point: 60 points in one second is 60/60 per
// step. The expected positions below can therefore be read as step counts.
constexpr float kFrame = 1.0f / 60.0f;

class ClockRootTest : public ActionTest {
protected:
    // The base set-up has to come first because the stage that receives the root belongs to it.
    // The flag is set before a test adds an action, so what is later run on the root or below it
    // starts on the root's clock.
    void SetUp() override {
        ActionTest::SetUp();
        root = nodeOnStage();
        root->setClockRoot(true);
    }
    // The returned pointer is borrowed. Once the pool has let go, the parent's reference is what
    // keeps the node alive, so a test that detaches the node must hold its own RefPtr.
    Node* nodeUnder(Node* parent) {
        Node* node = Node::create();
        parent->addChild(node);
        return node;
    }
    // Calls the manager directly, so no global frame passes. The time is given per step:
    // stepRoot(root, 15) makes fifteen updates of 1/60 s, not one update of 0.25 s.
    void stepRoot(const Node* clock, int steps = 1, float dt = kFrame) {
        for (int i = 0; i < steps; ++i) director()->actionManager()->updateClockRoot(clock, dt);
    }
    // One second to walk 60 points: the x position is the time the action has seen, in frames.
    static MoveBy* walk() { return MoveBy::create(1.0f, Point(60, 0)); }

    Node* root = nullptr;
};

TEST_F(ClockRootTest, ActionsUnderARootSkipFramesAndAdvanceWithTheRoot) {
    Node* walker = nodeUnder(root);
    Node* outside = nodeOnStage();
    walker->runAction(walk());
    root->runAction(walk());
    outside->runAction(walk());

    frames(10);
    EXPECT_FLOAT_EQ(walker->getPositionX(), 0);
    EXPECT_FLOAT_EQ(root->getPositionX(), 0) << "the root itself is on its own clock";
    EXPECT_NEAR(outside->getPositionX(), 10, 1e-3f);

    // Fifteen steps of 1/60 s are a quarter of the walk, so x is 15 for the root and its child.
    // The outside node keeps the 10 points it gained from the global frames.
    stepRoot(root, 15);
    EXPECT_NEAR(walker->getPositionX(), 15, 1e-3f);
    EXPECT_NEAR(root->getPositionX(), 15, 1e-3f);
    EXPECT_NEAR(outside->getPositionX(), 10, 1e-3f) << "the root's step leaves the global clock alone";
}

TEST_F(ClockRootTest, ScaledStepTimeEndsAnActionInProportionallyFewerSteps) {
    struct Case {
        float speed;
        int steps;
    };
    // The speed multiplies the time per step, not the action. At speed 4 a step covers 4/60 s, so
    // the one-second walk ends after 15 steps.
    for (Case c : {Case{1, 60}, Case{2, 30}, Case{4, 15}}) {
        Node* walker = nodeUnder(root);
        walker->runAction(walk());
        int steps = 0;
        // The cap of 1000 turns an action that never ends into a failed expectation instead of a
        // hanging test.
        while (walker->numberOfRunningActions() > 0 && steps < 1000) {
            stepRoot(root, 1, kFrame * c.speed);
            ++steps;
        }
        EXPECT_EQ(steps, c.steps) << "speed ×" << c.speed;
        EXPECT_FLOAT_EQ(walker->getPositionX(), 60) << "speed ×" << c.speed;
        walker->removeFromParent();
    }
}

// Pausing the nodes could not hold this: runAction and a re-add resume a paused node.
TEST_F(ClockRootTest, NewActionsAndReaddedNodesUnderAnUnsteppedRootStayFrozen) {
    Node* walker = nodeUnder(root);
    frames(2);
    walker->runAction(walk());
    frames(30);
    EXPECT_FLOAT_EQ(walker->getPositionX(), 0);

    // Removing the node drops the parent's reference, and the pool's went during the earlier
    // frames. Without this RefPtr the node would be destroyed before it is added again.
    RefPtr<Node> held(walker);
    // Passing false skips the clean-up, so the walk stays on the node while it is off the stage.
    root->removeChild(walker, false);
    root->addChild(walker);
    frames(30);
    EXPECT_FLOAT_EQ(walker->getPositionX(), 0) << "entering the stage again does not start its clock";
    stepRoot(root);
    // One step gives exactly one point, which shows that the walk survived the removal and that
    // none of the earlier global frames were saved up for it.
    EXPECT_NEAR(walker->getPositionX(), 1, 1e-3f);
}

TEST_F(ClockRootTest, PausedTargetsUnderARootAreSkipped) {
    Node* walker = nodeUnder(root);
    walker->runAction(walk());
    walker->pauseSchedulerAndActions();
    stepRoot(root, 5);
    EXPECT_FLOAT_EQ(walker->getPositionX(), 0);
    walker->resumeSchedulerAndActions();
    // Steps made during the pause are lost, not caught up: five paused steps and five running ones
    // give x = 5, not 10.
    stepRoot(root, 5);
    EXPECT_NEAR(walker->getPositionX(), 5, 1e-3f);
}

TEST_F(ClockRootTest, MovingANodeAcrossTheRootsEdgeChangesItsClockAtTheNextStep) {
    RefPtr<Node> walker(nodeUnder(root));
    walker->runAction(walk());
    stepRoot(root, 3);

    root->removeChild(walker, false);
    stage()->addChild(walker);
    EXPECT_EQ(walker->clockRoot(), nullptr);
    frames(2);
    // The walker had 3 points from the root's clock and gains 2 from the global frames. These four
    // root steps must add nothing, or x would be 9.
    stepRoot(root, 4);
    EXPECT_NEAR(walker->getPositionX(), 5, 1e-3f) << "back on the global clock only";

    stage()->removeChild(walker, false);
    root->addChild(walker);
    // Now the global frames are the ones that must not count: x stays at 5 through all four and
    // reaches 6 with the single root step.
    frames(4);
    stepRoot(root, 1);
    EXPECT_NEAR(walker->getPositionX(), 6, 1e-3f) << "joined the root's clock";
}

TEST_F(ClockRootTest, NestedRootsOwnTheirSubtreesAndUnflaggingHandsThemBack) {
    Node* inner = nodeUnder(root);
    inner->setClockRoot(true);
    Node* outerWalker = nodeUnder(root);
    // The walker sits two levels below the inner root, so the lookup has to climb past a plain
    // parent. It stops at the nearest flagged node, and a flagged node answers with itself.
    Node* innerWalker = nodeUnder(nodeUnder(inner));
    EXPECT_EQ(stage()->clockRoot(), nullptr);
    EXPECT_EQ(outerWalker->clockRoot(), root);
    EXPECT_EQ(innerWalker->clockRoot(), inner);
    EXPECT_EQ(inner->clockRoot(), inner);

    outerWalker->runAction(walk());
    innerWalker->runAction(walk());
    frames(5);
    // Stepping the outer root does not reach into the inner one. If it did, the inner walker would
    // end at 2 + 3 = 5 instead of 3.
    stepRoot(root, 2);
    stepRoot(inner, 3);
    EXPECT_NEAR(outerWalker->getPositionX(), 2, 1e-3f);
    EXPECT_NEAR(innerWalker->getPositionX(), 3, 1e-3f);

    inner->setClockRoot(false);
    // The inner walker keeps its 3 points when the flag is cleared, and the outer root's next step
    // adds the fourth.
    stepRoot(root, 1);
    EXPECT_NEAR(innerWalker->getPositionX(), 4, 1e-3f) << "the inner subtree now runs on the outer clock";
}

TEST_F(ClockRootTest, ActionsStartedDuringARootStepWaitForThatClocksNextStep) {
    Node* starter = nodeUnder(root);
    Node* follower = nodeUnder(root);
    starter->runAction(CallFuncN::create([follower](Node*) { follower->runAction(walk()); }));
    stepRoot(root);
    // The new action is already registered when the step returns, so the zero position below means
    // that it has not been advanced, not that it is absent.
    ASSERT_EQ(follower->numberOfRunningActions(), 1u);
    EXPECT_FLOAT_EQ(follower->getPositionX(), 0);
    frames(3);
    EXPECT_FLOAT_EQ(follower->getPositionX(), 0);
    stepRoot(root);
    EXPECT_NEAR(follower->getPositionX(), 1, 1e-3f);
}

// The victim's entry comes later in the same step and refers to a node destroyed by then; the
// step must pass over it without reading the node (the sanitizer build catches such a read).
TEST_F(ClockRootTest, ANodeDestroyedByAnEarlierActionInTheSameStepIsNotTouched) {
    Node* killer = nodeUnder(root);
    Node* victim = nodeUnder(root);
    // The killer's action is added before the victim's, so it runs first within the step. The test
    // depends on this order.
    killer->runAction(CallFuncN::create([victim](Node*) { victim->removeFromParent(); }));
    victim->runAction(walk());
    frames(1); // the pool lets go: the parent holds the victim's last reference
    stepRoot(root);
    EXPECT_EQ(root->getChildrenCount(), 1u);
    // A second step checks that the dead node's entry has left nothing behind for later steps to
    // trip over.
    stepRoot(root);
}

} // namespace
