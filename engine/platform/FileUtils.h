// Finding and reading packaged resources, and the writable directory for save documents.
// A resource name ("UI/menu/play.png") is looked up in each search path in order, then in the
// resource package when there is one; absolute paths are used as they are.
#pragma once

#include "engine/platform/PropertyList.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class ZipPackage;

class FileUtils {
public:
    static FileUtils* instance();

    void setSearchPaths(std::vector<std::string> paths);
    void addSearchPath(const std::string& path);
    const std::vector<std::string>& getSearchPaths() const { return m_searchPaths; }
    // A number that changes whenever the places resources are looked up in change (search
    // paths, the resource package), so a cache of what a name resolved to knows when to forget.
    std::uint64_t getResourceGeneration() const { return m_resourceGeneration; }

    // The first existing match; the name itself when nothing matches (so a later open fails
    // with the name the game asked for).
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;

    // Whole file; empty when missing or unreadable. Same as getFileData(name, false, nullptr).
    std::vector<unsigned char> getFileData(const std::string& name) const;
    // Whole file in binary or text mode; *size (when given) receives the number of file bytes.
    // Text mode keeps the bytes as they are (no line-ending translation on Linux) but appends a
    // NUL that *size does not count, so data() can go straight to a C parser. A missing,
    // unreadable or directory name gives an empty vector and size 0 in both modes — even text
    // mode has no terminator then, which is how callers tell "missing" from "empty file".
    // A missing file is not logged here: the caller knows what the file was for and logs that.
    std::vector<unsigned char> getFileData(const std::string& name, bool text, size_t* size) const;
    std::string getStringFromFile(const std::string& name) const;
    // A property-list dictionary; one that does not parse gives an empty dictionary and a log line.
    PropertyList getPropertyList(const std::string& name) const;

    // Where the packaged resources are: the "resources/" folder beside the executable named
    // by argv0 when it exists (an installed or copied build), else sourceTreeResources when
    // that folder exists (a desktop build run from its build tree), else "". Directories are
    // returned absolute with a trailing '/'.
    static std::string defaultResourceRoot(const std::string& argv0, const std::string& sourceTreeResources);

    // Directory for save documents, always ending with '/'. Created with its parents when
    // missing; when that fails the failure is logged and the path is still returned, so the
    // later write fails with a clear name. Default: $XDG_DATA_HOME/brindlecast/ (only when
    // that variable holds an absolute path), else $HOME/.local/share/brindlecast/, else
    // ./brindlecast/ when HOME is unset (hasHomeForSaves() is false then: the launcher refuses
    // that folder unless it was named).
    std::string getWritablePath() const;
    // The environment names a home for the default save folder (an absolute XDG_DATA_HOME or
    // a HOME); without one the default would follow whatever folder the game started in.
    static bool hasHomeForSaves();
    // Replaces the default (the launcher's --save-dir, tests' temporary folders); "" restores
    // the default.
    void setWritablePath(const std::string& dir);

    // Resources inside a zip (the APK: entryPrefix "assets/resources/"), looked up after the
    // search paths. Loaders that open files by path themselves (pictures, fonts, sounds) get a
    // copy extracted on first lookup below extractDir, in a folder named after the zip's size
    // and time so an updated package never serves stale copies. getFileData reads straight
    // from the zip. False (with a log line, and no package) when the zip cannot be opened.
    bool setResourcePackage(const std::string& zipPath, const std::string& entryPrefix,
                            const std::string& extractDir);
    void clearResourcePackage();
    bool hasResourcePackage() const { return m_package != nullptr; }

private:
    std::string diskPathFor(const std::string& name) const;
    bool inPackageOnly(const std::string& name) const;
    std::string extractFromPackage(const std::string& name) const;
    std::string extractedCopyFor(const std::string& path) const;

    std::shared_ptr<ZipPackage> m_package;
    std::string m_extractDir;
    std::vector<std::string> m_searchPaths;
    std::uint64_t m_resourceGeneration = 0;
    std::string m_writablePath;
    // The last directory we failed to create, so a failing disk logs once, not every save.
    mutable std::string m_reportedWritableFailure;
};

} // namespace engine
