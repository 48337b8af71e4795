// The desktop stand-in for the phone's activity: window (or headless surface), frame loop,
// mouse and touch input, minimise/restore as background/foreground.
#pragma once

#include "DesktopOptions.h"

namespace engine {
class Application;
}

namespace desktop {

// Runs until the window closes, the director ends or the frame count is reached. Returns the
// process exit code.
int runDesktop(const DesktopOptions& options, engine::Application& application, const char* argv0);

} // namespace desktop
