// Named sprite frames, filled from property-list frame files (formats 0 to 3) and their
// texture, and emptied by file or all at once.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/SpriteFrame.h"

#include <map>
#include <set>
#include <string>

namespace engine {

class SpriteFrameCache {
public:
    static SpriteFrameCache* instance();

    // Reads the plist and its texture (the metadata's realTextureFileName or textureFileName,
    // relative to the plist's folder, else the plist name with .png). Frame rectangles in the
    // file are pixels; the frames get points. Returns false, with one log line and no frame
    // added, when the list is malformed or its texture cannot be read. A file that is already
    // loaded (all its frames still in place) is not read again.
    bool addSpriteFramesWithFile(const std::string& plist);
    // As above with the texture given (or loaded from texturePath).
    bool addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& texturePath);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    // nullptr when unknown.
    SpriteFrame* spriteFrameByName(const std::string& name) const;

    // Removes the frames that the plist added and that no later file or addSpriteFrame has
    // replaced since.
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFrames();
    size_t size() const { return m_frames.size(); }

private:
    bool load(const std::string& plist, Texture2D* texture, const std::string& texturePath);
    bool isLoaded(const std::string& fileKey) const;

    std::map<std::string, RefPtr<SpriteFrame>> m_frames;
    // Frame names per loaded plist (keyed by full path), so a file can be removed again.
    std::map<std::string, std::set<std::string>> m_framesByFile;
    // Which file each file-made frame came from; a frame replaced by another file or by hand
    // no longer belongs to the first file.
    std::map<std::string, std::string> m_fileOfFrame;
};

} // namespace engine
