// Construction, pictures and targeting of a StandardEnemy.
#include "combat/StandardEnemy.h"

#include "battlefield/ObjectManager.h"
#include "battlefield/TileMapLayer.h"
#include "combat/StandardEnemyPrivate.h"
#include "data/EnemyCenter.h"
#include "data/SEnemyInfo.h"
#include "engine/base/Log.h"
#include "iFunction.h"
#include "media/iFunctionSprites.h"

#include <algorithm>
#include <string>

namespace {
// Tag and depth of walking enemies on map layer 0: above every tile sprite of a map of up to
// 2999 tiles.
constexpr int kEnemyZ = 2999;

std::string picture(const SEnemyInfo* info, const char* suffix) {
    return "enemys/" + info->name + suffix;
}
} // namespace

// Builds in a fixed order: the sprite first, then its place on the layer, its direction field and
// the life bar, which is a child of the sprite. Joining the active objects comes last, so only a
// complete enemy gets there.
StandardEnemy::StandardEnemy(const char* name, TileMapLayer* layer, int column, int row)
    : d(std::make_unique<StandardEnemyPrivate>()) {
    d->layer = layer;
    d->info = EnemyCenter::instance()->getEnemyData(name ? name : "");
    if (!d->info || !layer) {
        engine::log(engine::LogLevel::Warning, "combat", "Can't find enemy name: %s", name ? name : "(null)");
        // storeState, not setState: with no sprite yet, setState would reach setupSprite, which
        // reads the info that may be null here.
        storeState(ENEMY_STATE_DEAD);
        markDestroyed();
        return;
    }
    setHP(static_cast<float>(d->info->hp));
    setSpeed(d->info->speed);
    storeState(ENEMY_STATE_WALK);
    d->walkAction = createAnimationAction(picture(d->info, "walk__000.png").c_str(), -1);
    d->walkUpAction = createAnimationAction(picture(d->info, "walkup__000.png").c_str(), -1);
    d->walkDownAction = createAnimationAction(picture(d->info, "walkdown__000.png").c_str(), -1);

    setupSprite(ENEMY_STATE_WALK);
    engine::Sprite* sprite = getSprite();
    layer->addSprite(sprite, column, row, 0, kEnemyZ);
    // The tile's middle on whole points, as the road's own cells are.
    const int halfTileW = layer->getTileWidth() / 2;
    // Whole-number division drops a half point: a tile 33 high moves the sprite up by 16.
    const int halfTileH = layer->getTileHeight() / 2;
    sprite->setPosition(sprite->getPosition() +
                        engine::Point(static_cast<float>(halfTileW), static_cast<float>(halfTileH)));
    // Without a tile record the field stays unset; directionAt then answers DIRECTION_NONE and no
    // run ever starts.
    if (STileTypeData* start = layer->getTileTypeData(column, row))
        d->field = layer->processDirection(start->value);
    createLifeBar();
    layer->registerActiveObject(this);
}

StandardEnemy::~StandardEnemy() = default; // the base leaves the collision list

// Needs the sprite to exist. The bar's place is in the sprite's own coordinates, centred 5 design
// points above its top edge, so it follows the enemy without being moved each step.
void StandardEnemy::createLifeBar() {
    engine::Sprite* sprite = getSprite();
    const engine::Size size = sprite->getContentSize();
    const engine::Point place(size.width / 2, size.height + 5 * getRetinaRatio());
    d->lifeTube = getSpriteSingle("enemys/lifeTube.png", false);
    d->lifeTube->setPosition(place);
    sprite->addChild(d->lifeTube.get());
    d->lifeGauge = engine::ProgressTimer::create(getSpriteSingle("enemys/lifeGuage.png", false));
    d->lifeGauge->setType(engine::ProgressTimer::Type::BAR);
    // Midpoint x of 0 with a change rate of (1, 0) pins the left edge and varies only the width,
    // so lost health empties the bar from the right.
    d->lifeGauge->setMidpoint(engine::Point(0, 1));
    d->lifeGauge->setBarChangeRate(engine::Point(1, 0));
    d->lifeGauge->setPosition(place);
    d->lifeGauge->setPercentage(100);
    sprite->addChild(d->lifeGauge.get());
}

void StandardEnemy::loops(float dt) {
    if (getDestroy()) return;
    const EEnemyState state = getState();
    if (state == ENEMY_STATE_SLOW || state == ENEMY_STATE_WALK || state == ENEMY_STATE_FAST) processMove(dt);
}

// Does its work even when the state stays the same: turnHere sets a new direction and then passes
// the current state, just to have the walk animation and the flip brought up to date.
void StandardEnemy::setState(EEnemyState state) {
    setupSprite(state);
    storeState(state);
    flipSpriteDirection();
}

// With a sprite present, the direction alone picks the animation and the state is not looked at.
// Only the call that finds no sprite creates one and uses the state, for the frame delay.
void StandardEnemy::setupSprite(EEnemyState state) {
    if (engine::Sprite* sprite = getSprite()) {
        sprite->stopAllActions();
        engine::Action* walk = d->direction == DIRECTION_UP     ? d->walkUpAction.get()
                               : d->direction == DIRECTION_DOWN ? d->walkDownAction.get()
                                                                : d->walkAction.get();
        if (walk) sprite->runAction(walk);
        return;
    }
    const int delay = state == ENEMY_STATE_SLOW ? 200 : state == ENEMY_STATE_FAST ? 50 : 100;
    engine::Sprite* sprite = createAnimationSprite(picture(d->info, "walk__000.png"), false, delay);
    sprite->setAnchorPoint(engine::Point(d->info->ax, d->info->ay));
    setSprite(sprite);
}

// Up, down and no direction keep the last flip.
void StandardEnemy::flipSpriteDirection() {
    engine::Sprite* sprite = getSprite();
    if (!sprite) return;
    // The sideways art faces left.
    if (d->direction == DIRECTION_LEFT)
        sprite->setFlipX(false);
    else if (d->direction == DIRECTION_RIGHT)
        sprite->setFlipX(true);
}

// holdEffects calls this in every step of a burn, so an existing flame must be left alone.
void StandardEnemy::createBurnSprite() {
    engine::Sprite* sprite = getSprite();
    if (d->burnSprite || !sprite) return;
    d->burnSprite = createAnimationSprite("towers/burn__000.png");
    d->burnSprite->setAnchorPoint(engine::Point(0.5f, 0));
    d->burnSprite->setPosition(engine::Point(sprite->getContentSize().width / 2, 0));
    sprite->addChild(d->burnSprite.get());
}

void StandardEnemy::removeBurnSprite() {
    if (!d->burnSprite) return;
    // Detached before the reference is dropped: reset alone would leave the flame on the sprite,
    // which holds its children too.
    d->burnSprite->removeFromParent();
    d->burnSprite.reset();
}

// Called in each step with the current truth; show acts only on a change, creating a marker when
// it turns on and dropping it when it turns off.
void StandardEnemy::showEffectMarkers(bool burning, bool slowed) {
    engine::Sprite* sprite = getSprite();
    if (!sprite || !d->lifeTube) return;
    // Either side of the life bar: the flame on the left, the frost on the right.
    const engine::Point bar = d->lifeTube->getPosition();
    // A tube 40 wide at ratio 1 gives 27, so the markers sit 27 to either side of the bar's
    // middle.
    const float reach = d->lifeTube->getContentSize().width / 2 + 7 * getRetinaRatio();
    auto show = [&](engine::RefPtr<engine::Sprite>& marker, bool on, const char* file, float side) {
        if (!on) {
            if (marker) marker->removeFromParent();
            marker.reset();
            return;
        }
        if (marker) return;
        marker = getSpriteSingle(file, false);
        marker->setPosition(bar + engine::Point(side * reach, 0));
        sprite->addChild(marker.get(), 2);
    };
    show(d->burnMarker, burning, "UI/game/burnMarker.png", -1);
    show(d->slowMarker, slowed, "UI/game/slowMarker.png", 1);
}

bool StandardEnemy::hasBurnMarker() const {
    return d->burnMarker.get() != nullptr;
}

bool StandardEnemy::hasSlowMarker() const {
    return d->slowMarker.get() != nullptr;
}

void StandardEnemy::setDestroy() {
    // The registry calls this right before deleting; the flag is the enemy's own business.
    showEffectMarkers(false, false);
    removeBurnSprite();
    // Released after the markers, since showEffectMarkers returns early without the tube and would
    // leave them in place.
    d->lifeTube.reset();
    d->lifeGauge.reset();
    removeSprite();
}

void StandardEnemy::onCollideWithTileObject(int otherId) {
    TileObject* other = ObjectManager::instance()->getLive<TileObject>(otherId, OBJECT_OBSTACLE);
    // The cast gives null for a null object as well as for one that is no BulletInterface. Contact
    // passes on only the effect; the area itself takes the hit points.
    if (auto* hazard = dynamic_cast<const BulletInterface*>(other)) {
        if (const SBulletData* weapon = hazard->getBulletData()) addHoldingEffectData(weapon->fx);
    }
}

// Duplicates are not filtered: an id added twice is listed twice, and one removeTarget erases
// both.
void StandardEnemy::setAsTarget(int id) {
    d->targeters.push_back(id);
}

void StandardEnemy::removeTarget(int id) {
    std::erase(d->targeters, id);
}

void StandardEnemy::clearAllTarget() {
    // Telling an aimer to forget may make it look back at this enemy: walk a copy.
    const std::vector<int> aimers = std::move(d->targeters);
    // A moved-from vector is valid but its content is unspecified, so it is emptied explicitly
    // before any aimer is told.
    d->targeters.clear();
    ObjectManager* registry = ObjectManager::instance();
    for (int id : aimers) {
        if (auto* aimer = dynamic_cast<TargetingInterface*>(registry->getObjectById(id)))
            aimer->setTargetObjectNull();
    }
}

// For a box at (100, 50) sized 40 × 60 and a radius of 12, the corner is x = 100 + 20 - 12 = 108
// and y = 50 + 60 - 24 = 86, with sides of 24. The corner is cut to whole points; without a sprite
// or info the result is an empty rectangle.
engine::Rect StandardEnemy::getHeadRect() const {
    engine::Sprite* sprite = getSprite();
    if (!sprite || !d->info) return engine::Rect();
    const engine::Rect b = sprite->boundingBox();
    const float radius = d->info->radius;
    return engine::Rect(static_cast<float>(static_cast<int>(b.origin.x + b.size.width / 2 - radius)),
                        static_cast<float>(static_cast<int>(b.origin.y + b.size.height - 2 * radius)),
                        2 * radius, 2 * radius);
}

// The sprite's position is where its anchor lies, so this is the foot only as far as the info's ax
// and ay put the anchor there. Without a sprite it is the origin.
engine::Point StandardEnemy::getFootPosition() const {
    engine::Sprite* sprite = getSprite();
    return sprite ? sprite->getPosition() : engine::Point();
}

const SEnemyInfo* StandardEnemy::getInfo() const {
    return d->info;
}

EDirection StandardEnemy::getDirection() const {
    return d->direction;
}

const std::vector<SHoldingEffectData>& StandardEnemy::getHoldingEffects() const {
    return d->effects;
}

// Answers from the flame, not from the effect list: it turns true in the first holdEffects after
// the hit, not at the hit itself.
bool StandardEnemy::isBurning() const {
    return d->burnSprite.get() != nullptr;
}
