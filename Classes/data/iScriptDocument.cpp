/*
 * Turns bytes into pugixml trees and trees back into bytes. load() takes them from the cache and
 * reports faults, while loadUncached() reads storage and goes through parse(), which logs nothing.
 * For writing, create() starts the tree and save() hands the serialized text to
 * safeFile::replace(). The nodes returned belong to the caller's document, so they are valid only
 * while it lives and is not reset.
 */
#include "data/iScriptDocument.h"

#include "base/SafeFileWrite.h"
#include "data/XMLDocumentManager.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace iScriptDocument {

namespace {
pugi::xml_node parse(const char* data, size_t size, pugi::xml_document& doc) {
    doc.reset();
    if (!data || size == 0) return {};
    doc.load_buffer(data, size); // a parse error keeps what was built before it
    return doc.child("iScript");
}
} // namespace

pugi::xml_node load(const std::string& name, pugi::xml_document& doc) {
    SXmlBufferData* entry = XMLDocumentManager::instance()->getFileBufferData(name);
    // Clears a reused document before the early return below, so that records of the file read
    // before cannot show up as this one's.
    doc.reset();
    // A missing document is the documented "no records" (optional weapons, level scripts);
    // only one that is there and broken is reported.
    if (!entry->data || entry->size == 0) return {};
    // load_buffer() parses a copy of its own, so the cached bytes stay unchanged for the next
    // reader.
    pugi::xml_parse_result result = doc.load_buffer(entry->data, entry->size);
    pugi::xml_node root = doc.child("iScript");
    // The two tests differ: a file cut off after three records fails to parse but still has a
    // root, so those records are returned along with the warning.
    if ((!result || !root) && !entry->problemLogged) {
        engine::log(engine::LogLevel::Warning, "data", "%s does not parse (%s at byte %lld): %s",
                    name.c_str(), !result ? result.description() : "no iScript root",
                    static_cast<long long>(result.offset),
                    root ? "the records before the fault are used" : "it reads as no records");
    }
    if (!result || !root) entry->problemLogged = true;
    return root;
}

pugi::xml_node loadUncached(const std::string& fullPath, pugi::xml_document& doc) {
    size_t size = 0;
    std::vector<unsigned char> bytes = engine::FileUtils::instance()->getFileData(fullPath, true, &size);
    return parse(reinterpret_cast<const char*>(bytes.data()), size, doc);
}

pugi::xml_node create(pugi::xml_document& doc) {
    doc.reset();
    pugi::xml_node root = doc.append_child("iScript");
    root.append_attribute("scml_version") = "1.0";
    root.append_attribute("generator") = "Quenforth";
    root.append_attribute("version") = "1.0";
    return root;
}

std::string serialize(const pugi::xml_document& doc) {
    // pugixml hands its output over in pieces, so each call has to append to what came before.
    struct Collect : pugi::xml_writer {
        std::string bytes;
        void write(const void* data, size_t size) override {
            bytes.append(static_cast<const char*>(data), size);
        }
    } writer;
    doc.save(writer, "\t", pugi::format_indent, pugi::encoding_auto);
    return writer.bytes;
}

bool save(const pugi::xml_document& doc, const std::string& fullPath) {
    std::string problem;
    if (safeFile::replace(fullPath, serialize(doc), ".saving", problem)) return true;
    engine::log(engine::LogLevel::Warning, "data", "can not write %s (%s): the old document is kept",
                fullPath.c_str(), problem.c_str());
    return false;
}

} // namespace iScriptDocument
