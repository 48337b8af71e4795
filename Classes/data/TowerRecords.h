// The tower catalogue's records: four tower kinds, their levels, shooters and weapons.
// A group owns its levels; a level owns its shooters and its own copy of its weapon.
#pragma once

#include "data/EBulletEffect.h"
#include "data/ETowerBuffType.h"

#include <string>
#include <vector>

// The values are those of the tower tile functions of the map, hence the start at 10; the
// catalogue's group index is the value minus 10.
enum ETowerType {
    TOWER_ARROW = 10,
    TOWER_SLOW = 11,
    TOWER_BOMB = 12,
    TOWER_MACHINE = 13,
};

enum EBulletMove {
    MOVE_PROJECTILE = 0, // also any unknown "move" text
    MOVE_TARGET = 1,
    MOVE_LINE = 2,
    MOVE_TRACK = 3,
};

struct SBulletData {
    std::string file; // picture "towers/%s"; empty: damage is dealt when firing
    EBulletMove move = MOVE_PROJECTILE;
    EBulletEffect fx = EFFECT_NONE;
    int speed = 0;        // points per second, retina-scaled at load
    int aoeRadius = 0;    // points, retina-scaled at load
    float aoeTime = 0.0f; // seconds
    int atk = 0;
    float ax = 0.0f;
    float ay = 0.0f;
    std::string launchFx;
    std::string hitFx;
};

struct SShooterData {
    std::string name;
    int posX = 0; // design points, scaled where used
    int posY = 0;
    int launchX = 0; // design points, scaled where used
    int launchY = 0;
    float ax = 0.0f;
    float ay = 0.0f;
};

struct STowerData {
    std::string name;     // e.g. "arrow2"
    int atkRang = 0;      // points, retina-scaled at load
    float tReload = 0.0f; // seconds between two shots of one shooter
    int bufRadius = 0;    // points, retina-scaled at load; an aura only when ≥ 1
    ETowerBuffType bufType = BUFF_NONE;
    std::string bullet;
    int cost = 0;
    float buildTime = 0.0f; // seconds
    SBulletData* bulletData = nullptr;
    std::vector<SShooterData*> shooters;
};

struct STowerGroupData {
    std::string name;
    std::vector<STowerData*> towers; // level 1 first
};
