/*
 * Tests how touches reach the hooks of parentLayer. Layers that log or count their hook calls are
 * put on a running scene, simulated fingers are pressed, moved, released or cancelled, and the
 * logs are compared with the exact lists expected, so a lost, extra or reordered call fails. A
 * layer must be added and given a frame before the first touch, which onStage does in one step.
 * The tests keep raw pointers to layers that the scene holds.
 */
#include "base/parentLayer.h"
#include "ShellTestSupport.h"
#include "engine/scene/Scene.h"
#include "shell/UserInterfaceLayer.h"
#include "shell/iMenuItem.h"
#include "support/EngineTest.h"
#include "support/TestFinger.h"

#include <string>
#include <vector>

namespace {

using engine::Point;

// Writes down every hook call as "begin x,y", "moved x,y a,b", "end x,y" or "cancel x,y".
class RecordingLayer : public parentLayer {
public:
    // The flag belongs to the test and is written from the destructor, so it must outlive the
    // layer; null means nobody is watching.
    explicit RecordingLayer(bool* destroyed = nullptr) : parentLayer(0, 0), m_destroyed(destroyed) {}
    ~RecordingLayer() override {
        if (m_destroyed) *m_destroyed = true;
    }
    void OnTouchBegin(Point p) override { calls.push_back("begin " + text(p)); }
    void OnTouchMoved(Point p, float a, float b) override {
        calls.push_back("moved " + text(p) + " " + text(Point(a, b)));
    }
    void OnTouchEnd(Point p) override { calls.push_back("end " + text(p)); }
    void OnTouchCancel(Point p) override { calls.push_back("cancel " + text(p)); }

    std::vector<std::string> calls;

private:
    static std::string text(Point p) {
        // The cast cuts off fractions, so 10.9 would read as 10; the tests use whole numbers.
        return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
    }
    bool* m_destroyed;
};

class parentLayerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = engine::Scene::create();
        director()->runWithScene(scene);
    }
    // Adds the layer and lets the scene change and the layer's registration happen.
    template <class T> T* onStage(T* layer) {
        scene->addChild(layer);
        frames(1);
        return layer;
    }
    engine::Scene* scene = nullptr;
};

TEST_F(parentLayerTest, StartsTouchEnabledWithNoContentSizeAndLivesOnlyWhenAdded) {
    bool destroyed = false;
    auto* kept = new RecordingLayer();
    scene->addChild(kept);
    // Nobody adds this layer or keeps its pointer, so the frame below must destroy it.
    new RecordingLayer(&destroyed);
    frames(1);
    EXPECT_TRUE(destroyed) << "a layer nobody added must go with the pool";
    EXPECT_TRUE(kept->isTouchEnabled());
    EXPECT_EQ(kept->getTouchMode(), engine::Layer::TouchMode::AllAtOnce);
    EXPECT_EQ(kept->getContentSize(), engine::Size(0, 0));
}

TEST_F(parentLayerTest, EveryTouchOfASetReachesEveryTouchEnabledLayerInViewCoordinates) {
    RecordingLayer* first = onStage(new RecordingLayer());
    RecordingLayer* second = onStage(new RecordingLayer());
    RecordingLayer* deaf = onStage(new RecordingLayer());
    // Switched off only after its registration frame, so the switch has to work on a layer already
    // on stage.
    deaf->setTouchEnabled(false);

    shell_test::Fingers fingers({Point(10, 20), Point(30, 40), Point(50, 60)});
    fingers.began();
    // Shifts the held points without a hook call of its own; moved() reports them, so (10,20)
    // arrives once as 11,21 and the release repeats 11,21.
    fingers.moveBy(1, 1);
    fingers.moved();
    fingers.ended();

    const std::vector<std::string> expected = {"begin 10,20",     "begin 30,40",     "begin 50,60",
                                               "moved 11,21 0,0", "moved 31,41 0,0", "moved 51,61 0,0",
                                               "end 11,21",       "end 31,41",       "end 51,61"};
    EXPECT_EQ(first->calls, expected);
    EXPECT_EQ(second->calls, expected);
    EXPECT_TRUE(deaf->calls.empty());
}

TEST_F(parentLayerTest, ACancelledTouchEndsInOnTouchCancelAndNeverInOnTouchEnd) {
    RecordingLayer* layer = onStage(new RecordingLayer());
    testing_support::TestFinger finger;
    finger.press(Point(10, 20));
    finger.dragTo(Point(15, 25));
    finger.cancel();
    EXPECT_EQ(layer->calls, (std::vector<std::string>{"begin 10,20", "moved 15,25 0,0", "cancel 15,25"}));
}

// Leaves the stage at its first touch, as a dialog tapped away does.
class LeavingLayer : public parentLayer {
public:
    LeavingLayer(int* touches, bool* destroyed)
        : parentLayer(0, 0), m_touches(touches), m_destroyed(destroyed) {}
    ~LeavingLayer() override { *m_destroyed = true; }
    void OnTouchBegin(Point) override {
        // Later touches of the same set still arrive after the layer has left, and by then there
        // is no parent to leave.
        if (getParent()) removeFromParent();
        ++*m_touches;
    }

private:
    int* m_touches;
    bool* m_destroyed;
};

TEST_F(parentLayerTest, ALayerThatLeavesDuringASetGetsTheRestOfItAndGoesAfterwards) {
    int touches = 0;
    bool destroyed = false;
    onStage(new LeavingLayer(&touches, &destroyed));
    shell_test::Fingers({Point(1, 1), Point(2, 2), Point(3, 3)}).began();
    EXPECT_EQ(touches, 3);
    // No frame is run here: the layer must be gone by the time began() returns, yet only after all
    // three touches were counted.
    EXPECT_TRUE(destroyed);
}

class PressCounter : public UserInterfaceLayer {
public:
    PressCounter() : UserInterfaceLayer(0, 0) {}
    void onPress(engine::Ref*) { ++presses; }
    int presses = 0;
};

TEST_F(parentLayerTest, ATouchAMenuItemClaimsReachesNoLayer) {
    testing_support::TempDir dir;
    shell_test::SearchPathScope paths(dir);
    shell_test::writeButtonPictures(dir, "button", 40, 40);

    RecordingLayer* under = onStage(new RecordingLayer());
    PressCounter* screen = onStage(new PressCounter());
    // A new menu stands at the window centre, so the item covers (460..500, 300..340).
    screen->addMenuItem(screen->createMenuItem("button", engine::menuSelector(&PressCounter::onPress), 1), 0,
                        0);

    // The second finger lands on the item and the others miss it, so the layer must lose that
    // finger's begin and end while its neighbours in the same set still arrive in order.
    shell_test::Fingers fingers({Point(10, 20), Point(480, 320), Point(50, 60)});
    fingers.began();
    fingers.ended();

    EXPECT_EQ(under->calls,
              (std::vector<std::string>{"begin 10,20", "begin 50,60", "end 10,20", "end 50,60"}));
    EXPECT_EQ(screen->presses, 1);

    // A disabled screen's item claims nothing: all three touches fall through.
    screen->setEnable(false);
    // Emptied so that the count below covers the second round alone.
    under->calls.clear();
    fingers.began();
    EXPECT_EQ(under->calls.size(), 3u);
}

} // namespace
