// Per-frame updates and selectors under a clock root, the Director's step of a root, and the
// draw switch.
#include "engine/actions/ActionInterval.h"
#include "engine/actions/MoveBy.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/Director.h"
#include "engine/platform/Scheduler.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// The length of one frame, used where a test steps a root by hand.
constexpr float kFrame = 1.0f / 60.0f;

// Shared by the actions and nodes below, so the order of its characters is the order in which they
// were called. SetUp clears it for every test.
std::string g_trace;

// An endless action that notes its node's mark, upper-cased, whenever it is stepped.
class TraceAction : public ActionInterval {
public:
    explicit TraceAction(char mark) : ActionInterval(100), m_mark(mark) {}
    static TraceAction* create(char mark) {
        auto* action = new TraceAction(mark);
        action->autorelease();
        return action;
    }
    void step(float dt) override {
        // The arithmetic turns 'g' into 'G' and holds for lower-case letters, so marks must be in
        // a to z.
        g_trace += static_cast<char>(m_mark - 'a' + 'A');
        ActionInterval::step(dt);
    }

private:
    char m_mark;
};

// Notes its mark on update and '<mark>!' on its selector, which keeps the times it was given.
class TraceNode : public Node {
public:
    explicit TraceNode(char mark) : m_mark(mark) {}
    void update(float) override { g_trace += m_mark; }
    void tick(float elapsed) {
        g_trace += m_mark;
        g_trace += '!';
        ticks.push_back(elapsed);
    }
    // Enters the node in all three mechanisms at once. One pass over a node marked 'g' then leaves
    // "Ggg!": G from the action, g from the update and g! from the selector.
    void traceEverything() {
        runAction(TraceAction::create(m_mark));
        scheduleUpdate();
        schedule(scheduleSelector(&TraceNode::tick));
    }
    std::vector<float> ticks;

private:
    char m_mark;
};

// A selector target that is not a node: it always runs on the global clock.
class PlainTicker : public Ref {
public:
    void tick(float) { ++ticks; }
    int ticks = 0;
};

// Steps a play clock from its own per-frame update, at a speed multiple, as a level does.
class PlayClockOwner : public Node {
public:
    PlayClockOwner(const Node* root, float speed) : m_root(root), m_speed(speed) {}
    // Runs inside the scheduler's own pass over a frame, so the root's step is nested in the
    // global one.
    void update(float dt) override { Director::instance()->stepClockRoot(m_root, dt * m_speed); }

private:
    // A plain pointer that holds no reference; the root must outlive the updates of this node.
    const Node* m_root;
    float m_speed;
};

class ClockRootSchedulerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_trace.clear();
        scene = Scene::create();
        director()->runWithScene(scene);
        frames(1);
        root = Node::create();
        // Marking the root takes its subtree off the global clock. From then on frames() leaves
        // those nodes still, and a test has to step the root itself.
        root->setClockRoot(true);
        scene->addChild(root);
    }
    // Takes a node fresh from new, whose one reference belongs to the caller. The parent must take
    // its own reference before release() gives that one up; in the other order the node would be
    // destroyed. The returned pointer is borrowed from the parent.
    template <class T> T* adopt(Node* parent, T* node) {
        parent->addChild(node);
        node->release();
        return node;
    }
    TraceNode* add(Node* parent, char mark) { return adopt(parent, new TraceNode(mark)); }
    Scheduler* scheduler() { return director()->scheduler(); }

    Scene* scene = nullptr;
    Node* root = nullptr;
};

TEST_F(ClockRootSchedulerTest, ARootsStepRunsItsActionsUpdatesAndSelectorsInFrameOrderAndTheFrameSkipsThem) {
    add(scene, 'g')->traceEverything();
    add(root, 'r')->traceEverything();
    add(root, 'q')->traceEverything();

    frames(1);
    EXPECT_EQ(g_trace, "Ggg!");
    g_trace.clear();
    scheduler()->updateClockRoot(root, kFrame);
    // The order is by kind first and by node second: both actions, then both updates, then both
    // selectors. Running node by node would give "Rrr!Qqq!" instead.
    EXPECT_EQ(g_trace, "RQrqr!q!");
}

TEST_F(ClockRootSchedulerTest, SelectorsUnderARootCountTheRootsTimeOnly) {
    TraceNode* node = add(root, 'r');
    node->schedule(scheduleSelector(&TraceNode::tick), 0.1f);
    // A full second of frames is ten times the 0.1 s interval, so any leak of global time into the
    // root would show up as ticks.
    frames(60);
    EXPECT_TRUE(node->ticks.empty());
    for (int i = 0; i < 3; ++i) scheduler()->updateClockRoot(root, 2 * kFrame);
    ASSERT_EQ(node->ticks.size(), 1u) << "three double-time steps are a tenth of a second";
    EXPECT_NEAR(node->ticks[0], 0.1f, 1e-4f);
}

TEST_F(ClockRootSchedulerTest, TargetsThatAreNotNodesStayOnTheGlobalClock) {
    RefPtr<PlainTicker> ticker(new PlainTicker());
    // The RefPtr holds its own reference, and this drops the one from new.
    ticker->release();
    scheduler()->schedule(ticker, scheduleSelector(&PlainTicker::tick), 0, Scheduler::REPEAT_FOREVER, 0,
                          false);
    frames(2);
    scheduler()->updateClockRoot(root, kFrame);
    // Two frames make two ticks; the root's step in between must not add a third.
    EXPECT_EQ(ticker->ticks, 2);
    // The target is taken off the scheduler while the test still holds a reference to it.
    scheduler()->unscheduleAllForTarget(ticker);
}

TEST_F(ClockRootSchedulerTest, UpdatesFollowTheNodeAcrossTheRootsEdge) {
    RefPtr<TraceNode> node(add(root, 'n'));
    node->scheduleUpdate();
    frames(1);
    // Removing without clean-up keeps the scheduled update alive through the move. The single "n"
    // expected below comes from the second frame: the first found the node under the root, and the
    // root's step came after it had left.
    root->removeChild(node, false);
    scene->addChild(node);
    frames(1);
    scheduler()->updateClockRoot(root, kFrame);
    EXPECT_EQ(g_trace, "n");
}

// The level steps its clock from inside the frame; what the root runs there, at ×2, must
// see twice the frame time, and the frame must still run its own targets once.
TEST_F(ClockRootSchedulerTest, APlayClockSteppedFromAFramesUpdateRunsAtItsSpeed) {
    // The owner is added before 'g', so its update steps the root first and the trace reads "wg".
    adopt(scene, new PlayClockOwner(root, 2.0f))->scheduleUpdate();
    TraceNode* global = add(scene, 'g');
    global->scheduleUpdate();
    TraceNode* walker = add(root, 'w');
    walker->scheduleUpdate();
    walker->runAction(MoveBy::create(1.0f, Point(60, 0)));

    frames(1);
    EXPECT_EQ(g_trace, "wg");
    // The walker covers 60 points in one second of its own time. One frame at double speed is 2/60
    // s, so it moves 2 points.
    EXPECT_NEAR(walker->getPositionX(), 2, 1e-3f);
    frames(29);
    EXPECT_EQ(walker->numberOfRunningActions(), 0u) << "one second at ×2 takes half a second";
    EXPECT_FLOAT_EQ(walker->getPositionX(), 60);
}

TEST_F(ClockRootSchedulerTest, TheDirectorStepsNoRootWhilePaused) {
    TraceNode* node = add(root, 'r');
    node->scheduleUpdate();
    director()->pause();
    // A step asked for during a pause is dropped, not saved up: after resuming, a single step
    // leaves a single "r".
    director()->stepClockRoot(root, kFrame);
    EXPECT_EQ(g_trace, "");
    director()->resume();
    director()->stepClockRoot(root, kFrame);
    EXPECT_EQ(g_trace, "r");
}

TEST_F(ClockRootSchedulerTest, WithDrawingOffFramesStillRunScheduleAndDrainButDrawNothing) {
    // Static because a local struct cannot use the function's ordinary variables. It is set to 0
    // again below so that a repeated run starts from nothing.
    static int destroyed = 0;
    struct Counted : Node {
        ~Counted() override { ++destroyed; }
    };
    destroyed = 0;
    scene->addChild(LayerColor::create(Color4B(200, 40, 40, 255), 100, 100));
    TraceNode* node = add(scene, 'n');
    node->scheduleUpdate();
    // SetUp has already run a frame, so the counters are compared with their values here and not
    // with zero.
    const int finishedBefore = headless()->framesFinished();
    const unsigned long totalBefore = director()->getTotalFrames();

    director()->setDrawEnabled(false);
    EXPECT_FALSE(director()->isDrawEnabled());
    (new Counted())->autorelease();
    frames(3);
    EXPECT_EQ(headless()->framesFinished(), finishedBefore);
    EXPECT_TRUE(headless()->drawCalls().empty());
    // Updates carry on with drawing off, as does the total frame count; just the rendering is left
    // out.
    EXPECT_EQ(g_trace, "nnn");
    EXPECT_EQ(director()->getTotalFrames(), totalBefore + 3);
    EXPECT_EQ(destroyed, 1) << "the pool drains";

    director()->setDrawEnabled(true);
    frames(1);
    EXPECT_EQ(headless()->framesFinished(), finishedBefore + 1);
    EXPECT_FALSE(headless()->drawCalls().empty());
}

} // namespace
