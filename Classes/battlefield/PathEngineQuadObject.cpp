#include "battlefield/PathEngineQuadObject.h"

#include "battlefield/PathEngineQuadTree.h"

namespace PathEngine {

QuadObject::QuadObject(int minX, int minY, int maxX, int maxY) : m_box(minX, minY, maxX, maxY) {}

Rectangle* QuadObject::GetBoundingBox() {
    return &m_box;
}

void QuadObject::SetBoundingBox(const Rectangle* box) {
    if (box) m_box = *box;
}

void QuadObject::SetBoundingBox(int minX, int minY, int maxX, int maxY) {
    m_box = Rectangle(minX, minY, maxX, maxY);
}

void QuadObject::SetPosition(int x, int y) {
    m_box = Rectangle(x, y, x + m_box.GetWidth(), y + m_box.GetHeight());
    if (m_parentNode) m_parentNode->UpdateObject(this);
}

} // namespace PathEngine
