// Turns SDL mouse and finger events into engine touches: the mouse is touch 0, fingers get
// ids from 1 upwards.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/platform/Touch.h"

#include <SDL.h>
#include <map>

namespace desktop {

// Escape, or the back key of an Android build of SDL, first press only: holding the key must
// not close one dialog after another.
bool isBackKey(const SDL_Event& event);

class DesktopInput {
public:
    // windowWidth/Height: the window in points, to scale normalised finger positions.
    void handle(const SDL_Event& event, int windowWidth, int windowHeight);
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
