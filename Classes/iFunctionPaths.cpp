// Resource and save-document paths, and the first-start copy of the save documents.
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "gameAssert.h"
#include "iFunction.h"

#include <cstdio>

namespace {

// Copies a packaged master to the writable directory. A missing master writes nothing: an
// empty document would count as "already there" on every later start. The copy goes through
// a temporary file so that an interrupted first start leaves no half document behind.
void copyMaster(const char* master, const char* document) {
    engine::FileUtils* files = engine::FileUtils::instance();
    std::string source = getResourceFilePath(master);
    if (!files->isFileExist(source)) {
        engine::log("can not open file %s", master);
        return;
    }
    size_t size = 0;
    std::vector<unsigned char> bytes = files->getFileData(source, false, &size);
    std::string destination = getDocumentFilePath(document);
    std::string temporary = destination + ".copying";
    FILE* file = std::fopen(temporary.c_str(), "w");
    if (!file) {
        engine::log("can not write %s", destination.c_str());
        return;
    }
    bool written = size == 0 || std::fwrite(bytes.data(), 1, size, file) == size;
    written = std::fclose(file) == 0 && written;
    if (!written || std::rename(temporary.c_str(), destination.c_str()) != 0) {
        engine::log("can not write %s", destination.c_str());
        std::remove(temporary.c_str());
    }
}

} // namespace

bool fileExists(const char* path) {
    if (!path) return false;
    FILE* file = std::fopen(path, "rb");
    if (!file) return false;
    std::fclose(file);
    return true;
}

std::string getResourceFilePath(std::string name) {
    gameAssert(!name.empty(), "GetAnimationData: fileName MUST not be NULL");
    return engine::FileUtils::instance()->fullPathForFilename(name);
}

std::string getDocumentFilePath(std::string name) {
    return engine::FileUtils::instance()->getWritablePath() + name;
}

void prepareResource() {
    std::string progress = getDocumentFilePath("variable.xml");
    engine::log("check Path %s", progress.c_str());
    if (engine::FileUtils::instance()->isFileExist(progress)) return;
    engine::log("writable Path %s", engine::FileUtils::instance()->getWritablePath().c_str());
    copyMaster("variableMaster.xml", "variable.xml");
    copyMaster("achievementsMaster.xml", "achievements.xml");
}
