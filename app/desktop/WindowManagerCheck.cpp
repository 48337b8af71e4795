#include "WindowManagerCheck.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <dlfcn.h>
#endif

namespace desktop {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {
using InternAtom = Atom (*)(Display*, const char*, Bool);
using GetWindowProperty = int (*)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*, unsigned long*,
                                  unsigned long*, unsigned char**);
using Free = int (*)(void*);
} // namespace
#endif

bool hasWindowManager(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    // SDL has loaded Xlib itself; the game asks it through the same library rather than
    // linking one of its own.
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!xlib) return true;
    auto internAtom = reinterpret_cast<InternAtom>(dlsym(xlib, "XInternAtom"));
    auto getProperty = reinterpret_cast<GetWindowProperty>(dlsym(xlib, "XGetWindowProperty"));
    auto release = reinterpret_cast<Free>(dlsym(xlib, "XFree"));
    bool found = true;
    if (internAtom && getProperty && release) {
        Display* display = info.info.x11.display;
        // A standard window manager names its own check window on the root window.
        const Atom check = internAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, left = 0;
        unsigned char* data = nullptr;
        const int status = getProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                                       &type, &format, &items, &left, &data);
        found = status == Success && items == 1;
        if (data) release(data);
    }
    dlclose(xlib);
    return found;
#else
    (void)window;
    return true;
#endif
}

} // namespace desktop
