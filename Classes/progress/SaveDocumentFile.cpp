#include "progress/SaveDocumentFile.h"

#include "data/iScriptDocument.h"
#include "engine/base/Log.h"

#include <cstdio>
#include <filesystem>

namespace {

// Enough numbered copies for a document that keeps breaking; past that the disk is the
// problem, not the name.
constexpr int kMaxUnreadableCopies = 100;

std::string freeCopyName(const std::string& path) {
    std::error_code ec;
    std::string name = path + ".unreadable";
    for (int n = 2; n <= kMaxUnreadableCopies && std::filesystem::exists(name, ec); ++n)
        name = path + ".unreadable." + std::to_string(n);
    return std::filesystem::exists(name, ec) ? std::string() : name;
}

bool writeWhole(const std::string& name, const std::string& bytes) {
    FILE* file = std::fopen(name.c_str(), "wb");
    if (!file) return false;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    written = (std::fclose(file) == 0) && written;
    if (!written) std::remove(name.c_str());
    return written;
}

} // namespace

pugi::xml_node SaveDocumentFile::parse(const char* data, size_t size, pugi::xml_document& doc) {
    doc.reset();
    if (!data || size == 0) return {};
    pugi::xml_parse_result result = doc.load_buffer(data, size);
    pugi::xml_node root = doc.child("iScript");
    if (result && root) return root;

    engine::log("%s does not parse (%s at byte %lld): what it holds before the fault is used", m_path.c_str(),
                result ? "no iScript root" : result.description(), static_cast<long long>(result.offset));
    m_unkeptBytes.assign(data, size);
    keepUnreadableCopy();
    return root;
}

bool SaveDocumentFile::keepUnreadableCopy() {
    if (m_unkeptBytes.empty()) return true;
    std::string copy = freeCopyName(m_path);
    if (copy.empty() || !writeWhole(copy, m_unkeptBytes)) {
        engine::log("can not keep the unreadable %s: it stays in place until a copy can be written",
                    m_path.c_str());
        return false;
    }
    engine::log("the unreadable %s is kept as %s", m_path.c_str(), copy.c_str());
    m_unkeptBytes.clear();
    return true;
}

bool SaveDocumentFile::save(const pugi::xml_document& doc) {
    if (!keepUnreadableCopy()) {
        engine::log("%s is not saved: its unreadable bytes have no copy yet", m_path.c_str());
        return false;
    }
    return iScriptDocument::save(doc, m_path);
}
