// One shot of a tower at one zombie: homes on the head or flies to the spot where the feet
// were, hands the zombie its damage and effect on impact, and leaves its weapon's ground area.
#pragma once

#include "battlefield/TileObject.h"
#include "combat/CombatInterfaces.h"

#include <memory>

class TileMapLayer;
class StandardEnemy;
struct SBulletData;
struct ObjectBulletPrivate;

class ObjectBullet : public TileObject, public BulletInterface, public TargetingInterface {
public:
    // Starts hidden at `launch` (battlefield points) aimed at the live enemy `targetId`, and
    // joins the registry and the collision pass. The weapon outlives the bullet (the tower
    // catalogue owns it). The flags say which auras the firing tower had.
    ObjectBullet(const SBulletData* data, TileMapLayer* layer, int targetId, engine::Point launch,
                 bool damageBuff, bool speedBuff);
    ~ObjectBullet() override;

    void loops(float dt) override;
    void setDestroy() override;
    // A hit only on the target's head; any other object is ignored.
    void onCollideWithTileObject(int otherId) override;

    void initialData(int targetId, engine::Point launch, bool damageBuff, bool speedBuff);
    void processMoveProjectile(float dt);
    void processMoveTarget(float dt);
    void processMoveTrack(float dt);
    void processMoveDirect(float dt);
    // One step towards `destination`; arriving marks the bullet destroyed.
    void flyingUpdate(float dt, engine::Point destination);
    // The weapon's ground area at `point` (when it has one) and its hit sound.
    void createAOEEffect(engine::Point point);

    void setTargetObjectNull() override;
    const SBulletData* getBulletData() const override;
    bool hasBuffDamage() const override;

    int getTargetId() const;
    // Points per second, the speed aura included.
    float getFlightSpeed() const;

private:
    void hit(StandardEnemy* enemy);
    // Ends a shot that cannot fly, with a line saying why.
    void endAtLaunch(const char* why);

    std::unique_ptr<ObjectBulletPrivate> d;
};
