/*
 * Checks the integer rectangle and the quadtree built on it, using a 960 × 640 root whose centre
 * lines are x = 480 and y = 320, with y growing upwards. Most tree tests first put nine boxes into
 * one quarter, one short of a split, so that the next insert creates the four children. They then
 * look at which node lists an object after inserting, removing, moving or clearing.
 */
#include "battlefield/PathEngineQuadTree.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using PathEngine::QuadObject;
using PathEngine::QuadTree;
using PathEngine::Rectangle;

// Bounds are inclusive: boxes sharing only x = 10 or the corner (10, 10) collide, while a gap from
// 10 to 11 separates them.
TEST(RectangleTest, EdgesAndCornersCount) {
    Rectangle a(0, 0, 10, 10);
    const struct {
        Rectangle other;
        bool collides;
    } cases[] = {{{10, 0, 20, 10}, true},   {{10, 10, 20, 20}, true}, {{11, 0, 20, 10}, false},
                 {{-5, -5, -1, 20}, false}, {{2, 2, 3, 3}, true},     {{-5, 5, 15, 6}, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(a.Collide(&c.other), c.collides) << c.other.GetMinX() << "," << c.other.GetMinY();
        // Asked the other way round as well, since the answer must not depend on which box is the
        // receiver.
        EXPECT_EQ(c.other.Collide(&a), c.collides);
    }
    EXPECT_TRUE(a.TestPointInside(10, 0));
    EXPECT_FALSE(a.TestPointInside(11, 5));
    a.SetMaxX(30);
    a.SetMinY(4);
    // Size is maximum minus minimum, not a count of covered units: 30 - 0 = 30 and 10 - 4 = 6.
    EXPECT_EQ(a.GetWidth(), 30);
    EXPECT_EQ(a.GetHeight(), 6);
}

class QuadTreeTest : public ::testing::Test {
protected:
    // The fixture owns the objects and the tree lists plain pointers; holding them by unique_ptr
    // keeps those addresses valid when the vector grows.
    QuadObject* make(int minX, int minY, int maxX, int maxY) {
        objects.push_back(std::make_unique<QuadObject>(minX, minY, maxX, maxY));
        return objects.back().get();
    }
    // Nine small boxes in the right-upper quarter of a 960 × 640 root.
    void fillNine() {
        for (int i = 0; i < 9; ++i) root.Insert(make(500 + 10 * i, 400, 505 + 10 * i, 405));
    }
    QuadTree root{960, 640, 0, 0, 0, nullptr};
    std::vector<std::unique_ptr<QuadObject>> objects;
};

TEST_F(QuadTreeTest, SplitsAtTheTenthObjectAndSortsByQuadrant) {
    fillNine();
    EXPECT_EQ(root.SubNode(0), nullptr);
    EXPECT_EQ(root.GetObjects().size(), 9u);
    QuadObject* leftLower = make(10, 10, 20, 20);
    root.Insert(leftLower);
    ASSERT_NE(root.SubNode(0), nullptr);
    // The split also hands down the nine earlier objects, and none of them reaches a centre line,
    // so the root keeps nothing.
    EXPECT_TRUE(root.GetObjects().empty());
    EXPECT_EQ(root.SubNode(0)->GetObjects().size(), 9u);
    EXPECT_EQ(root.SubNode(2)->GetObjects(), std::vector<QuadObject*>{leftLower});
    EXPECT_EQ(leftLower->GetParentNode(), root.SubNode(2));
    // Child boxes: 0 right-upper, 1 left-upper, 2 left-lower, 3 right-lower.
    EXPECT_EQ(root.SubNode(1)->GetBoundingBox()->GetMinX(), 0);
    EXPECT_EQ(root.SubNode(1)->GetBoundingBox()->GetMinY(), 320);
    EXPECT_EQ(root.SubNode(3)->GetBoundingBox()->GetMinX(), 480);
    EXPECT_EQ(root.SubNode(3)->GetBoundingBox()->GetMaxY(), 320);
    EXPECT_EQ(root.SubNode(0)->GetDepth(), 1);
    EXPECT_EQ(root.SubNode(0)->GetParent(), &root);
}

TEST_F(QuadTreeTest, BoxesOnOrAcrossACentreLineStayInTheNode) {
    fillNine();
    // The children must exist before the loop below, which reads all four without a null check.
    root.Insert(make(10, 10, 20, 20)); // splits
    const struct {
        int minX, minY, maxX, maxY;
        int child;                         // -1: stays in the root
    } cases[] = {{480, 400, 490, 410, -1}, // touches the vertical line
                 {470, 400, 480, 410, -1}, {470, 400, 479, 410, 1}, {500, 320, 510, 330, -1},
                 {500, 310, 510, 319, 3},  {500, 321, 510, 330, 0}, {10, 300, 20, 330, -1}};
    for (const auto& c : cases) {
        QuadObject* object = make(c.minX, c.minY, c.maxX, c.maxY);
        root.Insert(object);
        // Both the root and the children are searched, so an object filed in two places fails too.
        bool inRoot = false;
        for (QuadObject* o : root.GetObjects()) inRoot |= o == object;
        int inChild = -1;
        for (int i = 0; i < 4; ++i)
            for (QuadObject* o : root.SubNode(i)->GetObjects())
                if (o == object) inChild = i;
        EXPECT_EQ(inChild, c.child) << c.minX << "," << c.minY;
        EXPECT_EQ(inRoot, c.child < 0) << c.minX << "," << c.minY;
    }
}

TEST_F(QuadTreeTest, ChildrenNeverSplitAndClearDropsThem) {
    fillNine();
    // The first of these is the tenth object and splits the root; all thirty join the nine in
    // child 0, which holds 39 without splitting.
    for (int i = 0; i < 30; ++i) root.Insert(make(600 + i, 500, 601 + i, 501));
    ASSERT_NE(root.SubNode(0), nullptr);
    EXPECT_EQ(root.SubNode(0)->GetObjects().size(), 39u);
    EXPECT_EQ(root.SubNode(0)->SubNode(0), nullptr);
    root.Clear();
    EXPECT_EQ(root.SubNode(0), nullptr);
    EXPECT_TRUE(root.GetObjects().empty());
}

TEST_F(QuadTreeTest, RemoveAndUpdateRefileObjects) {
    fillNine();
    QuadObject* mover = make(10, 10, 20, 20);
    root.Insert(mover);
    root.Insert(mover); // twice, into the same child
    QuadTree* leftLower = root.SubNode(2);
    EXPECT_EQ(leftLower->GetObjects().size(), 2u);
    // One call on the root reaches into the child and takes out both entries of the duplicate.
    root.Remove(mover);
    EXPECT_TRUE(leftLower->GetObjects().empty());

    root.Insert(mover);
    mover->SetPosition(12, 14); // still inside its node: nothing moves
    EXPECT_EQ(leftLower->GetObjects().size(), 1u);
    // Moving keeps the size: the box is 10 wide, so a left edge of 12 gives a right edge of 22.
    EXPECT_EQ(mover->GetBoundingBox()->GetMaxX(), 22);
    mover->SetPosition(700, 500); // now right-upper: back up to the root, which sends it down
    EXPECT_TRUE(leftLower->GetObjects().empty());
    EXPECT_EQ(root.SubNode(0)->GetObjects().size(), 10u);
    // Child 0 drops from ten back to nine and the root does not keep the object either, though the
    // fixture still owns it.
    mover->SetPosition(5000, 5000); // outside everything: no longer in the tree
    EXPECT_EQ(root.SubNode(0)->GetObjects().size(), 9u);
    EXPECT_TRUE(root.GetObjects().empty());
}

} // namespace
