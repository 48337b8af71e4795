// The ground area a bullet leaves where it bursts: a damage area hurts each zombie on it once;
// an effect area (fire, stone, glue, oil) gives its weapon's effect to every zombie on it,
// every frame, through the zombie's own collision call.
#pragma once

#include "battlefield/TileObject.h"
#include "combat/CombatInterfaces.h"

#include <memory>

class TileMapLayer;
struct SBulletData;
struct ObstracleObjectPrivate;

class ObstracleObject : public TileObject, public BulletInterface {
public:
    // Centred on `position` with half its picture's width equal to the weapon's aoeRadius, for
    // the weapon's aoeTime; joins the collision pass. The creator adds it to the registry.
    ObstracleObject(engine::Point position, const SBulletData* weapon, TileMapLayer* layer);
    ~ObstracleObject() override;

    void loops(float dt) override;
    void setDestroy() override;
    void onCollideWithTileObject(int otherId) override;

    void initialData(engine::Point position);
    // The weapon that left the area; the zombie reads its fx.
    const SBulletData* getBulletData() const override;
    // Areas never carry an aura bonus.
    bool hasBuffDamage() const override { return false; }

    // Seconds left.
    float getRemaining() const;

private:
    std::unique_ptr<ObstracleObjectPrivate> d;
};
