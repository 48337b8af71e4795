/*
 * Mouse and finger events are converted from window to frame positions and then share one path. A
 * press creates a touch and stores it in m_down under its device's key, a move or release looks it
 * up there, and each stage is passed to the director's dispatcher. A key with no entry is dropped,
 * so a press refused at the start stays silent until its release.
 */
#include "DesktopInput.h"

#include "engine/platform/Director.h"
#include "engine/platform/TouchDispatcher.h"

namespace desktop {
namespace {
constexpr long long MOUSE_KEY = -1;

engine::TouchDispatcher* dispatcher() {
    return engine::Director::instance()->touchDispatcher();
}
} // namespace

bool isBackKey(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN || event.key.repeat != 0) return false;
    return event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK;
}

void DesktopInput::handle(const SDL_Event& event, const engine::FrameFit& fit, int windowWidth,
                          int windowHeight) {
    // SDL gives finger positions as fractions of the window: 0.5 across a 1280 wide window becomes
    // 640 before the fit maps it into the frame.
    auto fingerPoint = [&](const SDL_TouchFingerEvent& f) {
        return fit.windowToFrame(
            engine::Point(f.x * static_cast<float>(windowWidth), f.y * static_cast<float>(windowHeight)));
    };
    auto mousePoint = [&](int x, int y) {
        return fit.windowToFrame(engine::Point(static_cast<float>(x), static_cast<float>(y)));
    };
    auto onFrame = [&](engine::Point p) {
        return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(fit.frameWidth) &&
               p.y < static_cast<float>(fit.frameHeight);
    };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        // SDL can report a finger a second time as a mouse; those copies are dropped here, or one
        // finger would make two touches.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
        if (!onFrame(mousePoint(event.button.x, event.button.y))) break;
        began(MOUSE_KEY, 0, mousePoint(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) break;
        // A mouse that only rests over an option is a question the ring answers.
        if (onFrame(mousePoint(event.motion.x, event.motion.y)))
            dispatcher()->setHoverPoint(mousePoint(event.motion.x, event.motion.y));
        else
            dispatcher()->clearHoverPoint();
        // Runs for plain hovering too, where moved finds no entry and returns. A drag that leaves
        // the frame is still followed.
        moved(MOUSE_KEY, mousePoint(event.motion.x, event.motion.y));
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_LEAVE) dispatcher()->clearHoverPoint();
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
        // No frame test here: a button let go over the bars must still end its touch, or the entry
        // would stay in m_down.
        ended(MOUSE_KEY, mousePoint(event.button.x, event.button.y), false);
        break;
    case SDL_FINGERDOWN:
        if (!onFrame(fingerPoint(event.tfinger))) break;
        began(static_cast<long long>(event.tfinger.fingerId), m_nextFingerId++, fingerPoint(event.tfinger));
        break;
    case SDL_FINGERMOTION:
        moved(static_cast<long long>(event.tfinger.fingerId), fingerPoint(event.tfinger));
        break;
    case SDL_FINGERUP:
        ended(static_cast<long long>(event.tfinger.fingerId), fingerPoint(event.tfinger), false);
        break;
    default:
        break;
    }
}

void DesktopInput::began(long long key, int id, engine::Point at) {
    if (m_down.count(key)) ended(key, at, true); // a lost button-up: finish the old touch first
    engine::RefPtr<engine::Touch> touch(new engine::Touch(id));
    touch->release(); // the RefPtr holds the only reference
    touch->begin(at);
    m_down[key] = touch;
    dispatcher()->touchesBegan({touch.get()});
}

void DesktopInput::moved(long long key, engine::Point at) {
    auto found = m_down.find(key);
    if (found == m_down.end()) return;
    engine::RefPtr<engine::Touch> touch = found->second;
    touch->moveTo(at);
    dispatcher()->touchesMoved({touch.get()});
}

void DesktopInput::ended(long long key, engine::Point at, bool cancelled) {
    auto found = m_down.find(key);
    if (found == m_down.end()) return;
    engine::RefPtr<engine::Touch> touch = found->second;
    // The entry goes before the dispatch, so a handler that leads back to cancelAll cannot end
    // this touch twice; the local reference keeps it alive meanwhile.
    m_down.erase(found);
    touch->moveTo(at);
    if (cancelled) {
        dispatcher()->touchesCancelled({touch.get()});
    } else {
        dispatcher()->touchesEnded({touch.get()});
    }
}

void DesktopInput::cancelAll() {
    // Each pass starts again from begin() because ended erases the entry it is given.
    while (!m_down.empty()) {
        auto first = m_down.begin();
        ended(first->first, first->second->getLocationInView(), true);
    }
}

} // namespace desktop
