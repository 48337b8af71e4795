// Arbitrary bytes as "variable.xml": the store loads them, saves, and what it saved must load
// and save again to the same bytes, without being taken for an unreadable document.
#include "FuzzTarget.h"

#include "data/XMLDocumentManager.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "progress/AchievementsCenter.h"
#include "progress/GlobalVariable.h"

#include <cstdlib>
#include <filesystem>

namespace {
int twoWorlds() {
    return 2;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogSink([](const std::string&) {});
    engine::FileUtils::instance()->setSearchPaths({"/nonexistent-brindlecast-fuzz/"});
    GlobalVariable::setWorldCountSource(&twoWorlds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string folder = fuzzing::freshFolder("progress");
    engine::FileUtils::instance()->setWritablePath(folder);
    fuzzing::writeFile(folder + "variable.xml", data, size);

    GlobalVariable::close();
    if (!GlobalVariable::instance()->save()) std::abort(); // a scratch folder always takes a save
    const std::string first = fuzzing::readFile(folder + "variable.xml");
    std::filesystem::remove(folder + "variable.xml.unreadable");
    GlobalVariable::close();
    GlobalVariable::instance()->save();
    const std::string second = fuzzing::readFile(folder + "variable.xml");
    if (first != second || std::filesystem::exists(folder + "variable.xml.unreadable")) std::abort();
    GlobalVariable::close();
    AchievementsCenter::close();
    XMLDocumentManager::close();
    return 0;
}
