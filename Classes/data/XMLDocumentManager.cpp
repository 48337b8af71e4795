/*
 * Keeps file bytes in one global map, so storage is read only when a name is not there yet. An
 * entry pointer stays valid until close(), which frees the whole map, raises the generation and
 * drops the singleton.
 */
#include "data/XMLDocumentManager.h"

#include "engine/platform/FileUtils.h"

#include <cstring>

std::map<std::string, SXmlBufferData*> dics;

XMLDocumentManager* XMLDocumentManager::m_instance = nullptr;
unsigned XMLDocumentManager::m_generation = 0;

// Defined after dics, so it is destroyed before it: close() still finds a live map at program
// exit.
static _XMLDocumentManager s_xmlDocumentManagerHolder;

XMLDocumentManager* XMLDocumentManager::instance() {
    if (!m_instance) m_instance = new XMLDocumentManager();
    return m_instance;
}

void XMLDocumentManager::close() {
    for (auto& [name, entry] : dics) {
        delete[] entry->data;
        delete entry;
    }
    dics.clear();
    ++m_generation;
    delete m_instance;
    m_instance = nullptr;
}

SXmlBufferData* XMLDocumentManager::getFileBufferData(std::string name) {
    auto found = dics.find(name);
    if (found != dics.end()) return found->second;

    size_t size = 0;
    std::vector<unsigned char> bytes = engine::FileUtils::instance()->getFileData(name, true, &size);
    auto* entry = new SXmlBufferData();
    if (size > 0) {
        // One byte more than the file for the closing NUL: 5 bytes read take 6, and size stays 5.
        entry->data = new char[size + 1];
        std::memcpy(entry->data, bytes.data(), size);
        entry->data[size] = '\0';
        entry->size = size;
    }
    dics[name] = entry;
    return entry;
}
