// Open SDL2_ttf fonts, shared by (file, pixel size). A font name that is not an existing file
// ("Arial", "Marker Felt") stands for the default font, DejaVu Sans.
#pragma once

#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class TrueTypeFontCache {
public:
    static TrueTypeFontCache* instance();

    // The open font, or nullptr (with one log line per cause) when SDL2_ttf cannot start or
    // neither the named file nor the default font can be opened. Owned by the cache.
    TTF_Font* font(const std::string& fontName, int pixelSize);
    // The file a font name stands for: the name itself (or name.ttf) when it exists, else the
    // default font; empty when there is no default font either.
    std::string resolvePath(const std::string& fontName);
    // The first DejaVu Sans found in the usual places; empty when none is installed.
    const std::string& defaultFontPath();

private:
    TrueTypeFontCache() = default;
    bool ensureStarted();

    std::map<std::pair<std::string, int>, TTF_Font*> m_fonts;
    std::string m_defaultPath;
    bool m_defaultSearched = false;
    bool m_startFailed = false;
};

} // namespace engine
