/*
 * Keeps the window and renderer choices as a small JSON document and fits them to the displays
 * present. Reading starts from the defaults and replaces a field only when the document holds a
 * usable value for it, so a bad entry costs its own field alone. desktopSettingsText writes the
 * same keys that readDesktopSettings looks up, and the two must change together. fitToDisplays
 * touches no file: it adjusts settings it is handed and returns them.
 */
#include "DesktopSettings.h"

#include "base/SafeFileWrite.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cjson/cJSON.h>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

namespace desktop {
namespace {

// A position beyond this is no display's: a document that says so was damaged.
constexpr int MAX_POSITION = 65536;

// Missing keys, non-numbers and infinities give nothing, so the caller's default stays. The clamp
// comes before the cast because converting a double outside int's range is undefined: 1e12 becomes
// 1000000000, and 700.9 is cut to 700.
std::optional<int> wholeNumber(const cJSON* object, const char* key) {
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(object, key);
    if (!cJSON_IsNumber(item) || !std::isfinite(item->valuedouble)) return std::nullopt;
    double value = std::clamp(item->valuedouble, -1e9, 1e9);
    return static_cast<int>(value);
}

} // namespace

bool isKnownRenderer(const std::string& name) {
    return name == "accelerated" || name == "software" || name == "gles2";
}

const char* desktopSettingsFileName() {
    return "desktop-settings.json";
}

DesktopSettings readDesktopSettings(const std::string& path) {
    DesktopSettings settings;
    std::ifstream in(path, std::ios::binary);
    if (!in) return settings; // the first run: nothing remembered yet
    std::stringstream text;
    text << in.rdbuf();
    if (!in.good() && !in.eof()) {
        engine::log(engine::LogLevel::Warning, "settings", "cannot read %s; using the defaults",
                    path.c_str());
        return settings;
    }
    const std::string body = text.str();
    cJSON* root = cJSON_ParseWithLength(body.data(), body.size());
    // An empty or malformed file parses to null, which cJSON_IsObject and cJSON_Delete both
    // accept.
    if (!cJSON_IsObject(root)) {
        engine::log(engine::LogLevel::Warning, "settings",
                    "%s is not a settings document; using the defaults", path.c_str());
        cJSON_Delete(root);
        return settings;
    }
    if (const cJSON* window = cJSON_GetObjectItemCaseSensitive(root, "window"); cJSON_IsObject(window)) {
        // A size out of range is pulled in, not dropped: a width of 100 becomes 320.
        if (auto w = wholeNumber(window, "width"))
            settings.windowWidth = std::clamp(*w, MIN_WINDOW_WIDTH, MAX_WINDOW_SIDE);
        if (auto h = wholeNumber(window, "height"))
            settings.windowHeight = std::clamp(*h, MIN_WINDOW_HEIGHT, MAX_WINDOW_SIDE);
        auto x = wholeNumber(window, "x");
        auto y = wholeNumber(window, "y");
        // The position is taken whole or not at all: x without y, or either beyond the limit,
        // leaves the place unset.
        if (x && y && std::abs(*x) <= MAX_POSITION && std::abs(*y) <= MAX_POSITION)
            settings.windowPlace = WindowPlace{*x, *y};
    }
    if (const cJSON* full = cJSON_GetObjectItemCaseSensitive(root, "fullscreen"); cJSON_IsBool(full))
        settings.fullscreen = cJSON_IsTrue(full);
    if (const cJSON* renderer = cJSON_GetObjectItemCaseSensitive(root, "renderer");
        cJSON_IsString(renderer) && isKnownRenderer(renderer->valuestring))
        settings.renderer = renderer->valuestring;
    // Frees the whole tree, strings included, so the renderer's name has to be copied into
    // settings before this.
    cJSON_Delete(root);
    return settings;
}

std::string desktopSettingsText(const DesktopSettings& settings) {
    cJSON* root = cJSON_CreateObject();
    cJSON* window = cJSON_AddObjectToObject(root, "window");
    cJSON_AddNumberToObject(window, "width", settings.windowWidth);
    cJSON_AddNumberToObject(window, "height", settings.windowHeight);
    if (settings.windowPlace) {
        cJSON_AddNumberToObject(window, "x", settings.windowPlace->x);
        cJSON_AddNumberToObject(window, "y", settings.windowPlace->y);
    }
    cJSON_AddBoolToObject(root, "fullscreen", settings.fullscreen);
    cJSON_AddStringToObject(root, "renderer", settings.renderer.c_str());
    char* printed = cJSON_Print(root);
    // A failed print yields an empty object, which reads back as the defaults.
    std::string text = printed ? printed : "{}";
    cJSON_free(printed);
    cJSON_Delete(root);
    return text + "\n";
}

bool writeDesktopSettings(const std::string& path, const DesktopSettings& settings) {
    // The save folder's one writer: no link written through, no temporary name shared with a
    // second game, and nothing written by a game that does not own the folder.
    std::string problem;
    if (!safeFile::replace(path, desktopSettingsText(settings), ".saving", problem)) {
        engine::log(engine::LogLevel::Warning, "settings", "cannot write %s (%s)", path.c_str(),
                    problem.c_str());
        return false;
    }
    return true;
}

DesktopSettings fitToDisplays(DesktopSettings settings, const std::vector<DisplayArea>& displays) {
    if (displays.empty()) return settings;
    int widest = 0, tallest = 0;
    for (const DisplayArea& d : displays) {
        widest = std::max(widest, d.width);
        tallest = std::max(tallest, d.height);
    }
    // The minimum wins over a smaller display: on one 300 wide the limit is 320, while on one 1280
    // wide a window of 1600 becomes 1280.
    if (widest > 0) settings.windowWidth = std::min(settings.windowWidth, std::max(widest, MIN_WINDOW_WIDTH));
    if (tallest > 0)
        settings.windowHeight = std::min(settings.windowHeight, std::max(tallest, MIN_WINDOW_HEIGHT));
    if (settings.windowPlace) {
        // Enough of the title bar must show to drag the window back: its top-left 64 × 32.
        const WindowPlace p = *settings.windowPlace;
        // Any overlap of that corner with one display is enough. On a display of 1920x1080 at 0,0,
        // x = -63 still counts, since -63 + 64 = 1 > 0, while x = -64 gives 0 and does not.
        bool seen = std::any_of(displays.begin(), displays.end(), [&](const DisplayArea& d) {
            return p.x + 64 > d.x && p.x < d.x + d.width && p.y + 32 > d.y && p.y < d.y + d.height;
        });
        if (!seen) settings.windowPlace.reset();
    }
    return settings;
}

} // namespace desktop
