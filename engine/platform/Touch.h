// One finger (or the mouse, touch 0 on the desktop). Locations are in view coordinates:
// origin top-left, y down, in points.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <vector>

namespace engine {

class Touch : public Ref {
public:
    explicit Touch(int id = 0) : m_id(id) {}

    int getId() const { return m_id; }
    Point getLocationInView() const { return m_location; }
    Point getPreviousLocationInView() const { return m_previous; }
    Point getStartLocationInView() const { return m_start; }
    // In world coordinates (y up), through the director.
    Point getLocation() const;
    Point getPreviousLocation() const;

    // The platform layer feeds positions in here.
    void setTouchInfo(int id, Point viewLocation);
    void begin(Point viewLocation);
    void moveTo(Point viewLocation);

private:
    int m_id;
    Point m_location;
    Point m_previous;
    Point m_start;
};

using TouchSet = std::vector<Touch*>;

} // namespace engine
