// Construction, building site, pictures and removal of an ObjectTower.
#include "combat/ObjectTower.h"

#include "battlefield/ObjectManager.h"
#include "battlefield/TileMapLayer.h"
#include "combat/Countdown.h"
#include "combat/ObjectToweBuff.h"
#include "combat/ObjectTowerPrivate.h"
#include "combat/ShooterObject.h"
#include "data/TowerCenter.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "iFunction.h"
#include "media/iFunctionSprites.h"
#include "media/soundFxService.h"

#include <string>

namespace {
// Towers stand on map layer 0 under the walking zombies (2999) and the shooters (3000).
constexpr int kTowerZ = 2998;
} // namespace

// Both cell and name may be null. An unknown name skips the building phase: there is no build time
// to count down, so the tower goes straight to setFirstCreate, which ends early for want of a
// picture.
ObjectTower::ObjectTower(const char* name, STileTypeData* cell, TileMapLayer* layer, bool firstCreate)
    : TileObject(OBJECT_TOWER, false), d(std::make_unique<ObjectTowerPrivate>()) {
    d->layer = layer;
    d->cell = cell;
    if (cell) {
        // Counted when construction starts, not when it ends, and even if the name is not found
        // below.
        cell->towerLevel += 1;
        cell->shape = cell->value;
    }
    d->towerData = TowerCenter::instance()->getTowerData(name ? name : "");
    if (!d->towerData)
        engine::log(engine::LogLevel::Warning, "combat", "Can't find tower name: %s", name ? name : "(null)");
    if (cell) cell->buildTime = firstCreate || !d->towerData ? 0 : d->towerData->buildTime;
    if (firstCreate || !d->towerData)
        setFirstCreate();
    else
        setState(TOWER_STATE_BUILD);
}

// The aura and the shooters are ended here rather than in setDestroy, so they can outlast the
// tower's picture. They are held by id and looked up again, which skips those already gone; the
// aura in turn takes itself off the live towers it reached.
ObjectTower::~ObjectTower() {
    ObjectManager* registry = ObjectManager::instance();
    if (TileObject* aura = registry->getObjectById(d->ownAuraId); aura && !aura->getDestroy())
        aura->setDestroy();
    for (int id : d->shooterIds)
        if (TileObject* shooter = registry->getObjectById(id); shooter && !shooter->getDestroy())
            shooter->setDestroy();
    removeBuildSite();
}

// One tile width to the right of the corner tile's position, because the block is two tiles wide:
// a tile at x 128 with width 64 gives x 192. Without a layer or cell it is the default point.
engine::Point ObjectTower::getCentre() const {
    if (!d->layer || !d->cell) return engine::Point();
    return d->layer->getTilePosition(d->cell->column, d->cell->row) +
           engine::Point(static_cast<float>(d->layer->getTileWidth()), 0);
}

// The middle of the block's lower edge, where the picture's bottom-centre anchor is set down.
engine::Point ObjectTower::basePoint() const {
    if (!d->layer || !d->cell) return engine::Point();
    return d->layer->getTilePosition(d->cell->column + 1, d->cell->row + 1);
}

// Building shows only the tube and gauge. The other states need tower data and give the tower its
// picture; without data just the state is recorded.
void ObjectTower::setState(ETowerState state) {
    if (state == TOWER_STATE_BUILD) {
        BattleHost* host = findBattleHost(d->layer);
        engine::Node* effects = host ? host->getEffectNode() : nullptr;
        const engine::Point c = getCentre();
        const engine::Point site(c.x, c.y + static_cast<float>(d->layer ? d->layer->getTileHeight() : 0) +
                                          10 * getRetinaRatio());
        d->buildTube = createAnimationSprite("UI/game/buildTube.png");
        d->buildTube->setPosition(site);
        d->buildGauge = engine::ProgressTimer::create(getSpriteSingle("UI/game/buildGauge.png", false));
        d->buildGauge->setType(engine::ProgressTimer::Type::BAR);
        // The bar changes in width only and is pinned at its left end, so it fills from left to
        // right.
        d->buildGauge->setMidpoint(engine::Point(0, 1));
        d->buildGauge->setBarChangeRate(engine::Point(1, 0));
        d->buildGauge->setPercentage(0);
        d->buildGauge->setPosition(site);
        // With no effect node the tube and gauge are still held, just not drawn, and the countdown
        // runs as usual.
        if (effects) {
            effects->addChild(d->buildTube.get(), 0);
            effects->addChild(d->buildGauge.get(), 0);
        }
        if (d->layer && d->cell) d->layer->setProgressTower(d->cell->column, d->cell->row);
    } else if (d->towerData) {
        // Works out the radius and attack square again from the auras that reach the tower now,
        // even when the picture below is kept.
        if (state == TOWER_STATE_IDLE) resetAtkRect();
        engine::Sprite* old = getSprite();
        // Setting the same state again keeps the picture; stateSet makes the first call build one
        // whatever value the state starts with.
        if (!old || !d->stateSet || state != d->state) {
            int tag = 0, z = 0;
            if (old) {
                tag = old->getTag();
                z = old->getZOrder();
                if (old->getParent()) old->getParent()->removeChild(old, false);
            }
            // The tower's name is part of the file name: "ice" gives towers/iceidle__000.png.
            engine::Sprite* picture = createAnimationSprite("towers/" + d->towerData->name + "idle__000.png");
            picture->setAnchorPoint(engine::Point(0.5f, 0));
            picture->setTag(tag);
            picture->setZOrder(z);
            setSprite(picture);
        }
    }
    // Stored last, since the test above compares the new state with the old one.
    d->state = state;
    d->stateSet = true;
}

// Reached from the constructor for a finished tower and from processBuild when the countdown ends.
// setState must come first: it creates the picture the rest relies on.
void ObjectTower::setFirstCreate() {
    setState(TOWER_STATE_IDLE);
    engine::Sprite* picture = getSprite();
    // Also stops a tower without data, which got no picture, before d->towerData is read below.
    if (!picture || !d->layer || !d->cell) return;
    d->layer->addSprite(picture, d->cell->column + 1, d->cell->row + 1, 0, kTowerZ);
    // The tower joins the collision pass only now, so a site under construction neither picks
    // targets nor collects auras.
    d->layer->registerActiveObject(this);
    const engine::Point base = basePoint();
    picture->setPosition(base);
    const engine::Size size = picture->getContentSize();
    ObjectManager* registry = ObjectManager::instance();
    for (const SShooterData* data : d->towerData->shooters) {
        auto* shooter = new ShooterObject(data, d->towerData->bulletData, d->layer,
                                          engine::Rect(base.x, base.y, size.width, size.height));
        // Shooters are added to the registry here, whereas the aura below adds itself in its own
        // constructor.
        registry->addTileObject(shooter);
        d->shooterIds.push_back(shooter->getTileObjectId());
    }
    // A radius below 1 means this level carries no aura.
    if (d->towerData->bufRadius >= 1) {
        auto* aura = new ObjectToweBuff(d->towerData->bufType, getCentre(),
                                        static_cast<float>(d->towerData->bufRadius), d->layer);
        d->ownAuraId = aura->getTileObjectId();
        engine::Sprite* ray = createAnimationSprite("effects/towerRay2.png");
        ray->setPosition(engine::Point(size.width / 2, size.height / 2));
        // Drawn behind the tower and behind the tint sprite, which resetBuffEffect adds at -1.
        picture->addChild(ray, -2);
        ray->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::ScaleTo::create(0.5f, 0.7f), engine::ScaleTo::create(0.5f, 1.1f))));
    }
}

void ObjectTower::loops(float dt) {
    if (getDestroy()) return;
    switch (d->state) {
    case TOWER_STATE_BUILD:
        processBuild(dt);
        break;
    case TOWER_STATE_IDLE:
        processIdle(dt);
        break;
    case TOWER_STATE_ATTACK:
        processAttack(dt);
        break;
    }
}

// The time left lives in the cell, not in the tower. With a total of 10 and 4 left, the gauge
// shows (10 - 4) / 10 * 100 = 60.
void ObjectTower::processBuild(float dt) {
    if (!d->cell || !d->towerData) return;
    // A level built in no time (or a countdown landing on 0) is finished, not stuck: the
    // player has paid for it.
    float remaining = d->cell->buildTime - dt;
    d->cell->buildTime = remaining;
    const float total = d->towerData->buildTime;
    if (d->buildGauge && total > 0) d->buildGauge->setPercentage((total - remaining) / total * 100);
    if (!isCountdownOver(remaining)) return;
    // Drops any overshoot below zero, so the cell holds exactly 0 for a finished tower.
    d->cell->buildTime = 0;
    removeBuildSite();
    if (d->layer) d->layer->removeInTileSprite(d->cell->column, d->cell->row);
    // Moves the state to idle, so the next step runs processIdle and this countdown is not entered
    // again.
    setFirstCreate();
    soundFxService::instance()->playOnce("sound/sfx/construction.mp3");
}

void ObjectTower::processAttack(float) {}

// Called at the end of building, on destruction and from the destructor; the pointers are reset so
// a later call finds nothing to do.
void ObjectTower::removeBuildSite() {
    if (d->buildTube) {
        d->buildTube->removeFromParent();
        d->buildTube.reset();
    }
    if (d->buildGauge) {
        d->buildGauge->removeFromParent();
        d->buildGauge.reset();
    }
}

void ObjectTower::setDestroy() {
    const bool building = d->state == TOWER_STATE_BUILD;
    TileObject::setDestroy();
    // A site torn down half-built must not keep its countdown: the plot would stay blocked.
    if (building) {
        removeBuildSite();
        if (d->cell) d->cell->buildTime = 0;
    }
    if (engine::Sprite* picture = getSprite(); picture && picture->getParent())
        picture->getParent()->removeChild(picture, false);
    removeSprite();
    ObjectManager* registry = ObjectManager::instance();
    // Walks a copy, so nothing done in answer can change the list during the loop. Each live aura
    // then forgets this tower and getTowers no longer lists it.
    const std::vector<int> auras = d->auras;
    for (int id : auras)
        if (auto* aura = registry->getLive<AuraInterface>(id, OBJECT_TOWER_BUFF))
            aura->unregisterTower(getTileObjectId());
}

STileTypeData* ObjectTower::getTileTypeData() {
    return d->cell;
}

// Null when the name was not found.
const STowerData* ObjectTower::getTowerData() const {
    return d->towerData;
}

ETowerState ObjectTower::getState() const {
    return d->state;
}

// -1 when there is no target. The id can name an enemy that has just died until processIdle or the
// next collision clears it.
int ObjectTower::getTargetId() const {
    return d->targetId;
}

// Can dip below 0 on the step it falls due: 0.01 left and a step of 0.02 give -0.01, which fireAt
// carries into the next period.
float ObjectTower::getReload() const {
    return d->reload;
}

// Includes a range aura: a base of 100 with percentAuraRange at 50 gives 150.
int ObjectTower::getAttackRadius() const {
    return d->radius;
}

// Looked up afresh on each call and shorter once a shooter is gone, which is why fireAt checks its
// index against the size.
std::vector<ShooterObject*> ObjectTower::getShooters() const {
    std::vector<ShooterObject*> live;
    for (int id : d->shooterIds)
        if (auto* shooter = ObjectManager::instance()->getLive<ShooterObject>(id, OBJECT_SHOOTER))
            live.push_back(shooter);
    return live;
}

const std::vector<int>& ObjectTower::getAuras() const {
    return d->auras;
}

int ObjectTower::getOwnAuraId() const {
    return d->ownAuraId;
}
