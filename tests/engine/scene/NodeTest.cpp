/*
 * Exercises scene nodes from the outside: reference-counted lifetime, child order, coordinate
 * conversion, cascading opacity and colour, enter and exit hooks, and the scene version counter.
 * Autoreleased nodes belong to the pool, which a frame drains, so a test that needs one for longer
 * holds it in a RefPtr or gives it to a parent that lives on. Stage tests hand a scene to the
 * director and then step a frame, because the scene change happens in that frame. TrackedNode
 * reports its destruction through a counter in the test, which stays readable after the node has
 * gone.
 */
#include "engine/scene/Node.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

#include <functional>

using namespace engine;

namespace {

class NodeTest : public testing_support::EngineTest {};

// Counts destructions so lifetime tests can see when the pool lets go.
class TrackedNode : public Node {
public:
    // The counter is borrowed and written from the destructor, so it has to outlive the node:
    // declare it before any owner of the node.
    explicit TrackedNode(int* destroyed) : m_destroyed(destroyed) {}
    ~TrackedNode() override { ++*m_destroyed; }
    void onEnter() override {
        ++entered;
        // The base class still has to run, since the tests also read isRunning().
        Node::onEnter();
    }
    void onExit() override {
        ++exited;
        Node::onExit();
    }
    int entered = 0;
    int exited = 0;

private:
    int* m_destroyed;
};

TEST_F(NodeTest, AutoreleasedNodeDiesAtDrainUnlessRetained) {
    int destroyed = 0;
    auto* loose = new TrackedNode(&destroyed);
    loose->autorelease();
    auto* kept = new TrackedNode(&destroyed);
    kept->autorelease();
    RefPtr<Node> owner(Node::create());
    owner->addChild(kept);

    // Draining gives up the creation references: loose drops from one to none and dies, kept drops
    // from two to the one its parent holds.
    AutoreleasePool::current().drain();
    EXPECT_EQ(destroyed, 1) << "only the node nobody retained goes";
    owner->removeChild(kept);
    EXPECT_EQ(destroyed, 2) << "the parent held the last reference";
}

TEST_F(NodeTest, NodeMadeThisFrameSurvivesUntilTheFrameEnds) {
    int destroyed = 0;
    auto* node = new TrackedNode(&destroyed);
    node->autorelease();
    EXPECT_EQ(destroyed, 0);
    frames(1);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(NodeTest, EqualZOrdersKeepInsertionOrderAndTagLookupFindsTheFirst) {
    RefPtr<Node> parent(Node::create());
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    Node* d = Node::create();
    parent->addChild(a, 1, 7);
    parent->addChild(b, 0, 7);
    parent->addChild(c, 1, 8);
    parent->addChild(d, -1);
    // Sorted by z-order: d at -1, b at 0, then a and c at 1 in the order they were added. That
    // puts b ahead of a for tag 7, although a was added first.
    std::vector<Node*> expected{d, b, a, c};
    EXPECT_EQ(parent->getChildren(), expected);
    EXPECT_EQ(parent->getChildByTag(7), b) << "first in child order";
    EXPECT_EQ(parent->getChildByTag(99), nullptr);

    parent->reorderChild(b, 1);
    expected = {d, a, c, b};
    EXPECT_EQ(parent->getChildren(), expected) << "a reordered child goes after its new peers";
}

TEST_F(NodeTest, TransformsHonourAnchorScaleAndClockwiseRotation) {
    RefPtr<Node> node(Node::create());
    node->setContentSize(Size(100, 50));
    node->setAnchorPoint(Point(0.5f, 0.5f));
    node->setPosition(200, 100);
    // The anchor, (50, 25) inside the node, lies on the position (200, 100), so the node's origin
    // is at (150, 75).
    EXPECT_TRUE(node->convertToWorldSpace(Point(0, 0)).equals(Point(150, 75)));
    EXPECT_EQ(node->boundingBox(), Rect(150, 75, 100, 50));

    node->setRotation(90); // clockwise: the node's +x axis now points down
    // (100, 25) is 50 to the right of the anchor; a quarter turn clockwise puts it 50 below, at
    // (200, 50).
    EXPECT_TRUE(node->convertToWorldSpace(Point(100, 25)).equals(Point(200, 50)));
    Rect box = node->boundingBox();
    EXPECT_NEAR(box.size.width, 50, 1e-3);
    EXPECT_NEAR(box.size.height, 100, 1e-3);

    node->setRotation(0);
    node->setScaleX(2);
    // Scaling works about the anchor: the origin is now 2 × 50 to its left, so x is 200 - 100,
    // while y stays 75.
    EXPECT_TRUE(node->convertToWorldSpace(Point(0, 0)).equals(Point(100, 75)));
    EXPECT_TRUE(node->convertToNodeSpace(Point(100, 75)).equals(Point(0, 0)));

    node->setScaleX(1);
    node->ignoreAnchorPointForPosition(true);
    EXPECT_TRUE(node->convertToWorldSpace(Point(0, 0)).equals(Point(200, 100)));
}

TEST_F(NodeTest, NestedTransformsCompose) {
    RefPtr<Node> parent(Node::create());
    parent->setPosition(10, 20);
    parent->setScale(2);
    Node* child = Node::create();
    child->setPosition(5, 5);
    parent->addChild(child);
    // The child's offset comes first, (1, 0) to (6, 5), then the parent's scale, (12, 10), then
    // its position: (22, 30). The next check runs the same numbers backwards.
    EXPECT_TRUE(child->convertToWorldSpace(Point(1, 0)).equals(Point(10 + 2 * 6, 20 + 2 * 5)));
    EXPECT_TRUE(child->convertToNodeSpace(Point(22, 30)).equals(Point(1, 0)));
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhenEnabled) {
    RefPtr<Node> parent(Node::create());
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    parent->setColor(Color3B(255, 0, 0));
    child->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(child->getDisplayedColor(), Color3B::WHITE);
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    // 128 × 128 / 255 is 64. Both parent values were set before cascading was switched on, so the
    // switch itself must carry them down to the child.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getDisplayedColor(), Color3B(255, 0, 0));
}

TEST_F(NodeTest, EnterAndExitFollowTheStage) {
    int destroyed = 0;
    Scene* scene = Scene::create();
    auto* child = new TrackedNode(&destroyed);
    child->autorelease();
    scene->addChild(child);
    director()->runWithScene(scene);
    EXPECT_FALSE(child->isRunning()) << "the scene enters with the next frame";
    frames(1);
    EXPECT_TRUE(child->isRunning());
    EXPECT_EQ(child->entered, 1);

    auto* late = new TrackedNode(&destroyed);
    late->autorelease();
    scene->addChild(late);
    EXPECT_EQ(late->entered, 1) << "joining a running parent enters at once";

    RefPtr<Node> watched(child); // keep one child past the scene to see its exit hook
    // The late child now has the scene as its sole owner, so it dies with it, while the watched
    // one survives to report its exit.
    director()->replaceScene(Scene::create());
    frames(1);
    EXPECT_EQ(child->exited, 1);
    EXPECT_FALSE(child->isRunning());
    EXPECT_EQ(destroyed, 1) << "the replaced scene took its other child with it";
    watched.reset();
    EXPECT_EQ(destroyed, 2);
}

TEST_F(NodeTest, ColourLayerDrawsItsRectangleInViewCoordinates) {
    Scene* scene = Scene::create();
    LayerColor* layer = LayerColor::create(Color4B(10, 20, 30, 200), 100, 50);
    layer->setPosition(20, 40);
    scene->addChild(layer);
    director()->runWithScene(scene);
    frames(1);
    const auto& calls = headless()->drawCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].texture, 0u);
    ASSERT_EQ(calls[0].vertices.size(), 4u);
    const Vertex& bottomLeft = calls[0].vertices[0];
    EXPECT_FLOAT_EQ(bottomLeft.x, 20);
    // World y points up and window y down, so 40 above the bottom of a 640-high view is row 600.
    EXPECT_FLOAT_EQ(bottomLeft.y, 640 - 40);
    EXPECT_EQ(bottomLeft.color, Color4B(10, 20, 30, 200));
}

} // namespace

namespace {

// The collision pass trusts a still scene version to mean no picture moved or changed hands.
TEST_F(NodeTest, TheSceneVersionMovesWithEveryGeometryOrParentChange) {
    RefPtr<Node> parent(new Node()), child(new Node());
    // The RefPtr has taken a reference of its own, so the creation reference is given back.
    parent->release();
    child->release();
    const std::function<void()> changes[] = {
        [&] { child->setPosition(Point(3, 4)); },
        [&] { child->setScale(2); },
        [&] { child->setContentSize(Size(5, 5)); },
        [&] { parent->addChild(child.get()); },
        [&] { parent->removeChild(child.get(), true); },
        [&] { parent->addChild(child.get()); },
        [&] { parent->removeAllChildrenWithCleanup(true); },
    };
    // The order of the changes matters: each removal needs the addition before it, or there would
    // be no parent change to notice.
    for (size_t i = 0; i < std::size(changes); ++i) {
        const std::uint64_t before = Node::sceneVersion();
        changes[i]();
        EXPECT_NE(Node::sceneVersion(), before) << "change " << i;
    }
    const std::uint64_t still = Node::sceneVersion();
    (void)child->getPosition();
    (void)parent->getChildren();
    EXPECT_EQ(Node::sceneVersion(), still);
}

} // namespace
