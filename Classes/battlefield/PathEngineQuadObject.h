// Something the collision quadtree can hold: an owned integer box and the node holding it.
#pragma once

#include "battlefield/PathEngineRectangle.h"

namespace PathEngine {

class QuadTree;

class QuadObject {
public:
    QuadObject(int minX, int minY, int maxX, int maxY);
    virtual ~QuadObject() = default;
    QuadObject(const QuadObject&) = delete;
    QuadObject& operator=(const QuadObject&) = delete;

    // Subclasses may refresh the box before handing it out; never null.
    virtual Rectangle* GetBoundingBox();
    // Copies the box.
    void SetBoundingBox(const Rectangle* box);
    void SetBoundingBox(int minX, int minY, int maxX, int maxY);
    void SetParentNode(QuadTree* node) { m_parentNode = node; }
    QuadTree* GetParentNode() const { return m_parentNode; }

    // Moves the minimum corner to (x, y), keeping the size, and lets the holding node re-file
    // the object when it no longer fits there.
    void SetPosition(int x, int y);

protected:
    Rectangle m_box;

private:
    QuadTree* m_parentNode = nullptr;
};

} // namespace PathEngine
