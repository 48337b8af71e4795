// Moves the target to a fixed position over the duration; the offset is taken at the start.
#pragma once

#include "engine/actions/MoveBy.h"

namespace engine {

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Point& position);

    void startWithTarget(Node* target) override;
    // Lands exactly on the position at the end (start + offset can miss it by a rounding).
    void update(float time) override;
    // There is no opposite of an absolute move.
    FiniteTimeAction* reverse() const override { return nullptr; }

private:
    MoveTo(float duration, const Point& position) : MoveBy(duration, Point()), m_end(position) {}

    Point m_end;
};

} // namespace engine
