/*
 * Sets up the effect layer's two clocks and adds short-lived sprites to the battle. The ring's
 * loops run on the layer itself, while coins and blood are parented to a child that is its own
 * clock root and are handed to ObjectManager. Map and HUD are reached through the owner and are
 * null without one.
 */
#include "play/EffectLayer.h"

#include "base/parentLayer.h"
#include "play/EffectLayerPrivate.h"
#include "play/GameLayer.h"

#include "battlefield/ObjectManager.h"
#include "combat/ObjectSprite.h"
#include "engine/actions/JumpBy.h"
#include "iFunction.h"
#include "iRandom.h"

#include <cstdio>

EffectLayer::EffectLayer(SLevelData* level, GameLayer* owner)
    : UserInterfaceLayer(0, 0), m_level(level), m_owner(owner), d(std::make_unique<EffectLayerPrivate>()) {
    m_play = engine::Node::create();
    m_play->setClockRoot(true);
    addChild(m_play.get(), 0);
}

EffectLayer::~EffectLayer() = default;

TileMapLayer* EffectLayer::battlefield() const {
    return m_owner ? m_owner->getTileMap() : nullptr;
}

InterfaceLayer* EffectLayer::levelHud() const {
    return m_owner ? m_owner->getHud() : nullptr;
}

void EffectLayer::loops(float) {
    loopsForCreateTowerRing();
    loopsForRingInfo();
}

void EffectLayer::setEnable(bool enable) {
    UserInterfaceLayer::setEnable(enable);
    if (enable) {
        updateRingStatus();
    } else {
        hideRingInfo();
    }
}

void EffectLayer::createCoinFx(engine::Point point, float scale) {
    // The zero offset brings the coin down where it started; the two jumps share the 1.5 s, 0.75 s
    // each.
    engine::Action* jump = engine::JumpBy::create(1.5f, engine::Point(0, 0), 50 * getRetinaRatio(), 2);
    ObjectManager::instance()->addTileObject(
        new ObjectSprite("UI/game/coinDrop__000.png", point, m_play.get(), scale, true, jump));
}

void EffectLayer::createBloodFx(engine::Point point) {
    iRandom* random = iRandom::instance();
    const int kind = random->irand(2);
    // Scaled by r below, so the scatter keeps its proportion on each screen: with r = 2, a dx of
    // -1 shifts the splash 2 points left.
    const float dx = static_cast<float>(random->irand(-2, 2)), dy = static_cast<float>(random->irand(-2, 2));
    char file[64];
    std::snprintf(file, sizeof file, "enemys/zombieblood%d__000.png", kind + 1);
    const float r = getRetinaRatio();
    ObjectManager::instance()->addTileObject(new ObjectSprite(
        file, engine::Point(point.x + dx * r, point.y + dy * r), m_play.get(), 1, true, nullptr));
}
