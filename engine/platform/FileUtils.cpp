#include "engine/platform/FileUtils.h"

#include "engine/base/Log.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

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
    for (const std::string& p : paths) addSearchPath(p);
}

void FileUtils::addSearchPath(const std::string& path) {
    if (path.empty()) return;
    m_searchPaths.push_back(withTrailingSlash(path));
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return name;
    std::error_code ec;
    if (name.front() == '/') return name;
    for (const std::string& dir : m_searchPaths) {
        std::string candidate = dir + name;
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return name;
}

bool FileUtils::isFileExist(const std::string& name) const {
    std::error_code ec;
    return !name.empty() && fs::is_regular_file(fullPathForFilename(name), ec);
}

std::vector<unsigned char> FileUtils::getFileData(const std::string& name) const {
    return getFileData(name, false, nullptr);
}

std::vector<unsigned char> FileUtils::getFileData(const std::string& name, bool text, size_t* size) const {
    if (size) *size = 0;
    std::vector<unsigned char> bytes;
    if (name.empty()) return bytes;
    const std::string path = fullPathForFilename(name);
    std::error_code ec;
    // Directories open fine with fopen on Linux and only fail on read; treat them as missing.
    if (!fs::is_regular_file(path, ec)) return bytes;

    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        log("FileUtils: cannot open %s", path.c_str());
        return bytes;
    }
    // Read in chunks rather than trusting the size on disk: files can change while we read.
    unsigned char chunk[64 * 1024];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0)
        bytes.insert(bytes.end(), chunk, chunk + got);
    if (std::ferror(file.get())) {
        log("FileUtils: read error in %s", path.c_str());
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

std::string FileUtils::getWritablePath() const {
    std::string path = m_writablePath.empty() ? defaultWritablePath() : m_writablePath;
    std::error_code ec;
    if (isDirectory(path)) return path;
    fs::create_directories(path, ec);
    if ((ec || !isDirectory(path)) && m_reportedWritableFailure != path) {
        log("FileUtils: cannot create writable directory %s (%s)", path.c_str(),
            ec ? ec.message().c_str() : "not a directory");
        m_reportedWritableFailure = path;
    }
    return path;
}

void FileUtils::setWritablePath(const std::string& dir) {
    m_writablePath = dir.empty() ? std::string() : withTrailingSlash(dir);
}

} // namespace engine
