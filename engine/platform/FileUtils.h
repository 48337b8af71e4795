// Finding and reading packaged resources. A resource name ("UI/menu/play.png") is looked up
// in each search path in order; absolute paths are used as they are.
#pragma once

#include <cstddef>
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
    // Text mode: the same bytes (no line-end translation), followed by a NUL that is not
    // counted in *size, so C parsers can read the buffer as a string. A missing file gives an
    // empty buffer and size 0.
    std::vector<unsigned char> getFileData(const std::string& name, bool text, size_t* size) const;
    std::string getStringFromFile(const std::string& name) const;

    // The folder the game may write to (save documents), ending with "/". Created with its
    // parents on first use. Default: $XDG_DATA_HOME/brindlecast/, else
    // $HOME/.local/share/brindlecast/.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& dir);

    // Where the packaged resources are for a desktop run: resources/ beside the executable,
    // else the source tree's folder when it exists, else "".
    static std::string defaultResourceRoot(const std::string& argv0, const std::string& sourceTreeResources);

private:
    std::vector<std::string> m_searchPaths;
    std::string m_writablePath;
};

} // namespace engine
