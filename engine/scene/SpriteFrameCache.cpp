/*
 * Reads sprite-sheet lists and keeps their frames by name. The readers turn the property list into
 * FrameRecords in pixels; load then finds the texture, converts to points and files the frames.
 * Three maps must agree: m_frames gives the frame for a name, m_framesByFile the names a list
 * brought, and m_fileOfFrame the list that currently owns a name. The last list to define a name
 * owns it, and both the loaded check and removal by file go by that ownership.
 */
#include "engine/scene/SpriteFrameCache.h"

#include "engine/base/Log.h"
#include "engine/platform/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PropertyList.h"
#include "engine/scene/TextureCache.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// One frame as the file describes it, still in pixels.
struct FrameRecord {
    std::string name;
    // The size is that of the upright picture even when rotated is set; the swap of width and
    // height happens when the sprite computes its texture coordinates.
    Rect rect;
    bool rotated = false;
    Point offset;
    Size originalSize;
    // Further names for the same frame; only format 3 fills them.
    std::vector<std::string> aliases;
};

// Reads the numbers of "{x,y}" or "{{x,y},{w,h}}"; braces and spaces only separate, so
// "{ {1, 2}, {3, 4} }" reads too. False unless exactly `count` finite numbers are found.
bool readNumbers(const std::string& text, float* out, int count) {
    int found = 0;
    const char* p = text.data();
    const char* end = text.data() + text.size();
    while (p < end) {
        char c = *p;
        if (c == '{' || c == '}' || c == ',' || c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            ++p;
            continue;
        }
        // Checked before parsing so that a surplus number can not be written past the end of out:
        // "{1,2,3}" read with count 2 fails at the 3.
        if (found == count) return false;
        // std::from_chars does not accept a leading plus sign.
        if (c == '+') ++p;
        float value = 0.0f;
        auto [next, error] = std::from_chars(p, end, value);
        if (error != std::errc() || !std::isfinite(value)) return false;
        out[found++] = value;
        p = next;
    }
    return found == count;
}

bool readPoint(const PropertyList& value, Point& out) {
    // Parsed into a local array, so out keeps its old value when the text is bad. readSize and
    // readRect work the same way, and also refuse negative sizes.
    float n[2];
    if (!value.isString() || !readNumbers(value.asString(), n, 2)) return false;
    out = Point(n[0], n[1]);
    return true;
}

bool readSize(const PropertyList& value, Size& out) {
    float n[2];
    if (!value.isString() || !readNumbers(value.asString(), n, 2) || n[0] < 0 || n[1] < 0) return false;
    out = Size(n[0], n[1]);
    return true;
}

bool readRect(const PropertyList& value, Rect& out) {
    float n[4];
    if (!value.isString() || !readNumbers(value.asString(), n, 4) || n[2] < 0 || n[3] < 0) return false;
    out = Rect(n[0], n[1], n[2], n[3]);
    return true;
}

bool readNumber(const PropertyList& value, float& out) {
    // With NAN as the fallback, a value that yields no number fails the finite check instead of
    // passing as 0.
    double number = value.asDouble(NAN);
    if (!std::isfinite(number)) return false;
    out = static_cast<float>(number);
    return true;
}

// The fields of one frame dictionary; `problem` says what was wrong when it returns false.
bool readFrame(const PropertyList& entry, int format, FrameRecord& frame, std::string& problem) {
    if (!entry.isDictionary()) {
        problem = "is not a dictionary";
        return false;
    }
    if (format == 0) {
        float x, y, w, h;
        // The order matters: w and h are compared only after all four reads have succeeded, since
        // a failed read leaves its variable unset.
        if (!readNumber(entry["x"], x) || !readNumber(entry["y"], y) || !readNumber(entry["width"], w) ||
            !readNumber(entry["height"], h) || w < 0 || h < 0) {
            problem = "has no valid x, y, width and height";
            return false;
        }
        frame.rect = Rect(x, y, w, h);
        // The defaults describe an untrimmed frame. A field that is present but malformed is an
        // error and does not fall back to them.
        float ox = 0, oy = 0, ow = w, oh = h;
        // Offsets and original size are optional: an untrimmed frame needs neither.
        if ((entry.find("offsetX") && !readNumber(entry["offsetX"], ox)) ||
            (entry.find("offsetY") && !readNumber(entry["offsetY"], oy)) ||
            (entry.find("originalWidth") && !readNumber(entry["originalWidth"], ow)) ||
            (entry.find("originalHeight") && !readNumber(entry["originalHeight"], oh)) || ow < 0 || oh < 0) {
            problem = "has a bad offset or original size";
            return false;
        }
        frame.offset = Point(ox, oy);
        frame.originalSize = Size(ow, oh);
        return true;
    }

    // Formats 1 and 2 share their key names; format 3 renames them all.
    const bool modern = format == 3;
    const char* rectKey = modern ? "textureRect" : "frame";
    const char* offsetKey = modern ? "spriteOffset" : "offset";
    const char* sourceSizeKey = modern ? "spriteSourceSize" : "sourceSize";
    if (!readRect(entry[rectKey], frame.rect)) {
        problem = std::string("has no valid ") + rectKey;
        return false;
    }
    // Set before the optional keys are read, so a frame without them counts as untrimmed and
    // centred.
    frame.offset = Point();
    frame.originalSize = frame.rect.size;
    if (entry.find(offsetKey) && !readPoint(entry[offsetKey], frame.offset)) {
        problem = std::string("has a bad ") + offsetKey;
        return false;
    }
    if (entry.find(sourceSizeKey) && !readSize(entry[sourceSizeKey], frame.originalSize)) {
        problem = std::string("has a bad ") + sourceSizeKey;
        return false;
    }
    // Format 1 does not reach either rotation key, so its frames stay unrotated.
    if (format == 2) frame.rotated = entry["rotated"].asBool(false);
    if (format == 3) {
        frame.rotated = entry["textureRotated"].asBool(false);
        const PropertyList& aliases = entry["aliases"];
        for (size_t i = 0; i < aliases.size(); ++i) {
            std::string alias = aliases.at(i).asString();
            if (!alias.empty()) frame.aliases.push_back(std::move(alias));
        }
    }
    return true;
}

// All frames of the list, or false (with `problem`) if any of them is unusable: a sheet that
// is half read would show the wrong pictures later, far from the cause.
bool readFrameList(const PropertyList& root, std::vector<FrameRecord>& frames, std::string& problem) {
    const PropertyList* list = root.find("frames");
    if (!list || !list->isDictionary()) {
        problem = "no frames dictionary";
        return false;
    }
    // Lists without metadata come from the oldest packers, which wrote format 0.
    const PropertyList& formatValue = root["metadata"]["format"];
    // A format that is present but not convertible becomes -1 and is refused by the range check,
    // rather than being taken for format 0.
    std::int64_t format = formatValue.isNone() ? 0 : formatValue.asInt(-1);
    if (format < 0 || format > 3) {
        problem = "unsupported format " + formatValue.asString("?");
        return false;
    }
    frames.reserve(list->size());
    for (size_t i = 0; i < list->size(); ++i) {
        FrameRecord frame;
        frame.name = list->keyAt(i);
        std::string why;
        if (!readFrame(list->at(i), static_cast<int>(format), frame, why)) {
            // The frame's name goes in front of the reason, giving for example "frame 'hero' has
            // no valid textureRect".
            problem = "frame '" + frame.name + "' " + why;
            return false;
        }
        frames.push_back(std::move(frame));
    }
    return true;
}

// Keeps the trailing slash, so a file name can be appended directly: "ui/icons.plist" gives "ui/".
// Without a slash the result is empty and the appended name stands alone.
std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string withPngExtension(const std::string& path) {
    size_t slash = path.find_last_of('/');
    size_t dot = path.find_last_of('.');
    std::string stem =
        dot == std::string::npos || (slash != std::string::npos && dot < slash) ? path : path.substr(0, dot);
    return stem + ".png";
}

// The texture the list names (relative to its folder), else one named like the list.
std::string textureNameFor(const std::string& plist, const PropertyList& root) {
    const PropertyList& metadata = root["metadata"];
    // The first key with a non-empty name wins, so realTextureFileName takes precedence.
    for (const char* key : {"realTextureFileName", "textureFileName"}) {
        std::string name = metadata[key].asString();
        if (name.empty()) continue;
        return name.front() == '/' ? name : folderOf(plist) + name;
    }
    return withPngExtension(plist);
}

} // namespace

SpriteFrameCache* SpriteFrameCache::instance() {
    // Created on first use and not deleted here, so no destructor releases the frames at program
    // exit.
    static SpriteFrameCache* cache = new SpriteFrameCache();
    return cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    return load(plist, nullptr, {});
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
    if (!texture) {
        log(LogLevel::Warning, "scene", "can not read sprite frames %s: no texture given", plist.c_str());
        return false;
    }
    return load(plist, texture, {});
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& texturePath) {
    return load(plist, nullptr, texturePath);
}

// Nothing is filed until both the list and its texture are in hand, so a failed load leaves the
// three maps as they were.
bool SpriteFrameCache::load(const std::string& asked, Texture2D* texture, const std::string& texturePath) {
    // The frames of the double-resolution set's page, when that set is in use: their
    // rectangles are in its pixels. A page handed in decides for itself.
    const std::string& folder = TextureCache::instance()->getDoubleSetFolder();
    const bool doubled = texture ? texture->getDensity() > 1
                                 : !folder.empty() && FileUtils::instance()->isFileExist(folder + asked);
    // The folder is put in front as it is, so it has to end with a slash. The prefixed path also
    // reaches textureNameFor, which makes a doubled list look for its page in its own folder.
    const std::string plist = doubled && !texture ? folder + asked : asked;
    const std::string fileKey = FileUtils::instance()->fullPathForFilename(plist);
    // A list whose names it still owns is not read again, and its frames keep the texture they
    // were first given.
    if (isLoaded(fileKey)) return true;

    std::string problem;
    PropertyList root = PropertyList::loadFile(plist, &problem);
    std::vector<FrameRecord> frames;
    // A load problem is tested first, so the message names the real cause and not a missing frames
    // dictionary.
    if (!problem.empty() || !readFrameList(root, frames, problem)) {
        log(LogLevel::Warning, "scene", "can not read sprite frames %s: %s", plist.c_str(), problem.c_str());
        return false;
    }

    if (!texture) {
        std::string name = texturePath.empty() ? textureNameFor(plist, root) : texturePath;
        if (!FileUtils::instance()->isFileExist(name)) {
            log(LogLevel::Warning, "scene", "can not read sprite frames %s: texture %s not found",
                plist.c_str(), name.c_str());
            return false;
        }
        texture = TextureCache::instance()->addImage(name);
        if (!texture) {
            log(LogLevel::Warning, "scene", "can not read sprite frames %s: texture %s did not load",
                plist.c_str(), name.c_str());
            return false;
        }
    }

    float scale = Director::instance()->getContentScaleFactor();
    // Written as a negation so that NaN is caught along with zero and negative values; the scale
    // is a divisor below.
    if (!(scale > 0.0f)) scale = 1.0f;
    // With content scale 1 and density 2 the divisor is 2: a rect of 128 pixels becomes 64 points,
    // and the sprite is as large as with the single-resolution page.
    scale *= texture->getDensity();
    // The entry is created even when the list has no frames, so an empty list counts as loaded
    // too.
    std::set<std::string>& names = m_framesByFile[fileKey];
    for (const FrameRecord& record : frames) {
        Rect rect(record.rect.origin.x / scale, record.rect.origin.y / scale, record.rect.size.width / scale,
                  record.rect.size.height / scale);
        Point offset(record.offset.x / scale, record.offset.y / scale);
        Size original(record.originalSize.width / scale, record.originalSize.height / scale);
        SpriteFrame* frame = SpriteFrame::createWithTexture(texture, rect, record.rotated, offset, original);
        // Replaces an earlier frame of that name and takes over its ownership. Sprites already
        // showing the old frame hold their own reference and do not change.
        m_frames[record.name] = frame;
        m_fileOfFrame[record.name] = fileKey;
        names.insert(record.name);
        for (const std::string& alias : record.aliases) {
            // Aliases share the frame object but are owned and removed name by name.
            m_frames[alias] = frame;
            m_fileOfFrame[alias] = fileKey;
            names.insert(alias);
        }
    }
    return true;
}

// True only while the list owns every name it brought. If lists A and B both define "hero" and B
// was loaded last, A counts as not loaded, so adding A again reads it anew and takes "hero" back.
bool SpriteFrameCache::isLoaded(const std::string& fileKey) const {
    auto found = m_framesByFile.find(fileKey);
    if (found == m_framesByFile.end()) return false;
    for (const std::string& name : found->second) {
        auto owner = m_fileOfFrame.find(name);
        if (owner == m_fileOfFrame.end() || owner->second != fileKey) return false;
    }
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    m_frames[name] = frame;
    // A frame added by hand belongs to no list, so removing the list that once brought the name
    // leaves it in place.
    m_fileOfFrame.erase(name);
}

// The pointer is borrowed from the cache: a caller that needs the frame beyond its removal must
// retain it.
SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    auto found = m_frames.find(name);
    return found == m_frames.end() ? nullptr : found->second.get();
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    // The list was read from the double-resolution set when that was in use: the frames are
    // filed under that list's path.
    std::string fileKey = FileUtils::instance()->fullPathForFilename(plist);
    auto found = m_framesByFile.find(fileKey);
    const std::string& folder = TextureCache::instance()->getDoubleSetFolder();
    // The plain path is tried first; the prefixed one is only a fallback, so one call removes one
    // list's frames.
    if (found == m_framesByFile.end() && !folder.empty()) {
        fileKey = FileUtils::instance()->fullPathForFilename(folder + plist);
        found = m_framesByFile.find(fileKey);
    }
    if (found == m_framesByFile.end()) return;
    for (const std::string& name : found->second) {
        auto owner = m_fileOfFrame.find(name);
        // The name has since been replaced or removed, so whatever is filed under it now is not
        // this list's to drop.
        if (owner == m_fileOfFrame.end() || owner->second != fileKey) continue;
        m_frames.erase(name);
        m_fileOfFrame.erase(owner);
    }
    // Last, because the loop walks the set of names stored in this entry.
    m_framesByFile.erase(found);
}

// Dropping the owner as well makes the list count as incomplete, so adding it again brings the
// frame back. Other names of the same frame stay.
void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    m_frames.erase(name);
    m_fileOfFrame.erase(name);
}

// All three are cleared together; a leftover m_framesByFile entry for an empty list would still
// count as loaded.
void SpriteFrameCache::removeSpriteFrames() {
    m_frames.clear();
    m_framesByFile.clear();
    m_fileOfFrame.clear();
}

} // namespace engine
