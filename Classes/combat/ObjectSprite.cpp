/*
 * Plays one picture's animation and optional extra action, and polls in loops for the moment
 * nothing is running. At that point it only marks the object; setDestroy is what takes the picture
 * away.
 */
#include "combat/ObjectSprite.h"

#include "engine/scene/Node.h"
#include "iFunction.h"
#include "media/iFunctionSprites.h"

ObjectSprite::ObjectSprite(const char* file, engine::Point position, engine::Node* parent, float scale,
                           bool autoRemove, engine::Action* extraAction)
    : TileObject(OBJECT_SPRITE, false), m_autoRemove(autoRemove),
      m_animation(createAnimationAction(file, -1)), m_extraAction(extraAction) {
    engine::Sprite* picture = getSpriteSingle(file, false);
    picture->setScale(scale);
    setSprite(picture);
    if (parent) parent->addChild(picture, 0);
    // Called from the constructor, so this version runs even when a derived class overrides it.
    initialData(position);
}

ObjectSprite::~ObjectSprite() = default;

void ObjectSprite::initialData(engine::Point position) {
    engine::Sprite* picture = getSprite();
    if (!picture) return;
    // Clears what an earlier call started, so calling again restarts the picture.
    picture->stopAllActions();
    if (m_animation) picture->runAction(m_animation.get());
    picture->setPosition(position);
    if (m_extraAction) picture->runAction(m_extraAction.get());
}

void ObjectSprite::loops(float) {
    // Without autoRemove the object stays until something else destroys it.
    if (!m_autoRemove || getDestroy()) return;
    engine::Sprite* picture = getSprite();
    if (!picture || picture->numberOfRunningActions() == 0) markDestroyed();
}

void ObjectSprite::setDestroy() {
    TileObject::setDestroy();
    removeSprite();
}
