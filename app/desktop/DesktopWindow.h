// The game's window: opened where and as large as the settings remember, resizable, fullscreen
// on the display it is on, and the fit of the game's frame into whatever size it has now.
#pragma once

#include "DesktopSettings.h"
#include "engine/platform/FrameFit.h"

#include <memory>

struct SDL_Window;

namespace desktop {

class DesktopWindow {
public:
    // The window shown, or null (with SDL's reason in the log) when none can be made. The
    // settings should already be fitted to the displays.
    static std::unique_ptr<DesktopWindow> open(const DesktopSettings& settings);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    SDL_Window* sdl() const { return m_window; }
    void toggleFullscreen();
    bool isFullscreen() const;

    // The window in its own coordinates (what mouse events carry) and its drawable in pixels.
    void sizes(int& windowW, int& windowH, int& drawableW, int& drawableH) const;
    engine::FrameFit fitFrame(int frameW, int frameH) const;

    // Notes the windowed size and place as they change, so leaving from fullscreen still
    // remembers the window the player had.
    void noteMovedOrResized();
    // What to remember at the end: the settings with this window's state in them.
    DesktopSettings remembered(DesktopSettings settings) const;

private:
    explicit DesktopWindow(SDL_Window* window) : m_window(window) {}

    // Whether a window manager will carry out SDL's fullscreen request; on a bare X server
    // nobody does, and SDL would believe the window covers the display while it keeps its size.
    bool windowManagerAnswers() const;
    // Fullscreen without a window manager: the borderless window itself made as large as the
    // display, and given its own size and place back when leaving.
    void setFullscreenByHand(bool on);

    SDL_Window* m_window;
    bool m_byHand = false;
    int m_windowedW = 0, m_windowedH = 0;
    int m_windowedX = 0, m_windowedY = 0;
    bool m_placeKnown = false;
};

// Every display's usable area, for fitToDisplays.
std::vector<DisplayArea> displayAreas();

} // namespace desktop
