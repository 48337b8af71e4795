// The byte cache every data document goes through: each file is read once per run under
// the name its reader gives, and its bytes serve every later parse.
#pragma once

#include <map>
#include <string>

struct SXmlBufferData {
    // The file's bytes followed by a NUL that `size` does not count; nullptr when the file
    // was missing or empty.
    char* data = nullptr;
    unsigned long size = 0;
    // A reader said once that the bytes are missing or broken; one log line per name is enough.
    bool problemLogged = false;
};

// Name given by the caller → cached entry (owned here).
extern std::map<std::string, SXmlBufferData*> dics;

class XMLDocumentManager {
public:
    static XMLDocumentManager* instance();
    // Frees every entry and the singleton (program exit).
    static void close();

    // The cached entry for `name`, reading the file on first use (a relative name is found
    // among the packaged resources). A missing file is cached as size 0. Never null.
    SXmlBufferData* getFileBufferData(std::string name);
    // Changes at every close(): what was worked out from the cached bytes is then stale too.
    static unsigned generation() { return m_generation; }

private:
    XMLDocumentManager() = default;
    static XMLDocumentManager* m_instance;
    static unsigned m_generation;
};

class _XMLDocumentManager {
public:
    ~_XMLDocumentManager() { XMLDocumentManager::close(); }
};
