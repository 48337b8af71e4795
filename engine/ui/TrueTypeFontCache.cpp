#include "engine/ui/TrueTypeFontCache.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <SDL_ttf.h>

namespace engine {

TrueTypeFontCache* TrueTypeFontCache::instance() {
    // Never destroyed: fonts stay open for the process, and closing them after SDL2_ttf has
    // shut down at exit would touch freed state.
    static TrueTypeFontCache* cache = new TrueTypeFontCache();
    return cache;
}

bool TrueTypeFontCache::ensureStarted() {
    if (TTF_WasInit() > 0) return true;
    if (m_startFailed) return false;
    if (TTF_Init() != 0) {
        m_startFailed = true;
        log(LogLevel::Warning, "ui", "can not start SDL2_ttf: %s", TTF_GetError());
        return false;
    }
    return true;
}

const std::string& TrueTypeFontCache::defaultFontPath() {
    if (m_defaultSearched) return m_defaultPath;
    m_defaultSearched = true;
    // Debian's fonts-dejavu-core first; then where other systems put it; then a copy
    // packaged with the game's resources.
    const char* const candidates[] = {
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/TTF/DejaVuSans.ttf",
        "/usr/local/share/fonts/DejaVuSans.ttf",
        "fonts/DejaVuSans.ttf",
    };
    for (const char* candidate : candidates) {
        if (FileUtils::instance()->isFileExist(candidate)) {
            m_defaultPath = FileUtils::instance()->fullPathForFilename(candidate);
            return m_defaultPath;
        }
    }
    log(LogLevel::Warning, "ui",
        "can not find the default font DejaVuSans.ttf; system-font labels draw nothing");
    return m_defaultPath;
}

std::string TrueTypeFontCache::resolvePath(const std::string& fontName) {
    FileUtils* files = FileUtils::instance();
    if (files->isFileExist(fontName)) return files->fullPathForFilename(fontName);
    if (!fontName.empty() && files->isFileExist(fontName + ".ttf"))
        return files->fullPathForFilename(fontName + ".ttf");
    return defaultFontPath();
}

TTF_Font* TrueTypeFontCache::font(const std::string& fontName, int pixelSize) {
    if (pixelSize <= 0 || !ensureStarted()) return nullptr;
    std::string path = resolvePath(fontName);
    if (path.empty()) return nullptr;
    auto key = std::make_pair(path, pixelSize);
    auto found = m_fonts.find(key);
    if (found != m_fonts.end()) return found->second;
    TTF_Font* opened = TTF_OpenFont(path.c_str(), pixelSize);
    // A failure is remembered as nullptr so a broken file is reported once, not every frame.
    if (!opened) log(LogLevel::Warning, "ui", "can not open font %s: %s", path.c_str(), TTF_GetError());
    m_fonts[key] = opened;
    return opened;
}

} // namespace engine
