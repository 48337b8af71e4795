#include "combat/ObjectNapalm.h"

#include "battlefield/ObjectManager.h"
#include "battlefield/TileMapLayer.h"
#include "combat/Countdown.h"
#include "combat/StandardEnemy.h"
#include "data/GameProperty.h"
#include "data/LenientNumbers.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "iFunction.h"
#include "iRandom.h"
#include "media/iFunctionSprites.h"
#include "media/soundFxService.h"

#include <algorithm>

namespace {
constexpr const char* kAreaPicture = "effects/napalmActiveArea__000.png";
constexpr const char* kFlamePicture = "effects/fxfirebottle__000.png";
constexpr int kFlames = 10;

std::string property(const char* name) {
    return GameProperty::instance()->getPropertyValue(name);
}

// A random offset that keeps a flame of half width `inset` inside a span of `span`; the middle
// when the flame is wider than the span.
int flameOffset(float span, int inset) {
    const int low = static_cast<int>(-span / 2 + static_cast<float>(inset));
    const int high = static_cast<int>(span / 2 - static_cast<float>(inset));
    return high > low ? iRandom::instance()->irand(low, high) : 0;
}
} // namespace

struct ObjectNapalmPrivate {
    float remaining = 0;
    TileMapLayer* layer = nullptr; // the battlefield outlives its napalm
    engine::RefPtr<engine::Action> animation;
};

ObjectNapalm::ObjectNapalm(engine::Point position, TileMapLayer* layer)
    : TileObject(OBJECT_NAPALM, false), d(std::make_unique<ObjectNapalmPrivate>()) {
    d->layer = layer;
    d->remaining = lenient::toFloat(lenient::leadingDouble(property("napalmActiveTime").c_str()));
    engine::Sprite* picture = getSpriteSingle(kAreaPicture, false);
    d->animation = createAnimationAction(kAreaPicture, -1);
    const float radius =
        static_cast<float>(lenient::leadingInt(property("napalmRadius").c_str())) * getRetinaRatio();
    const float width = picture->getContentSize().width;
    if (width > 0) {
        picture->setScale(radius / (width / 2));
    } else {
        engine::log(engine::LogLevel::Warning, "combat",
                    "Napalm picture %s has no width; the area keeps its own size", kAreaPicture);
    }
    setSprite(picture);
    if (layer)
        layer->addSprite(picture, layer->getColumnIndex(position.x), layer->getRowIndex(position.y), 0, 0);
    ObjectManager::instance()->addTileObject(this);
    initialData(position);
    if (layer) layer->registerActiveObject(this);
}

ObjectNapalm::~ObjectNapalm() = default; // the base leaves the collision list

void ObjectNapalm::initialData(engine::Point position) {
    engine::Sprite* picture = getSprite();
    if (!picture) return;
    picture->stopAllActions();
    picture->removeAllChildren();
    if (d->animation) picture->runAction(d->animation.get());
    const engine::Size local = picture->getContentSize();
    const float width = local.width * picture->getScaleX(), height = local.height * picture->getScaleY();
    picture->setPosition(position);
    // Drawn over the tiles it covers and under the pictures of the rows below it, as every
    // picture standing on the map; an edge past the map takes the depth of the nearest tile.
    TileMapLayer* layer = d->layer;
    if (layer && layer->getColumnCount() > 0 && layer->getRowCount() > 0 && picture->getParent() == layer) {
        const int column =
            std::clamp(layer->getColumnIndex(position.x + width / 2), 0, layer->getColumnCount() - 1);
        const int row = std::clamp(layer->getRowIndex(position.y - height / 2), 0, layer->getRowCount() - 1);
        layer->reorderChild(picture, TileMapLayer::getSpriteId(column, row, layer->getColumnCount()));
    }

    const int blast =
        lenient::truncToInt(lenient::leadingDouble(property("napalmRadius").c_str()) * getRetinaRatio());
    ObjectManager::instance()->setDamageInCircle(position, blast);

    // The flames are children of the area and are scaled with it, so they are placed in its
    // unscaled space: that keeps them inside the area whatever its radius.
    for (int i = 0; i < kFlames; ++i) {
        engine::Sprite* flame = createAnimationSprite(kFlamePicture);
        const int inset = static_cast<int>(flame->getContentSize().width / 2);
        const int x = flameOffset(local.width, inset);
        const int y = flameOffset(local.height, inset);
        flame->setPosition(
            engine::Point(local.width / 2 + static_cast<float>(x), local.height / 2 + static_cast<float>(y)));
        picture->addChild(flame, 0);
    }
    soundFxService::instance()->playOnce("sound/sfx/napalm.mp3");
}

void ObjectNapalm::loops(float dt) {
    if (getDestroy()) return;
    if (d->remaining > 0) d->remaining -= dt;
    if (isCountdownOver(d->remaining)) {
        d->remaining = 0;
        markDestroyed();
    }
}

void ObjectNapalm::onCollideWithTileObject(int otherId) {
    if (getDestroy()) return;
    if (auto* enemy = ObjectManager::instance()->getLive<StandardEnemy>(otherId, OBJECT_ENEMY))
        enemy->addHoldingEffectData(EFFECT_BURN);
}

void ObjectNapalm::setDestroy() {
    TileObject::setDestroy();
    removeSprite();
}

float ObjectNapalm::getRemaining() const {
    return d->remaining;
}
