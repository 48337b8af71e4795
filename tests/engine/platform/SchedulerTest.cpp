/*
 * Checks when and in what order the scheduler calls nodes, by counting frames of 1/60 s. Test
 * nodes and a test action append one character per call to a shared trace string, so the order
 * within a frame can be read as text. The fixture puts a scene on stage before each test, and
 * nodes must be on that stage before their updates and selectors run.
 */
#include "engine/platform/Scheduler.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/Director.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

#include <cmath>
#include <string>

using namespace engine;

namespace {

// Shared by all nodes and actions, so SetUp has to clear it before each test.
std::string g_trace;

// An endless action that only notes that it was stepped.
class TraceAction : public ActionInterval {
public:
    static TraceAction* create() {
        auto* a = new TraceAction();
        // The creation reference is handed to the autorelease pool, so the caller must not release
        // the action.
        a->autorelease();
        return a;
    }
    TraceAction() : ActionInterval(100) {}
    void step(float dt) override {
        g_trace += 'a';
        ActionInterval::step(dt);
    }
};

class TraceNode : public Node {
public:
    explicit TraceNode(char mark) : m_mark(mark) {}
    void update(float) override { g_trace += m_mark; }
    // Notes the call before it may unschedule itself, so the last call is still counted. It
    // removes its own selector while the scheduler is calling it, which the scheduler has to
    // tolerate.
    void tick(float elapsed) {
        g_trace += 's';
        ticks.push_back(elapsed);
        ++tickCount;
        if (unscheduleAfter > 0 && tickCount == unscheduleAfter)
            unschedule(scheduleSelector(&TraceNode::tick));
    }
    std::vector<float> ticks;
    int tickCount = 0;
    // Zero means the node does not unschedule itself.
    int unscheduleAfter = 0;

private:
    char m_mark;
};

class SchedulerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_trace.clear();
        scene = Scene::create();
        director()->runWithScene(scene);
        // Runs a frame up front so that tests count from a scene already running.
        frames(1);
    }
    TraceNode* add(char mark) {
        auto* node = new TraceNode(mark);
        scene->addChild(node);
        // Drops the creation reference and leaves the scene as owner. The returned pointer is good
        // only while the scene holds the node.
        node->release();
        return node;
    }
    Scene* scene = nullptr;
};

TEST_F(SchedulerTest, AFrameRunsActionsThenUpdatesByPriorityThenSelectors) {
    // Creation order differs from the expected order on purpose. Lower priorities run first, so -1
    // precedes 5, and the two nodes at 5 keep the order in which they were scheduled: the trace is
    // a, 1, 2, 3, s.
    TraceNode* late = add('2');
    TraceNode* early = add('1');
    TraceNode* tie = add('3');
    late->scheduleUpdateWithPriority(5);
    tie->scheduleUpdateWithPriority(5);
    early->scheduleUpdateWithPriority(-1);
    early->schedule(scheduleSelector(&TraceNode::tick));
    early->runAction(TraceAction::create());
    frames(1);
    EXPECT_EQ(g_trace, "a123s");
}

TEST_F(SchedulerTest, IntervalsFireOnTheFrameTheyAreDueWithTheTimeSinceTheLastCall) {
    TraceNode* node = add('x');
    node->schedule(scheduleSelector(&TraceNode::tick), 0.1f);
    // Five frames make about 0.083 s, short of the interval.
    frames(5);
    EXPECT_EQ(node->tickCount, 0);
    frames(1); // six frames of 1/60 s add up to 0.1 s, give or take float rounding
    ASSERT_EQ(node->tickCount, 1);
    EXPECT_NEAR(node->ticks[0], 0.1f, 1e-4f);
    frames(6);
    EXPECT_EQ(node->tickCount, 2);
}

TEST_F(SchedulerTest, RoundIntervalsAtSixtyFramesASecondFireOnTheExactFrame) {
    for (float interval : {0.1f, 0.3f, 0.7f, 1.0f, 2.5f}) {
        TraceNode* node = add('x');
        node->schedule(scheduleSelector(&TraceNode::tick), interval);
        // Rounds because the product may fall just below a whole number: 0.7 s must give 42
        // frames, not 41.
        int due = static_cast<int>(std::lround(interval * 60.0f));
        frames(due - 1);
        EXPECT_EQ(node->tickCount, 0) << interval;
        frames(1);
        EXPECT_EQ(node->tickCount, 1) << interval;
        // Takes the node off the stage so that it does not keep ticking during the longer
        // intervals that follow.
        node->removeFromParent();
    }
}

TEST_F(SchedulerTest, OnceAfterADelayAndUnscheduleFromInsideTheCall) {
    TraceNode* once = add('o');
    once->scheduleOnce(scheduleSelector(&TraceNode::tick), 0.5f);
    TraceNode* twice = add('t');
    twice->unscheduleAfter = 2;
    twice->schedule(scheduleSelector(&TraceNode::tick));
    // The delay of 0.5 s is 30 frames, so after 29 the call is still outstanding.
    frames(29);
    EXPECT_EQ(once->tickCount, 0);
    frames(1);
    EXPECT_EQ(once->tickCount, 1);
    // A full second more shows that the single call does not repeat and that the other node
    // stopped at two.
    frames(60);
    EXPECT_EQ(once->tickCount, 1);
    EXPECT_EQ(twice->tickCount, 2);
    EXPECT_FALSE(director()->scheduler()->isScheduled(twice, scheduleSelector(&TraceNode::tick)));
}

TEST_F(SchedulerTest, OffStageNodesWaitAndDestroyedNodesAreForgotten) {
    RefPtr<TraceNode> loose(new TraceNode('l'));
    // The RefPtr holds its own reference, so the one from new is given up here.
    loose->release();
    loose->schedule(scheduleSelector(&TraceNode::tick));
    loose->scheduleUpdate();
    frames(3);
    EXPECT_EQ(g_trace, "") << "a node that is not on stage does not tick";
    scene->addChild(loose);
    frames(1);
    // Schedules made off stage are kept and start once the node joins, with its update before its
    // selector.
    EXPECT_EQ(g_trace, "ls");

    scene->removeChild(loose, true);
    // Drops the test's own reference, so the following frames run with the node gone; a leftover
    // schedule would add to the trace or touch a destroyed node.
    loose.reset();
    frames(2);
    EXPECT_EQ(g_trace, "ls") << "clean-up and destruction end every schedule";
}

} // namespace
