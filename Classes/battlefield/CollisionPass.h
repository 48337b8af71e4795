// The once-a-frame collision pass over the battlefield's quadtree: every overlapping pair the
// pass compares is told about each other through onCollideWithTileObject, both ways.
//
// Within a node, pairs of different kinds are compared, each unordered pair twice (a then b,
// later b then a). A child's objects are also compared with every object of its parent, of any
// kind. Objects of sibling children are never compared. The destroyed flag and the boxes are
// read at each comparison, so a callback that destroys an object takes it out of the rest of
// the pass. Every object in the tree must be a TileObject.
#pragma once

namespace PathEngine {
class QuadTree;
}

struct CollisionPassStats {
    long long boxTests = 0; // box comparisons made
    long long hits = 0;     // comparisons that found an overlap and called back
};

// The straightforward pass: every eligible pair's boxes are compared.
void collisionDetect(PathEngine::QuadTree* node, CollisionPassStats* stats = nullptr);

// The same callbacks in the same order, from boxes kept in a flat array for the node's turn
// instead of fetched at every comparison; within a crowded node only pairs whose boxes share a
// grid cell are compared. Callbacks may change boxes: after each callback the kept boxes are
// brought up to date with those of the two objects just told, whatever their callbacks did to
// them (a tower widening its attack square, a bullet moving its picture), and with the box of
// every other object that was set by hand (SetBoundingBox, SetPosition) or got or lost its
// picture meanwhile. A callback that logged no box and touched no node leaves stored and
// picture boxes as they were, so only boxes of a rule of their own are fetched again then.
// What it cannot see is a third object's box changing by other means during someone else's
// callback (its picture moved directly, or its own box rule answering differently); a
// callback that does that needs collisionDetect.
void collisionDetectFast(PathEngine::QuadTree* node, CollisionPassStats* stats = nullptr);
