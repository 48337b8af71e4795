#include "DemoShowcaseBattle.h"

#include "battlefield/ObjectManager.h"
#include "battlefield/TileMapLayer.h"
#include "combat/ObjectTower.h"
#include "combat/StandardEnemy.h"
#include "data/EnemyCenter.h"
#include "engine/base/Log.h"
#include "engine/platform/Director.h"

#include <iterator>
#include <string>

namespace desktop {

namespace {

// The showcase road starts at the top right and ends at the gate on the right edge.
constexpr int START_COLUMN = 23, START_ROW = 2;
// Every other zombie joins where the road turns into the loop: the long top stretch would
// otherwise hold most of them out of reach of the towers inside it.
constexpr int CORNER_COLUMN = 13, CORNER_ROW = 2;

// The fighting towers, each on a 2x2 plot of grass by the road (top-left cell). The ballista's
// range aura reaches its three neighbours inside the loop, which then wear its tint; the
// machine gun meets the zombies where they come in, and the oil holds them in the middle of
// the loop where every other tower reaches.
const struct {
    int column, row;
    const char* tower;
} FIGHTERS[] = {
    {14, 6, "arrow4"},   // bolts, and the range aura
    {16, 6, "bomb2"},    // shells that leave a damage area
    {14, 11, "slow4"},   // oil jars: a slick under the zombies
    {16, 11, "bomb3"},   // fire bombs: burning zombies, burning road
    {22, 3, "machine3"}, // two guns in turn
};

// The site's tower takes the longest to build, so its gauge is seen at every stage.
const char* const SITE_TOWER = "bomb4";

const char* const KINDS[] = {"zombie", "runner", "crawler", "brute", "batzombie", "zombie", "runner", "boss"};
constexpr float SPAWN_SECONDS = 1.3f;
// Enough to fill the road without a crowd hiding the pictures.
constexpr int MAX_ZOMBIES = 14;
// The catalogue's zombies fall to these towers in a second or two; with a few times the hit
// points each one walks long enough to be shot, slowed and burnt, and its bar drains in view.
constexpr float HP_MULTIPLE = 3;
// Long enough for the first zombies to reach the loop, the first shells to land and the first
// kills to drop their coins.
constexpr float OPENING_SECONDS = 14;
constexpr float OPENING_STEP = 1.0f / 60;

} // namespace

DemoShowcaseBattle::DemoShowcaseBattle(TileMapLayer* map, engine::Node* effects)
    : m_map(map), m_effects(effects) {
    // Left-overs of another scene would fight here too.
    ObjectManager::instance()->clear();
    placeTowers();
    buildSite();
}

DemoShowcaseBattle::~DemoShowcaseBattle() {
    ObjectManager::instance()->clear();
}

void DemoShowcaseBattle::placeTowers() {
    ObjectManager* registry = ObjectManager::instance();
    for (const auto& f : FIGHTERS) {
        STileTypeData* cell = m_map->getTileTypeData(f.column, f.row);
        if (!cell) continue;
        registry->addTileObject(new ObjectTower(f.tower, cell, m_map, true));
    }
}

// The map's free plot above the road's bend, the one the static pictures left free.
void DemoShowcaseBattle::buildSite() {
    for (STileTypeData* area : m_map->getTileDatasByType(TILE_TOWER_AREA))
        if (area->column > 10 && area->row < 6) m_siteCell = area;
    if (!m_siteCell) return;
    auto* site = new ObjectTower(SITE_TOWER, m_siteCell, m_map, false);
    m_siteId = site->getTileObjectId();
    ObjectManager::instance()->addTileObject(site);
}

// A finished site is taken down and started again before the frame is drawn, so the plot
// never shows the tower and the gauge never stands still.
void DemoShowcaseBattle::keepSiteBuilding() {
    if (!m_siteCell) return;
    auto* site = ObjectManager::instance()->getLive<ObjectTower>(m_siteId, OBJECT_TOWER);
    if (site && site->getState() == TOWER_STATE_BUILD) return;
    if (site) site->setDestroy();
    buildSite();
}

void DemoShowcaseBattle::spawn(float dt) {
    m_spawnWait -= dt;
    if (m_spawnWait > 0) return;
    m_spawnWait = SPAWN_SECONDS;
    ObjectManager* registry = ObjectManager::instance();
    int zombies = 0;
    bool bossOut = false;
    for (const auto& entry : registry->getObjects()) {
        if (entry.second->getDestroy() || entry.second->getTileFunction() != OBJECT_ENEMY) continue;
        ++zombies;
        if (auto* enemy = dynamic_cast<StandardEnemy*>(entry.second))
            bossOut = bossOut || (enemy->getInfo() && enemy->getInfo()->name == "boss");
    }
    if (zombies >= MAX_ZOMBIES) return;
    const std::string kind = KINDS[m_nextKind++ % std::size(KINDS)];
    // One boss at a time: it walks so slowly that a second would join it long before it is gone.
    if (kind == "boss" && bossOut) return;
    const SEnemyInfo* info = EnemyCenter::instance()->getEnemyData(kind);
    if (!info) return;
    // A zombie walks the field of the end point its first tile names; the corner is plain road,
    // so it names the start's end point while the zombie is made.
    const bool atCorner = m_nextKind % 2 == 0;
    STileTypeData* start = m_map->getTileTypeData(START_COLUMN, START_ROW);
    STileTypeData* corner = m_map->getTileTypeData(CORNER_COLUMN, CORNER_ROW);
    if (!start) return;
    StandardEnemy* enemy = nullptr;
    if (atCorner && corner) {
        const int own = corner->value;
        corner->value = start->value;
        enemy = new StandardEnemy(kind.c_str(), m_map, CORNER_COLUMN, CORNER_ROW);
        corner->value = own;
    } else {
        enemy = new StandardEnemy(kind.c_str(), m_map, START_COLUMN, START_ROW);
    }
    // Added on top, so the bar stays full for the extra and drains over the catalogue's own.
    enemy->addHP(static_cast<float>(info->hp) * (HP_MULTIPLE - 1));
    registry->addTileObject(enemy);
}

void DemoShowcaseBattle::play(float dt) {
    spawn(dt);
    ObjectManager::instance()->playLoop(dt, nullptr, nullptr);
    m_map->checkCollision();
    keepSiteBuilding();
    // The play clock, as a level runs it: the battle's animations and effects move with the
    // step that moved the actors.
    engine::Director* director = engine::Director::instance();
    director->stepClockRoot(m_map, dt);
    director->stepClockRoot(m_effects, dt);
}

void DemoShowcaseBattle::step(float dt) {
    if (!m_warm) {
        m_warm = true;
        const STileTypeData* start = m_map->getTileTypeData(START_COLUMN, START_ROW);
        if (!start || start->value == 0)
            engine::log(engine::LogLevel::Warning, "demo", "(%d, %d) is no start point", START_COLUMN,
                        START_ROW);
        for (float t = 0; t < OPENING_SECONDS; t += OPENING_STEP) play(OPENING_STEP);
    }
    play(dt);
}

} // namespace desktop
