// One zombie on the battlefield: walks its end point's direction field from tile centre to
// tile centre, wears a life bar, takes damage and held effects, and either dies (coins, blood,
// death animation, a kill for the achievements) or reaches the gate and costs hearts.
#pragma once

#include "battlefield/DirectionField.h"
#include "combat/CombatInterfaces.h"
#include "combat/Enemy.h"

#include <memory>
#include <vector>

class TileMapLayer;
struct StandardEnemyPrivate;
struct SEnemyInfo;

// One effect an enemy holds: what it is, how long it still lasts and its strength (hit points
// per step at 60 steps a second for a burn, the factor on speed for a slow).
struct SHoldingEffectData {
    EBulletEffect effect = EFFECT_NONE;
    float time = 0;
    float value = 0;
};

class StandardEnemy : public Enemy, public EnemyInterface {
public:
    // Stands at the centre of tile (column, row) of `layer`, walking towards the end point the
    // tile's value names. A name the enemy catalogue does not hold gives an enemy that is
    // already destroyed (it rewards nothing and is deleted in the registry's next pass).
    StandardEnemy(const char* name, TileMapLayer* layer, int column, int row);
    ~StandardEnemy() override;

    void loops(float dt) override;
    void setDestroy() override;
    void onCollideWithTileObject(int otherId) override;
    void addHP(float amount) override;
    virtual void setState(EEnemyState state);

    void processMove(float dt);
    bool upHpAndState(float amount, bool noBlood) override;
    void addHoldingEffectData(EBulletEffect effect) override;
    // A bullet aiming at this enemy arrived; it hurts only when it is among the targeters.
    void setCollideByBullet(TileObject* bullet);

    void setAsTarget(int id);
    void removeTarget(int id);
    // Every tower and bullet aiming here forgets this enemy.
    void clearAllTarget();

    // The square bullets aim at, at the top middle of the picture.
    engine::Rect getHeadRect() const;
    engine::Point getFootPosition() const;
    const SEnemyInfo* getInfo() const;
    EDirection getDirection() const;
    const std::vector<SHoldingEffectData>& getHoldingEffects() const;
    bool isBurning() const;
    // The marks beside the life bar that say a burn or a slow holds it.
    bool hasBurnMarker() const;
    bool hasSlowMarker() const;

private:
    void showEffectMarkers(bool burning, bool slowed);
    void setupSprite(EEnemyState state);
    void flipSpriteDirection();
    void createLifeBar();
    void createBurnSprite();
    void removeBurnSprite();
    void escape();
    void die();
    // DIRECTION_NONE off the map or without a field.
    EDirection directionAt(int column, int row) const;
    // The parts of a step: a new run where it stands (false when that is a gate and it left),
    // the held effects (true when burning killed it), and the walk along the runs.
    bool turnHere();
    bool holdEffects(float dt, float& factor);
    void walk(float distance);

    std::unique_ptr<StandardEnemyPrivate> d;
};
