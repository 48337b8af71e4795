#include "engine/platform/FileUtils.h"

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

std::string FileUtils::getStringFromFile(const std::string& name) const {
    std::vector<unsigned char> bytes = getFileData(name);
    return std::string(bytes.begin(), bytes.end());
}

} // namespace engine
