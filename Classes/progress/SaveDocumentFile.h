// One save document in the writable directory, read and written so that neither a failed
// write nor a document that does not parse costs the player the progress it holds.
#pragma once

#include <cstddef>
#include <pugixml.hpp>
#include <string>

class SaveDocumentFile {
public:
    explicit SaveDocumentFile(std::string fullPath) : m_path(std::move(fullPath)) {}

    const std::string& path() const { return m_path; }

    // Parses the document's bytes into `doc` and returns its `iScript` root (empty when there
    // is none). Bytes that do not parse cleanly are still used as far as they go, but they
    // are first copied beside the document ("variable.xml.unreadable", then ".unreadable.2"
    // …) with a log line, because the next save would otherwise replace the only trace of
    // what the player had. A document with the same bytes already kept is not copied again.
    // An empty document (0 bytes: a write that never finished) is unreadable too; a name that
    // is no regular file (a directory, a dangling link) is logged and reads as no records.
    pugi::xml_node parse(const char* data, size_t size, pugi::xml_document& doc);

    // Replaces the document through a temporary file (the old one survives a failed write).
    // Refuses, with a log line, while unreadable bytes could not be copied away yet: losing
    // one save is better than losing the old document for good. However many copies there
    // are, they never stop a save. False on failure.
    bool save(const pugi::xml_document& doc);

private:
    bool keepUnreadableCopy();
    void setAside(const char* data, size_t size);

    std::string m_path;
    // Bytes that did not parse and still wait for their copy (possibly none, for an empty
    // document).
    std::string m_unkeptBytes;
    bool m_copyPending = false;
};
