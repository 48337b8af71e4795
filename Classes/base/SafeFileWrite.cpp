#include "base/SafeFileWrite.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace safeFile {

namespace {

std::string s_refusedFolder;
StepHook s_stepHook;

bool refused(const std::string& path, std::string& problem) {
    if (s_refusedFolder.empty() || path.compare(0, s_refusedFolder.size(), s_refusedFolder) != 0)
        return false;
    problem = "another running game owns this save folder: this one does not save";
    return true;
}

std::string errorText(const char* step) {
    return std::string(step) + ": " + std::strerror(errno);
}

// False (with errno set as a failing disk sets it) when a test's hook fails this step.
bool stepAllowed(Step step, const std::string& path) {
    if (!s_stepHook || s_stepHook(step, path)) return true;
    errno = EIO;
    return false;
}

// The process id and a counter: two instances, or two saves of one, never share a name.
std::string temporaryName(const std::string& path, const char* suffix) {
    static std::atomic<unsigned> counter{0};
    return path + "." + std::to_string(static_cast<long>(getpid())) + "-" + std::to_string(++counter) +
           suffix;
}

std::string folderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// A rename is only on the disk once the folder that holds both names is. File systems that
// can not flush a folder (EINVAL) keep their names in order by themselves.
bool syncFolderOf(const std::string& path, std::string& problem) {
    if (!stepAllowed(Step::SyncFolder, path)) {
        problem = errorText("can not sync the folder");
        return false;
    }
    int fd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        problem = errorText("can not sync the folder");
        return false;
    }
    bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    if (!synced) problem = errorText("can not sync the folder");
    ::close(fd);
    return synced;
}

bool writeAll(int fd, const std::string& name, const std::string& bytes) {
    if (!stepAllowed(Step::Write, name)) return false;
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Writes the whole temporary file and flushes it to the disk; false (and the file removed) on
// any failure, the results of fsync() and close() included: a full disk often reports only
// there, and a rename of bytes that never reached the disk can leave an empty document after
// a power cut.
bool writeTemporary(const std::string& name, const std::string& bytes, std::string& problem) {
    int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        problem = errorText("can not create a temporary file");
        return false;
    }
    const char* failed = nullptr;
    if (!writeAll(fd, name, bytes))
        failed = "can not write";
    else if (!stepAllowed(Step::SyncFile, name) || ::fsync(fd) != 0)
        failed = "can not sync the file";
    if (failed) problem = errorText(failed);
    if (::close(fd) != 0 && !failed) {
        failed = "can not finish writing";
        problem = errorText(failed);
    }
    if (failed) ::unlink(name.c_str());
    return !failed;
}

bool renameOver(const std::string& temporary, const std::string& path, std::string& problem) {
    if (stepAllowed(Step::Rename, path) && ::rename(temporary.c_str(), path.c_str()) == 0) return true;
    problem = errorText("can not replace it");
    ::unlink(temporary.c_str());
    return false;
}

bool readWhole(const std::string& path, std::string& bytes) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    bytes.clear();
    char buffer[8192];
    ssize_t n = 0;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))
        if (n > 0) bytes.append(buffer, static_cast<size_t>(n));
    ::close(fd);
    return n == 0;
}

} // namespace

const char* stepName(Step step) {
    switch (step) {
    case Step::Write:
        return "write";
    case Step::SyncFile:
        return "sync the file";
    case Step::Rename:
        return "rename";
    case Step::SyncFolder:
        return "sync the folder";
    }
    return "?";
}

void setStepHook(StepHook hook) {
    s_stepHook = std::move(hook);
}

bool missing(const std::string& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) != 0 && errno == ENOENT;
}

void refuseWritesUnder(const std::string& folder) {
    s_refusedFolder = folder;
}

bool replace(const std::string& path, const std::string& bytes, const char* suffix, std::string& problem) {
    if (refused(path, problem)) return false;
    std::string temporary = temporaryName(path, suffix);
    if (!writeTemporary(temporary, bytes, problem)) return false;
    if (!renameOver(temporary, path, problem)) return false;
    return syncFolderOf(path, problem);
}

bool create(const std::string& path, const std::string& bytes, const char* suffix, std::string& problem) {
    if (refused(path, problem)) return false;
    if (!missing(path)) {
        problem = "it exists already";
        return false;
    }
    std::string temporary = temporaryName(path, suffix);
    if (!writeTemporary(temporary, bytes, problem)) return false;
    // link() refuses an existing name, so a document that appeared meanwhile is kept.
    bool linked = stepAllowed(Step::Rename, path) && ::link(temporary.c_str(), path.c_str()) == 0;
    // A file system without hard links: a rename, after one more look, is the next best.
    if (!linked && (errno == EPERM || errno == ENOTSUP || errno == EOPNOTSUPP) && missing(path) &&
        ::rename(temporary.c_str(), path.c_str()) == 0)
        return syncFolderOf(path, problem);
    if (!linked)
        problem = errno == EEXIST ? std::string("it exists already") : errorText("can not create it");
    ::unlink(temporary.c_str());
    return linked && syncFolderOf(path, problem);
}

bool keepAsBackup(const std::string& path, const std::string& backup, std::string& problem) {
    if (refused(backup, problem)) return false;
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        problem = "it is no regular file";
        return false;
    }
    // A save that failed leaves the backup naming the document already.
    struct stat held;
    if (::lstat(backup.c_str(), &held) == 0 && held.st_ino == info.st_ino && held.st_dev == info.st_dev)
        return true;
    // A second name for the same bytes, then renamed over the old backup: the backup is never
    // missing or half made, whenever the game dies.
    std::string temporary = temporaryName(backup, ".saving");
    if (::link(path.c_str(), temporary.c_str()) != 0) {
        std::string bytes;
        if (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP) {
            problem = errorText("can not link it");
            return false;
        }
        if (!readWhole(path, bytes)) {
            problem = errorText("can not read it");
            return false;
        }
        if (!writeTemporary(temporary, bytes, problem)) return false;
    }
    const bool renamed = ::rename(temporary.c_str(), backup.c_str()) == 0;
    if (!renamed) problem = errorText("can not rename it");
    // rename() between two names of one file does nothing and leaves both: the temporary name
    // must go either way.
    ::unlink(temporary.c_str());
    return renamed;
}

} // namespace safeFile
