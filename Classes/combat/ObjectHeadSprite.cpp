/*
 * Shows an animated picture on the battlefield and marks itself destroyed once no action runs on
 * it any more. The constructor places the picture and initialData starts the animation; loops then
 * watches for its end. Unlike a bullet, it does not add itself to the registry.
 */
#include "combat/ObjectHeadSprite.h"

#include "battlefield/TileMapLayer.h"
#include "iFunction.h"
#include "media/iFunctionSprites.h"

#include <algorithm>

ObjectHeadSprite::ObjectHeadSprite(const char* file, engine::Point position, TileMapLayer* layer)
    : TileObject(OBJECT_SPRITE, false) {
    engine::Sprite* picture = getSpriteSingle(file, false);
    m_animation = createAnimationAction(file, -1);
    setSprite(picture);
    picture->setPosition(position);
    // An empty grid would give std::clamp an upper bound of -1, below its lower bound, which is
    // undefined.
    if (layer && layer->getColumnCount() > 0 && layer->getRowCount() > 0) {
        const engine::Rect box = picture->boundingBox();
        // A corner past the map's edge takes the depth of the nearest tile.
        const int row = std::clamp(layer->getRowIndex(box.getMinY()), 0, layer->getRowCount() - 1);
        const int column =
            std::clamp(layer->getColumnIndex(box.getMinX() + box.size.width), 0, layer->getColumnCount() - 1);
        layer->addSprite(picture, column, row, 0, -1);
    } else if (layer) {
        layer->addChild(picture);
    }
    initialData(position);
}

ObjectHeadSprite::~ObjectHeadSprite() = default;

void ObjectHeadSprite::initialData(engine::Point position) {
    engine::Sprite* picture = getSprite();
    if (!picture) return;
    // Without this, a repeated call would leave the earlier run active beside the new one.
    picture->stopAllActions();
    if (m_animation) picture->runAction(m_animation.get());
    picture->setPosition(position);
}

void ObjectHeadSprite::loops(float) {
    if (getDestroy()) return;
    engine::Sprite* picture = getSprite();
    // Without an animation nothing ever runs, so the first step already ends the object.
    if (!picture || picture->numberOfRunningActions() == 0) markDestroyed();
}

void ObjectHeadSprite::setDestroy() {
    TileObject::setDestroy();
    removeSprite();
}
