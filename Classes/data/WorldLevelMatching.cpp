/*
 * Loads the whole campaign at the first instance(): each world element of the index document gets
 * a record, and each of its levels is filled by loadLevelData from a numbered document of its own.
 * A level holds start points, these hold waves, and waves hold enemies with their delays, in
 * document order; StartPointCreator later picks the waves by their position. Everything hangs
 * below worlds, so pointers from getWorldData are good until close(), which takes the tree down
 * through freeLevel.
 */
#include "data/WorldLevelMatching.h"

#include "iFunction.h"

#include "data/LenientNumbers.h"
#include "data/iScriptDocument.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <cstdio>
#include <string>

std::vector<SWorldData*> worlds;

WorldLevelMatching* WorldLevelMatching::m_instance = nullptr;

static _WorldLevelMatching s_worldLevelMatchingHolder;

namespace {

void freeLevel(SLevelData* level) {
    if (!level) return;
    for (SStartPointData* point : level->startPoints) {
        for (SLoopData* loop : point->loops) delete loop;
        delete point;
    }
    delete level;
}

void readLevelAttributes(const pugi::xml_node& node, SLevelData* level) {
    // A short list is filled up with its last value, so items="1" switches on all five, and a
    // missing attribute switches on none.
    std::vector<int> items = lenient::fixedCountList(node.attribute("items").value(), 5);
    for (int i = 0; i < 5; ++i) level->items[i] = items[i] != 0;
    std::vector<int> towers = lenient::fixedCountList(node.attribute("towers").value(), 16);
    // Sixteen flags in rows of four: the seventh, i = 6, goes to towers[1][2].
    for (int i = 0; i < 16; ++i) level->towers[i / 4][i % 4] = towers[i] != 0;
    level->guideEnemy = node.attribute("guideEnemy").value();
    level->map = node.attribute("map").value();
    level->hp = lenient::leadingInt(node.attribute("hp").value());
    level->budget = lenient::leadingInt(node.attribute("budget").value());
    std::vector<int> stars = lenient::fixedCountList(node.attribute("starScore").value(), 3);
    std::vector<int> coins = lenient::fixedCountList(node.attribute("rewordCoin").value(), 3);
    for (int i = 0; i < 3; ++i) {
        level->starScore[i] = stars[i];
        level->rewordCoin[i] = coins[i];
    }
    level->gemBonus = node.attribute("gemBonus").as_int(0);
}

} // namespace

void loadLevelData(const char* fileName, SLevelData* level) {
    if (!fileName || !level) return;
    pugi::xml_document doc;
    pugi::xml_node root = iScriptDocument::load(fileName, doc);
    for (pugi::xml_node definition : root.children()) {
        if (definition.type() != pugi::node_element) continue;
        // With more than one definition element the attributes of the last one stand, while the
        // start points of all are collected.
        readLevelAttributes(definition, level);
        for (pugi::xml_node pointNode : definition.children()) {
            if (pointNode.type() != pugi::node_element) continue;
            auto* point = new SStartPointData();
            point->beginTime =
                lenient::toFloat(lenient::leadingDouble(pointNode.attribute("beginTime").value()));
            point->indexX = lenient::leadingInt(pointNode.attribute("indexX").value());
            point->indexY = lenient::leadingInt(pointNode.attribute("indexY").value());
            level->startPoints.push_back(point);
            for (pugi::xml_node waveNode : pointNode.children()) {
                if (waveNode.type() != pugi::node_element) continue;
                auto* wave = new SLoopData();
                // Added even if it turns out to have no enemies: the position in loops is the wave
                // number, and leaving one out would move the later waves forward.
                point->loops.push_back(wave);
                for (pugi::xml_node enemyNode : waveNode.children()) {
                    if (enemyNode.type() != pugi::node_element) continue;
                    SEnemyData enemy;
                    enemy.delay =
                        lenient::toFloat(lenient::leadingDouble(enemyNode.attribute("delay").value()));
                    enemy.name = enemyNode.attribute("name").value();
                    wave->enemys.push_back(enemy);
                }
            }
        }
    }
}

WorldLevelMatching* WorldLevelMatching::instance() {
    if (!m_instance) m_instance = new WorldLevelMatching();
    return m_instance;
}

WorldLevelMatching::WorldLevelMatching() {
    pugi::xml_document doc;
    pugi::xml_node root = iScriptDocument::load("worlds/worlds.xml", doc);
    // Counts world elements only, so a comment in the document does not shift the level numbers.
    int worldIndex = 0;
    for (pugi::xml_node worldNode : root.children()) {
        if (worldNode.type() != pugi::node_element) continue;
        auto* world = new SWorldData();
        world->cost = lenient::leadingInt(worldNode.attribute("cost").value());
        world->name = worldNode.attribute("name").value();
        for (int level = 0; level < kLevelsPerWorld; ++level) {
            // Made before the file test, so a level without a document still has an empty record
            // and the pointer in levels is not null.
            world->levels[level] = new SLevelData();
            char name[64];
            // Level documents are numbered from 1 through the whole campaign: the first world
            // starts at level1.xml, the second at number kLevelsPerWorld + 1.
            std::snprintf(name, sizeof name, "worlds/levels/level%d.xml",
                          worldIndex * kLevelsPerWorld + level + 1);
            std::string resolved = getResourceFilePath(name);
            if (!engine::FileUtils::instance()->isFileExist(resolved)) {
                engine::log(engine::LogLevel::Warning, "data", "Can't find level file data : %s",
                            resolved.c_str());
                continue;
            }
            loadLevelData(name, world->levels[level]);
        }
        worlds.push_back(world);
        ++worldIndex;
    }
}

void WorldLevelMatching::close() {
    for (SWorldData* world : worlds) {
        for (SLevelData* level : world->levels) freeLevel(level);
        delete world;
    }
    worlds.clear();
    delete m_instance;
    m_instance = nullptr;
}

int WorldLevelMatching::getWorldSize() const {
    return static_cast<int>(worlds.size());
}

SWorldData* WorldLevelMatching::getWorldData(int world) const {
    if (world < 0 || world >= getWorldSize()) {
        engine::log(engine::LogLevel::Warning, "data", "world %d is not in the campaign (%d worlds)", world,
                    getWorldSize());
        return nullptr;
    }
    return worlds[static_cast<size_t>(world)];
}

// The longest list among the start points decides: with 3 waves at one and 5 at another the level
// has 5, and the first adds nothing in the last two, since setStartLoop queues nothing for a wave
// past its list.
int getLevelWaveCount(const SLevelData* level) {
    if (!level) return 0;
    size_t most = 0;
    for (const SStartPointData* start : level->startPoints)
        if (start && start->loops.size() > most) most = start->loops.size();
    return static_cast<int>(most);
}
