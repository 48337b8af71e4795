/*
 * Checks actions that take no time of their own: call-backs, hiding, showing and removing a node.
 * They are mostly placed in sequences beside delays, so the frame in which each one takes effect
 * can be counted. The harder cases let a call-back change the action system while it is being
 * stepped, by destroying its own node or by stopping and restarting its own sequence. Reference
 * counts and a destruction counter show who still holds what afterwards.
 */
#include "ActionTestFixture.h"

#include "engine/actions/CallFuncN.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"

using namespace engine;
using action_tests::ActionTest;
using action_tests::CallRecorder;

namespace {

class InstantActionsTest : public ActionTest {};

// Counts its destructions, so a test can see a node die inside a call-back.
class MortalNode : public Node {
public:
    explicit MortalNode(int* deaths) : m_deaths(deaths) {}
    ~MortalNode() override { ++*m_deaths; }

private:
    // Belongs to the test and is written to in the destructor, so the counter must outlive the
    // node.
    int* m_deaths;
};

TEST_F(InstantActionsTest, CallFuncNCallsTheMemberWithTheNodeAndKeepsItsTargetAlive) {
    Node* node = nodeOnStage();
    RefPtr<CallRecorder> recorder(new CallRecorder());
    recorder->release(); // the RefPtr holds the only reference
    node->runAction(CallFuncN::create(recorder, callfuncNSelector(&CallRecorder::called)));
    EXPECT_EQ(recorder->referenceCount(), 2u) << "the action holds the call-back target";
    // A call-back has no duration, so one frame is enough to run it, finish the action and free
    // its hold on the recorder.
    frames(1);
    EXPECT_EQ(recorder->nodes, (std::vector<Node*>{node}));
    EXPECT_EQ(recorder->referenceCount(), 1u) << "the finished action let go of it";

    Node* seen = nullptr;
    node->runAction(CallFuncN::create([&seen](Node* n) { seen = n; }));
    frames(1);
    EXPECT_EQ(seen, node);

    EXPECT_EQ(CallFuncN::create(nullptr, callfuncNSelector(&CallRecorder::called)), nullptr);
    EXPECT_EQ(CallFuncN::create(std::function<void(Node*)>()), nullptr);
    // Each refused creation returns null and writes one log line. The count of two also shows that
    // the valid call-backs above logged nothing.
    EXPECT_EQ(logLines().size(), 2u);
}

TEST_F(InstantActionsTest, CallBackThatRemovesAndDestroysItsOwnNodeEndsTheSequenceSafely) {
    int deaths = 0;
    // Built with new, so the pool holds no reference. A pooled node could outlive its removal
    // until the pool drains, and would then not die inside the call-back.
    auto* node = new MortalNode(&deaths);
    stage()->addChild(node);
    node->release(); // the stage holds the only reference
    bool movedOn = false;
    node->runAction(Sequence::create({DelayTime::create(0.05f),
                                      CallFuncN::create([](Node* n) { n->removeFromParentAndCleanup(true); }),
                                      CallFuncN::create([&movedOn](Node*) { movedOn = true; })}));
    // A second, unfinished action on the same node makes the clean-up remove more than the running
    // sequence while the manager is in the middle of its step.
    node->runAction(MoveBy::create(1.0f, Point(10, 0)));
    // The delay of 0.05 s is three frames, so the call-back fires in the third.
    frames(3);
    EXPECT_EQ(deaths, 1) << "destroyed inside its own call-back";
    EXPECT_FALSE(movedOn) << "the clean-up stopped the rest of the sequence";
    EXPECT_EQ(stage()->getChildrenCount(), 0u);
    frames(3);
}

// The enemy pattern: a call-back stops everything on its node and runs a kept action again,
// here the very sequence it belongs to. The old pass must end there.
TEST_F(InstantActionsTest, CallBackThatRestartsItsOwnSequenceHandsOverToTheFreshRun) {
    Node* node = nodeOnStage();
    int starts = 0;
    int ends = 0;
    // Declared before it is filled because the call-back captures the variable by reference and
    // reads it when it runs. The capture adds no reference count, so the sequence does not keep
    // itself alive.
    RefPtr<Sequence> sequence;
    sequence = Sequence::create(CallFuncN::create([&](Node* n) {
                                    // Only the first call restarts the sequence. Without this
                                    // condition each pass would stop itself and start again, and
                                    // the second child would never be reached.
                                    if (++starts == 1) {
                                        n->stopAllActions();
                                        n->runAction(sequence);
                                    }
                                }),
                                CallFuncN::create([&ends](Node*) { ++ends; }));
    node->runAction(sequence);
    frames(1);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 0) << "the stopped pass went no further";
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    frames(1);
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(ends, 1) << "the fresh run plays from its first child";
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    sequence.reset();
}

TEST_F(InstantActionsTest, ShowAndHideToggleVisibilityAtTheirMomentAndReverseEachOther) {
    Node* node = nodeOnStage();
    RefPtr<FiniteTimeAction> hide(Hide::create());
    node->runAction(Sequence::create(hide, DelayTime::create(0.1f), hide->reverse()));
    // The hide takes effect in frame 1 and uses no time. The delay of 0.1 s is six frames, so the
    // node is still hidden after frame 5 and shown in frame 6.
    frames(1);
    EXPECT_FALSE(node->isVisible());
    frames(4);
    EXPECT_FALSE(node->isVisible());
    frames(1);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(InstantActionsTest, RemoveSelfTakesTheNodeAwayWithCleanUpAfterTheEffect) {
    Node* node = nodeOnStage();
    // The removal may drop the last other reference, and the checks after it still read the node.
    RefPtr<Node> watch(node);
    node->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create()));
    // Five seconds is far longer than the test, so this move can only be gone at the end because
    // the clean-up removed it.
    node->runAction(MoveBy::create(5.0f, Point(50, 0)));
    frames(5);
    EXPECT_EQ(node->getParent(), stage());
    frames(1);
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(node->numberOfRunningActions(), 0u) << "its other actions were cleaned up as well";
}

} // namespace
