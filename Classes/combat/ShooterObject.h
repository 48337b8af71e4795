// The moving part of a tower: idles, turns to the zombie its tower fires at, plays the firing
// animation of that direction, holds the pose for a while, then idles again. A gun keeps its
// sound looping (shared with every other gun through the sound service) while it fires.
#pragma once

#include "battlefield/DirectionField.h"
#include "battlefield/TileObject.h"

#include <memory>

class TileMapLayer;
struct SShooterData;
struct SBulletData;
struct ShooterObjectPrivate;

class ShooterObject : public TileObject {
public:
    // towerRect: origin at the tower's base point (the bottom centre of its block), size of
    // the tower picture. The picture joins the battlefield above the towers; the tower adds
    // the shooter to the registry.
    ShooterObject(const SShooterData* data, const SBulletData* bullet, TileMapLayer* layer,
                  engine::Rect towerRect);
    ~ShooterObject() override;

    void loops(float dt) override;
    // Also takes the picture off and lets go of the gun loop.
    void setDestroy() override;

    // Fire towards a battlefield point.
    void setLaunch(engine::Point target);
    void setDirection(EDirection direction);
    const SShooterData* getData() const;
    EDirection getDirection() const;
    bool isFiring() const;
    bool isLoopingSound() const;

    // A gun's launch sound loops in its shooter while it fires instead of playing per bullet:
    // its name holds "gun" in any case ("machineGun").
    static bool loopsLaunchSound(const SBulletData* weapon);
    // The firing direction for the angle (radians, from atan2) of the target seen from the
    // shooter's origin; right is 0, up π/2.
    static EDirection directionForAngle(float angle);

private:
    void stopGunLoop();

    std::unique_ptr<ShooterObjectPrivate> d;
};
