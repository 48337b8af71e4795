// One finger on the view, fed through the director's real touch dispatcher, so a test (or the
// bot) touches the game the way the platform does.
//
// View points are what the platform reports: origin top-left, y down, in points. Design points
// are where the screens lay their art out: the 960 × 640 design area, y up, one design unit
// covering 1 ÷ content-scale-factor window points, counted from the design origin (the world
// point where the scene placed its screen layer; (0, 0) on the usual windows).
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/Director.h"
#include "engine/platform/Touch.h"
#include "engine/platform/TouchDispatcher.h"

namespace testing_support {

class TestFinger {
public:
    explicit TestFinger(int id = 0) : m_touch(new engine::Touch(id)) {
        m_touch->release(); // the RefPtr is the only owner
    }

    void press(engine::Point view) {
        m_touch->begin(view);
        dispatcher()->touchesBegan({m_touch.get()});
    }
    void dragTo(engine::Point view) {
        m_touch->moveTo(view);
        dispatcher()->touchesMoved({m_touch.get()});
    }
    // Lifts the finger where it is.
    void release() { dispatcher()->touchesEnded({m_touch.get()}); }
    // The end's location is `view`, as when the finger slid there just before lifting.
    void releaseAt(engine::Point view) {
        m_touch->moveTo(view);
        release();
    }
    // The system takes the touch away (the window lost focus): no end comes.
    void cancel() { dispatcher()->touchesCancelled({m_touch.get()}); }
    void tap(engine::Point view) {
        press(view);
        release();
    }

    void pressAtDesign(engine::Point design) { press(viewFromDesign(design)); }
    void dragToDesign(engine::Point design) { dragTo(viewFromDesign(design)); }
    void releaseAtDesign(engine::Point design) { releaseAt(viewFromDesign(design)); }
    void tapAtDesign(engine::Point design) { tap(viewFromDesign(design)); }

    void setDesignOrigin(engine::Point world) { m_designOrigin = world; }
    engine::Point viewFromDesign(engine::Point design) const {
        engine::Director* director = engine::Director::instance();
        const float ratio = 1.0f / director->getContentScaleFactor();
        return director->convertToUI(
            engine::Point(m_designOrigin.x + design.x * ratio, m_designOrigin.y + design.y * ratio));
    }

    engine::Touch* touch() const { return m_touch.get(); }

private:
    static engine::TouchDispatcher* dispatcher() { return engine::Director::instance()->touchDispatcher(); }

    engine::RefPtr<engine::Touch> m_touch;
    engine::Point m_designOrigin;
};

} // namespace testing_support
