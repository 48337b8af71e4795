// The scroll panel: how far its rows can be dragged, which rows' buttons stay on, rows with
// uneven button counts, an empty panel, and its clip inside the scene's.
#include "media/ScrollPanel.h"
#include "engine/render/RenderContext.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "support/EngineTest.h"
#include "support/TestFinger.h"

#include <vector>

namespace {

using engine::Point;

// The view: 200 wide and 300 high at (100, 100); rows are 100 high.
const engine::Rect kView(100, 100, 200, 300);
const engine::Rect kClip(90, 80, 220, 340);

class Presses : public engine::Ref {
public:
    void pressed(engine::Ref*) { ++count; }
    int count = 0;
};

class ScrollPanelTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        director()->runWithScene(engine::Scene::create());
        frames(1);
        panel = ScrollPanel::createWithRects(kView, kClip);
        director()->getRunningScene()->addChild(panel);
    }
    engine::Sprite* background() {
        engine::Sprite* sprite = engine::Sprite::create();
        sprite->setContentSize(engine::Size(200, 100));
        return sprite;
    }
    engine::MenuItem* button() {
        engine::MenuItem* item = engine::MenuItem::create(&presses, engine::menuSelector(&Presses::pressed));
        item->setContentSize(engine::Size(80, 40));
        return item;
    }
    void addRows(int rows) {
        for (int i = 0; i < rows; ++i) panel->addItemVertical(background(), {}, {button()}, {}, false);
    }
    std::vector<bool> enabledItems() const {
        std::vector<bool> enabled;
        for (engine::Node* child : panel->getItemMenu()->getChildren())
            enabled.push_back(static_cast<engine::MenuItem*>(child)->isEnabled());
        return enabled;
    }
    // A vertical drag inside the view, from its middle.
    void dragBy(float dy) {
        const Point from(kView.getMidX(), kView.getMidY());
        finger.pressAtDesign(from);
        finger.dragToDesign(Point(from.x, from.y + dy));
        finger.release();
    }
    float contentY() const { return panel->getContentLayer()->getPositionY(); }

    ScrollPanel* panel = nullptr;
    Presses presses;
    testing_support::TestFinger finger;
};

TEST_F(ScrollPanelTest, DraggingIsHeldBetweenTheFirstAndTheLastRow) {
    addRows(5);
    const float rest = contentY();
    EXPECT_FLOAT_EQ(rest, kView.getMidY());
    dragBy(1000);
    // Moved up by the rows that do not fit: the last row's bottom on the view's bottom.
    EXPECT_FLOAT_EQ(contentY(), rest + 200);
    dragBy(-1000);
    EXPECT_FLOAT_EQ(contentY(), rest);
}

TEST_F(ScrollPanelTest, RowsThatFitTheViewDoNotScroll) {
    addRows(3);
    dragBy(120);
    EXPECT_FLOAT_EQ(contentY(), kView.getMidY());
}

TEST_F(ScrollPanelTest, ButtonsOfRowsWhollyOutOfTheViewAreOff) {
    addRows(5);
    struct Case {
        float dy;
        std::vector<bool> enabled;
    };
    // Each step from where the last one left the rows.
    const Case cases[] = {
        {0, {true, true, true, true, false}},  // the fourth row's top on the view's bottom
        {50, {true, true, true, true, false}}, // the last row still wholly below
        {50, {true, true, true, true, true}},  // the first row's bottom on the view's top
        {50, {false, true, true, true, true}}, // the first row wholly above
        {-150, {true, true, true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dy);
        if (c.dy != 0) dragBy(c.dy);
        EXPECT_EQ(enabledItems(), c.enabled);
    }
}

TEST_F(ScrollPanelTest, ButtonsMoveWithTheirRows) {
    addRows(5);
    engine::MenuItem* first = static_cast<engine::MenuItem*>(panel->getItemMenu()->getChildren()[0]);
    const Point before = first->convertToWorldSpaceAR(Point());
    dragBy(60);
    EXPECT_FLOAT_EQ(first->convertToWorldSpaceAR(Point()).y, before.y + 60);
}

TEST_F(ScrollPanelTest, RowsWithUnevenButtonCountsSwitchTheirOwnButtons) {
    panel->addItemVertical(background(), button(), button(), false);
    panel->addItemVertical(background(), false);
    for (int i = 0; i < 4; ++i) panel->addItemVertical(background(), button(), false);
    // Rows 0 .. 5 hold 2, 0, 1, 1, 1, 1 buttons; rows 4 and 5 are below the view.
    EXPECT_EQ(enabledItems(), (std::vector<bool>{true, true, true, true, false, false}));
    dragBy(300);
    EXPECT_EQ(enabledItems(), (std::vector<bool>{false, false, true, true, true, true}));
}

TEST_F(ScrollPanelTest, AnEmptyPanelTakesCallsAndDrags) {
    panel->checkEnableMenuItem();
    panel->checkForDisplayFocusIndex();
    dragBy(100);
    EXPECT_FLOAT_EQ(contentY(), kView.getMidY());
    EXPECT_EQ(panel->getRowCount(), 0);
}

TEST_F(ScrollPanelTest, TouchOffSwitchesEveryButtonAndOnBringsBackTheVisibleOnes) {
    addRows(5);
    panel->setIsTouchEnabled(false);
    EXPECT_EQ(enabledItems(), std::vector<bool>(5, false));
    // A row added meanwhile does not switch the others back on.
    addRows(1);
    EXPECT_EQ(enabledItems(), std::vector<bool>(6, false));
    panel->setIsTouchEnabled(true);
    EXPECT_EQ(enabledItems(), (std::vector<bool>{true, true, true, true, false, false}));
}

TEST_F(ScrollPanelTest, ADragThatStartsOnAButtonScrollsAndDoesNotPressIt) {
    addRows(5);
    engine::MenuItem* first = static_cast<engine::MenuItem*>(panel->getItemMenu()->getChildren()[0]);
    const Point onButton = first->convertToWorldSpaceAR(Point());
    ASSERT_TRUE(kView.containsPoint(onButton));
    finger.tapAtDesign(onButton);
    EXPECT_EQ(presses.count, 1);
    const float rest = contentY();
    finger.pressAtDesign(onButton);
    finger.dragToDesign(Point(onButton.x, onButton.y + 40));
    finger.release();
    EXPECT_EQ(presses.count, 1);
    EXPECT_FLOAT_EQ(contentY(), rest + 40);
}

// The scene clips to the window's left half; the panel's clip nests inside it, and what the
// scene draws after the panel is clipped by the scene's rectangle again, not left unclipped.
class ClippedScene : public engine::Scene {
public:
    void visit(engine::RenderContext& context, const engine::AffineTransform& parentTransform) override {
        context.pushClip(engine::Rect(0, 0, 200, 640));
        engine::Scene::visit(context, parentTransform);
        context.popClip();
    }
};

TEST_F(ScrollPanelTest, ThePanelClipsInsideTheScenesClipAndGivesItBack) {
    auto* scene = new ClippedScene();
    scene->autorelease();
    director()->replaceScene(scene);
    frames(1);
    ScrollPanel* clipped =
        ScrollPanel::createWithColorAndRects(engine::Color4B(0, 0, 255, 255), kView, kClip);
    scene->addChild(clipped, 0);
    scene->addChild(engine::LayerColor::create(engine::Color4B(255, 0, 0, 255), 50, 50), 1);
    frames(1);
    const auto& calls = headless()->drawCalls();
    ASSERT_GE(calls.size(), 2u);
    // Window pixels, origin top-left: the panel's clip cut by the scene's half.
    const engine::ScissorRect both{90, 640 - 80 - 340, 200 - 90, 340};
    const engine::ScissorRect scene_{0, 0, 200, 640};
    ASSERT_TRUE(calls.front().scissor.has_value());
    EXPECT_EQ(*calls.front().scissor, both);
    ASSERT_TRUE(calls.back().scissor.has_value());
    EXPECT_EQ(*calls.back().scissor, scene_);
}

} // namespace
