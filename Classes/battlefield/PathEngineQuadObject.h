// Something the collision quadtree can hold: an owned integer box and the node holding it.
#pragma once

#include "battlefield/PathEngineRectangle.h"

#include <vector>

namespace PathEngine {

class QuadTree;

class QuadObject {
public:
    QuadObject(int minX, int minY, int maxX, int maxY);
    virtual ~QuadObject() = default;
    QuadObject(const QuadObject&) = delete;
    QuadObject& operator=(const QuadObject&) = delete;

    // Subclasses may refresh the box before handing it out; never null. One that hands out the
    // stored box changes it only through the setters below (or, for a picture's box, through
    // the picture's place in the scene), so the collision pass can tell when it stayed put; a
    // box rule of one's own hands out a rectangle of its own.
    virtual Rectangle* GetBoundingBox();
    // Whether `box`, as GetBoundingBox handed it out, is the stored box.
    bool handsOutStoredBox(const Rectangle* box) const { return box == &m_box; }
    // Copies the box.
    void SetBoundingBox(const Rectangle* box);
    void SetBoundingBox(int minX, int minY, int maxX, int maxY);
    void SetParentNode(QuadTree* node) { m_parentNode = node; }
    QuadTree* GetParentNode() const { return m_parentNode; }

    // Moves the minimum corner to (x, y), keeping the size, and lets the holding node re-file
    // the object when it no longer fits there.
    void SetPosition(int x, int y);

    // While a list is installed, every object whose box is set by hand (or whose box source
    // changes, see noteBoxChanged) is appended to it. The collision pass installs one around
    // its callbacks so that a callback moving some other object's box cannot go unseen.
    // Returns the list installed before, for the caller to put back.
    static std::vector<QuadObject*>* setBoxChangeLog(std::vector<QuadObject*>* log);

protected:
    // The stored box, for subclasses that derive it from something else. Writing it here is
    // not a hand-set box: it neither counts as one nor reaches the change log.
    Rectangle* storedBox() { return &m_box; }
    // Counts the hand-set boxes, so a subclass caching a derived box can tell it was overruled.
    unsigned boxWrites() const { return m_boxWrites; }
    // Tells the change log that GetBoundingBox may answer differently from now on.
    void noteBoxChanged();

private:
    Rectangle m_box;
    unsigned m_boxWrites = 0;
    QuadTree* m_parentNode = nullptr;
};

} // namespace PathEngine
