#include "progress/SafeFileWrite.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace safeFile {

namespace {

std::string s_refusedFolder;

bool refused(const std::string& path, std::string& problem) {
    if (s_refusedFolder.empty() || path.compare(0, s_refusedFolder.size(), s_refusedFolder) != 0)
        return false;
    problem = "another running game owns this save folder: this one does not save";
    return true;
}

std::string errorText(const char* step) {
    return std::string(step) + ": " + std::strerror(errno);
}

// The process id and a counter: two instances, or two saves of one, never share a name.
std::string temporaryName(const std::string& path, const char* suffix) {
    static std::atomic<unsigned> counter{0};
    return path + "." + std::to_string(static_cast<long>(getpid())) + "-" + std::to_string(++counter) +
           suffix;
}

// Writes the whole temporary file; false (and the file removed) on any failure, the result of
// close() included: a full disk often reports only there.
bool writeTemporary(const std::string& name, const std::string& bytes, std::string& problem) {
    int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        problem = errorText("can not create a temporary file");
        return false;
    }
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            problem = errorText("can not write");
            ::close(fd);
            ::unlink(name.c_str());
            return false;
        }
        done += static_cast<size_t>(n);
    }
    if (::close(fd) != 0) {
        problem = errorText("can not finish writing");
        ::unlink(name.c_str());
        return false;
    }
    return true;
}

} // namespace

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
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        problem = errorText("can not replace it");
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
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
    bool linked = ::link(temporary.c_str(), path.c_str()) == 0;
    // A file system without hard links: a rename, after one more look, is the next best.
    if (!linked && (errno == EPERM || errno == ENOTSUP || errno == EOPNOTSUPP) && missing(path) &&
        ::rename(temporary.c_str(), path.c_str()) == 0)
        return true;
    if (!linked)
        problem = errno == EEXIST ? std::string("it exists already") : errorText("can not create it");
    ::unlink(temporary.c_str());
    return linked;
}

} // namespace safeFile
