// Shifts the target's colour by a signed amount per channel over the duration. Channels
// stop at 0 and 255.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Color.h"

namespace engine {

class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, short deltaRed, short deltaGreen, short deltaBlue);

    void startWithTarget(Node* target) override;
    void update(float time) override;
    FiniteTimeAction* reverse() const override;

private:
    TintBy(float duration, short deltaRed, short deltaGreen, short deltaBlue)
        : ActionInterval(duration), m_deltaR(deltaRed), m_deltaG(deltaGreen), m_deltaB(deltaBlue) {}

    short m_deltaR;
    short m_deltaG;
    short m_deltaB;
    Color3B m_start;
};

} // namespace engine
