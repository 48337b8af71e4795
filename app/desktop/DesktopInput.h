// Turns SDL mouse and finger events into engine touches: the mouse is touch 0, fingers get
// ids from 1 upwards.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/platform/FrameFit.h"
#include "engine/platform/Touch.h"

#include <SDL.h>
#include <map>

namespace desktop {

// Escape, or the back key of an Android build of SDL, first press only: holding the key must
// not close one dialog after another.
bool isBackKey(const SDL_Event& event);

class DesktopInput {
public:
    // fit: how the frame sits in the window, which mouse and finger positions go back
    // through. windowWidth/Height: the window in its own coordinates, to scale normalised
    // finger positions. A press on the bars beside the frame is nobody's.
    void handle(const SDL_Event& event, const engine::FrameFit& fit, int windowWidth, int windowHeight);
    // A frame that fills the window exactly.
    void handle(const SDL_Event& event, int windowWidth, int windowHeight) {
        handle(event, engine::FrameFit::compute(windowWidth, windowHeight, windowWidth, windowHeight),
               windowWidth, windowHeight);
    }
    // Ends every touch still down (the window lost focus or was minimised).
    void cancelAll();

private:
    void began(long long key, int id, engine::Point at);
    void moved(long long key, engine::Point at);
    void ended(long long key, engine::Point at, bool cancelled);

    std::map<long long, engine::RefPtr<engine::Touch>> m_down;
    int m_nextFingerId = 1;
};

} // namespace desktop
