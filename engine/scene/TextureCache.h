// PNG pictures by path, loaded once (through SDL2_image) and shared.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Texture2D.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace engine {

class TextureCache {
public:
    static TextureCache* instance();

    // The texture for a resource name or path, loading it on first use. nullptr (and one log
    // line per missing path) when the file is missing or not a picture.
    Texture2D* addImage(const std::string& path);
    // Adds a texture made elsewhere (a packed page, a rendered label) under a key.
    void addTexture(const std::string& key, Texture2D* texture);
    Texture2D* textureForKey(const std::string& key) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    // Forgets the picture addImage(path) loaded (from whichever set it came): the cache's
    // reference goes, and the texture with it once no sprite or frame draws from it any more.
    void removeImage(const std::string& path);
    // Drops the cache's references; textures still used by sprites live on with them.
    void removeAllTextures();
    size_t size() const { return m_textures.size(); }
    // Every texture held, by key: one who purges the director and builds the same scenes again
    // (the bot, between plays) puts them back with addTexture instead of decoding every picture.
    std::unordered_map<std::string, RefPtr<Texture2D>> textures() const { return m_textures; }

    // The double-resolution set: a folder below the resource places ("hd/") whose pictures,
    // where they exist, stand in for the ones of the same name, with density 2. Empty (the
    // default) for the pictures as drawn.
    void setDoubleSetFolder(const std::string& folder);
    const std::string& getDoubleSetFolder() const { return m_doubleFolder; }

private:
    // The full path `path` loads from; `doubled` when that is the double-resolution picture.
    std::string resolve(const std::string& path, bool& doubled) const;

    std::unordered_map<std::string, RefPtr<Texture2D>> m_textures;
    // The full path each asked-for name resolved to, while the resource places stay the same:
    // a picture loaded once is then found again without asking the file system.
    std::unordered_map<std::string, std::string> m_resolved;
    std::uint64_t m_resolvedGeneration = 0;
    std::unordered_map<std::string, bool> m_reportedMissing;
    std::string m_doubleFolder;
};

} // namespace engine
