/*
 * Loads pictures from disk into textures and hands out the same texture for each later request. A
 * request goes from the asked-for name to a full path, then to a texture held under that path, and
 * only then to decoding and upload. Two maps carry this: one from names to full paths, valid for
 * one resource generation, and one from full paths or caller-chosen keys to textures. The name map
 * may outlast the textures it points to, so a hit there counts only if the texture map agrees.
 */
#include "engine/scene/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <SDL_image.h>

namespace engine {
namespace {

// The decoded picture as RGBA32 (taking `loaded`), or null. A PNG with alpha comes out of the
// decoder in that layout already: converting it anyway would hold a second copy of a whole
// page at the peak of loading it.
SDL_Surface* toRgba(SDL_Surface* loaded) {
    if (!loaded || loaded->format->format == SDL_PIXELFORMAT_RGBA32) return loaded;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // The source is freed whether or not the conversion worked, so callers hold one surface or
    // none and must not touch the one they passed in.
    SDL_FreeSurface(loaded);
    return rgba;
}

// Hands `use` the surface's rows with a pitch of width × 4, copying only when SDL padded them.
template <class Use> void withPackedRows(SDL_Surface* rgba, Use use) {
    SDL_LockSurface(rgba);
    if (rgba->pitch == rgba->w * 4) {
        use(static_cast<const std::uint8_t*>(rgba->pixels));
    } else {
        // Rows 3 pixels wide with a pitch of 16 hold 12 bytes of picture each: the second row is
        // read at offset 16 and written at offset 12.
        std::vector<std::uint8_t> packed(static_cast<size_t>(rgba->w) * rgba->h * 4);
        for (int row = 0; row < rgba->h; ++row) {
            const auto* src = static_cast<const std::uint8_t*>(rgba->pixels) + row * rgba->pitch;
            std::copy(src, src + rgba->w * 4, packed.begin() + static_cast<long>(row) * rgba->w * 4);
        }
        // The buffer ends with this block, so the callback has to finish with the rows, or copy
        // them, before it returns.
        use(packed.data());
    }
    SDL_UnlockSurface(rgba);
}

} // namespace

TextureCache* TextureCache::instance() {
    // Never deleted, so the cache does not release its textures during static destruction at exit.
    static TextureCache* cache = new TextureCache();
    return cache;
}

Texture2D* TextureCache::addImage(const std::string& path) {
    if (path.empty()) return nullptr;
    FileUtils* files = FileUtils::instance();
    // A change of resource places can make the same name lead to another file, so remembered paths
    // are dropped. The textures stay, since they are keyed by full path.
    if (files->getResourceGeneration() != m_resolvedGeneration) {
        m_resolved.clear();
        m_resolvedGeneration = files->getResourceGeneration();
    }
    auto resolved = m_resolved.find(path);
    if (resolved != m_resolved.end()) {
        auto found = m_textures.find(resolved->second);
        // The texture may have been removed while its name stayed behind. The search then goes on
        // and resolves the name afresh.
        if (found != m_textures.end()) return found->second.get();
    }
    bool doubled = false;
    std::string full = resolve(path, doubled);
    auto found = m_textures.find(full);
    if (found != m_textures.end()) {
        // Another name already loaded this file. Remembering this one too spares the file lookup
        // next time, and both names share one texture.
        m_resolved[path] = full;
        return found->second.get();
    }

    SDL_Surface* loaded = IMG_Load(full.c_str());
    if (!loaded) {
        // The flag is kept per full path, so two names for the same missing file give one line.
        // Loading is still tried again on each call.
        if (!m_reportedMissing[full]) {
            m_reportedMissing[full] = true;
            log(LogLevel::Warning, "scene", "can not load picture %s: %s", path.c_str(), IMG_GetError());
        }
        return nullptr;
    }
    SDL_Surface* rgba = toRgba(loaded);
    if (!rgba) {
        log(LogLevel::Warning, "scene", "can not convert picture %s: %s", path.c_str(), SDL_GetError());
        return nullptr;
    }
    // A renderer that has to make its textures again reads the file again rather than keep a
    // copy of every page.
    const PixelSource source = [full](std::vector<std::uint8_t>& pixels, int& width, int& height) {
        // The path is captured by copy because this can run long after addImage has returned. Size
        // and pixels both come from the file as it is at that moment.
        SDL_Surface* again = toRgba(IMG_Load(full.c_str()));
        if (!again) return false;
        withPackedRows(again, [&](const std::uint8_t* rows) {
            // The rows are valid only inside this callback, so they are copied out before the
            // surface is unlocked and freed.
            pixels.assign(rows, rows + static_cast<size_t>(again->w) * static_cast<size_t>(again->h) * 4);
        });
        width = again->w;
        height = again->h;
        SDL_FreeSurface(again);
        return true;
    };
    Texture2D* texture = nullptr;
    withPackedRows(rgba, [&](const std::uint8_t* rows) {
        texture = Texture2D::createWithPixels(rows, rgba->w, rgba->h, source);
    });
    SDL_FreeSurface(rgba);
    if (!texture) {
        log(LogLevel::Warning, "scene", "renderer refused picture %s", path.c_str());
        return nullptr;
    }
    if (doubled) texture->setDensity(2);
    // The new texture is only autoreleased so far; the reference stored here is what keeps it for
    // later calls.
    m_textures[full] = texture;
    m_resolved[path] = full;
    return texture;
}

std::string TextureCache::resolve(const std::string& path, bool& doubled) const {
    FileUtils* files = FileUtils::instance();
    // With the folder "hd/", the name "a.png" becomes "hd/a.png" if that file exists and otherwise
    // stays "a.png". A name that already starts with "hd/" counts as doubled without a file check
    // and does not get the folder a second time.
    const bool inDoubleSet = !m_doubleFolder.empty() && path.rfind(m_doubleFolder, 0) == 0;
    doubled = inDoubleSet || (!m_doubleFolder.empty() && files->isFileExist(m_doubleFolder + path));
    return files->fullPathForFilename(doubled && !inDoubleSet ? m_doubleFolder + path : path);
}

void TextureCache::removeImage(const std::string& path) {
    bool doubled = false;
    const std::string full = resolve(path, doubled);
    m_textures.erase(full);
    // Several names may have led to this file, so each entry with its path goes, not just the name
    // passed in.
    std::erase_if(m_resolved, [&](const auto& entry) { return entry.second == full; });
}

void TextureCache::setDoubleSetFolder(const std::string& folder) {
    if (folder == m_doubleFolder) return;
    // Names resolved for the other set would keep finding its pictures.
    m_doubleFolder = folder;
    m_resolved.clear();
}

void TextureCache::addTexture(const std::string& key, Texture2D* texture) {
    // The key is stored as given, without resolving it. A texture already under that key is
    // replaced, and null leaves the entry as it was.
    if (texture) m_textures[key] = texture;
}

Texture2D* TextureCache::textureForKey(const std::string& key) const {
    auto found = m_textures.find(key);
    // The key is tried literally first, for textures added by hand, then as a resource name, since
    // addImage stores under full paths.
    if (found == m_textures.end()) found = m_textures.find(FileUtils::instance()->fullPathForFilename(key));
    return found == m_textures.end() ? nullptr : found->second.get();
}

void TextureCache::removeTexture(Texture2D* texture) {
    // The same texture can sit under more than one key, so the whole map is searched.
    std::erase_if(m_textures, [&](const auto& entry) { return entry.second.get() == texture; });
}

void TextureCache::removeTextureForKey(const std::string& key) {
    if (m_textures.erase(key) == 0) m_textures.erase(FileUtils::instance()->fullPathForFilename(key));
}

void TextureCache::removeAllTextures() {
    // The remembered names can stay, because addImage checks them against the texture map.
    // Clearing the reports lets a missing file be logged once more.
    m_textures.clear();
    m_reportedMissing.clear();
}

} // namespace engine
