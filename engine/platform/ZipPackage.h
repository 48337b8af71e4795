// Read-only access to the resources inside a zip file: the application package on a phone
// (entries under "assets/resources/") or a test's zip. Entry names come from the file, so
// they are outside input: a name that could leave a folder (absolute, "..", backslashes, NUL)
// is skipped, and an entry claiming an absurd size is not read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class ZipPackage {
public:
    // Bigger entries are refused rather than allocated: no picture or sound of ours comes near.
    static constexpr std::size_t kMaxEntryBytes = 256u * 1024u * 1024u;

    // Opens zipPath and lists the entries below `prefix` ("assets/resources/", or "" for the
    // whole zip) under their names without it. nullptr (with a log line) when the file is
    // missing or not a zip.
    static std::unique_ptr<ZipPackage> open(const std::string& zipPath, const std::string& prefix);
    ~ZipPackage();
    ZipPackage(const ZipPackage&) = delete;
    ZipPackage& operator=(const ZipPackage&) = delete;

    bool contains(const std::string& name) const;
    // The entry's bytes; nullopt (with a log line) when missing, too big, damaged or shorter
    // than it claims.
    std::optional<std::vector<unsigned char>> read(const std::string& name) const;
    const std::string& path() const { return m_path; }
    std::size_t entryCount() const { return m_entries.size(); }

    // Whether a name may be used as a path below a folder of ours.
    static bool isSafeEntryName(const std::string& name);

private:
    struct Entry {
        std::uint64_t index = 0;
        std::uint64_t size = 0;
    };
    ZipPackage() = default;

    std::string m_path;
    void* m_archive = nullptr; // zip_t*; libzip's handle is not thread-safe, hence the mutex
    mutable std::mutex m_mutex;
    std::unordered_map<std::string, Entry> m_entries;
};

} // namespace engine
