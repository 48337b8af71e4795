/*
 * Sorts objects into nodes by comparing each object's box with a node's centre lines. Insert
 * appends to a leaf and may trigger split, which hands objects down to the new children; once
 * children exist, Insert routes through quadrantOf instead. UpdateObject climbs the parents and
 * inserts again from there, while Clear turns a node back into an empty leaf that can be refilled.
 * The lists hold bare pointers, so an object must be taken out before it is destroyed.
 */
#include "battlefield/PathEngineQuadTree.h"

#include <algorithm>

namespace PathEngine {

QuadTree::QuadTree(int width, int height, int x, int y, int depth, QuadTree* parent)
    : m_depth(depth), m_box(x, y, x + width, y + height), m_centreX(x + width / 2), m_centreY(y + height / 2),
      m_parent(parent) {}

QuadTree::~QuadTree() {
    Clear();
}

QuadTree* QuadTree::SubNode(int index) const {
    return index >= 0 && index < 4 ? m_children[index] : nullptr;
}

void QuadTree::SetBoundingBox(int minX, int minY, int maxX, int maxY) {
    m_box = Rectangle(minX, minY, maxX, maxY);
    m_centreX = minX + m_box.GetWidth() / 2;
    m_centreY = minY + m_box.GetHeight() / 2;
}

int QuadTree::quadrantOf(QuadObject* object) const {
    // The tests are strict: with a centre of 480, a box running from 480 to 500 in x passes
    // neither side test and gives -1. Only the centre lines are consulted, so a box reaching past
    // the node's outer edge still gets a quadrant.
    const Rectangle* b = object->GetBoundingBox();
    if (b->GetMinX() > m_centreX) {
        if (b->GetMinY() > m_centreY) return 0;
        if (b->GetMaxY() < m_centreY) return 3;
        return -1;
    }
    if (b->GetMaxX() < m_centreX) {
        if (b->GetMinY() > m_centreY) return 1;
        if (b->GetMaxY() < m_centreY) return 2;
    }
    return -1;
}

void QuadTree::Insert(QuadObject* object) {
    if (!m_children[0]) {
        object->SetParentNode(this);
        m_objects.push_back(object);
        // At kMaxDepth split returns at once, so the list there simply grows past the limit.
        if (static_cast<int>(m_objects.size()) > kMaxObjectsBeforeSplit) split();
        return;
    }
    int quadrant = quadrantOf(object);
    if (quadrant >= 0)
        m_children[quadrant]->Insert(object);
    else
        m_objects.push_back(object); // its parent node is left as it was
}

void QuadTree::split() {
    if (m_depth >= kMaxDepth || m_children[0]) return;
    const int w = m_box.GetWidth() / 2, h = m_box.GetHeight() / 2;
    const int minX = m_box.GetMinX(), minY = m_box.GetMinY();
    m_children[0] = new QuadTree(w, h, m_centreX, m_centreY, m_depth + 1, this);
    m_children[1] = new QuadTree(w, h, minX, m_centreY, m_depth + 1, this);
    m_children[2] = new QuadTree(w, h, minX, minY, m_depth + 1, this);
    m_children[3] = new QuadTree(w, h, m_centreX, minY, m_depth + 1, this);
    // Objects that stay are gathered aside and swapped in after the loop, because m_objects is
    // being iterated and must not change meanwhile.
    std::vector<QuadObject*> staying;
    staying.reserve(m_objects.size());
    for (QuadObject* object : m_objects) {
        int quadrant = quadrantOf(object);
        if (quadrant >= 0)
            m_children[quadrant]->Insert(object);
        else
            staying.push_back(object);
    }
    m_objects.swap(staying);
}

void QuadTree::removeHere(QuadObject* object) {
    m_objects.erase(std::remove(m_objects.begin(), m_objects.end(), object), m_objects.end());
}

void QuadTree::Remove(QuadObject* object) {
    removeHere(object);
    for (QuadTree* child : m_children)
        if (child) child->Remove(object);
}

namespace {
bool holds(Rectangle* outer, const Rectangle* inner) {
    return inner->GetMinX() >= outer->GetMinX() && inner->GetMaxX() <= outer->GetMaxX() &&
           inner->GetMinY() >= outer->GetMinY() && inner->GetMaxY() <= outer->GetMaxY();
}
} // namespace

void QuadTree::UpdateObject(QuadObject* object) {
    const Rectangle* box = object->GetBoundingBox();
    if (holds(&m_box, box)) return;
    removeHere(object);
    for (QuadTree* node = m_parent; node; node = node->m_parent) {
        if (holds(node->GetBoundingBox(), box)) {
            node->Insert(object);
            return;
        }
    }
}

void QuadTree::Clear() {
    m_objects.clear();
    for (QuadTree*& child : m_children) {
        if (!child) continue;
        child->Clear();
        delete child;
        // A null first child is what Insert and split take as the sign of a leaf.
        child = nullptr;
    }
}

} // namespace PathEngine
