/*
 * Keeps an integer box as four edges plus a stored width and height, which each setter recomputes
 * from the edges. The edges are not put in order, so a maximum below its minimum gives a negative
 * size.
 */
#include "battlefield/PathEngineRectangle.h"

namespace PathEngine {

Rectangle::Rectangle(int minX, int minY, int maxX, int maxY)
    : m_minX(minX), m_minY(minY), m_maxX(maxX), m_maxY(maxY), m_width(maxX - minX), m_height(maxY - minY) {}

void Rectangle::SetMinX(int value) {
    m_minX = value;
    m_width = m_maxX - m_minX;
}
void Rectangle::SetMinY(int value) {
    m_minY = value;
    m_height = m_maxY - m_minY;
}
void Rectangle::SetMaxX(int value) {
    m_maxX = value;
    m_width = m_maxX - m_minX;
}
void Rectangle::SetMaxY(int value) {
    m_maxY = value;
    m_height = m_maxY - m_minY;
}

bool Rectangle::TestPointInside(int x, int y) const {
    return m_minX <= x && x <= m_maxX && m_minY <= y && y <= m_maxY;
}

// Two boxes miss each other only when one ends before the other begins on some axis.
bool Rectangle::Collide(const Rectangle* other) const {
    return m_maxX >= other->m_minX && other->m_maxX >= m_minX && m_maxY >= other->m_minY &&
           other->m_maxY >= m_minY;
}

} // namespace PathEngine
