/*
 * Groups the explanatory records by element name in the global map informations and searches one
 * group by record name. The constructor is the only loader, so the map is filled once per
 * instance, and the records belong to the map until clear() deletes them.
 */
#include "data/InformationCenter.h"

#include "data/iScriptDocument.h"

std::map<std::string, std::vector<SInformationData*>> informations;

InformationCenter* InformationCenter::m_instance = nullptr;

static _InformationCenter s_informationCenterHolder;

InformationCenter* InformationCenter::instance() {
    if (!m_instance) m_instance = new InformationCenter();
    return m_instance;
}

InformationCenter::InformationCenter() {
    pugi::xml_document doc;
    pugi::xml_node root = iScriptDocument::load("message.xml", doc);
    for (pugi::xml_node node : root.children()) {
        if (node.type() != pugi::node_element) continue;
        auto* record = new SInformationData();
        record->name = node.attribute("name").value();
        record->title = node.attribute("title").value();
        record->message = node.attribute("message").value();
        record->image = node.attribute("image").value();
        // The element's own tag is the category, so a new tag in the document opens a new category
        // without a code change.
        informations[node.name()].push_back(record);
    }
}

void InformationCenter::close() {
    if (m_instance) m_instance->clear();
    delete m_instance;
    m_instance = nullptr;
}

// After a direct call the living instance finds nothing; only close() followed by instance() loads
// the texts again.
void InformationCenter::clear() {
    for (auto& [category, records] : informations) {
        for (SInformationData* record : records) delete record;
    }
    informations.clear();
}

SInformationData* InformationCenter::getInformation(std::string category, std::string name) {
    // An unknown category gets an empty list added to the map here, and the search then falls
    // through to null.
    for (SInformationData* record : informations[category]) {
        if (record->name == name) return record;
    }
    return nullptr;
}
