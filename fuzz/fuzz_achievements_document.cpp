// Arbitrary bytes as "achievements.xml": the centre loads them, counts one event of every
// target, saves; what it saved must load and save again to the same bytes.
#include "FuzzTarget.h"

#include "data/XMLDocumentManager.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "progress/AchievementsCenter.h"

#include <cstdlib>
#include <filesystem>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogSink([](const std::string&) {});
    engine::FileUtils::instance()->setSearchPaths({"/nonexistent-brindlecast-fuzz/"});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string folder = fuzzing::freshFolder("achievements");
    engine::FileUtils::instance()->setWritablePath(folder);
    fuzzing::writeFile(folder + "achievements.xml", data, size);

    // An instance left open would keep its state from before, so it is closed to make the next one
    // load the bytes just written.
    AchievementsCenter::close();
    AchievementsCenter* centre = AchievementsCenter::instance();
    // Runs from -1 up to and including the count, so values just outside the valid targets are
    // tried too. The first input byte serves as the amount, or 1 when the input is empty.
    for (int target = -1; target <= kAchievementsTargetCount; ++target)
        centre->registerAchievements(static_cast<EAchievementsTargetType>(target), size > 0 ? data[0] : 1);
    if (!centre->save()) std::abort();
    const std::string first = fuzzing::readFile(folder + "achievements.xml");
    // The raw input may have caused this file. Removing it means that one found at the end can
    // come only from reloading our own save.
    std::filesystem::remove(folder + "achievements.xml.unreadable");
    AchievementsCenter::close();
    AchievementsCenter::instance()->save();
    const std::string second = fuzzing::readFile(folder + "achievements.xml");
    if (first != second || std::filesystem::exists(folder + "achievements.xml.unreadable")) std::abort();
    AchievementsCenter::close();
    XMLDocumentManager::close();
    return 0;
}
