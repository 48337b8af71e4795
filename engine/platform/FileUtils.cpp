#include "engine/platform/FileUtils.h"

#include "engine/base/Log.h"
#include "engine/platform/ZipPackage.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

namespace engine {
namespace fs = std::filesystem;

namespace {

std::string withTrailingSlash(std::string path) {
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

bool isDirectory(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// The folder holding the running executable. argv0 is trusted when it names a path; a bare
// name came from a PATH search we cannot redo reliably, so ask the kernel instead.
fs::path executableDirectory(const std::string& argv0) {
    std::error_code ec;
    fs::path exe;
    if (argv0.find('/') != std::string::npos) {
        exe = fs::absolute(argv0, ec);
    } else {
        exe = fs::read_symlink("/proc/self/exe", ec);
    }
    if (ec || exe.empty()) return {};
    return exe.parent_path();
}

std::string defaultWritablePath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // Relative values are invalid by the XDG rules and would follow the current directory.
    if (dataHome && dataHome[0] == '/') return withTrailingSlash(dataHome) + "brindlecast/";
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') return withTrailingSlash(home) + ".local/share/brindlecast/";
    return "./brindlecast/";
}

} // namespace

FileUtils* FileUtils::instance() {
    static FileUtils* files = new FileUtils();
    return files;
}

void FileUtils::setSearchPaths(std::vector<std::string> paths) {
    m_searchPaths.clear();
    ++m_resourceGeneration;
    for (const std::string& p : paths) addSearchPath(p);
}

void FileUtils::addSearchPath(const std::string& path) {
    if (path.empty()) return;
    ++m_resourceGeneration;
    m_searchPaths.push_back(withTrailingSlash(path));
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return name;
    if (name.front() == '/') return extractedCopyFor(name);
    std::string onDisk = diskPathFor(name);
    if (!onDisk.empty()) return onDisk;
    if (inPackageOnly(name)) {
        std::string extracted = extractFromPackage(name);
        if (!extracted.empty()) return extracted;
    }
    return name;
}

std::string FileUtils::diskPathFor(const std::string& name) const {
    std::error_code ec;
    for (const std::string& dir : m_searchPaths) {
        std::string candidate = dir + name;
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return {};
}

bool FileUtils::isFileExist(const std::string& name) const {
    std::error_code ec;
    if (inPackageOnly(name)) return true;
    return !name.empty() && fs::is_regular_file(fullPathForFilename(name), ec);
}

std::vector<unsigned char> FileUtils::getFileData(const std::string& name) const {
    return getFileData(name, false, nullptr);
}

std::vector<unsigned char> FileUtils::getFileData(const std::string& name, bool text, size_t* size) const {
    if (size) *size = 0;
    std::vector<unsigned char> bytes;
    if (name.empty()) return bytes;
    if (inPackageOnly(name)) {
        std::optional<std::vector<unsigned char>> entry = m_package->read(name);
        if (!entry) return bytes; // damaged, logged by the package
        bytes = std::move(*entry);
        if (size) *size = bytes.size();
        if (text) bytes.push_back('\0');
        return bytes;
    }
    const std::string path = fullPathForFilename(name);
    std::error_code ec;
    // Directories open fine with fopen on Linux and only fail on read; treat them as missing.
    if (!fs::is_regular_file(path, ec)) return bytes;

    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        log(LogLevel::Warning, "files", "FileUtils: cannot open %s", path.c_str());
        return bytes;
    }
    // Read in chunks rather than trusting the size on disk: files can change while we read.
    unsigned char chunk[64 * 1024];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0)
        bytes.insert(bytes.end(), chunk, chunk + got);
    if (std::ferror(file.get())) {
        log(LogLevel::Warning, "files", "FileUtils: read error in %s", path.c_str());
        bytes.clear();
        return bytes;
    }
    if (size) *size = bytes.size();
    if (text) bytes.push_back('\0');
    return bytes;
}

PropertyList FileUtils::getPropertyList(const std::string& name) const {
    return PropertyList::loadFile(name);
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
    std::vector<unsigned char> bytes = getFileData(name);
    return std::string(bytes.begin(), bytes.end());
}

std::string FileUtils::defaultResourceRoot(const std::string& argv0, const std::string& sourceTreeResources) {
    std::error_code ec;
    fs::path exeDir = executableDirectory(argv0);
    if (!exeDir.empty() && isDirectory(exeDir / "resources")) {
        return withTrailingSlash((exeDir / "resources").lexically_normal().string());
    }
    if (!sourceTreeResources.empty() && isDirectory(sourceTreeResources)) {
        fs::path absolute = fs::absolute(sourceTreeResources, ec);
        if (ec) absolute = sourceTreeResources;
        return withTrailingSlash(absolute.lexically_normal().string());
    }
    return "";
}

bool FileUtils::hasHomeForSaves() {
    return defaultWritablePath().front() == '/';
}

std::string FileUtils::getWritablePath() const {
    std::string path = m_writablePath.empty() ? defaultWritablePath() : m_writablePath;
    std::error_code ec;
    if (isDirectory(path)) return path;
    fs::create_directories(path, ec);
    if ((ec || !isDirectory(path)) && m_reportedWritableFailure != path) {
        log(LogLevel::Warning, "files", "FileUtils: cannot create writable directory %s (%s)", path.c_str(),
            ec ? ec.message().c_str() : "not a directory");
        m_reportedWritableFailure = path;
    }
    return path;
}

void FileUtils::setWritablePath(const std::string& dir) {
    m_writablePath = dir.empty() ? std::string() : withTrailingSlash(dir);
}

bool FileUtils::setResourcePackage(const std::string& zipPath, const std::string& entryPrefix,
                                   const std::string& extractDir) {
    ++m_resourceGeneration;
    m_package.reset();
    std::shared_ptr<ZipPackage> package = ZipPackage::open(zipPath, entryPrefix);
    if (!package) return false;
    std::error_code ec;
    const auto bytes = fs::file_size(zipPath, ec);
    const auto stamp =
        static_cast<unsigned long long>(fs::last_write_time(zipPath, ec).time_since_epoch().count());
    const std::string parent =
        withTrailingSlash(extractDir.empty() ? getWritablePath() + "package" : extractDir);
    const std::string folder = "package-" + std::to_string(bytes) + "-" + std::to_string(stamp);
    // Copies from an older package (the app was updated) are of no further use.
    std::vector<fs::path> stale;
    for (fs::directory_iterator it(parent, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string old = it->path().filename().string();
        if (old != folder && old.compare(0, 8, "package-") == 0) stale.push_back(it->path());
    }
    for (const fs::path& old : stale) fs::remove_all(old, ec);
    m_extractDir = parent + folder + "/";
    m_package = std::move(package);
    log(LogLevel::Info, "files", "FileUtils: %zu resources in %s", m_package->entryCount(), zipPath.c_str());
    return true;
}

void FileUtils::clearResourcePackage() {
    ++m_resourceGeneration;
    m_package.reset();
    m_extractDir.clear();
}

std::string FileUtils::extractedCopyFor(const std::string& path) const {
    // Loaders resolve names relative to a file they opened (a font's page beside its .fnt): when
    // that file was a copy from the package, its neighbour is still in the package.
    if (!m_package || path.compare(0, m_extractDir.size(), m_extractDir) != 0) return path;
    const std::string name = path.substr(m_extractDir.size());
    if (!m_package->contains(name)) return path;
    std::string extracted = extractFromPackage(name);
    return extracted.empty() ? path : extracted;
}

bool FileUtils::inPackageOnly(const std::string& name) const {
    return m_package && !name.empty() && name.front() != '/' && m_package->contains(name) &&
           diskPathFor(name).empty();
}

std::string FileUtils::extractFromPackage(const std::string& name) const {
    // The name is one the package listed, and the package lists only names that stay below
    // a folder, so the copy cannot land outside m_extractDir.
    const std::string target = m_extractDir + name;
    std::error_code ec;
    if (fs::is_regular_file(target, ec)) return target;
    std::optional<std::vector<unsigned char>> bytes = m_package->read(name);
    if (!bytes) return {};
    fs::create_directories(fs::path(target).parent_path(), ec);
    // Written beside and renamed: a process killed mid-copy leaves no half file to trust later.
    // Numbered, so two threads loading the same picture never write into one file.
    static std::atomic<unsigned> copies{0};
    const std::string partial = target + ".part" + std::to_string(copies++);
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(partial.c_str(), "wb"), &std::fclose);
    if (!file) {
        log(LogLevel::Warning, "files", "FileUtils: cannot extract %s to %s", name.c_str(), partial.c_str());
        return {};
    }
    const bool written =
        bytes->empty() || std::fwrite(bytes->data(), 1, bytes->size(), file.get()) == bytes->size();
    const bool closed = std::fclose(file.release()) == 0;
    if (!written || !closed) {
        log(LogLevel::Warning, "files", "FileUtils: cannot extract %s to %s", name.c_str(), partial.c_str());
        fs::remove(partial, ec);
        return {};
    }
    fs::rename(partial, target, ec);
    if (ec) {
        log(LogLevel::Warning, "files", "FileUtils: cannot extract %s to %s (%s)", name.c_str(),
            target.c_str(), ec.message().c_str());
        fs::remove(partial, ec);
        return {};
    }
    return target;
}

} // namespace engine
