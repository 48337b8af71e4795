// What a zombie shows of what happens to it: a mark beside its life bar while a burn or a slow
// holds it, gone with the effect, and "+N" of its reward where it dies.
#include "game/combat/CombatFixture.h"

#include <string>
#include <vector>

namespace {

using testing_support::CombatTest;

TEST_F(CombatTest, EachHeldEffectShowsItsMarkWhileItHolds) {
    struct Case {
        EBulletEffect effect;
        bool burn, slow;
    };
    const float dt = 1.0f / 60;
    for (Case c :
         {Case{EFFECT_BURN, true, false}, Case{EFFECT_SLOW, false, true}, Case{EFFECT_STICKY, false, true},
          Case{EFFECT_OIL, false, true}, Case{EFFECT_FIREWORK, false, true}}) {
        SCOPED_TRACE("effect " + std::to_string(c.effect));
        battlefield({". . . . . . . . A"}, 0, 0); // it stands: only the effect changes
        StandardEnemy* enemy = spawn("walker", 0, 0);
        step(dt);
        EXPECT_FALSE(enemy->hasBurnMarker() || enemy->hasSlowMarker());
        enemy->setHP(100000); // a burn must not end it first
        enemy->addHoldingEffectData(c.effect);
        step(dt);
        EXPECT_EQ(enemy->hasBurnMarker(), c.burn);
        EXPECT_EQ(enemy->hasSlowMarker(), c.slow);
        step(dt, 60 * 20); // every effect has ended
        EXPECT_TRUE(enemy->getHoldingEffects().empty());
        EXPECT_FALSE(enemy->hasBurnMarker() || enemy->hasSlowMarker()) << "the mark goes with the effect";
        ObjectManager::close();
    }
}

TEST_F(CombatTest, ADeathShowsItsRewardWhereTheZombieFell) {
    battlefield({". . . . A"}, 0, 0);
    StandardEnemy* enemy = spawn("walker", 0, 0);
    const engine::Point feet = enemy->getFootPosition();
    EXPECT_TRUE(enemy->upHpAndState(-1000, false));
    ASSERT_EQ(host->popups.size(), 1u);
    EXPECT_EQ(host->popups[0].second, host->coins) << "the coins it paid, once";
    EXPECT_FLOAT_EQ(host->popups[0].first.x, feet.x);
    EXPECT_FLOAT_EQ(host->popups[0].first.y, feet.y);
    EXPECT_FALSE(enemy->upHpAndState(-1000, false));
    EXPECT_EQ(host->popups.size(), 1u);
}

} // namespace
