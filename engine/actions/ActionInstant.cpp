#include "engine/actions/ActionInstant.h"

namespace engine {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_done = false;
}

void ActionInstant::step(float) {
    // Marked first: if update() runs this same action again, the fresh start must win.
    m_done = true;
    update(1.0f);
}

} // namespace engine
