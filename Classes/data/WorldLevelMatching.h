// The campaign catalogue: every world and level, read once from "worlds/worlds.xml" and one
// "worlds/levels/level%d.xml" document per level (numbered world × 18 + level + 1).
#pragma once

#include "data/WorldLevelRecords.h"

#include <vector>

// The loaded worlds in document order (owned by WorldLevelMatching).
extern std::vector<SWorldData*> worlds;

class WorldLevelMatching {
public:
    // Loads every world and level on the first call.
    static WorldLevelMatching* instance();
    // Frees every record; a later instance() loads everything again.
    static void close();

    int getWorldSize() const;
    // World 0..getWorldSize()−1; null (and a log line) outside that range.
    SWorldData* getWorldData(int world) const;

private:
    WorldLevelMatching();
    static WorldLevelMatching* m_instance;
};

class _WorldLevelMatching {
public:
    ~_WorldLevelMatching() { WorldLevelMatching::close(); }
};

// Reads one level document (a name relative to the packaged resources) into `level`. Every
// level definition in the document overwrites the attribute fields; start points accumulate.
void loadLevelData(const char* fileName, SLevelData* level);

// The number of waves of a level: the most any of its start points has, so start points with
// unequal counts neither end the level early nor show more waves than it has. 0 for null.
int getLevelWaveCount(const SLevelData* level);
