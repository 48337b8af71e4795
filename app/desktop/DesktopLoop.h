// The desktop stand-in for the phone's activity: window (or headless surface), frame loop,
// mouse, touch and keys, resizing and fullscreen, minimise/restore as background/foreground,
// and the window remembered for the next run.
#pragma once

#include "DesktopOptions.h"

#include <string>

namespace engine {
class Application;
}

namespace desktop {

// The game's data: beside the executable, then the installed data folder
// (PREFIX/share/brindlecast/resources for PREFIX/bin/brindlecast), then the source tree it was
// built from. "" when none is there.
std::string findResources(const char* argv0);

// Runs until the window closes, the director ends or the frame count is reached. Returns the
// process exit code.
int runDesktop(const DesktopOptions& options, engine::Application& application, const char* argv0);

} // namespace desktop
