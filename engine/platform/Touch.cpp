/*
 * Converts stored view positions to world coordinates through the director and keeps the position
 * before the latest one.
 */
#include "engine/platform/Touch.h"

#include "engine/platform/Director.h"

namespace engine {

Point Touch::getLocation() const {
    return Director::instance()->convertToGL(m_location);
}

Point Touch::getPreviousLocation() const {
    return Director::instance()->convertToGL(m_previous);
}

void Touch::setTouchInfo(int id, Point viewLocation) {
    m_id = id;
    m_previous = m_location;
    m_location = viewLocation;
}

void Touch::begin(Point viewLocation) {
    // All three start equal, so no movement shows before the first move.
    m_start = m_previous = m_location = viewLocation;
}

void Touch::moveTo(Point viewLocation) {
    m_previous = m_location;
    m_location = viewLocation;
}

} // namespace engine
