/*
 * Reads and writes one XML save document, and lets new data replace it only once any old bytes
 * that did not parse have a copy. parse() hands such bytes to setAside(), which holds them in
 * memory and tries at once to write them beside the document. If that fails, the debt stays in
 * m_copyPending and m_unkeptBytes, and save() tries the copy again before it writes.
 */
#include "progress/SaveDocumentFile.h"

#include "data/iScriptDocument.h"
#include "engine/base/Log.h"
#include "progress/SafeFileWrite.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

std::string copyName(const std::string& path, int n) {
    return n == 1 ? path + ".unreadable" : path + ".unreadable." + std::to_string(n);
}

bool holdsExactly(const std::string& name, const std::string& bytes) {
    std::error_code ec;
    // symlink_status() does not follow links, so a link never counts as a kept copy, even when its
    // target has the same bytes. A different size settles the answer without reading the file.
    if (!fs::is_regular_file(fs::symlink_status(name, ec)) || fs::file_size(name, ec) != bytes.size() || ec)
        return false;
    std::ifstream in(name, std::ios::binary);
    std::string held((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that could not be opened leaves `held` empty, which would equal the bytes of an empty
    // document; the stream state rules that out.
    return in.good() || in.eof() ? held == bytes : false;
}

} // namespace

void SaveDocumentFile::setAside(const char* data, size_t size) {
    // An empty document leaves nothing to hold but still needs its copy, so m_copyPending, not the
    // length of the bytes, says whether one is due.
    m_unkeptBytes.assign(data ? data : "", data ? size : 0);
    m_copyPending = true;
    keepUnreadableCopy();
}

pugi::xml_node SaveDocumentFile::parse(const char* data, size_t size, pugi::xml_document& doc) {
    doc.reset();
    if (!data || size == 0) {
        std::error_code ec;
        fs::file_status status = fs::symlink_status(m_path, ec);
        if (fs::is_regular_file(status) && fs::file_size(m_path, ec) == 0 && !ec) {
            engine::log("%s is empty (a write that never finished): it is unreadable and reads as no records",
                        m_path.c_str());
            setAside(nullptr, 0);
        } else if (fs::is_directory(status) || fs::is_symlink(status)) {
            engine::log("%s is not a regular file: it reads as no records", m_path.c_str());
        }
        return {};
    }
    pugi::xml_parse_result result = doc.load_buffer(data, size);
    pugi::xml_node root = doc.child("iScript");
    // Both are needed: well-formed XML under another root name is set aside as well.
    if (result && root) return root;

    engine::log("%s does not parse (%s at byte %lld): what it holds before the fault is used", m_path.c_str(),
                result ? "no iScript root" : result.description(), static_cast<long long>(result.offset));
    setAside(data, size);
    return root;
}

bool SaveDocumentFile::keepUnreadableCopy() {
    if (!m_copyPending) return true;
    // One copy per distinct content: a start with the same broken document finds it kept.
    int n = 1;
    // Stops at a known copy or the first free number: with ".unreadable" and ".unreadable.2"
    // holding other bytes, n leaves as 3.
    for (;; ++n) {
        std::string name = copyName(m_path, n);
        if (safeFile::missing(name)) break;
        if (holdsExactly(name, m_unkeptBytes)) {
            engine::log("the unreadable %s is kept already as %s", m_path.c_str(), name.c_str());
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
            engine::log("the unreadable %s is kept as %s", m_path.c_str(), copy.c_str());
            m_copyPending = false;
            m_unkeptBytes.clear();
            return true;
        }
        // Only a name taken in the meantime moves on to the next number; after another failure,
        // such as a full disk, a new name would not help.
        if (!safeFile::missing(copy) && problem == "it exists already") continue;
        break;
    }
    engine::log("can not keep the unreadable %s (%s): it stays in place until a copy can be written",
                m_path.c_str(), problem.c_str());
    return false;
}

bool SaveDocumentFile::save(const pugi::xml_document& doc) {
    if (!keepUnreadableCopy()) {
        engine::log("%s is not saved: its unreadable bytes have no copy yet", m_path.c_str());
        return false;
    }
    return iScriptDocument::save(doc, m_path);
}
