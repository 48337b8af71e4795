#include "media/resourcePackage.h"

#include "base/SafeFileWrite.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PropertyList.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "iFunction.h"

#include <sstream>

// Defined before the holder, in the same file: static objects of one file are destroyed in
// reverse order, so the tables still exist when the holder's close() empties them at exit.
std::vector<SPackageDatas*> packages;
std::vector<SImagePackageData*> listDatas;

resourcePackage* resourcePackage::m_instance = nullptr;

static _resourcePackage s_resourcePackageHolder;

namespace {

const char* const PACKAGE_LIST = "packages/packageList.txt";
const char* const PACKAGE_LIST_COPY = "package.txt";

// Keeps a copy of the list in the writable directory, as earlier versions of the game did.
// The tables are built from the packaged bytes either way, so a failed copy costs nothing but
// it is said: a full disk must not leave an empty copy without a word. The copy replaces the
// old one whole and never writes through a link.
void writeListCopy(const std::vector<unsigned char>& bytes, size_t size) {
    std::string path = getDocumentFilePath(PACKAGE_LIST_COPY);
    std::string problem;
    if (!safeFile::replace(path,
                           std::string(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size)),
                           ".copying", problem))
        engine::log(engine::LogLevel::Warning, "package", "can not write %s (%s)", path.c_str(),
                    problem.c_str());
}

// The rectangle of one frame entry: `frame` as the packer writes it; `textureRect` (newer
// lists) and separate x, y, width, height (oldest lists) are read too, so that any list the
// engine can load gives the same pictures here.
bool readFrameRect(const engine::PropertyList& entry, engine::Rect& out) {
    float x = 0, y = 0, w = 0, h = 0;
    const engine::PropertyList* text = entry.find("frame");
    if (!text || !text->isString()) text = entry.find("textureRect");
    if (text && text->isString()) {
        convertStrTo4Int(text->asString(), &x, &y, &w, &h);
    } else if (entry.find("x") && entry.find("width")) {
        x = entry["x"].asFloat();
        y = entry["y"].asFloat();
        w = entry["width"].asFloat();
        h = entry["height"].asFloat();
    } else {
        return false;
    }
    out = engine::Rect(x, y, w, h);
    return true;
}

void readFrames(SPackageDatas* package) {
    std::string path = getResourceFilePath(getPackageName(package));
    if (!engine::FileUtils::instance()->isFileExist(path)) {
        engine::log(engine::LogLevel::Warning, "package", "package %s has no frame file %s",
                    package->name.c_str(), getPackageName(package).c_str());
        return;
    }
    engine::PropertyList list = engine::FileUtils::instance()->getPropertyList(path);
    const engine::PropertyList& frames = list["frames"];
    int skipped = 0;
    for (size_t i = 0; frames.isDictionary() && i < frames.size(); ++i) {
        engine::Rect rect;
        // An entry that is not a frame dictionary (a broken list) would give a picture the
        // engine never loads; it is left out.
        if (!frames.at(i).isDictionary() || !readFrameRect(frames.at(i), rect)) {
            ++skipped;
            continue;
        }
        insertIntoList(new SImagePackageData{frames.keyAt(i), rect, package});
    }
    if (skipped > 0)
        engine::log(engine::LogLevel::Warning, "package",
                    "%s: %d frame entries without a frame rectangle skipped", path.c_str(), skipped);
}

void preload(SPackageDatas* package) {
    std::string texture = "packages/" + package->name + ".png";
    engine::TextureCache::instance()->addImage(texture);
    engine::log(engine::LogLevel::Info, "package", "preload texture: %s", texture.c_str());
    std::string frames = getPackageName(package);
    engine::SpriteFrameCache::instance()->addSpriteFramesWithFile(frames);
    engine::log(engine::LogLevel::Info, "package", "preload plist: %s", frames.c_str());
}

void buildTables() {
    engine::FileUtils* files = engine::FileUtils::instance();
    std::string path = getResourceFilePath(PACKAGE_LIST);
    if (!files->isFileExist(path)) {
        engine::log(engine::LogLevel::Warning, "package", "can not open file %s", PACKAGE_LIST);
        return;
    }
    size_t size = 0;
    std::vector<unsigned char> bytes = files->getFileData(path, false, &size);
    writeListCopy(bytes, size);

    // Tokens are read whole, however long: a long folder path is still a valid package.
    std::istringstream list(std::string(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size)));
    std::string token;
    size_t before = packages.size();
    while (list >> token) {
        if (token.size() <= 1 || token.find("file=\"") == std::string::npos) continue;
        SPackageDatas parsed;
        std::string problem;
        if (!parsePackageToken(token, parsed, problem)) {
            engine::log(engine::LogLevel::Warning, "package", "%s: skipped the package entry %.80s: it %s",
                        PACKAGE_LIST, token.c_str(), problem.c_str());
            continue;
        }
        auto* package = new SPackageDatas(parsed);
        packages.push_back(package);
        if (package->preload) preload(package);
        readFrames(package);
    }
    if (packages.size() == before)
        engine::log(
            engine::LogLevel::Warning, "package",
            "%s holds no package entry (file=\"NAME\";folder=\"FOLDER\";preload=N;): no picture is packaged",
            PACKAGE_LIST);
}

void dropFrames(SPackageDatas* package) {
    engine::SpriteFrameCache::instance()->removeSpriteFramesFromFile(getPackageName(package));
    package->cached = false;
}

// Reading a package that is in the engine already changes nothing (the frame cache keeps the
// frames and the texture cache the page that sprites are drawing from), so this is safe to
// call for a package whose pictures are on screen.
void loadFrames(SPackageDatas* package) {
    if (engine::SpriteFrameCache::instance()->addSpriteFramesWithFile(getPackageName(package)))
        package->cached = true;
}

} // namespace

// Shared by clear() and close().
static void clearTables();

resourcePackage::resourcePackage() {
    buildTables();
}

resourcePackage* resourcePackage::instance() {
    if (!m_instance) m_instance = new resourcePackage();
    return m_instance;
}

void resourcePackage::close() {
    // The tables are global and may hold records without the singleton having been made.
    clearTables();
    delete m_instance;
    m_instance = nullptr;
}

void resourcePackage::clear() {
    clearTables();
}

bool resourcePackage::decodeNextLevelPackage() {
    for (SPackageDatas* package : packages) {
        if (package->preload || package->cached || package->unreadable) continue;
        loadFrames(package);
        package->unreadable = !package->cached;
        engine::log(engine::LogLevel::Info, "package", "decoded for the level: %s",
                    getPackageName(package).c_str());
        return true;
    }
    return false;
}

void resourcePackage::releaseLevelPackages() {
    for (SPackageDatas* package : packages) {
        if (package->preload) continue;
        dropFrames(package);
        // Sprites still on screen keep their page alive; the memory goes with the last of them.
        engine::TextureCache::instance()->removeImage("packages/" + package->name + ".png");
    }
}

static void clearTables() {
    for (SImagePackageData* data : listDatas) {
        if (data->package->cached) dropFrames(data->package);
        delete data;
    }
    listDatas.clear();
    for (SPackageDatas* package : packages) delete package;
    packages.clear();
}

engine::Sprite* resourcePackage::getSpriteFromPackage(std::string name) {
    if (!canCachedData(name)) return nullptr;
    return engine::Sprite::createWithSpriteFrameName(splitName(name));
}

SImagePackageData* resourcePackage::getImagePackageData(std::string name) {
    return getImageData(name);
}

void resourcePackage::removeSpriteFromPackage(std::string name) {
    SPackageDatas* package = getPackageData(name);
    if (!package || !package->cached) return;
    dropFrames(package);
    engine::log(engine::LogLevel::Info, "package", "Empty member remove cached : %s",
                getPackageName(package).c_str());
}

void resourcePackage::removeSpriteFromPackageByFolder(std::string folder) {
    for (SPackageDatas* package : packages) {
        if (package->folder.find(folder) == std::string::npos) continue;
        dropFrames(package);
        engine::log(engine::LogLevel::Info, "package", "folder remove cached %s: %s", package->folder.c_str(),
                    getPackageName(package).c_str());
    }
}

bool canCachedData(std::string name) {
    SImagePackageData* data = getImageData(name);
    if (!data) return false;
    SPackageDatas* package = data->package;
    // The engine's cache can be emptied behind our back (a renderer change purges it), so a
    // package marked cached whose frame is gone is loaded again.
    if (!package->cached || !engine::SpriteFrameCache::instance()->spriteFrameByName(data->name)) {
        engine::SpriteFrameCache::instance()->addSpriteFramesWithFile(getPackageName(package));
        engine::log(engine::LogLevel::Info, "package", "import cache : %s", getPackageName(package).c_str());
        package->cached = true;
    }
    return true;
}
