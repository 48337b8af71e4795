// One save document in the writable directory, read and written so that neither a failed
// write, a power cut nor a document that does not parse costs the player the progress it holds.
#pragma once

#include <cstddef>
#include <pugixml.hpp>
#include <string>

class SaveDocumentFile {
public:
    explicit SaveDocumentFile(std::string fullPath) : m_path(std::move(fullPath)) {}

    const std::string& path() const { return m_path; }
    // The previous good document, kept by every save ("variable.xml.backup").
    std::string backupPath() const { return m_path + ".backup"; }

    // Parses the document's bytes into `doc` and returns its `iScript` root (empty when there
    // is none). Bytes that do not parse cleanly (an empty document included: a write that
    // never finished) are damaged: they are first copied beside the document
    // ("variable.xml.unreadable", then ".unreadable.2" …) with a log line, because the next
    // save would otherwise replace the only trace of what the player had; a document with the
    // same bytes already kept is not copied again. A damaged document, or a name that is no
    // regular file, is then replaced by its backup when that parses cleanly (logged); when it
    // does not, the root is empty and `damaged()` tells the caller to start a new player.
    pugi::xml_node parse(const char* data, size_t size, pugi::xml_document& doc);

    // The last parse found no document at all.
    bool missing() const { return m_reading == Reading::Missing; }
    // The last parse found a document it could not use, and no backup to use instead.
    bool damaged() const { return m_reading == Reading::Damaged; }
    // The last parse used the backup.
    bool restored() const { return m_reading == Reading::Restored; }

    // Replaces the document through a temporary file flushed to the disk (the old one
    // survives a failed write, a kill and a power cut), after keeping the document it replaces
    // as the backup when that one was good. Refuses, with a log line, while unreadable bytes
    // could not be copied away yet: losing one save is better than losing the old document for
    // good. However many copies there are, they never stop a save. A failure is logged once:
    // the same failure again (a full disk, a read-only folder) says nothing more until a save
    // goes through. False on failure.
    bool save(const pugi::xml_document& doc);

private:
    enum class Reading { Missing, Good, Damaged, Restored };

    bool keepUnreadableCopy();
    void setAside(const char* data, size_t size);
    pugi::xml_node restoreFromBackup(pugi::xml_document& doc);
    void reportFailure(const std::string& problem);

    std::string m_path;
    Reading m_reading = Reading::Missing;
    // What is on the disk under the name is a good document (read cleanly, or written by this
    // game): only such a one may become the backup.
    bool m_goodOnDisk = false;
    // Bytes that did not parse and still wait for their copy (possibly none, for an empty
    // document).
    std::string m_unkeptBytes;
    bool m_copyPending = false;
    // The last failure logged; "" after a save that went through.
    std::string m_lastProblem;
    bool m_backupProblemSaid = false;
};
