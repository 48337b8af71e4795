// The spawner of one start point: queues a wave's enemies when told, waits the start point's
// beginTime, then creates one enemy after another, each its own delay after the one before.
#pragma once

#include "battlefield/TileObject.h"
#include "combat/CombatInterfaces.h"
#include "data/WorldLevelRecords.h"

#include <deque>
#include <memory>
#include <set>
#include <string>

class TileMapLayer;

class StartPointCreator : public TileObject, public StartPointInterface {
public:
    // The start point belongs to the world catalogue, the battlefield to the level; both
    // outlive the spawner. It idles until the first setStartLoop.
    StartPointCreator(SStartPointData* startPoint, TileMapLayer* battlefield);
    ~StartPointCreator() override;

    // Queues the enemies of that wave behind whatever is still queued; a start point with
    // fewer waves adds nothing.
    void setStartLoop(int wave) override;
    // At most one enemy per step.
    void loops(float dt) override;
    bool isEmptyEnemy() override { return m_queue.empty(); }

    int getWave() const { return m_wave; }
    size_t getQueuedCount() const { return m_queue.size(); }
    const SStartPointData* getStartPoint() const { return m_startPoint; }
    // A zombie of the current wave has come out here.
    bool hasBegun() const { return m_begun; }
    // The time before the current wave's first zombie comes out here.
    float getBeginWait() const { return m_beginWait; }
    // The player calls the wave: its first zombie comes out on the next step.
    void callNow() { m_beginWait = 0; }

private:
    // False (with one log line per cause) when the start point or the kind cannot give a
    // zombie that walks and can die: an off-map or roadless start, an unknown or 0-hp kind.
    bool canSpawn(const SEnemyData& entry);

    SStartPointData* m_startPoint;
    TileMapLayer* m_battlefield;
    int m_wave = -1;
    std::deque<SEnemyData> m_queue;
    float m_beginWait = 0;
    float m_nextWait = 0;
    bool m_reportedStart = false;
    bool m_begun = false;
    std::set<std::string> m_reportedKinds;
};
