// Whether a window manager runs on the window's display. On X11 SDL asks the window manager
// to make a window fullscreen; with none (a bare X server, a kiosk session) the request goes
// unanswered while SDL believes it done.
#pragma once

struct SDL_Window;

namespace desktop {

// False only on X11 when no window manager has announced itself on the root window; true on
// every other video system, and whenever the question cannot be asked.
bool hasWindowManager(SDL_Window* window);

} // namespace desktop
