// Pictures and their animation scripts.
#include "media/iFunctionSprites.h"

#include "data/XMLDocumentManager.h"
#include "data/iScriptDocument.h"
#include "engine/actions/Animate.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Animation.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "gameAssert.h"
#include "iFunction.h"
#include "media/resourcePackage.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>
#include <vector>

namespace {

// A script asking for more frames than this is bad data; reading further would only try
// one missing file after another.
constexpr size_t MAX_ANIMATION_FRAMES = 1000;

// The leading number by the C library's rules, 0 when absent, clamped instead of overflowing.
int leadingInt(const char* text) {
    // strtol skips leading white space and stops at the first character that is not a digit, so
    // "12ab" gives 12. Base 10 is fixed, so the zeros in "007" do not turn it into an octal
    // number.
    long value = std::strtol(text, nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// What one script record says: milliseconds per frame, the loop mode (-1 repeats) and the numbers
// in the frames' file names, in playing order. A number may appear more than once.
struct AnimationScript {
    int delay = 0;
    int loop = 0;
    std::vector<int> frames;
};

// "0,1,2,1" and "0,1,2,1," list the same four frames.
std::vector<int> parseSequence(const std::string& seq) {
    std::vector<int> frames;
    size_t start = 0;
    while (start < seq.size()) {
        size_t comma = seq.find(',', start);
        size_t end = comma == std::string::npos ? seq.size() : comma;
        // An empty piece still counts as a frame: "3,,5" gives 3, 0, 5, because leadingInt reads
        // "" as 0.
        frames.push_back(leadingInt(seq.substr(start, end - start).c_str()));
        if (comma == std::string::npos) break;
        // After a trailing comma start equals the size, so the loop ends without adding a frame.
        start = comma + 1;
    }
    return frames;
}

// False when the script has no record (an empty or broken document).
bool readScript(const std::string& path, AnimationScript& script, const std::string& picture) {
    pugi::xml_document doc;
    pugi::xml_node root = iScriptDocument::load(path, doc);
    // The first child that is an element; comments and other nodes before it are passed over. An
    // empty root gives an empty record, which tests false below.
    pugi::xml_node record =
        root.find_child([](pugi::xml_node node) { return node.type() == pugi::node_element; });
    if (!record) return false;
    // pugixml returns "" for a missing attribute, which reads as 0. A record without loop
    // therefore plays once.
    script.delay = leadingInt(record.attribute("delay").value());
    script.loop = leadingInt(record.attribute("loop").value());
    std::string seq = record.attribute("seq").value();
    // A non-empty seq wins and frames is not read. Without it, frames="4" stands for 0, 1, 2, 3,
    // and a zero or negative count leaves the list empty.
    if (!seq.empty()) {
        script.frames = parseSequence(seq);
    } else {
        int count = leadingInt(record.attribute("frames").value());
        // The loop may go one past the limit, to 1001 entries, so that the check below can tell a
        // script that asks for too many from one that asks for exactly 1000, while a huge count
        // still stops early.
        for (int n = 0; n < count && script.frames.size() <= MAX_ANIMATION_FRAMES; ++n)
            script.frames.push_back(n);
    }
    if (script.frames.size() > MAX_ANIMATION_FRAMES) {
        engine::log(engine::LogLevel::Warning, "pictures",
                    "animation script %s for %s lists more than %zu frames; the rest are ignored",
                    path.c_str(), picture.c_str(), MAX_ANIMATION_FRAMES);
        script.frames.resize(MAX_ANIMATION_FRAMES);
    }
    return true;
}

std::string frameName(const std::string& prefix, int number) {
    // Room for the longest int, 11 characters with its sign, and the terminator. Three digits is a
    // minimum width: 7 becomes "007", 1234 stays "1234".
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", number);
    return prefix + digits + ".png";
}

// Frames from the sprite packages. The engine's own frame is used where it has one: it keeps
// the packer's rotation and trimming and the texture of the package that really holds the
// frame. The package rectangle on the picture's texture is the fallback.
void addPackagedFrames(engine::Animation* animation, const std::string& picture, const std::string& prefix,
                       const std::vector<int>& numbers) {
    resourcePackage* packageCache = resourcePackage::instance();
    // Made only to get at its texture for the fallback below; the sprite itself is not shown.
    engine::Sprite* pictureSprite = packageCache->getSpriteFromPackage(picture);
    engine::Texture2D* texture = pictureSprite ? pictureSprite->getTexture() : nullptr;
    const float r = getRetinaRatio();
    for (int n : numbers) {
        std::string name = frameName(prefix, n);
        SImagePackageData* record = packageCache->getImagePackageData(name);
        // A number without a packaged picture is left out, so the animation gets shorter rather
        // than showing a gap.
        if (!record) continue;
        engine::SpriteFrame* frame = nullptr;
        // This has to come before the lookup by name: it loads the frames of the package holding
        // this frame, which need not be the picture's own package.
        if (canCachedData(name))
            frame = engine::SpriteFrameCache::instance()->spriteFrameByName(record->name);
        if (!frame && texture) {
            const engine::Rect& px = record->frame;
            frame = engine::SpriteFrame::createWithTexture(
                texture,
                engine::Rect(px.origin.x * r, px.origin.y * r, px.size.width * r, px.size.height * r));
        }
        if (frame) animation->addSpriteFrame(frame);
    }
}

void addFileFrames(engine::Animation* animation, const std::string& prefix, const std::vector<int>& numbers) {
    for (int n : numbers) {
        engine::Texture2D* texture = engine::TextureCache::instance()->addImage(frameName(prefix, n));
        if (!texture) continue; // the texture cache has logged the missing file
        // The rectangle covers the whole texture, as each file holds a single frame.
        animation->addSpriteFrame(engine::SpriteFrame::createWithTexture(
            texture, engine::Rect(engine::Point(), texture->getContentSize())));
    }
}

// What a picture's script says, worked out once. Every bullet and blood splash asks for the
// same few pictures, and finding the script means asking the file system twice; the answer
// stands until the resources move or the document cache is emptied.
struct ResolvedScript {
    bool animates = false;
    AnimationScript script;
    std::string prefix; // the frame names' common start, up to and including "__"
};

// Each early return leaves animates false, which callers take as a still picture. For
// "fx/x__000.png" the script is "fx/x__000.xml" and the prefix "fx/x__", from which frameName
// makes "fx/x__003.png" for frame 3.
ResolvedScript resolveUncached(const std::string& picture) {
    ResolvedScript resolved;
    size_t extension = picture.find(".png");
    if (extension == std::string::npos) return resolved;
    std::string scriptPath = getResourceFilePath(picture.substr(0, extension) + ".xml");
    if (!engine::FileUtils::instance()->isFileExist(scriptPath)) return resolved;
    if (!readScript(scriptPath, resolved.script, picture)) return resolved;
    size_t numbering = picture.find("__");
    if (numbering == std::string::npos) {
        engine::log(engine::LogLevel::Warning, "pictures",
                    "animation script %s: the picture %s has no numbered frames (no \"__\" in its name)",
                    scriptPath.c_str(), picture.c_str());
        return resolved;
    }
    resolved.prefix = picture.substr(0, numbering + 2);
    resolved.animates = true;
    return resolved;
}

// The reference points into the map. Adding other pictures leaves it valid, but a later call that
// finds a changed generation clears the map, so callers must be done with it before then.
const ResolvedScript& resolveScript(const std::string& picture) {
    static std::unordered_map<std::string, ResolvedScript> known;
    static std::uint64_t knownFiles = 0;
    static unsigned knownDocuments = 0;
    const std::uint64_t files = engine::FileUtils::instance()->getResourceGeneration();
    const unsigned documents = XMLDocumentManager::generation();
    if (files != knownFiles || documents != knownDocuments) {
        known.clear();
        knownFiles = files;
        knownDocuments = documents;
    }
    auto found = known.find(picture);
    // Pictures without a script are remembered too, so they cost one search per generation and a
    // warning about their script is not repeated for each sprite.
    if (found == known.end()) found = known.emplace(picture, resolveUncached(picture)).first;
    return found->second;
}

} // namespace

engine::Sprite* getSpriteSingle(const char* name, bool fromDocuments) {
    if (!name) {
        gameAssert(false, "getSpriteSingle: fileName MUST not be NULL");
        return engine::Sprite::create();
    }
    if (fromDocuments) return engine::Sprite::create(getDocumentFilePath(name));
    // nullptr here means the name is not packaged, and the picture file is tried instead.
    if (engine::Sprite* packaged = resourcePackage::instance()->getSpriteFromPackage(name)) return packaged;
    return engine::Sprite::create(name);
}

engine::Action* createAnimationAction(const char* name, int delay) {
    // Must stay ahead of resolveScript, whose std::string parameter can not be built from a null
    // pointer.
    if (!name) {
        gameAssert(false, "CreateAnimationSprite: fileName MUST not be NULL");
        return nullptr;
    }
    const ResolvedScript& resolved = resolveScript(name);
    if (!resolved.animates) return nullptr;
    const AnimationScript& script = resolved.script;
    const std::string picture(name);
    const std::string& prefix = resolved.prefix;
    // Milliseconds to seconds: a script delay of 80 with delay -1 gives 0.08. Any other argument,
    // 0 included, overrides the script.
    const float delayPerFrame = static_cast<float>(delay == -1 ? script.delay : delay) / 1000.0f;

    engine::Animation* animation = engine::Animation::create();
    // The picture's own record decides for the whole animation; packaged and file frames are not
    // mixed.
    if (resourcePackage::instance()->getImagePackageData(picture))
        addPackagedFrames(animation, picture, prefix, script.frames);
    else
        addFileFrames(animation, prefix, script.frames);
    animation->setDelayPerUnit(delayPerFrame);

    engine::Animate* animate = engine::Animate::create(animation);
    // Only -1 repeats. Other values are not repeat counts: 0 and 3 both play once.
    if (script.loop != -1) {
        animate->setTag(ANIMATION_ACTION_TAG);
        return animate;
    }
    engine::Sequence* once = engine::Sequence::create(animate);
    once->setTag(ANIMATION_ACTION_TAG);
    return engine::RepeatForever::create(once);
}

engine::Sprite* createAnimationSprite(const char* name, bool fromDocuments, int delay) {
    engine::Sprite* sprite = getSpriteSingle(name, fromDocuments);
    // No action means a still picture, and the sprite is returned as it is. This also covers a
    // null name, for which getSpriteSingle gives an empty sprite.
    if (engine::Action* action = createAnimationAction(name, delay)) sprite->runAction(action);
    return sprite;
}

bool isTouchSprite(engine::Sprite* sprite, engine::Point p) {
    if (!sprite) return false;
    engine::Size size = sprite->getContentSize();
    engine::Point centre = sprite->getPosition();
    // A 40 by 20 sprite at (100, 50) gives a box from (80, 40) to (120, 60). The point must be in
    // the same space as the sprite's position, that of its parent.
    engine::Rect box(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height);
    return box.containsPoint(p);
}
