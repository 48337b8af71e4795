#include "engine/scene/SpriteFrameCache.h"

#include "engine/base/Log.h"

namespace engine {

SpriteFrameCache* SpriteFrameCache::instance() {
    static SpriteFrameCache* cache = new SpriteFrameCache();
    return cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    log("can not read sprite frames %s", plist.c_str());
    return false;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D*) {
    return addSpriteFramesWithFile(plist);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string&) {
    return addSpriteFramesWithFile(plist);
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) m_frames[name] = frame;
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    auto found = m_frames.find(name);
    return found == m_frames.end() ? nullptr : found->second.get();
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto found = m_framesByFile.find(plist);
    if (found == m_framesByFile.end()) return;
    for (const std::string& name : found->second) m_frames.erase(name);
    m_framesByFile.erase(found);
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { m_frames.erase(name); }

void SpriteFrameCache::removeSpriteFrames() {
    m_frames.clear();
    m_framesByFile.clear();
}

} // namespace engine
