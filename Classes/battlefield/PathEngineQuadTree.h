// One node of the collision quadtree. Objects are not owned. A leaf splits when it holds more
// than nine objects, but a node of depth 1 never does, so the battlefield's root (depth 0)
// has at most four children. Objects that touch or cross a centre line stay in the node.
#pragma once

#include "battlefield/PathEngineQuadObject.h"
#include "battlefield/PathEngineRectangle.h"

#include <vector>

namespace PathEngine {

class QuadTree {
public:
    // Covers (x, y)–(x + width, y + height); the centre is found with integer halving.
    QuadTree(int width, int height, int x, int y, int depth, QuadTree* parent);
    virtual ~QuadTree();
    QuadTree(const QuadTree&) = delete;
    QuadTree& operator=(const QuadTree&) = delete;

    void Insert(QuadObject* object);
    void split();
    // Removes every entry of the object here and in every child.
    void Remove(QuadObject* object);
    // Re-files an object whose box left this node: removed here and inserted into the nearest
    // ancestor that holds it, or dropped from the tree when none does.
    void UpdateObject(QuadObject* object);
    // Empties this node and deletes the children.
    void Clear();

    std::vector<QuadObject*> GetObjects() const { return m_objects; }
    // The node's own list, for passes that must not copy it.
    const std::vector<QuadObject*>& objects() const { return m_objects; }
    QuadTree* GetParent() const { return m_parent; }
    // Child 0 right-upper, 1 left-upper, 2 left-lower, 3 right-lower; null before a split.
    QuadTree* SubNode(int index) const;
    Rectangle* GetBoundingBox() { return &m_box; }
    void SetBoundingBox(int minX, int minY, int maxX, int maxY);
    int GetDepth() const { return m_depth; }
    int GetCentreX() const { return m_centreX; }
    int GetCentreY() const { return m_centreY; }

    static constexpr int kMaxObjectsBeforeSplit = 9;
    static constexpr int kMaxDepth = 1;

private:
    // The child index an object's box falls into entirely, or -1 when it stays here.
    int quadrantOf(QuadObject* object) const;
    void removeHere(QuadObject* object);

    int m_depth;
    Rectangle m_box;
    int m_centreX;
    int m_centreY;
    std::vector<QuadObject*> m_objects;
    QuadTree* m_children[4] = {nullptr, nullptr, nullptr, nullptr};
    QuadTree* m_parent;
};

} // namespace PathEngine
