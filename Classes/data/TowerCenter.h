// The tower catalogue, read once from "towers/towers.xml" with the weapon document
// "towers/weapons/%s.xml" of every tower level.
#pragma once

#include "data/TowerRecords.h"

#include <string>
#include <vector>

// The tower kinds in document order (arrow, slow, bomb, machine); owned by TowerCenter.
extern std::vector<STowerGroupData*> towerGroups;

class TowerCenter {
public:
    static TowerCenter* instance();
    // Frees every record; a later instance() loads everything again. Safe without an instance.
    static void close();

    // group = ETowerType − 10, level = level number − 1. Null (and a log line) when either is
    // outside what the document holds.
    STowerData* getTowerData(int group, int level);
    // The first level with exactly this name, or null with the log line
    // "Can't find tower name: %s".
    STowerData* getTowerData(std::string name);

private:
    TowerCenter();
    static TowerCenter* m_instance;
};

class _TowerCenter {
public:
    ~_TowerCenter() { TowerCenter::close(); }
};

// Reads one weapon document (its first record only) into a new record the caller owns; the
// default record when the document is missing or empty.
SBulletData* getBulletData(std::string fileName);
