#include "data/iScriptDocument.h"

#include "data/XMLDocumentManager.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <cstdio>
#include <filesystem>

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
    return parse(entry->data, entry->size, doc);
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

bool save(const pugi::xml_document& doc, const std::string& fullPath) {
    namespace fs = std::filesystem;
    std::string temporary = fullPath + ".saving";
    if (!doc.save_file(temporary.c_str(), "\t", pugi::format_indent, pugi::encoding_auto)) {
        engine::log("can not write %s: the old document is kept", fullPath.c_str());
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return false;
    }
    std::error_code ec;
    fs::rename(temporary, fullPath, ec);
    if (ec) {
        engine::log("can not replace %s (%s): the old document is kept", fullPath.c_str(),
                    ec.message().c_str());
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

} // namespace iScriptDocument
