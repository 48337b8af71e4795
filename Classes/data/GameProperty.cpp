/*
 * Keeps the tuning values as texts in one map and answers for them as text, as a number or as a
 * gem price. Numbers go through a second table, filled on first use; a later change to propertys
 * does not reach a number already read until close() empties both.
 */
#include "data/GameProperty.h"

#include "data/LenientNumbers.h"
#include "data/iScriptDocument.h"

#include <string_view>
#include <unordered_map>
#include <vector>

std::map<std::string, std::string> propertys;

namespace {
// Combat asks for its tuning numbers at every hit and every step: each is read from its text
// once, and found again by the name as given, without making a string of it.
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};
std::unordered_map<std::string, float, NameHash, std::equal_to<>>& numbers() {
    static std::unordered_map<std::string, float, NameHash, std::equal_to<>> known;
    return known;
}
} // namespace

GameProperty* GameProperty::m_instance = nullptr;

_GameProperty::_GameProperty() {
    numbers();
}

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
        // A name that occurs twice in the document keeps its last value.
        propertys[node.attribute("name").value()] = node.attribute("value").value();
    }
}

void GameProperty::close() {
    propertys.clear();
    numbers().clear();
    delete m_instance;
    m_instance = nullptr;
}

std::string GameProperty::getPropertyValue(std::string name) {
    // Looking up an unknown name adds it to propertys with an empty text.
    return propertys[name];
}

float GameProperty::getPropertyNumber(std::string_view name) {
    if (auto known = numbers().find(name); known != numbers().end()) return known->second;
    const float value = lenient::toFloat(lenient::leadingDouble(getPropertyValue(std::string(name)).c_str()));
    // An absent name is remembered too, as 0, so it is not parsed again.
    numbers().emplace(name, value);
    return value;
}

int GameProperty::getUnlockTowerGemValue(int type, int level) {
    if (type < 0 || type > 3 || level < 0 || level > 3) return 0;
    std::vector<int> prices = lenient::fixedCountList(getPropertyValue("towerUpgradeGem").c_str(), 16);
    // Four types per level: level 2, type 1 gives 2 * 4 + 1 = 9, the tenth number. The list has 16
    // entries even when the text is shorter, so the index, at most 15, stays inside.
    const int at = level * 4 + type;
    return prices[static_cast<size_t>(at)];
}
