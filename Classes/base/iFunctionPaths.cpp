// Resource and save-document paths, and the first-start copy of the save documents.
#include "base/SafeFileWrite.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "gameAssert.h"
#include "iFunction.h"

#include <cstdio>

namespace {

// Copies a packaged master to the writable directory when that document is missing, and only
// then: never over a document, a directory or a link, so a start killed between two copies
// completes the other one next time and nothing the player has is replaced by a master. A
// missing master writes nothing: an empty document would count as "already there" on every
// later start. The copy goes through a temporary file so that an interrupted first start
// leaves no half document behind.
void copyMasterWhenMissing(const char* master, const char* document) {
    std::string destination = getDocumentFilePath(document);
    if (!safeFile::missing(destination)) return;
    engine::FileUtils* files = engine::FileUtils::instance();
    std::string source = getResourceFilePath(master);
    if (!files->isFileExist(source)) {
        engine::log(engine::LogLevel::Warning, "save", "can not open file %s", master);
        return;
    }
    size_t size = 0;
    std::vector<unsigned char> bytes = files->getFileData(source, false, &size);
    std::string problem;
    if (!safeFile::create(destination,
                          std::string(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size)),
                          ".copying", problem))
        engine::log(engine::LogLevel::Warning, "save", "can not write %s (%s)", destination.c_str(),
                    problem.c_str());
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
    engine::log(engine::LogLevel::Info, "save", "check Path %s", getDocumentFilePath("variable.xml").c_str());
    if (safeFile::missing(getDocumentFilePath("variable.xml")) ||
        safeFile::missing(getDocumentFilePath("achievements.xml")))
        engine::log(engine::LogLevel::Info, "save", "writable Path %s",
                    engine::FileUtils::instance()->getWritablePath().c_str());
    // Each document on its own: one that is there says nothing about the other.
    copyMasterWhenMissing("variableMaster.xml", "variable.xml");
    copyMasterWhenMissing("achievementsMaster.xml", "achievements.xml");
}
