// What the actors ask of one another and of the level around them, kept to the few operations
// each needs, so a module builds and is testable before its collaborators exist. Each actor
// class derives from the matching interface; lookups find it with a dynamic_cast.
#pragma once

#include "data/EBulletEffect.h"
#include "data/ETowerBuffType.h"
#include "engine/base/Geometry.h"

struct STileTypeData;
struct SBulletData;
class TileObject;

namespace engine {
class Node;
}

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

// The level around the battlefield, as the actors see it: the hearts and coins of the HUD and
// the effects of the layer above the map. The game layer implements it; tests pass a recorder.
class BattleHost {
public:
    virtual ~BattleHost() = default;
    // Hearts lost (negative) or won; the HUD clamps them at 0.
    virtual void addHearts(int amount) = 0;
    virtual int getHearts() const = 0;
    virtual void addCoins(int amount) = 0;
    // Points in battlefield coordinates; the effect layer stands exactly over the battlefield.
    virtual void createBloodFx(engine::Point point) = 0;
    virtual void createCoinFx(engine::Point point, float scale) = 0;
    // The layer over the battlefield that carries the towers' building sites; may be null.
    virtual engine::Node* getEffectNode() = 0;
};

// The host of the battlefield `node` (its parent), or null when it has none: actors then do
// without hearts, coins and effects.
BattleHost* findBattleHost(const engine::Node* battlefield);
