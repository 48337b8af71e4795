/*
 * Turns a tower's launch into a facing, a sound and a timed pose. setLaunch works out the angle to
 * the target, may start the gun loop, and hands the direction to setDirection, which restarts the
 * pose and the hold clock. From then on loops moves it along: it waits until the sprite has no
 * running action, plays the pose again, counts the hold down and goes back to idle. The firing
 * flag and holdTime tell which of these stages a step is in.
 */
#include "combat/ShooterObject.h"

#include "battlefield/TileMapLayer.h"
#include "data/TowerRecords.h"
#include "engine/base/RefPtr.h"
#include "iFunction.h"
#include "media/iFunctionSprites.h"
#include "media/soundFxService.h"

#include <cctype>
#include <cmath>
#include <string>

namespace {
// Shooters draw above the towers (2998) on map layer 0.
constexpr int kShooterZ = 3000;
constexpr float kHoldTime = 2.0f;
// The gun loop ends this long after the last firing animation.
constexpr float kGunTail = 0.2f;
constexpr float kPi = 3.1416f;

std::string picture(const SShooterData* data, const char* pose) {
    return "towers/" + data->name + pose + "__000.png";
}
} // namespace

struct ShooterObjectPrivate {
    TileMapLayer* layer = nullptr;
    // Borrowed records: nothing here frees them, so they must outlive the shooter.
    const SShooterData* data = nullptr;
    const SBulletData* bullet = nullptr;
    bool firing = false;
    EDirection direction = DIRECTION_NONE;
    float holdTime = 0;
    engine::Rect towerRect;
    bool loopingSound = false;
    // Held here so that stopAllActions on the sprite does not free an action that is run again
    // later.
    engine::RefPtr<engine::Action> left, right, up, down, idle;
};

ShooterObject::ShooterObject(const SShooterData* data, const SBulletData* bullet, TileMapLayer* layer,
                             engine::Rect towerRect)
    : TileObject(OBJECT_SHOOTER, false), d(std::make_unique<ShooterObjectPrivate>()) {
    d->layer = layer;
    d->data = data;
    d->bullet = bullet;
    d->towerRect = towerRect;
    if (!data) return;
    engine::Sprite* sprite = createAnimationSprite(picture(data, "Idle"));
    sprite->setAnchorPoint(engine::Point(data->ax, data->ay));
    setSprite(sprite);
    if (layer) layer->addChild(sprite, kShooterZ);
    sprite->setPosition(towerRect.origin +
                        getUniversalPoint(static_cast<float>(data->posX), static_cast<float>(data->posY)));
    d->idle = createAnimationAction(picture(data, "Idle").c_str(), -1);
    d->down = createAnimationAction(picture(data, "Down").c_str(), -1);
    d->left = createAnimationAction(picture(data, "Left").c_str(), -1);
    d->right = createAnimationAction(picture(data, "Right").c_str(), -1);
    d->up = createAnimationAction(picture(data, "Up").c_str(), -1);
}

// Covers a shooter deleted without setDestroy; after setDestroy the flag is already false and this
// does nothing.
ShooterObject::~ShooterObject() {
    stopGunLoop();
}

void ShooterObject::setDestroy() {
    TileObject::setDestroy();
    stopGunLoop();
    removeSprite();
}

void ShooterObject::stopGunLoop() {
    if (!d->loopingSound) return;
    soundFxService::instance()->stopLooping(this);
    d->loopingSound = false;
}

bool ShooterObject::loopsLaunchSound(const SBulletData* weapon) {
    if (!weapon) return false;
    std::string name = weapon->launchFx;
    // The cast matters: tolower is undefined for the negative values a plain char can hold.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name.find("gun") != std::string::npos;
}

// The quarters meet on the diagonals: -0.7854 itself counts as down, 0.7854 as up and 2.3562 as
// left. An angle below -kPi gains a full turn first, so -3.5 becomes about 2.78 and reads as left.
EDirection ShooterObject::directionForAngle(float angle) {
    if (angle < -kPi) angle += 2 * kPi;
    if (angle > -2.3562f && angle <= -0.7854f) return DIRECTION_DOWN;
    if ((angle >= 0 && angle < 0.7854f) || (angle > -0.7854f && angle < 0)) return DIRECTION_RIGHT;
    if ((angle >= -kPi && angle <= -2.3562f) || (angle >= 2.3562f && angle < kPi)) return DIRECTION_LEFT;
    // Also exactly π (3.14159… is below the rounded 3.1416): straight left reads as left above.
    return angle >= kPi ? DIRECTION_LEFT : DIRECTION_UP;
}

void ShooterObject::setLaunch(engine::Point target) {
    d->firing = true;
    soundFxService* sounds = soundFxService::instance();
    // A pause dialog silences every loop: a gun still firing asks for its loop again.
    if (d->loopingSound && !sounds->isLooping(this)) d->loopingSound = false;
    // loopsLaunchSound is false for a null bullet, which is what makes reading launchFx below
    // possible.
    if (!d->loopingSound && loopsLaunchSound(d->bullet)) {
        d->loopingSound = true;
        sounds->playLooping(("sound/sfx/" + d->bullet->launchFx + ".mp3").c_str(), this);
    }
    // Aims from 40 design points above the tower's base. At ratio 1, a target level with the base
    // and 30 to the right gives atan2(-40, 30), about -0.93, and so reads as down.
    const engine::Point origin(d->towerRect.origin.x, d->towerRect.origin.y + 40 * getRetinaRatio());
    setDirection(directionForAngle(std::atan2(target.y - origin.y, target.x - origin.x)));
}

void ShooterObject::setDirection(EDirection direction) {
    d->direction = direction;
    d->holdTime = kHoldTime;
    engine::Sprite* sprite = getSprite();
    if (!sprite) return;
    // Old actions must go first: loops takes an empty action list as the end of firing, so a
    // leftover would delay it.
    sprite->stopAllActions();
    engine::Action* pose = direction == DIRECTION_LEFT    ? d->left.get()
                           : direction == DIRECTION_RIGHT ? d->right.get()
                           : direction == DIRECTION_DOWN  ? d->down.get()
                                                          : d->up.get();
    if (pose) sprite->runAction(pose);
}

void ShooterObject::loops(float dt) {
    if (getDestroy()) return;
    engine::Sprite* sprite = getSprite();
    if (d->firing && sprite) {
        if (sprite->numberOfRunningActions() == 0) {
            // Cleared before the replay, so the next step counts the hold down; setDirection also
            // refills holdTime, so the hold starts when firing ends.
            d->firing = false;
            setDirection(d->direction); // the pose is held, played once more
        }
        return;
    }
    if (d->firing || d->holdTime <= 0) return;
    d->holdTime -= dt;
    // With a hold of 2 and a tail of 0.2 the gun falls silent once holdTime drops below 1.8.
    if (d->holdTime < kHoldTime - kGunTail) stopGunLoop();
    if (d->holdTime < 0) {
        d->holdTime = 0;
        if (sprite) {
            sprite->stopAllActions();
            if (d->idle) sprite->runAction(d->idle.get());
        }
        d->direction = DIRECTION_NONE;
    }
}

const SShooterData* ShooterObject::getData() const {
    return d->data;
}

EDirection ShooterObject::getDirection() const {
    return d->direction;
}

bool ShooterObject::isFiring() const {
    return d->firing;
}

bool ShooterObject::isLoopingSound() const {
    return d->loopingSound;
}
