#include "engine/platform/FileUtils.h"

#include "engine/base/Log.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine {
namespace fs = std::filesystem;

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
    std::string withSeparator = path;
    if (withSeparator.back() != '/') withSeparator += '/';
    m_searchPaths.push_back(withSeparator);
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
    std::vector<unsigned char> bytes;
    if (name.empty()) return bytes;
    std::ifstream in(fullPathForFilename(name), std::ios::binary);
    if (!in) return bytes;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return bytes;
}

std::vector<unsigned char> FileUtils::getFileData(const std::string& name, bool text, size_t* size) const {
    std::vector<unsigned char> bytes = getFileData(name);
    if (size) *size = bytes.size();
    if (text && !bytes.empty()) bytes.push_back('\0');
    return bytes;
}

std::string FileUtils::getWritablePath() const {
    std::string dir = m_writablePath;
    if (dir.empty()) {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        if (xdg && *xdg) {
            dir = std::string(xdg) + "/brindlecast/";
        } else if (home && *home) {
            dir = std::string(home) + "/.local/share/brindlecast/";
        } else {
            dir = "./brindlecast/";
        }
    }
    if (dir.back() != '/') dir += '/';
    std::error_code ec;
    if (!fs::is_directory(dir, ec) && !fs::create_directories(dir, ec)) {
        log("can not create the writable folder %s: %s", dir.c_str(), ec.message().c_str());
    }
    return dir;
}

void FileUtils::setWritablePath(const std::string& dir) {
    m_writablePath = dir;
}

std::string FileUtils::defaultResourceRoot(const std::string& argv0, const std::string& sourceTreeResources) {
    std::error_code ec;
    fs::path exe = fs::weakly_canonical(fs::path(argv0), ec);
    if (!ec && exe.has_parent_path()) {
        fs::path beside = exe.parent_path() / "resources";
        if (fs::is_directory(beside, ec)) return beside.string();
    }
    if (!sourceTreeResources.empty() && fs::is_directory(sourceTreeResources, ec)) return sourceTreeResources;
    return "";
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
    std::vector<unsigned char> bytes = getFileData(name);
    return std::string(bytes.begin(), bytes.end());
}

} // namespace engine
