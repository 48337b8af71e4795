// The page layer under a finger: where a drag ends up, bounded page moves, a touch during a
// slide, a drag that starts on a page's button, and a layer that leaves and comes back.
#include "media/PageScrollLayer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "support/EngineTest.h"
#include "support/TestFinger.h"

#include <vector>

namespace {

using engine::Point;

constexpr int kWidth = 480;
const Point kBase(100, 50);

class Presses : public engine::Ref {
public:
    void pressed(engine::Ref*) { ++count; }
    int count = 0;
};

class PageScrollLayerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        director()->runWithScene(engine::Scene::create());
        frames(1);
    }
    // Three pages; the second has a 100 × 100 button at (240, 320) on it.
    PageScrollLayer* make(int startPage, PageScrollLayer::PageCallback callback = nullptr) {
        std::vector<engine::Layer*> pages = {engine::Layer::create(), engine::Layer::create(),
                                             engine::Layer::create()};
        button = engine::MenuItem::create(&presses, engine::menuSelector(&Presses::pressed));
        button->setContentSize(engine::Size(100, 100));
        engine::Menu* menu = engine::Menu::create({button});
        menu->setPosition(Point(0, 0));
        button->setPosition(Point(240, 320));
        pages[1]->addChild(menu);
        PageScrollLayer* layer =
            PageScrollLayer::layerWithLayers(pages, 0, startPage, std::move(callback), kWidth, 0, kBase);
        director()->getRunningScene()->addChild(layer);
        return layer;
    }
    void drag(float fromX, float dx) {
        finger.pressAtDesign(Point(fromX, 300));
        finger.dragToDesign(Point(fromX + dx / 2, 300));
        finger.dragToDesign(Point(fromX + dx, 300));
        finger.release();
    }
    // Long enough for any slide to end.
    void settle() { frames(30); }

    Presses presses;
    engine::MenuItem* button = nullptr;
    testing_support::TestFinger finger;
};

TEST_F(PageScrollLayerTest, ADragEndsOnThePageItsLengthAndDirectionGive) {
    struct Case {
        int page, dx, expected;
    };
    const Case cases[] = {
        {2, -200, 3},
        {2, -100, 2},
        {2, -160, 2},
        {2, -161, 3},
        {2, 160, 2},
        {2, 200, 1},
        // Beyond four thirds of a page: whole pages, kept within the row.
        {2, -700, 3},
        {1, 700, 1},
        {1, -1300, 3},
        {1, -2000, 3},
        // No page beyond the first and the last: back to where it was.
        {1, 200, 1},
        {3, -200, 3},
        {3, -600, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << ", drag " << c.dx);
        PageScrollLayer* layer = make(c.page - 1);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getPosition(), layer->pagePosition(c.page));
        // Away from the button, so only the layer hears it.
        drag(c.dx < 0 ? 900 : 20, static_cast<float>(c.dx));
        EXPECT_EQ(layer->getCurrentID(), c.expected);
        settle();
        EXPECT_EQ(layer->getPosition(), layer->pagePosition(c.expected));
        layer->removeFromParent();
    }
}

TEST_F(PageScrollLayerTest, TheLayerFollowsTheFingerWhileDragging) {
    PageScrollLayer* layer = make(0);
    finger.pressAtDesign(Point(600, 300));
    finger.dragToDesign(Point(500, 300));
    EXPECT_EQ(layer->getPosition(), Point(kBase.x - 100, kBase.y));
    finger.release();
}

TEST_F(PageScrollLayerTest, PageMovesStayWithinTheRowHoweverFastTheyCome) {
    PageScrollLayer* layer = make(1);
    layer->moveToNextPage();
    layer->moveToNextPage();
    EXPECT_EQ(layer->getCurrentID(), 3);
    for (int i = 0; i < 4; ++i) layer->moveToPreviousPage();
    EXPECT_EQ(layer->getCurrentID(), 1);
    layer->moveToPage(0);
    EXPECT_EQ(layer->getCurrentID(), 1);
    layer->moveToPage(9);
    EXPECT_EQ(layer->getCurrentID(), 3);
    settle();
    EXPECT_EQ(layer->getPosition(), layer->pagePosition(3));
}

TEST_F(PageScrollLayerTest, ATouchDuringASlideStopsItWhereItStands) {
    // A slide takes 18 frames. The finger holds the row where it stopped, and lifting it
    // settles on the page nearer to there.
    struct Case {
        int framesBeforeTouch, expected;
    };
    for (const Case c : {Case{6, 1}, Case{14, 2}}) {
        SCOPED_TRACE(c.framesBeforeTouch);
        PageScrollLayer* layer = make(0);
        layer->moveToNextPage();
        frames(c.framesBeforeTouch);
        const Point stopped = layer->getPosition();
        finger.pressAtDesign(Point(20, 300));
        EXPECT_EQ(layer->getActionByTag(PageScrollLayer::MOVE_ACTION_TAG), nullptr);
        frames(3);
        EXPECT_EQ(layer->getPosition(), stopped);
        finger.dragToDesign(Point(30, 300));
        // Within the point the drag's whole-point arithmetic may drop.
        EXPECT_NEAR(layer->getPositionX(), stopped.x + 10, 1.0f);
        finger.releaseAtDesign(Point(20, 300));
        settle();
        EXPECT_EQ(layer->getCurrentID(), c.expected);
        EXPECT_EQ(layer->getPosition(), layer->pagePosition(c.expected));
        layer->removeFromParent();
    }
}

TEST_F(PageScrollLayerTest, ADragThatStartsOnAButtonScrollsAndDoesNotPressIt) {
    PageScrollLayer* layer = make(1);
    const Point onButton = button->convertToWorldSpaceAR(Point());
    finger.tapAtDesign(onButton);
    EXPECT_EQ(presses.count, 1);
    EXPECT_EQ(layer->getCurrentID(), 2);
    // A wobble smaller than the slop still presses.
    finger.pressAtDesign(onButton);
    finger.dragToDesign(Point(onButton.x + 3, onButton.y));
    finger.release();
    EXPECT_EQ(presses.count, 2);
    settle();
    drag(onButton.x, -200);
    EXPECT_EQ(presses.count, 2);
    EXPECT_EQ(layer->getCurrentID(), 3);
}

TEST_F(PageScrollLayerTest, ALayerAddedAgainStillHearsTouches) {
    engine::RefPtr<PageScrollLayer> layer(make(0));
    layer->removeFromParentAndCleanup(false);
    drag(900, -200);
    EXPECT_EQ(layer->getCurrentID(), 1);
    director()->getRunningScene()->addChild(layer.get());
    drag(900, -200);
    EXPECT_EQ(layer->getCurrentID(), 2);
}

TEST_F(PageScrollLayerTest, ADisabledLayerLetsTouchesBy) {
    PageScrollLayer* layer = make(0);
    layer->setIsEnable(false);
    drag(900, -200);
    EXPECT_EQ(layer->getCurrentID(), 1);
    EXPECT_EQ(layer->getPosition(), layer->pagePosition(1));
}

TEST_F(PageScrollLayerTest, APageCallBackMayRemoveTheLayer) {
    int calls = 0;
    PageScrollLayer* layer = make(0, [&](engine::Node* node) {
        ++calls;
        node->removeFromParentAndCleanup(true);
    });
    layer->moveToNextPage();
    settle();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(director()->getRunningScene()->getChildren().empty());
}

TEST_F(PageScrollLayerTest, NoPagesOrNoWidthMakeNoLayer) {
    EXPECT_EQ(PageScrollLayer::layerWithLayers({}, 0, 0, nullptr, kWidth, 0, kBase), nullptr);
    EXPECT_EQ(
        PageScrollLayer::layerWithLayers({engine::Layer::create()}, kWidth, 0, nullptr, kWidth, 0, kBase),
        nullptr);
}

} // namespace
