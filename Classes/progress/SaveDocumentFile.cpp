/*
 * Reads a save document with a fallback to its backup, and writes it back without losing bytes
 * that could not be read. parse() settles which of the four readings applies and whether the file
 * on disk is good; save() relies on that when it decides about the backup. Unreadable bytes stay
 * in memory until keepUnreadableCopy() has stored them, and each save() tries that first. parse()
 * should therefore come before the first save(), or the old document is neither checked nor backed
 * up.
 */
#include "progress/SaveDocumentFile.h"

#include "base/SafeFileWrite.h"
#include "data/iScriptDocument.h"
#include "engine/base/Log.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

// The first copy has no number: 1 gives ".unreadable", 2 gives ".unreadable.2".
std::string copyName(const std::string& path, int n) {
    return n == 1 ? path + ".unreadable" : path + ".unreadable." + std::to_string(n);
}

bool holdsExactly(const std::string& name, const std::string& bytes) {
    std::error_code ec;
    // symlink_status() does not follow links, so a link never counts as a kept copy. The size is
    // compared first, which spares reading a file that can not match.
    if (!fs::is_regular_file(fs::symlink_status(name, ec)) || fs::file_size(name, ec) != bytes.size() || ec)
        return false;
    std::ifstream in(name, std::ios::binary);
    std::string held((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return in.good() || in.eof() ? held == bytes : false;
}

} // namespace

void SaveDocumentFile::setAside(const char* data, size_t size) {
    m_unkeptBytes.assign(data ? data : "", data ? size : 0);
    // A flag of its own is needed because an empty document also waits for a copy, and its pending
    // bytes are an empty string.
    m_copyPending = true;
    keepUnreadableCopy();
}

// Fills `doc` from the backup and sets the reading to Restored or Damaged. m_goodOnDisk stays
// false in both cases, since the file under the main name is still the unusable one.
pugi::xml_node SaveDocumentFile::restoreFromBackup(pugi::xml_document& doc) {
    const std::string backup = backupPath();
    std::error_code ec;
    std::string bytes;
    if (fs::is_regular_file(fs::symlink_status(backup, ec))) {
        std::ifstream in(backup, std::ios::binary);
        bytes.assign((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // Drops what the failed parse left in `doc`; the second reset below does the same for a backup
    // that fails.
    doc.reset();
    pugi::xml_node root;
    if (!bytes.empty() && doc.load_buffer(bytes.data(), bytes.size())) root = doc.child("iScript");
    if (root) {
        engine::log(engine::LogLevel::Warning, "save", "%s can not be used: its backup %s is read instead",
                    m_path.c_str(), backup.c_str());
        m_reading = Reading::Restored;
        return root;
    }
    doc.reset();
    engine::log(engine::LogLevel::Warning, "save", "%s can not be used and there is no readable backup (%s)",
                m_path.c_str(), backup.c_str());
    m_reading = Reading::Damaged;
    return {};
}

pugi::xml_node SaveDocumentFile::parse(const char* data, size_t size, pugi::xml_document& doc) {
    doc.reset();
    m_goodOnDisk = false;
    m_reading = Reading::Missing;
    if (!data || size == 0) {
        std::error_code ec;
        fs::file_status status = fs::symlink_status(m_path, ec);
        // No bytes can mean several things, so the name itself is looked at. An empty regular file
        // is damage and gets a copy; a directory or a link has no bytes to keep but still falls
        // back to the backup. With nothing under the name the reading stays Missing, and the
        // backup is not tried.
        if (fs::is_regular_file(status) && fs::file_size(m_path, ec) == 0 && !ec) {
            engine::log(engine::LogLevel::Warning, "save",
                        "%s is empty (a write that never finished): it is unreadable", m_path.c_str());
            setAside(nullptr, 0);
        } else if (fs::is_directory(status) || fs::is_symlink(status)) {
            engine::log(engine::LogLevel::Warning, "save", "%s is not a regular file", m_path.c_str());
        } else {
            return {};
        }
        return restoreFromBackup(doc);
    }
    pugi::xml_parse_result result = doc.load_buffer(data, size);
    pugi::xml_node root = doc.child("iScript");
    // Both tests are needed: pugixml can leave a partly built tree after an error, so a root may
    // exist though the parse failed, and a clean parse may have another root.
    if (result && root) {
        m_reading = Reading::Good;
        m_goodOnDisk = true;
        return root;
    }

    engine::log(engine::LogLevel::Warning, "save", "%s does not parse (%s at byte %lld)", m_path.c_str(),
                result ? "no iScript root" : result.description(), static_cast<long long>(result.offset));
    setAside(data, size);
    return restoreFromBackup(doc);
}

bool SaveDocumentFile::keepUnreadableCopy() {
    if (!m_copyPending) return true;
    // One copy per distinct content: a start with the same broken document finds it kept.
    int n = 1;
    // Stops at the first free number or at a copy with the same bytes. With ".unreadable" and
    // ".unreadable.2" holding other contents, n ends at 3, and the attempts below use 3 to 10.
    for (;; ++n) {
        std::string name = copyName(m_path, n);
        if (safeFile::missing(name)) break;
        if (holdsExactly(name, m_unkeptBytes)) {
            engine::log(engine::LogLevel::Warning, "save", "the unreadable %s is kept already as %s",
                        m_path.c_str(), name.c_str());
            m_copyPending = false;
            m_unkeptBytes.clear();
            return true;
        }
    }
    std::string problem;
    // Another instance may take the free name meanwhile: the next number is tried then.
    for (int attempt = 0; attempt < 8; ++attempt, ++n) {
        std::string copy = copyName(m_path, n);
        if (safeFile::create(copy, m_unkeptBytes, ".copying", problem)) {
            engine::log(engine::LogLevel::Warning, "save", "the unreadable %s is kept as %s", m_path.c_str(),
                        copy.c_str());
            m_copyPending = false;
            m_unkeptBytes.clear();
            return true;
        }
        // Only a name taken in the meantime is worth another number; a full disk, for instance,
        // would fail the next one as well. The test compares the exact problem text of
        // safeFile::create(), so the two wordings have to change together.
        if (!safeFile::missing(copy) && problem == "it exists already") continue;
        break;
    }
    engine::log(engine::LogLevel::Warning, "save",
                "can not keep the unreadable %s (%s): it stays in place until a copy can be written",
                m_path.c_str(), problem.c_str());
    return false;
}

void SaveDocumentFile::reportFailure(const std::string& problem) {
    // Only the text is compared, so a failure with a different reason gets its own line.
    if (problem == m_lastProblem) return;
    m_lastProblem = problem;
    engine::log(engine::LogLevel::Warning, "save", "%s", problem.c_str());
}

bool SaveDocumentFile::save(const pugi::xml_document& doc) {
    if (!keepUnreadableCopy()) {
        reportFailure(m_path + " is not saved: its unreadable bytes have no copy yet");
        return false;
    }
    std::string problem;
    std::error_code ec;
    // The document being replaced becomes the backup only when it was good: a damaged one
    // must not push out the last good copy.
    if (m_goodOnDisk && fs::is_regular_file(fs::symlink_status(m_path, ec))) {
        const bool kept = safeFile::keepAsBackup(m_path, backupPath(), problem);
        // Said once, like a failed save: a second game on the folder fails here every time.
        if (!kept && !m_backupProblemSaid)
            engine::log(engine::LogLevel::Warning, "save",
                        "can not keep %s as %s (%s): the save goes on without", m_path.c_str(),
                        backupPath().c_str(), problem.c_str());
        // A backup that succeeds rearms the message, so a later failure is logged again.
        m_backupProblemSaid = !kept;
    }
    problem.clear();
    if (!safeFile::replace(m_path, iScriptDocument::serialize(doc), ".saving", problem)) {
        // The new document is in place when only the folder's flush failed.
        const bool replaced = problem.rfind("can not sync the folder", 0) == 0;
        if (replaced) m_goodOnDisk = true;
        reportFailure("can not write " + m_path + " (" + problem + "): " +
                      (replaced ? "it is written, but a power cut may still bring back the old one"
                                : "the old document is kept"));
        return false;
    }
    // A remembered problem means earlier saves failed, so the recovery is logged once.
    if (!m_lastProblem.empty())
        engine::log(engine::LogLevel::Info, "save", "%s is saved again", m_path.c_str());
    m_lastProblem.clear();
    m_goodOnDisk = true;
    return true;
}
