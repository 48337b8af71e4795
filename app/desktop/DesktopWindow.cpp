#include "DesktopWindow.h"

#include "Gles2Window.h"
#include "WindowManagerCheck.h"
#include "engine/base/Log.h"

#include <SDL.h>

namespace desktop {

std::vector<DisplayArea> displayAreas() {
    std::vector<DisplayArea> areas;
    const int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i) {
        SDL_Rect r{};
        if (SDL_GetDisplayUsableBounds(i, &r) != 0 && SDL_GetDisplayBounds(i, &r) != 0) continue;
        areas.push_back({r.x, r.y, r.w, r.h});
    }
    return areas;
}

std::unique_ptr<DesktopWindow> DesktopWindow::open(const DesktopSettings& settings) {
    const int x = settings.windowPlace ? settings.windowPlace->x : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    const int y = settings.windowPlace ? settings.windowPlace->y : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // The context's kind is fixed by the window's visual, so ES is asked for before it exists.
    if (settings.renderer == "gles2") {
        requestGles2Context();
        flags |= gles2WindowFlags();
    }
    SDL_Window* window =
        SDL_CreateWindow("Brindlecast", x, y, settings.windowWidth, settings.windowHeight, flags);
    if (!window && (flags & gles2WindowFlags())) {
        // No GL library or visual at all: a plain window still plays, drawn by SDL instead.
        engine::log(engine::LogLevel::Warning, "window",
                    "cannot open an OpenGL window (%s); opening a plain one", SDL_GetError());
        SDL_GL_ResetAttributes();
        window = SDL_CreateWindow("Brindlecast", x, y, settings.windowWidth, settings.windowHeight,
                                  flags & ~gles2WindowFlags());
    }
    if (!window) {
        engine::log(engine::LogLevel::Warning, "window", "cannot open a window: %s", SDL_GetError());
        return nullptr;
    }
    // Smaller than this, the buttons are too small to hit.
    SDL_SetWindowMinimumSize(window, MIN_WINDOW_WIDTH, MIN_WINDOW_HEIGHT);
    std::unique_ptr<DesktopWindow> result(new DesktopWindow(window));
    result->noteMovedOrResized();
    if (settings.fullscreen) result->toggleFullscreen();
    return result;
}

DesktopWindow::~DesktopWindow() {
    SDL_DestroyWindow(m_window);
}

bool DesktopWindow::isFullscreen() const {
    return m_byHand || (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

bool DesktopWindow::windowManagerAnswers() const {
    return hasWindowManager(m_window);
}

void DesktopWindow::toggleFullscreen() {
    const bool going = !isFullscreen();
    if (going) noteMovedOrResized();
    if (m_byHand || (going && !windowManagerAnswers())) {
        setFullscreenByHand(going);
        return;
    }
    // The desktop's own mode on the window's current display: no mode switch, no flicker.
    if (SDL_SetWindowFullscreen(m_window, going ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        engine::log(engine::LogLevel::Warning, "window", "cannot switch fullscreen %s: %s",
                    going ? "on" : "off", SDL_GetError());
}

void DesktopWindow::setFullscreenByHand(bool on) {
    if (on) {
        SDL_Rect bounds{};
        const int display = SDL_GetWindowDisplayIndex(m_window);
        if (display < 0 || SDL_GetDisplayBounds(display, &bounds) != 0) {
            engine::log(engine::LogLevel::Warning, "window", "cannot switch fullscreen on: %s",
                        SDL_GetError());
            return;
        }
        m_byHand = true;
        SDL_SetWindowBordered(m_window, SDL_FALSE);
        SDL_SetWindowPosition(m_window, bounds.x, bounds.y);
        SDL_SetWindowSize(m_window, bounds.w, bounds.h);
        SDL_RaiseWindow(m_window);
        engine::log(engine::LogLevel::Warning, "window",
                    "fullscreen by hand on display %d (%dx%d): no window manager answers", display, bounds.w,
                    bounds.h);
        return;
    }
    m_byHand = false;
    SDL_SetWindowBordered(m_window, SDL_TRUE);
    if (m_placeKnown && m_windowedW > 0 && m_windowedH > 0) {
        SDL_SetWindowSize(m_window, m_windowedW, m_windowedH);
        SDL_SetWindowPosition(m_window, m_windowedX, m_windowedY);
    }
}

void DesktopWindow::sizes(int& windowW, int& windowH, int& drawableW, int& drawableH) const {
    SDL_GetWindowSize(m_window, &windowW, &windowH);
    SDL_Renderer* renderer = SDL_GetRenderer(m_window);
    if (renderer && SDL_GetRendererOutputSize(renderer, &drawableW, &drawableH) == 0) return;
    // No SDL_Renderer: an OpenGL window (the window size for any other).
    SDL_GL_GetDrawableSize(m_window, &drawableW, &drawableH);
    if (drawableW <= 0 || drawableH <= 0) {
        drawableW = windowW;
        drawableH = windowH;
    }
}

engine::FrameFit DesktopWindow::fitFrame(int frameW, int frameH) const {
    int windowW = 0, windowH = 0, drawableW = 0, drawableH = 0;
    sizes(windowW, windowH, drawableW, drawableH);
    const float pixelsPerPoint =
        windowW > 0 ? static_cast<float>(drawableW) / static_cast<float>(windowW) : 1.0f;
    return engine::FrameFit::compute(frameW, frameH, drawableW, drawableH, pixelsPerPoint);
}

void DesktopWindow::noteMovedOrResized() {
    const Uint32 flags = SDL_GetWindowFlags(m_window);
    // A fullscreen, maximised or minimised window's size is not the one to come back to.
    if (m_byHand || (flags & (SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)))
        return;
    SDL_GetWindowSize(m_window, &m_windowedW, &m_windowedH);
    SDL_GetWindowPosition(m_window, &m_windowedX, &m_windowedY);
    // The position is the inside's, but a new window is placed by its frame: remember the
    // frame's corner, or the window creeps down by a title bar each run.
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(m_window, &top, &left, &bottom, &right) == 0) {
        m_windowedX -= left;
        m_windowedY -= top;
    }
    m_placeKnown = true;
}

DesktopSettings DesktopWindow::remembered(DesktopSettings settings) const {
    settings.fullscreen = isFullscreen();
    if (m_placeKnown && m_windowedW > 0 && m_windowedH > 0) {
        settings.windowWidth = m_windowedW;
        settings.windowHeight = m_windowedH;
        settings.windowPlace = WindowPlace{m_windowedX, m_windowedY};
    }
    return settings;
}

} // namespace desktop
