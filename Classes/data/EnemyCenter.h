// The enemy kinds, read once from "enemys/enemys.xml".
#pragma once

#include "data/SEnemyInfo.h"

#include <string>
#include <vector>

// Kinds in document order; owned by EnemyCenter.
extern std::vector<SEnemyInfo*> enemysInfo;

class EnemyCenter {
public:
    static EnemyCenter* instance();
    static void close();

    // The first kind with this name, or null.
    SEnemyInfo* getEnemyData(std::string name);
    // A random kind (the first of its name); null when the catalogue is empty.
    SEnemyInfo* getEnemyData();

private:
    EnemyCenter();
    static EnemyCenter* m_instance;
};

class _EnemyCenter {
public:
    ~_EnemyCenter() { EnemyCenter::close(); }
};
