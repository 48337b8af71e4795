// What an ObjectTower does once built: its attack square, choosing and keeping a target,
// firing through its shooters, and the auras that reach it.
#include "battlefield/ObjectManager.h"
#include "battlefield/TileMapLayer.h"
#include "combat/Countdown.h"
#include "combat/ObjectBullet.h"
#include "combat/ObjectTower.h"
#include "combat/ObjectTowerPrivate.h"
#include "combat/ShooterObject.h"
#include "combat/StandardEnemy.h"
#include "data/GameProperty.h"
#include "data/TowerRecords.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TintBy.h"
#include "iFunction.h"
#include "media/iFunctionSprites.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
float property(const char* name) {
    return GameProperty::instance()->getPropertyNumber(name);
}

// On whole points, as the box is.
engine::Point boxCentre(const PathEngine::Rectangle* b) {
    const int x = b->GetMinX() + b->GetWidth() / 2;
    const int y = b->GetMinY() + b->GetHeight() / 2;
    return engine::Point(static_cast<float>(x), static_cast<float>(y));
}
} // namespace

PathEngine::Rectangle* ObjectTower::GetBoundingBox() {
    // The attack square is the stored box; the picture's own box says nothing of the reach.
    return storedBox();
}

// Works from the base range each time, so repeated calls do not add up. A range of 100 with a
// percentAuraRange of 25 gives a radius of 125; around a centre of (300, 200) the square then runs
// from (175, 75) to (425, 325). An aura must already be in, or out of, the list when this is
// called.
void ObjectTower::resetAtkRect() {
    if (!d->towerData) return;
    const float multiple = hasAura(BUFF_RANGE) ? 1 + property("percentAuraRange") / 100 : 1;
    d->radius = static_cast<int>(static_cast<float>(d->towerData->atkRang) * multiple);
    const engine::Point c = getCentre();
    const float r = static_cast<float>(d->radius);
    d->attackRect = engine::Rect(c.x - r, c.y - r, 2 * r, 2 * r);
    SetBoundingBox(static_cast<int>(c.x - r), static_cast<int>(c.y - r), static_cast<int>(c.x + r),
                   static_cast<int>(c.y + r));
}

// The collision pass works with the square, whose corners reach beyond the real range. With a
// radius of 100, a point 90 across and 90 up lies inside the square but about 127 away, so the
// circle is tested against the zombie's box.
bool ObjectTower::inRange(TileObject* other) const {
    const PathEngine::Rectangle* b = other->GetBoundingBox();
    return TileObject::CircleIntersetRect(
        getCentre(), static_cast<float>(d->radius), boxCentre(b),
        engine::Size(static_cast<float>(b->GetWidth()), static_cast<float>(b->GetHeight())));
}

void ObjectTower::processIdle(float dt) {
    // The countdown stops once it is due, so a tower that waited for a target fires at once;
    // only the step it fell due on carries an overshoot into the next period.
    if (!isCountdownOver(d->reload))
        d->reload -= dt;
    else
        d->reload = 0; // due since an earlier step: there is no overshoot left to carry
    if (d->targetId == -1) return;
    auto* target = ObjectManager::instance()->getLive<StandardEnemy>(d->targetId, OBJECT_ENEMY);
    // A target that is gone or dead is no target: the tower must be free to choose again.
    if (!target) {
        d->targetId = -1;
        return;
    }
    if (!inRange(target)) {
        target->removeTarget(getTileObjectId());
        d->targetId = -1;
    }
}

void ObjectTower::onCollideWithTileObject(int otherId) {
    if (getDestroy()) return;
    ObjectManager* registry = ObjectManager::instance();
    TileObject* other = registry->getObjectById(otherId);
    if (!other || other->getDestroy()) return;
    if (other->getTileFunction() == OBJECT_TOWER_BUFF) {
        if (std::find(d->auras.begin(), d->auras.end(), otherId) != d->auras.end()) return;
        d->auras.push_back(otherId);
        auto* aura = dynamic_cast<AuraInterface*>(other);
        if (aura && aura->getBuffType() == BUFF_RANGE) resetAtkRect();
        // Only for a new aura: rebuilding the tint at every meeting would restart it twice a
        // frame and it would never show.
        resetBuffEffect();
        return;
    }
    if (!isCountdownOver(d->reload) || other->getTileFunction() != OBJECT_ENEMY) return;
    auto* enemy = dynamic_cast<StandardEnemy*>(other);
    if (!enemy || !inRange(enemy)) return;
    if (d->targetId != -1 && !registry->getLive<StandardEnemy>(d->targetId, OBJECT_ENEMY)) d->targetId = -1;
    if (d->targetId == -1) {
        d->targetId = otherId;
        enemy->setAsTarget(getTileObjectId());
    } else if (d->targetId != otherId) {
        return; // it keeps its target while that one stays in range
    }
    fireAt(enemy);
}

void ObjectTower::fireAt(TileObject* other) {
    auto* enemy = static_cast<StandardEnemy*>(other);
    const std::vector<ShooterObject*> shooters = getShooters();
    // A level without shooters fires as one shooter from the middle of its picture.
    const size_t count = std::max<size_t>(1, shooters.size());
    if (d->shooterIndex >= count) d->shooterIndex = 0;
    // The overshoot of the step that fired is kept: a period that is no whole number of steps
    // then alternates between its neighbours and keeps its mean, instead of always rounding up.
    d->reload += d->towerData->tReload / static_cast<float>(count);
    const bool damageBuff = hasAura(BUFF_DAMAGE), speedBuff = hasAura(BUFF_SPEED);
    ShooterObject* shooter = d->shooterIndex < shooters.size() ? shooters[d->shooterIndex] : nullptr;
    const SBulletData* weapon = d->towerData->bulletData;
    if (weapon && !weapon->file.empty()) {
        engine::Point launch = basePoint();
        if (engine::Sprite* picture = getSprite()) {
            const engine::Rect box = picture->boundingBox();
            const float r = getRetinaRatio();
            const SShooterData* data = shooter ? shooter->getData() : nullptr;
            launch = engine::Point(
                box.origin.x + box.size.width / 2 + (data ? static_cast<float>(data->launchX) * r : 0),
                box.origin.y + (data ? static_cast<float>(data->launchY) * r : box.size.height / 2));
        }
        auto* bullet =
            new ObjectBullet(weapon, d->layer, enemy->getTileObjectId(), launch, damageBuff, speedBuff);
        enemy->setAsTarget(bullet->getTileObjectId());
    } else if (weapon) {
        const float factor = damageBuff ? 1 + property("percentAuraDamage") / 100 : 1;
        enemy->upHpAndState(-static_cast<float>(weapon->atk) * factor, false);
    }
    if (shooter) {
        const PathEngine::Rectangle* b = enemy->GetBoundingBox();
        shooter->setLaunch(boxCentre(b));
    }
    ++d->shooterIndex;
}

// Looks for one live aura of the kind, so several of the same kind strengthen the tower no more
// than one does, and a destroyed aura stops counting even while its id is still listed.
bool ObjectTower::hasAura(int kind) const {
    for (int id : d->auras)
        if (auto* aura = ObjectManager::instance()->getLive<AuraInterface>(id, OBJECT_TOWER_BUFF))
            if (aura->getBuffType() == kind) return true;
    return false;
}

bool ObjectTower::hasBuffSpeed() const {
    return hasAura(BUFF_SPEED);
}

bool ObjectTower::hasBuffDamage() const {
    return hasAura(BUFF_DAMAGE);
}

bool ObjectTower::hasBuffRange() const {
    return hasAura(BUFF_RANGE);
}

// Throws the old aura picture away and builds a new one from the current list. Each live aura adds
// one second of tinting, red for range, green for damage and blue for speed, played one after
// another in a loop.
void ObjectTower::resetBuffEffect() {
    if (getDestroy()) return;
    engine::Sprite* picture = getSprite();
    if (d->auraSprite) {
        if (d->auraSprite->getParent()) d->auraSprite->getParent()->removeChild(d->auraSprite.get(), false);
        d->auraSprite.reset();
    }
    if (d->auras.empty() || !picture || !d->towerData) return;
    std::vector<engine::FiniteTimeAction*> tints;
    for (int id : d->auras) {
        auto* aura = ObjectManager::instance()->getLive<AuraInterface>(id, OBJECT_TOWER_BUFF);
        if (!aura) continue;
        const ETowerBuffType kind = aura->getBuffType();
        const int red = kind == BUFF_RANGE ? 255 : 0, green = kind == BUFF_DAMAGE ? 255 : 0,
                  blue = kind == BUFF_SPEED ? 255 : 0;
        engine::TintBy* tint = engine::TintBy::create(0.5f, static_cast<short>(red),
                                                      static_cast<short>(green), static_cast<short>(blue));
        tints.push_back(tint);
        // The reverse takes the added colour off again, so the loop does not drift away from the
        // starting colour.
        tints.push_back(tint->reverse());
    }
    char file[96];
    std::snprintf(file, sizeof file, "towers/aura/aura%s.png", d->towerData->name.c_str());
    d->auraSprite = createAnimationSprite(file);
    const engine::Size size = picture->getContentSize();
    d->auraSprite->setPosition(engine::Point(size.width / 2, size.height / 2));
    picture->addChild(d->auraSprite.get(), -1);
    // Listed auras may all be dead by now; the picture then stays untinted and no empty sequence
    // is repeated.
    if (!tints.empty())
        d->auraSprite->runAction(engine::RepeatForever::create(engine::Sequence::create(tints)));
}

void ObjectTower::unregisterBuff(int auraId) {
    const auto before = d->auras.size();
    std::erase(d->auras, auraId);
    // An id that was not listed changes nothing, so the running tint is not restarted for it.
    if (d->auras.size() == before) return;
    resetBuffEffect();
    resetAtkRect();
}

// Only forgets the id and does not call removeTarget on the zombie; the tower is then free to
// choose at its next meeting.
void ObjectTower::setTargetObjectNull() {
    d->targetId = -1;
}
