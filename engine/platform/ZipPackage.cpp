/*
 * Indexes a zip archive once and then serves its entries by name. open walks the archive, strips
 * the prefix and records each accepted entry's position and claimed size in m_entries. contains
 * and read consult only that index, so a name refused in open can not be reached later. read holds
 * the mutex for as long as it uses the shared archive handle.
 */
#include "engine/platform/ZipPackage.h"

#include "engine/base/Log.h"

#include <zip.h>

namespace engine {

bool ZipPackage::isSafeEntryName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    if (name.find('\\') != std::string::npos || name.find('\0') != std::string::npos) return false;
    // Walk the components: no "..", no "." and no empty ones ("a//b").
    size_t start = 0;
    // Whole components are compared, so "a/../b" is refused while "a/..b" passes. The last
    // component sets start to size + 1, which ends the loop.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        const std::string part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::unique_ptr<ZipPackage> ZipPackage::open(const std::string& zipPath, const std::string& prefix) {
    int error = 0;
    zip_t* archive = zip_open(zipPath.c_str(), ZIP_RDONLY, &error);
    if (!archive) {
        zip_error_t reason;
        zip_error_init_with_code(&reason, error);
        // Logged before zip_error_fini, which invalidates the text zip_error_strerror returned.
        log(LogLevel::Warning, "platform", "ZipPackage: cannot open %s: %s", zipPath.c_str(),
            zip_error_strerror(&reason));
        zip_error_fini(&reason);
        return nullptr;
    }
    std::unique_ptr<ZipPackage> package(new ZipPackage());
    package->m_path = zipPath;
    package->m_archive = archive;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    int skipped = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0 || !stat.name) continue;
        // read needs the claimed size for its limit, its buffer and its damage check, so an entry
        // without one is left out.
        if (!(stat.valid & ZIP_STAT_SIZE)) continue;
        std::string name = stat.name;
        // The prefix is compared as plain text, not as a folder: without its trailing slash,
        // "assets/res" would also match "assets/resources/a.png" and leave "ources/a.png".
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        name.erase(0, prefix.size());
        if (!name.empty() && name.back() == '/') continue; // a folder entry
        if (!isSafeEntryName(name)) {
            ++skipped;
            continue;
        }
        package->m_entries[name] = Entry{static_cast<std::uint64_t>(i), stat.size};
    }
    if (skipped > 0)
        log(LogLevel::Warning, "platform", "ZipPackage: %s: skipped %d entries with unusable names",
            zipPath.c_str(), skipped);
    return package;
}

ZipPackage::~ZipPackage() {
    // Closes the handle without writing anything back to the file.
    if (m_archive) zip_discard(static_cast<zip_t*>(m_archive));
}

bool ZipPackage::contains(const std::string& name) const {
    return m_entries.count(name) != 0;
}

std::optional<std::vector<unsigned char>> ZipPackage::read(const std::string& name) const {
    auto found = m_entries.find(name);
    if (found == m_entries.end()) return std::nullopt;
    const Entry& entry = found->second;
    // Checked before the buffer is allocated. An entry of exactly kMaxEntryBytes is still read.
    if (entry.size > kMaxEntryBytes) {
        log(LogLevel::Warning, "platform", "ZipPackage: %s in %s claims %llu bytes; not read", name.c_str(),
            m_path.c_str(), static_cast<unsigned long long>(entry.size));
        return std::nullopt;
    }
    // The lookup above needs no lock, since m_entries does not change after open; the handle and
    // its error text do.
    std::lock_guard<std::mutex> lock(m_mutex);
    zip_file_t* file = zip_fopen_index(static_cast<zip_t*>(m_archive), entry.index, 0);
    if (!file) {
        log(LogLevel::Warning, "platform", "ZipPackage: cannot open %s in %s: %s", name.c_str(),
            m_path.c_str(), zip_strerror(static_cast<zip_t*>(m_archive)));
        return std::nullopt;
    }
    std::vector<unsigned char> bytes(static_cast<size_t>(entry.size));
    // An empty entry skips this read, but the extra read below still catches one that claims 0
    // bytes and holds more.
    zip_int64_t got = bytes.empty() ? 0 : zip_fread(file, bytes.data(), bytes.size());
    // One more byte than claimed means the directory lied about the size: damaged either way.
    unsigned char extra = 0;
    const bool longer = zip_fread(file, &extra, 1) > 0;
    zip_fclose(file);
    // With 100 bytes claimed, a stream ending after 80 fails the size comparison, and one that
    // yields a 101st byte fails through longer.
    if (got < 0 || static_cast<zip_uint64_t>(got) != entry.size || longer) {
        log(LogLevel::Warning, "platform", "ZipPackage: %s in %s is damaged", name.c_str(), m_path.c_str());
        return std::nullopt;
    }
    return bytes;
}

} // namespace engine
