// Finding and reading packaged resources. A resource name ("UI/menu/play.png") is looked up
// in each search path in order; absolute paths are used as they are.
#pragma once

#include <string>
#include <vector>

namespace engine {

class FileUtils {
public:
    static FileUtils* instance();

    void setSearchPaths(std::vector<std::string> paths);
    void addSearchPath(const std::string& path);
    const std::vector<std::string>& getSearchPaths() const { return m_searchPaths; }

    // The first existing match; the name itself when nothing matches (so a later open fails
    // with the name the game asked for).
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    // Whole file; empty when missing or unreadable.
    std::vector<unsigned char> getFileData(const std::string& name) const;
    std::string getStringFromFile(const std::string& name) const;

private:
    std::vector<std::string> m_searchPaths;
};

} // namespace engine
