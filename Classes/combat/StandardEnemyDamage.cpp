// What hurts and slows a StandardEnemy: damage and death, bullet hits and held effects.
#include "battlefield/ObjectManager.h"
#include "battlefield/TileMapLayer.h"
#include "combat/ObjectHeadSprite.h"
#include "combat/StandardEnemy.h"
#include "combat/StandardEnemyPrivate.h"
#include "data/GameProperty.h"
#include "data/SEnemyInfo.h"
#include "data/TowerRecords.h"
#include "media/soundFxService.h"
#include "progress/AchievementsCenter.h"

#include <algorithm>
#include <string>

namespace {
float property(const char* name) {
    return GameProperty::instance()->getPropertyNumber(name);
}

bool isOver(EEnemyState state) {
    return state == ENEMY_STATE_DEAD || state == ENEMY_STATE_ESCAPED;
}
} // namespace

// A hit may take more than is left, so the gauge is clamped: of 80 hit points, 20 left show 25
// percent, and -30 shows 0. The check on hp also prevents a division by zero.
void StandardEnemy::addHP(float amount) {
    Enemy::addHP(amount);
    if (d->lifeGauge && d->info && d->info->hp > 0)
        d->lifeGauge->setPercentage(std::max(0.0f, getHP()) / static_cast<float>(d->info->hp) * 100);
}

// True only when this very call kills. holdEffects then skips the walk, and setCollideByBullet
// skips the weapon's effect. A burn passes noBlood, as it costs hit points in every step.
bool StandardEnemy::upHpAndState(float amount, bool noBlood) {
    // Area damage can reach an enemy that died earlier in the same step: it pays only once.
    if (getDestroy() || isOver(getState())) return false;
    addHP(amount);
    BattleHost* host = findBattleHost(d->layer);
    if (!noBlood && host) {
        const engine::Rect head = getHeadRect();
        host->createBloodFx(engine::Point(head.getMidX(), head.getMidY()));
    }
    if (getHP() > 0) return false;
    die();
    return true;
}

// Reached only through upHpAndState, whose getDestroy check keeps out enemies built without info,
// so info is not null here.
void StandardEnemy::die() {
    // Flag and state come before rewards and aimers: anything that hits this enemy again from
    // there is turned away by upHpAndState, and the coins are paid once.
    markDestroyed();
    storeState(ENEMY_STATE_DEAD);
    AchievementsCenter::instance()->registerAchievements(TARGET_KILL_ZOMBIE, 1);
    if (!d->info->deadSfx.empty())
        soundFxService::instance()->playOnce(("sound/sfx/" + d->info->deadSfx + ".mp3").c_str());
    engine::Sprite* sprite = getSprite();
    const engine::Point feet = sprite ? sprite->getPosition() : engine::Point();
    if (BattleHost* host = findBattleHost(d->layer)) {
        host->addCoins(d->info->reword);
        host->createCoinFx(feet, 1);
        host->createCoinPopup(feet, d->info->reword);
    }
    clearAllTarget();
    if (sprite) {
        // Content size ignores scale, so it is applied by hand; feet at y 50 and a scaled height
        // of 60 put the death picture at y 80.
        const float height = sprite->getContentSize().height * sprite->getScaleY();
        const std::string file = "enemys/" + d->info->name + "Die__000.png";
        ObjectManager::instance()->addTileObject(
            new ObjectHeadSprite(file.c_str(), engine::Point(feet.x, feet.y + height / 2), d->layer));
    }
}

void StandardEnemy::setCollideByBullet(TileObject* bullet) {
    if (!bullet) return;
    auto aimer = std::find(d->targeters.begin(), d->targeters.end(), bullet->getTileObjectId());
    if (aimer == d->targeters.end()) return;
    // Taking the id out makes a bullet count once, and keeps clearAllTarget from calling back into
    // it if this hit kills.
    removeTarget(bullet->getTileObjectId());
    auto* shot = dynamic_cast<const BulletInterface*>(bullet);
    const SBulletData* weapon = shot ? shot->getBulletData() : nullptr;
    if (!weapon) return;
    // A percentAuraDamage of 25 gives a factor of 1.25, so an atk of 40 costs 50 hit points.
    const float factor = shot->hasBuffDamage() ? 1 + property("percentAuraDamage") / 100 : 1;
    if (!upHpAndState(-static_cast<float>(weapon->atk) * factor, false)) addHoldingEffectData(weapon->fx);
}

void StandardEnemy::addHoldingEffectData(EBulletEffect effect) {
    if (effect == EFFECT_NONE || getDestroy() || isOver(getState())) return;
    float time = 0, value = 0;
    switch (effect) {
    case EFFECT_BURN:
        time = property("burningTime");
        value = property("burningRate");
        break;
    case EFFECT_SLOW:
        time = property("stoneSlowTime");
        value = property("stoneSlowRatio");
        break;
    case EFFECT_STICKY:
        time = property("stickySlowTime");
        value = property("stickySlowRatio");
        break;
    case EFFECT_OIL:
        time = property("oilSlowTime");
        value = property("oilSlowRatio");
        break;
    // The time property is divided by ten: 30 holds for 3 seconds.
    case EFFECT_FIREWORK:
        // A number, so a factor such as 0.3 slows instead of stopping or doing nothing.
        time = property("fireworkActiveTime") / 10;
        value = property("fireworkSlowRatio");
        break;
    default:
        return;
    }
    // One entry per kind of effect. Different slows are held side by side, and holdEffects uses
    // the smallest factor rather than their product: 0.5 with 0.3 gives 0.3.
    auto held = std::find_if(d->effects.begin(), d->effects.end(),
                             [effect](const SHoldingEffectData& e) { return e.effect == effect; });
    if (held == d->effects.end()) {
        d->effects.push_back(SHoldingEffectData{effect, time, value});
    } else {
        held->time = time; // a new hit renews, it never stacks
        held->value = value;
    }
    // The state check keeps a ground area, which renews its effect on each contact, from
    // restarting the walk animation every time.
    if (effect != EFFECT_BURN && getState() != ENEMY_STATE_SLOW) setState(ENEMY_STATE_SLOW);
}
