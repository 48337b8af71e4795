/*
 * Lets a windowed game start only if its progress has a settled place: a home for saves passes
 * silently, a folder from the options passes with a notice, and neither is refused.
 */
#include "SaveFolderChoice.h"

#include "engine/platform/FileUtils.h"

#include <cstdio>
#include <filesystem>

namespace desktop {

bool checkSaveFolder(const DesktopOptions& options) {
    if (engine::FileUtils::hasHomeForSaves()) return true;
    if (options.saveDir.empty()) {
        std::fprintf(
            stderr,
            "brindlecast: neither HOME nor XDG_DATA_HOME is set, so there is no folder for the "
            "progress (it would follow the folder the game starts in): name one with --save-dir DIR\n");
        return false;
    }
    // With ec, a failure does not throw; the folder is then printed as given.
    std::error_code ec;
    const std::filesystem::path where = std::filesystem::absolute(options.saveDir, ec);
    std::fprintf(stderr, "brindlecast: neither HOME nor XDG_DATA_HOME is set: the progress is kept in %s\n",
                 ec ? options.saveDir.c_str() : where.lexically_normal().c_str());
    return true;
}

} // namespace desktop
