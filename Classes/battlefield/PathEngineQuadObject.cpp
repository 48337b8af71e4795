/*
 * Holds an object's box and reports each write made through its setters to a shared change log,
 * when one is installed. The log is borrowed, and setBoxChangeLog hands back the previous one so
 * that nested users can restore it.
 */
#include "battlefield/PathEngineQuadObject.h"

#include "battlefield/PathEngineQuadTree.h"

namespace PathEngine {

namespace {
std::vector<QuadObject*>* g_boxChangeLog = nullptr;
} // namespace

QuadObject::QuadObject(int minX, int minY, int maxX, int maxY) : m_box(minX, minY, maxX, maxY) {}

Rectangle* QuadObject::GetBoundingBox() {
    return &m_box;
}

std::vector<QuadObject*>* QuadObject::setBoxChangeLog(std::vector<QuadObject*>* log) {
    std::vector<QuadObject*>* previous = g_boxChangeLog;
    g_boxChangeLog = log;
    return previous;
}

void QuadObject::noteBoxChanged() {
    if (g_boxChangeLog) g_boxChangeLog->push_back(this);
}

void QuadObject::SetBoundingBox(const Rectangle* box) {
    if (!box) return;
    m_box = *box;
    ++m_boxWrites;
    noteBoxChanged();
}

void QuadObject::SetBoundingBox(int minX, int minY, int maxX, int maxY) {
    m_box = Rectangle(minX, minY, maxX, maxY);
    ++m_boxWrites;
    noteBoxChanged();
}

void QuadObject::SetPosition(int x, int y) {
    // The size is read from the old box before the assignment, so only the place changes.
    m_box = Rectangle(x, y, x + m_box.GetWidth(), y + m_box.GetHeight());
    ++m_boxWrites;
    noteBoxChanged();
    // Comes last, so the tree node sees the new box.
    if (m_parentNode) m_parentNode->UpdateObject(this);
}

} // namespace PathEngine
