#include "combat/ObstracleObject.h"

#include "battlefield/ObjectManager.h"
#include "battlefield/TileMapLayer.h"
#include "combat/Countdown.h"
#include "combat/StandardEnemy.h"
#include "data/TowerRecords.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "iFunction.h"
#include "media/iFunctionSprites.h"

#include <algorithm>
#include <vector>

namespace {
// On map layer 0 above every tile and in-tile picture (their depth is the tile's sprite id,
// under 384 on a 24 × 16 map), but under the towers (2998) and the zombies (2999): a stain on
// the road is walked over, it does not cover the walkers.
constexpr int kAreaZ = 2997;
// Height of the strip around a zombie's feet that must lie in the area to be hurt, in design
// points: the area is on the ground, a head reaching over it stays unharmed.
constexpr float kFeetStrip = 5;

const char* pictureFor(EBulletEffect fx) {
    switch (fx) {
    case EFFECT_BURN:
        return "effects/fxfirebottle__000.png";
    case EFFECT_STICKY:
        return "effects/fxglue__000.png";
    case EFFECT_OIL:
        return "effects/fxoil__000.png";
    default:
        return "effects/fxdamagearea__000.png";
    }
}
} // namespace

struct ObstracleObjectPrivate {
    TileMapLayer* layer = nullptr; // the battlefield outlives its areas
    const SBulletData* bulletData = nullptr;
    float remaining = 0;
    std::vector<int> damaged; // each zombie pays once per area
    engine::RefPtr<engine::Action> animation;
};

ObstracleObject::ObstracleObject(engine::Point position, const SBulletData* weapon, TileMapLayer* layer)
    : TileObject(OBJECT_OBSTACLE, false), d(std::make_unique<ObstracleObjectPrivate>()) {
    d->layer = layer;
    d->bulletData = weapon;
    if (!weapon) {
        engine::log(engine::LogLevel::Warning, "combat", "Ground area %d has no weapon; it ends at once",
                    getTileObjectId());
        markDestroyed();
        return;
    }
    d->remaining = weapon->aoeTime;
    const char* file = pictureFor(weapon->fx);
    d->animation = createAnimationAction(file, -1);
    engine::Sprite* picture = getSpriteSingle(file, false);
    const float width = picture->getContentSize().width;
    if (width > 0) {
        picture->setScale(static_cast<float>(weapon->aoeRadius) / (width / 2));
    } else {
        engine::log(engine::LogLevel::Warning, "combat",
                    "Ground area picture %s has no width; the area keeps its own size", file);
    }
    setSprite(picture);
    if (layer)
        layer->addSprite(picture, layer->getColumnIndex(position.x), layer->getRowIndex(position.y), 0,
                         kAreaZ);
    initialData(position);
    if (layer) layer->registerActiveObject(this);
}

ObstracleObject::~ObstracleObject() = default; // the base leaves the collision list

void ObstracleObject::initialData(engine::Point position) {
    engine::Sprite* picture = getSprite();
    if (!picture) return;
    picture->stopAllActions();
    if (d->animation) picture->runAction(d->animation.get());
    picture->setPosition(position);
}

void ObstracleObject::loops(float dt) {
    if (getDestroy()) return;
    if (d->remaining > 0) d->remaining -= dt;
    if (isCountdownOver(d->remaining)) markDestroyed();
}

void ObstracleObject::onCollideWithTileObject(int otherId) {
    const SBulletData* weapon = d->bulletData;
    // Effect areas act through the zombie, which reads the weapon's fx from this area.
    if (getDestroy() || !weapon || weapon->atk == 0 || weapon->fx != EFFECT_NONE) return;
    auto* enemy = ObjectManager::instance()->getLive<StandardEnemy>(otherId, OBJECT_ENEMY);
    engine::Sprite* picture = getSprite();
    if (!enemy || !picture) return;
    if (std::find(d->damaged.begin(), d->damaged.end(), otherId) != d->damaged.end()) return;
    const engine::Size feet(static_cast<float>(enemy->GetBoundingBox()->GetWidth()),
                            kFeetStrip * getRetinaRatio());
    if (!TileObject::CircleIntersetRect(picture->getPosition(), static_cast<float>(weapon->aoeRadius),
                                        enemy->getFootPosition(), feet))
        return;
    d->damaged.push_back(otherId);
    enemy->upHpAndState(-static_cast<float>(weapon->atk), false);
}

void ObstracleObject::setDestroy() {
    TileObject::setDestroy();
    removeSprite();
}

const SBulletData* ObstracleObject::getBulletData() const {
    return d->bulletData;
}

float ObstracleObject::getRemaining() const {
    return d->remaining;
}
