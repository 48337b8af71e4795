#include "data/GameProperty.h"

#include "data/LenientNumbers.h"
#include "data/iScriptDocument.h"

#include <vector>

std::map<std::string, std::string> propertys;

GameProperty* GameProperty::m_instance = nullptr;

static _GameProperty s_gamePropertyHolder;

GameProperty* GameProperty::instance() {
    if (!m_instance) m_instance = new GameProperty();
    return m_instance;
}

GameProperty::GameProperty() {
    pugi::xml_document doc;
    pugi::xml_node root = iScriptDocument::load("gameProperty.xml", doc);
    for (pugi::xml_node node : root.children()) {
        if (node.type() != pugi::node_element) continue;
        propertys[node.attribute("name").value()] = node.attribute("value").value();
    }
}

void GameProperty::close() {
    propertys.clear();
    delete m_instance;
    m_instance = nullptr;
}

std::string GameProperty::getPropertyValue(std::string name) {
    return propertys[name];
}

float GameProperty::getPropertyNumber(const std::string& name) {
    return lenient::toFloat(lenient::leadingDouble(getPropertyValue(name).c_str()));
}

int GameProperty::getUnlockTowerGemValue(int type, int level) {
    if (type < 0 || type > 3 || level < 0 || level > 3) return 0;
    std::vector<int> prices = lenient::fixedCountList(getPropertyValue("towerUpgradeGem").c_str(), 16);
    const int at = level * 4 + type;
    return prices[static_cast<size_t>(at)];
}
