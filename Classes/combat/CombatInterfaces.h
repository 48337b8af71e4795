// What the battlefield registry asks of the combat actors, kept to the few operations it
// needs so the registry builds and is testable before the actors exist. Each actor class
// also derives from the matching interface; the registry finds it with a dynamic_cast.
#pragma once

#include "data/EBulletEffect.h"

struct STileTypeData;

// An OBJECT_ENEMY object.
class EnemyInterface {
public:
    virtual ~EnemyInterface() = default;
    // Adds amount (negative for damage) to the hit points; true when that killed the enemy.
    virtual bool upHpAndState(float amount, bool noBlood) = 0;
    // Starts or renews a held effect.
    virtual void addHoldingEffectData(EBulletEffect effect) = 0;
};

// An OBJECT_START_POINT object: the spawner of one start tile.
class StartPointInterface {
public:
    virtual ~StartPointInterface() = default;
    virtual void setStartLoop(int wave) = 0;
    // Nothing left in the queue of the current wave.
    virtual bool isEmptyEnemy() = 0;
};

// An OBJECT_TOWER object.
class TowerInterface {
public:
    virtual ~TowerInterface() = default;
    // The top-left cell of the area the tower stands on.
    virtual STileTypeData* getTileTypeData() = 0;
};
