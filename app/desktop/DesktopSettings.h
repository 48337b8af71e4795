// The desktop's own choices, remembered between runs: the window's size and place, fullscreen
// and the renderer. A small document of its own beside the save documents, so a broken one
// costs the window's place and never the player's progress.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace desktop {

struct WindowPlace {
    int x = 0;
    int y = 0;
};

struct DesktopSettings {
    int windowWidth = 960;
    int windowHeight = 640;
    // Unset: centred on the first display.
    std::optional<WindowPlace> windowPlace;
    bool fullscreen = false;
    // "accelerated" (a driver's renderer when there is one), "software" or "gles2" (an OpenGL
    // ES 2 context drawn by the phone's renderer; accelerated when none can be made).
    std::string renderer = "accelerated";
};

// The smallest and largest window sizes a settings document may ask for.
constexpr int MIN_WINDOW_WIDTH = 320;
constexpr int MIN_WINDOW_HEIGHT = 240;
constexpr int MAX_WINDOW_SIDE = 16384;

bool isKnownRenderer(const std::string& name);

// The file's name in the save folder.
const char* desktopSettingsFileName();

// Defaults for a missing document; defaults and one log line for one that cannot be read or
// parsed. Values out of range are clamped, unknown renderers replaced, unknown keys ignored.
DesktopSettings readDesktopSettings(const std::string& path);
std::string desktopSettingsText(const DesktopSettings& settings);
// Through a temporary file and a rename: a crash mid-write leaves the old document whole.
bool writeDesktopSettings(const std::string& path, const DesktopSettings& settings);

struct DisplayArea {
    int x = 0, y = 0, width = 0, height = 0;
};

// A remembered place that no display shows any more (a monitor unplugged) is forgotten, and a
// window larger than every display is shrunk to the largest one.
DesktopSettings fitToDisplays(DesktopSettings settings, const std::vector<DisplayArea>& displays);

} // namespace desktop
