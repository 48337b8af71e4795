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

    // Reads the plist and its texture (the metadata's texture file name, else the plist name
    // with .png). Returns false, with a log line, when the list or its texture cannot be read.
    bool addSpriteFramesWithFile(const std::string& plist);
    // As above with the texture given (or loaded from texturePath).
    bool addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& texturePath);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    // nullptr when unknown.
    SpriteFrame* spriteFrameByName(const std::string& name) const;

    // Removes the frames that the plist defines.
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFrames();
    size_t size() const { return m_frames.size(); }

private:
    std::map<std::string, RefPtr<SpriteFrame>> m_frames;
    // Frame names per loaded plist, so a file can be removed again.
    std::map<std::string, std::set<std::string>> m_framesByFile;
};

} // namespace engine
