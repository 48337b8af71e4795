// The desktop's keyboard: each key presses the button on screen that does the same thing, so a
// key obeys the button's rules (enabled, shown, not under a dialog) rather than rules of its own.
#pragma once

#include <SDL.h>
#include <functional>

namespace engine {
class Application;
}

namespace desktop {

enum class KeyAction {
    None,
    PauseResume, // Space
    Speed,       // S: the shown speed button, x1 <-> x2
    Item,        // 1-5: the level's item buttons, left to right
    Back,        // Escape: the back key's path
    Fullscreen,  // F11, Alt+Enter
    CallWave,    // Enter: the next wave at once
};

struct KeyPress {
    KeyAction action = KeyAction::None;
    int item = 0; // for Item: 0 = the leftmost button of the row
};

// The table: first presses only, since a held key must not pause and resume in turn.
KeyPress keyPressFor(const SDL_Event& event);

// Presses the matching button of the running scene when it is there, enabled and shown.
// Returns whether a button was pressed.
bool pressButtonFor(KeyPress press);

class DesktopKeys {
public:
    DesktopKeys(engine::Application& application, std::function<void()> toggleFullscreen)
        : m_application(application), m_toggleFullscreen(std::move(toggleFullscreen)) {}

    // Acts on a key of the table; other events are left alone. Returns whether it was one.
    bool handle(const SDL_Event& event);
    // Hears every key of the table but fullscreen, before it acts (a replay being recorded).
    void setObserver(std::function<void(KeyPress)> observer) { m_observer = std::move(observer); }

private:
    engine::Application& m_application;
    std::function<void()> m_toggleFullscreen;
    std::function<void(KeyPress)> m_observer;
};

} // namespace desktop
