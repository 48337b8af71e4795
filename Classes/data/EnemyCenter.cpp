/*
 * Loads the enemy catalogue into one global list on the first call of instance() and answers
 * lookups from it by name or at random. Callers get plain pointers into that catalogue, good until
 * close(), which frees the records and lets a later instance() load afresh. Speeds and radii are
 * scaled by the retina ratio while loading, so users must not scale them again.
 */
#include "data/EnemyCenter.h"

#include "data/LenientNumbers.h"
#include "data/iScriptDocument.h"
#include "engine/base/Log.h"
#include "iFunction.h"
#include "iRandom.h"

#include <cmath>
#include <cstdlib>

std::vector<SEnemyInfo*> enemysInfo;

EnemyCenter* EnemyCenter::m_instance = nullptr;

// Defined after enemysInfo, so at exit it is destroyed first and close() still finds the list
// alive.
static _EnemyCenter s_enemyCenterHolder;

namespace {
float finite(float value) {
    return std::isfinite(value) ? value : 0.0f;
}
} // namespace

EnemyCenter* EnemyCenter::instance() {
    if (!m_instance) m_instance = new EnemyCenter();
    return m_instance;
}

EnemyCenter::EnemyCenter() {
    pugi::xml_document doc;
    pugi::xml_node root = iScriptDocument::load("enemys/enemys.xml", doc);
    double ratio = getRetinaRatio();
    for (pugi::xml_node node : root.children()) {
        if (node.type() != pugi::node_element) continue;
        auto* info = new SEnemyInfo();
        info->name = node.attribute("name").value();
        info->deadSfx = node.attribute("deadSfx").value();
        info->speed = lenient::toFloat(lenient::leadingDouble(node.attribute("speed").value()) * ratio);
        info->radius = lenient::toFloat(lenient::leadingDouble(node.attribute("radius").value()) * ratio);
        info->hp = lenient::leadingInt(node.attribute("hp").value());
        info->atk = lenient::leadingInt(node.attribute("atk").value());
        info->reword = lenient::leadingInt(node.attribute("reword").value());
        info->ax = finite(node.attribute("ax").as_float(0.0f));
        info->ay = finite(node.attribute("ay").as_float(0.0f));
        // A kind that cannot walk would stand on its road for ever and hold its wave open.
        if (!(info->speed > 0)) {
            engine::log(engine::LogLevel::Warning, "data",
                        "enemys/enemys.xml: enemy %s has speed \"%s\": the kind is left out",
                        info->name.c_str(), node.attribute("speed").value());
            // The record is not in enemysInfo, so close() would never free it.
            delete info;
            continue;
        }
        enemysInfo.push_back(info);
    }
}

void EnemyCenter::close() {
    for (SEnemyInfo* info : enemysInfo) delete info;
    enemysInfo.clear();
    delete m_instance;
    m_instance = nullptr;
}

SEnemyInfo* EnemyCenter::getEnemyData(std::string name) {
    for (SEnemyInfo* info : enemysInfo) {
        if (info->name == name) return info;
    }
    return nullptr;
}

SEnemyInfo* EnemyCenter::getEnemyData() {
    if (enemysInfo.empty()) return nullptr;
    size_t index = static_cast<size_t>(iRandom::instance()->irand(static_cast<int>(enemysInfo.size())));
    // Looks the drawn kind up again by name: if two records share a name, drawing either gives the
    // first of them, as a lookup by name does.
    return getEnemyData(enemysInfo[index]->name);
}
