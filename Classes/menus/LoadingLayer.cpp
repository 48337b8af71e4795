/*
 * Shows a background with an enemy walking over it, then swaps the walker for a dying picture. The
 * constructor starts a tagged move, and loops() polls for that tag: once the action is gone, the
 * walk is over.
 */
#include "menus/LoadingLayer.h"

#include "data/EnemyCenter.h"
#include "engine/actions/MoveBy.h"
#include "engine/platform/Director.h"
#include "engine/scene/Sprite.h"
#include "iFunction.h"
#include "media/iFunctionSprites.h"

LoadingLayer::LoadingLayer() : parentLayer(0, 0) {
    const float r = getRetinaRatio();
    const bool wide = isIphone5();
    engine::Sprite* background =
        createAnimationSprite(wide ? "UI/menu/loadingScreen5.png" : "UI/menu/loadingScreen.png", false, -1);
    background->setAnchorPoint(engine::Point(0, 0));
    if (wide && background->getContentSize().width > 0) {
        background->setScaleX(engine::Director::instance()->getWinSize().width /
                              background->getContentSize().width);
    }
    addChild(background, 0);

    m_enemy = EnemyCenter::instance()->getEnemyData();
    // With no enemy no walker is made; loops() tests m_walker before it reads m_enemy.
    if (!m_enemy) return;
    m_walker = createAnimationSprite("enemys/" + m_enemy->name + "walk__000.png");
    m_walker->setAnchorPoint(engine::Point(m_enemy->ax, m_enemy->ay));
    // The walk pictures face left; this one walks to the right.
    m_walker->setFlipX(true);
    m_walker->setPosition(engine::Point(static_cast<float>(getRightOffsetX()) + 296 * r, 288 * r));
    addChild(m_walker, 0);
    // From 296 to 692 points past the right offset, so 198 points a second.
    engine::Action* walk = engine::MoveBy::create(2.0f, engine::Point(396 * r, 0));
    walk->setTag(WALK_ACTION_TAG);
    m_walker->runAction(walk);
}

void LoadingLayer::loops(float) {
    ++m_loops;
    if (!m_walker || m_walker->getActionByTag(WALK_ACTION_TAG)) return;
    engine::Sprite* dying = createAnimationSprite("enemys/" + m_enemy->name + "Die__000.png");
    const engine::Point at = m_walker->getPosition();
    // At ratio 1, a walker 100 high puts the dying picture 34 above its position.
    dying->setPosition(
        engine::Point(at.x, at.y + m_walker->getContentSize().height / 2 - 16 * getRetinaRatio()));
    addChild(dying, 0);
    m_walker->removeFromParentAndCleanup(true);
    // Cleared so that later calls return early and the swap happens once.
    m_walker = nullptr;
}
