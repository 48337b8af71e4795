/*
 * Claims a save folder for one process through flock() on a file inside it, and clears out
 * temporary files once the claim holds. acquire() opens the file, tries the lock without waiting
 * and keeps the descriptor open, because the lock lasts only as long as that.
 * lockSaveFolderForThisProcess() wraps this for start-up and, when the folder is taken, switches
 * off writes through safeFile.
 */
#include "progress/SaveFolderLock.h"

#include "base/SafeFileWrite.h"
#include "engine/base/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/file.h>
#include <unistd.h>

namespace {

// "variable.xml.1234-5.saving": a temporary file of a game that died mid-write. Only the
// owner of the folder writes there, so once it holds the lock every such file is stale.
bool isTemporaryName(const std::string& name) {
    // These endings match the suffixes SaveDocumentFile passes to safeFile; a new suffix there
    // needs an entry here, or its leftovers stay.
    for (const char* suffix : {".saving", ".copying"}) {
        size_t length = std::strlen(suffix);
        if (name.size() <= length || name.compare(name.size() - length, length, suffix) != 0) continue;
        size_t end = name.size() - length;
        size_t dot = name.rfind('.', end - 1);
        if (dot == std::string::npos) return false;
        std::string id = name.substr(dot + 1, end - dot - 1);
        size_t dash = id.find('-');
        // For "variable.xml.1234-5.saving" the id is "1234-5": digits on both sides of a dash.
        // "notes.saving" has no such part and is kept.
        return dash != std::string::npos && dash > 0 && dash + 1 < id.size() &&
               id.find_first_not_of("0123456789-") == std::string::npos;
    }
    return false;
}

// Call it only with the lock held: without it, a file another game is still writing could be
// removed before its rename.
void removeStaleTemporaries(const std::string& folder) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (isTemporaryName(entry.path().filename().string())) std::filesystem::remove(entry.path(), ec);
    }
}

} // namespace

SaveFolderLock::Result SaveFolderLock::acquire(const std::string& folder) {
    // flock() belongs to the open file, not the process, so a second open of the same folder would
    // collide with this object's own lock.
    release();
    std::string name = folder;
    if (!name.empty() && name.back() != '/') name += '/';
    name += ".lock";
    int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        engine::log(engine::LogLevel::Warning, "save",
                    "can not open the save folder lock %s: no other instance is kept out", name.c_str());
        return Result::Unknown;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        char text[32] = {};
        ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
        // The buffer is zeroed and one byte is held back, so strtol() meets an end. An empty file
        // gives 0.
        m_holder = n > 0 ? std::strtol(text, nullptr, 10) : 0;
        ::close(fd);
        return Result::InUse;
    }
    // The id is only for the message a second instance prints; the lock itself is the flock.
    std::string id = std::to_string(static_cast<long>(getpid())) + "\n";
    // Cutting the file first leaves nothing of a longer earlier id. A failure here is only logged,
    // as the lock is already held.
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, id.data(), id.size(), 0) != static_cast<ssize_t>(id.size()))
        engine::log(engine::LogLevel::Warning, "save", "can not write the process id into %s", name.c_str());
    m_fd = fd;
    m_holder = static_cast<long>(getpid());
    removeStaleTemporaries(folder.empty() ? std::string(".") : folder);
    return Result::Owned;
}

void SaveFolderLock::release() {
    // Closing drops the lock. The file stays: deleting it could let one game hold the old file
    // while another locks a new one.
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    m_holder = 0;
}

bool lockSaveFolderForThisProcess(const std::string& folder) {
    static SaveFolderLock lock;
    // Unknown also counts as true, so the game then saves without a lock.
    if (lock.acquire(folder) != SaveFolderLock::Result::InUse) return true;
    std::fprintf(stderr,
                 "brindlecast: the save folder %s is in use by another running game (process %ld): this one "
                 "plays without saving; close the other first, or use --save-dir for another folder\n",
                 folder.c_str(), lock.holder());
    engine::log(engine::LogLevel::Warning, "save",
                "the save folder %s belongs to another running game: nothing is saved", folder.c_str());
    // The refusal compares the start of each path with this text, so save paths have to spell the
    // folder the same way.
    safeFile::refuseWritesUnder(folder);
    return false;
}
