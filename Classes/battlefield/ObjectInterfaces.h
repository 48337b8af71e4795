// What the battlefield's objects ask of one another, kept to the few operations each needs, so
// a module builds and is testable before its collaborators exist. Each actor class (combat/)
// derives from the matching interface; the registry's lookups find it with a dynamic_cast.
#pragma once

#include "data/EBulletEffect.h"
#include "data/ETowerBuffType.h"

struct STileTypeData;
struct SBulletData;

// An OBJECT_ENEMY object.
class EnemyInterface {
public:
    virtual ~EnemyInterface() = default;
    // Adds amount (negative for damage) to the hit points; true when that killed the enemy.
    // A dead or escaped enemy takes nothing and answers false.
    virtual bool upHpAndState(float amount, bool noBlood) = 0;
    // Starts or renews a held effect; nothing once the enemy is dead or escaped.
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
    // An aura reaching this tower is going: the tower drops it, its tint and its bonus.
    virtual void unregisterBuff(int auraId) = 0;
};

// An OBJECT_TOWER_BUFF object: the invisible square of a tower's aura.
class AuraInterface {
public:
    virtual ~AuraInterface() = default;
    virtual ETowerBuffType getBuffType() const = 0;
    // A tower it reached is going.
    virtual void unregisterTower(int towerId) = 0;
};

// An OBJECT_BULLET object, as the enemy it reaches reads it; a ground hazard (OBJECT_OBSTACLE)
// answers with the weapon that left it.
class BulletInterface {
public:
    virtual ~BulletInterface() = default;
    // The weapon: its atk and fx. Null for a bullet without one.
    virtual const SBulletData* getBulletData() const = 0;
    // Fired by a tower under a damage aura.
    virtual bool hasBuffDamage() const = 0;
};

// A tower or bullet aiming at an enemy: told to let go when that enemy dies or escapes.
class TargetingInterface {
public:
    virtual ~TargetingInterface() = default;
    virtual void setTargetObjectNull() = 0;
};
