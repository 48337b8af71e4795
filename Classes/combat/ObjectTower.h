// One tower on a tower area: a timed construction with its tube and gauge, then idle with its
// shooters, firing at the zombie it has chosen while that zombie stays in its attack circle,
// strengthened by the auras that reach it and carrying one of its own when its level has one.
#pragma once

#include "battlefield/TileObject.h"
#include "combat/CombatInterfaces.h"

#include <memory>
#include <vector>

class TileMapLayer;
class ShooterObject;
struct STowerData;
struct ObjectTowerPrivate;

enum ETowerState {
    TOWER_STATE_BUILD = 1,
    TOWER_STATE_IDLE = 2,
    TOWER_STATE_ATTACK = 3, // nothing enters it
};

class ObjectTower : public TileObject, public TowerInterface, public TargetingInterface {
public:
    // cell: the top-left tile of the area. firstCreate: stands finished at once (the map's
    // towers); otherwise it is built for its level's build time. The creator registers it.
    ObjectTower(const char* name, STileTypeData* cell, TileMapLayer* layer, bool firstCreate);
    ~ObjectTower() override;

    // The attack square.
    PathEngine::Rectangle* GetBoundingBox() override;
    void loops(float dt) override;
    void setDestroy() override;
    void onCollideWithTileObject(int otherId) override;

    void setState(ETowerState state);
    void setFirstCreate();
    void processBuild(float dt);
    void processIdle(float dt);
    void processAttack(float dt);
    void resetAtkRect();
    void resetBuffEffect();
    void unregisterBuff(int auraId) override;
    bool hasBuffSpeed() const;
    bool hasBuffDamage() const;
    bool hasBuffRange() const;
    void setTargetObjectNull() override;
    STileTypeData* getTileTypeData() override;
    const STowerData* getTowerData() const;

    ETowerState getState() const;
    int getTargetId() const;
    float getReload() const;
    // The attack radius and the centre of the block, in battlefield points.
    int getAttackRadius() const;
    engine::Point getCentre() const;
    // The live shooters, in order.
    std::vector<ShooterObject*> getShooters() const;
    const std::vector<int>& getAuras() const;
    // The aura this tower's level carries, or -1.
    int getOwnAuraId() const;

private:
    bool hasAura(int kind) const;
    bool inRange(TileObject* other) const;
    void fireAt(TileObject* enemy);
    engine::Point basePoint() const;
    void removeBuildSite();

    std::unique_ptr<ObjectTowerPrivate> d;
};
