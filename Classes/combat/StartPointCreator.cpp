/*
 * Turns the enemy list of a wave into zombies on the battlefield, one at a time. setStartLoop
 * appends the wave's entries to a queue and sets the opening wait; loops then counts down the
 * opening wait and the gap between enemies, and takes one entry off the queue when both are over.
 * canSpawn judges that entry, and only a passing one becomes a StandardEnemy handed to
 * ObjectManager. A refused entry is used up all the same, so it cannot block the ones behind it.
 */
#include "combat/StartPointCreator.h"

#include "battlefield/ObjectManager.h"
#include "battlefield/TileMapLayer.h"
#include "combat/Countdown.h"
#include "combat/StandardEnemy.h"
#include "data/EnemyCenter.h"
#include "engine/base/Log.h"

#include <algorithm>

StartPointCreator::StartPointCreator(SStartPointData* startPoint, TileMapLayer* battlefield)
    : TileObject(OBJECT_START_POINT, false), m_startPoint(startPoint), m_battlefield(battlefield) {}

StartPointCreator::~StartPointCreator() = default;

void StartPointCreator::setStartLoop(int wave) {
    m_wave = wave;
    m_begun = false;
    if (!m_startPoint) return;
    m_beginWait = m_startPoint->beginTime;
    if (wave < 0 || static_cast<size_t>(wave) >= m_startPoint->loops.size()) return;
    if (const SLoopData* loop = m_startPoint->loops[static_cast<size_t>(wave)])
        m_queue.insert(m_queue.end(), loop->enemys.begin(), loop->enemys.end());
}

void StartPointCreator::loops(float dt) {
    if (m_wave == -1) return;
    // An enemy comes on the step its wait runs out, and what that step ran past the end of the
    // wait counts towards the next one: the waits keep their length whatever the steps.
    float over = 0;
    if (!isCountdownOver(m_beginWait)) {
        m_beginWait -= dt;
        if (!isCountdownOver(m_beginWait)) return;
        over = std::min(0.0f, m_beginWait);
        m_beginWait = 0;
    }
    if (!isCountdownOver(m_nextWait)) {
        m_nextWait -= dt;
        if (!isCountdownOver(m_nextWait)) return;
        over = std::min(0.0f, m_nextWait);
    }
    if (m_queue.empty()) return;
    const SEnemyData entry = m_queue.front();
    m_queue.pop_front();
    m_begun = true;
    if (canSpawn(entry)) {
        ObjectManager::instance()->addTileObject(
            new StandardEnemy(entry.name.c_str(), m_battlefield, m_startPoint->indexX, m_startPoint->indexY));
    }
    if (!m_queue.empty()) {
        // over is zero or negative: a wait overrun by 0.02 turns a next delay of 0.5 into 0.48.
        // Delays are read only here, so the first entry put into an empty queue waits for
        // beginTime alone.
        m_nextWait = m_queue.front().delay + over;
    } else {
        m_nextWait = 0;
        m_beginWait = 0;
    }
}

// Runs only for an entry taken from the queue, and setStartLoop fills the queue only when there is
// a start point, so m_startPoint is not null here.
bool StartPointCreator::canSpawn(const SEnemyData& entry) {
    if (!m_battlefield) return false;
    const int column = m_startPoint->indexX, row = m_startPoint->indexY;
    const STileTypeData* tile = m_battlefield->getTileTypeData(column, row);
    bool walkable = false;
    // The field is indexed only once the tile lookup has found a tile. An end point passes even
    // with no direction of its own.
    if (tile) {
        EDirection** field = m_battlefield->processDirection(tile->value);
        walkable = field[column][row] != DIRECTION_NONE || tile->function == TILE_END_POINT;
    }
    if (!walkable) {
        // A zombie that can never walk would hold its wave open for ever.
        if (!m_reportedStart)
            engine::log(engine::LogLevel::Warning, "combat",
                        "start point (%d, %d) is not on a road to a gate: its enemies are skipped", column,
                        row);
        m_reportedStart = true;
        return false;
    }
    const SEnemyInfo* kind = EnemyCenter::instance()->getEnemyData(entry.name);
    if (!kind || kind->hp <= 0) {
        if (m_reportedKinds.insert(entry.name).second)
            engine::log(engine::LogLevel::Warning, "combat",
                        kind ? "enemy %s has no hit points: it is skipped"
                             : "Can't find enemy name: %s: it is skipped",
                        entry.name.c_str());
        return false;
    }
    return true;
}
