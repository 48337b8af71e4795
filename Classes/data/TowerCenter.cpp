/*
 * Builds the tower catalogue as a tree of groups, levels, shooters and weapons. The constructor
 * walks the tower document two levels deep; readTower adds a level's shooters from its child
 * elements and calls getBulletData, which opens a further document for the weapon. Ranges, radii
 * and bullet speeds are scaled on the way in, while shooter positions stay in design points. The
 * tree hangs on the global towerGroups, and pointers handed out by the lookups are good until
 * close().
 */
#include "data/TowerCenter.h"

#include "data/LenientNumbers.h"
#include "data/iScriptDocument.h"
#include "engine/base/Log.h"
#include "iFunction.h"

#include <cmath>
#include <cstring>

std::vector<STowerGroupData*> towerGroups;

TowerCenter* TowerCenter::m_instance = nullptr;

// Defined after towerGroups, so at exit it goes first and close() still has the list to walk.
static _TowerCenter s_towerCenterHolder;

namespace {

// A missing attribute reaches these converters as an empty string, not as null, since pugixml's
// value() gives "" for it; strcmp can take that, and it ends in the default kind.
EBulletMove moveFromText(const char* text) {
    if (std::strcmp(text, "target") == 0) return MOVE_TARGET;
    if (std::strcmp(text, "line") == 0) return MOVE_LINE;
    if (std::strcmp(text, "track") == 0) return MOVE_TRACK;
    return MOVE_PROJECTILE;
}

// EFFECT_FIREWORK has no text here, so no weapon document can produce it.
EBulletEffect effectFromText(const char* text) {
    if (std::strcmp(text, "burn") == 0) return EFFECT_BURN;
    if (std::strcmp(text, "slow") == 0) return EFFECT_SLOW;
    if (std::strcmp(text, "sticky") == 0) return EFFECT_STICKY;
    if (std::strcmp(text, "oil") == 0) return EFFECT_OIL;
    return EFFECT_NONE;
}

// The documents have always spelled the range aura "rang"; "range" is not one of the kinds.
ETowerBuffType buffFromText(const char* text) {
    if (std::strcmp(text, "speed") == 0) return BUFF_SPEED;
    if (std::strcmp(text, "rang") == 0) return BUFF_RANGE;
    if (std::strcmp(text, "atk") == 0) return BUFF_DAMAGE;
    return BUFF_NONE;
}

// Document distances are design points; scaled here once so every user reads layer units.
int scaledPoints(const char* text, float ratio) {
    // The fraction is cut, not rounded: 75 points at a ratio of 0.5 make 37.5 and are stored as
    // 37.
    return lenient::truncToInt(static_cast<double>(static_cast<float>(lenient::leadingInt(text)) * ratio));
}

float finite(float value) {
    return lenient::toFloat(std::isfinite(value) ? value : 0.0);
}

SShooterData* readShooter(const pugi::xml_node& node) {
    auto* shooter = new SShooterData();
    shooter->name = node.attribute("name").value();
    // Positions are not passed through scaledPoints, unlike the ranges in readTower: whoever
    // places the shooter has to apply the ratio.
    shooter->posX = lenient::leadingInt(node.attribute("posX").value());
    shooter->posY = lenient::leadingInt(node.attribute("posY").value());
    shooter->launchX = lenient::leadingInt(node.attribute("launchX").value());
    shooter->launchY = lenient::leadingInt(node.attribute("launchY").value());
    shooter->ax = lenient::toFloat(lenient::leadingDouble(node.attribute("ax").value()));
    shooter->ay = lenient::toFloat(lenient::leadingDouble(node.attribute("ay").value()));
    return shooter;
}

STowerData* readTower(const pugi::xml_node& node, float ratio) {
    auto* tower = new STowerData();
    tower->name = node.attribute("name").value();
    tower->atkRang = scaledPoints(node.attribute("atkRang").value(), ratio);
    tower->bufRadius = scaledPoints(node.attribute("bufRadius").value(), ratio);
    tower->tReload = lenient::toFloat(lenient::leadingDouble(node.attribute("tReload").value()));
    tower->cost = node.attribute("cost").as_int(0);
    tower->buildTime = finite(node.attribute("buildTime").as_float(0.0f));
    tower->bufType = buffFromText(node.attribute("bufType").value());
    for (pugi::xml_node child : node.children()) {
        // Each child element counts as a shooter whatever its tag, in document order.
        if (child.type() == pugi::node_element) tower->shooters.push_back(readShooter(child));
    }
    tower->bullet = node.attribute("bullet").value();
    // Loaded anew for each level, even when two levels name the same weapon, so that close() can
    // delete every level's record without freeing one twice. The pointer is not null:
    // getBulletData gives a default record when it finds no element.
    tower->bulletData = getBulletData("towers/weapons/" + tower->bullet + ".xml");
    return tower;
}

} // namespace

SBulletData* getBulletData(std::string fileName) {
    pugi::xml_document doc;
    pugi::xml_node root = iScriptDocument::load(fileName, doc);
    float ratio = getRetinaRatio();
    auto* bullet = new SBulletData();
    pugi::xml_node node = root.first_child();
    while (node && node.type() != pugi::node_element) node = node.next_sibling();
    if (!node) return bullet;
    bullet->file = node.attribute("file").value();
    bullet->launchFx = node.attribute("launchFx").value();
    bullet->hitFx = node.attribute("hitFx").value();
    bullet->move = moveFromText(node.attribute("move").value());
    bullet->fx = effectFromText(node.attribute("fx").value());
    bullet->speed = scaledPoints(node.attribute("speed").value(), ratio);
    bullet->aoeRadius = scaledPoints(node.attribute("aoeRadius").value(), ratio);
    bullet->atk = lenient::leadingInt(node.attribute("atk").value());
    bullet->ax = lenient::toFloat(lenient::leadingDouble(node.attribute("ax").value()));
    bullet->ay = lenient::toFloat(lenient::leadingDouble(node.attribute("ay").value()));
    bullet->aoeTime = finite(node.attribute("aoeTime").as_float(0.0f));
    return bullet;
}

TowerCenter* TowerCenter::instance() {
    if (!m_instance) m_instance = new TowerCenter();
    return m_instance;
}

TowerCenter::TowerCenter() {
    pugi::xml_document doc;
    pugi::xml_node root = iScriptDocument::load("towers/towers.xml", doc);
    float ratio = getRetinaRatio();
    for (pugi::xml_node groupNode : root.children()) {
        if (groupNode.type() != pugi::node_element) continue;
        auto* group = new STowerGroupData();
        group->name = groupNode.attribute("name").value();
        towerGroups.push_back(group);
        for (pugi::xml_node towerNode : groupNode.children()) {
            if (towerNode.type() == pugi::node_element) group->towers.push_back(readTower(towerNode, ratio));
        }
    }
}

void TowerCenter::close() {
    if (!m_instance) return;
    for (STowerGroupData* group : towerGroups) {
        for (STowerData* tower : group->towers) {
            for (SShooterData* shooter : tower->shooters) delete shooter;
            delete tower->bulletData;
            delete tower;
        }
        delete group;
    }
    towerGroups.clear();
    delete m_instance;
    m_instance = nullptr;
}

STowerData* TowerCenter::getTowerData(int group, int level) {
    // The group is tested before its towers are touched, because the level test indexes
    // towerGroups with it. With four levels in a group, level 3 is the last one accepted and level
    // 4 gives the log line and null.
    if (group < 0 || group >= static_cast<int>(towerGroups.size()) || level < 0 ||
        level >= static_cast<int>(towerGroups[static_cast<size_t>(group)]->towers.size())) {
        engine::log(engine::LogLevel::Warning, "data", "no tower level %d in tower group %d", level, group);
        return nullptr;
    }
    return towerGroups[static_cast<size_t>(group)]->towers[static_cast<size_t>(level)];
}

STowerData* TowerCenter::getTowerData(std::string name) {
    for (STowerGroupData* group : towerGroups) {
        for (STowerData* tower : group->towers) {
            // Names are compared across all groups in document order, so a name used twice finds
            // the earlier level.
            if (tower->name == name) return tower;
        }
    }
    engine::log(engine::LogLevel::Warning, "data", "Can't find tower name: %s", name.c_str());
    return nullptr;
}
