#include "combat/ObjectBullet.h"

#include "battlefield/ObjectManager.h"
#include "battlefield/TileMapLayer.h"
#include "combat/ObstracleObject.h"
#include "combat/ShooterObject.h"
#include "combat/StandardEnemy.h"
#include "data/GameProperty.h"
#include "data/TowerRecords.h"
#include "engine/base/Log.h"
#include "iFunction.h"
#include "media/iFunctionSprites.h"
#include "media/soundFxService.h"

#include <cmath>
#include <string>

namespace {
// Above the shooters (3000) on map layer 0, so a shot leaves the barrel in front of it.
constexpr int kBulletZ = 3002;
// Design points of flight before a shot shows, so it appears out of the barrel, not on it.
constexpr float kHiddenFlight = 30;

float property(const char* name) {
    return GameProperty::instance()->getPropertyNumber(name);
}

void playSfx(const std::string& name) {
    if (!name.empty()) soundFxService::instance()->playOnce(("sound/sfx/" + name + ".mp3").c_str());
}
} // namespace

struct ObjectBulletPrivate {
    TileMapLayer* layer = nullptr; // the battlefield outlives its bullets
    int targetId = -1;
    const SBulletData* bulletData = nullptr;
    engine::Point targetPoint; // the target's feet, last seen
    float hiddenDistance = 0;
    bool damageBuff = false;
    bool speedBuff = false;
    float speed = 0; // points per second with the speed aura
};

ObjectBullet::ObjectBullet(const SBulletData* data, TileMapLayer* layer, int targetId, engine::Point launch,
                           bool damageBuff, bool speedBuff)
    : TileObject(OBJECT_BULLET, true), d(std::make_unique<ObjectBulletPrivate>()) {
    d->layer = layer;
    d->bulletData = data;
    d->hiddenDistance = kHiddenFlight * getRetinaRatio();
    if (data && layer) {
        engine::Sprite* picture = createAnimationSprite("towers/" + data->file);
        picture->setAnchorPoint(engine::Point(data->ax, data->ay));
        setSprite(picture);
        layer->addSprite(picture, layer->getColumnIndex(launch.x), layer->getRowIndex(launch.y), 0, kBulletZ);
    }
    initialData(targetId, launch, damageBuff, speedBuff);
    ObjectManager::instance()->addTileObject(this);
    if (layer) layer->registerActiveObject(this);
}

ObjectBullet::~ObjectBullet() = default; // the base leaves the collision list

void ObjectBullet::initialData(int targetId, engine::Point launch, bool damageBuff, bool speedBuff) {
    d->targetId = targetId;
    d->damageBuff = damageBuff;
    d->speedBuff = speedBuff;
    d->targetPoint = launch;
    const SBulletData* weapon = d->bulletData;
    if (!weapon || !d->layer) {
        endAtLaunch("it has no weapon or no battlefield");
        return;
    }
    d->speed = static_cast<float>(weapon->speed) * (speedBuff ? 1 + property("percentAuraSpeed") / 100 : 1);
    engine::Sprite* picture = getSprite();
    picture->setPosition(launch);
    picture->setVisible(false);
    if (auto* enemy = ObjectManager::instance()->getLive<StandardEnemy>(targetId, OBJECT_ENEMY)) {
        if (weapon->move == MOVE_PROJECTILE || weapon->move == MOVE_TARGET) {
            const engine::Rect head = enemy->getHeadRect();
            picture->setRotation(
                getRotationAngle(std::atan2(head.getMidY() - launch.y, head.getMidX() - launch.x)));
        }
        d->targetPoint = enemy->getFootPosition();
    } else {
        // Towers fire only at live zombies; a shell flown to its own barrel would burst there.
        d->targetId = -1;
        endAtLaunch("its target is gone");
        return;
    }
    // A gun's sound is looped by its shooter for as long as it fires ("machineGun"); a shot of
    // its own on top would double every bang. One rule for both, so they never disagree.
    if (!ShooterObject::loopsLaunchSound(weapon)) playSfx(weapon->launchFx);
    if (!(d->speed > 0)) endAtLaunch("its weapon's speed is not positive");
}

void ObjectBullet::endAtLaunch(const char* why) {
    engine::log(engine::LogLevel::Warning, "combat",
                "Bullet %d (towers/%s, move %d) ends where it was fired: %s", getTileObjectId(),
                d->bulletData ? d->bulletData->file.c_str() : "", d->bulletData ? d->bulletData->move : -1,
                why);
    markDestroyed();
}

void ObjectBullet::loops(float dt) {
    if (getDestroy() || !d->bulletData) return;
    switch (d->bulletData->move) {
    case MOVE_PROJECTILE:
        processMoveProjectile(dt);
        break;
    case MOVE_TARGET:
        processMoveTarget(dt);
        break;
    case MOVE_TRACK:
        processMoveTrack(dt);
        break;
    default:
        processMoveDirect(dt);
        break;
    }
}

void ObjectBullet::processMoveProjectile(float dt) {
    TileObject* object = ObjectManager::instance()->getObjectById(d->targetId);
    if (object && object->getDestroy()) return; // it is being told to let go
    auto* enemy = dynamic_cast<StandardEnemy*>(object);
    engine::Point destination = d->targetPoint;
    if (enemy) {
        const engine::Rect head = enemy->getHeadRect();
        destination = engine::Point(head.getMidX(), head.getMidY());
        d->targetPoint = enemy->getFootPosition();
    }
    flyingUpdate(dt, destination);
    // A shot that lands on the head between two collision passes (a fast one, at the double
    // speed or under a speed aura, covers half a head in a step) still meets it.
    if (getDestroy() && enemy) hit(enemy);
}

void ObjectBullet::processMoveTarget(float dt) {
    flyingUpdate(dt, d->targetPoint);
    if (getDestroy()) createAOEEffect(d->targetPoint);
}

// Neither kind has a flight; left in place they would pile up, one hidden object a shot.
void ObjectBullet::processMoveTrack(float) {
    endAtLaunch("\"track\" bullets do not fly");
}

void ObjectBullet::processMoveDirect(float) {
    endAtLaunch("\"line\" bullets do not fly");
}

void ObjectBullet::flyingUpdate(float dt, engine::Point destination) {
    engine::Sprite* picture = getSprite();
    if (!picture) return;
    const engine::Point position = picture->getPosition();
    const engine::Point delta = destination - position;
    const float length = std::sqrt(delta.x * delta.x + delta.y * delta.y);
    const float reach = d->speed * dt;
    // Also on the spot already: a zero length has no direction to step in.
    if (length < reach || length <= 0) {
        picture->setPosition(destination);
        markDestroyed();
        return;
    }
    const engine::Point stepped = delta * (reach / length);
    d->hiddenDistance -= reach;
    picture->setPosition(position + stepped);
    picture->setVisible(d->hiddenDistance < 0);
}

void ObjectBullet::onCollideWithTileObject(int otherId) {
    // Once hit, the shot is spent: the pass may still hand it the same pair the other way round.
    if (getDestroy() || otherId != d->targetId) return;
    auto* enemy = ObjectManager::instance()->getLive<StandardEnemy>(otherId, OBJECT_ENEMY);
    engine::Sprite* picture = getSprite();
    if (!enemy || !picture) return;
    const engine::Point tip = picture->getPosition();
    if (!engine::Rect(tip.x, tip.y, 2, 2).intersectsRect(enemy->getHeadRect())) return;
    markDestroyed();
    hit(enemy);
}

void ObjectBullet::hit(StandardEnemy* enemy) {
    const int id = getTileObjectId();
    const engine::Point feet = enemy->getFootPosition();
    enemy->setCollideByBullet(this);
    enemy->removeTarget(id);
    d->targetId = -1;
    createAOEEffect(feet);
}

void ObjectBullet::createAOEEffect(engine::Point point) {
    const SBulletData* weapon = d->bulletData;
    if (!weapon) return;
    if (weapon->aoeRadius > 0 && weapon->aoeTime > 0)
        ObjectManager::instance()->addTileObject(new ObstracleObject(point, weapon, d->layer));
    playSfx(weapon->hitFx);
}

void ObjectBullet::setDestroy() {
    TileObject::setDestroy();
    removeSprite();
}

void ObjectBullet::setTargetObjectNull() {
    d->targetId = -1;
}

const SBulletData* ObjectBullet::getBulletData() const {
    return d->bulletData;
}

bool ObjectBullet::hasBuffDamage() const {
    return d->damageBuff;
}

int ObjectBullet::getTargetId() const {
    return d->targetId;
}

float ObjectBullet::getFlightSpeed() const {
    return d->speed;
}
