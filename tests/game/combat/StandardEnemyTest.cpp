// A zombie's walk, held effects, damage, death and escape.
#include "combat/ObjectHeadSprite.h"
#include "data/TowerRecords.h"
#include "game/combat/CombatFixture.h"

#include <cmath>

namespace {

using testing_support::CombatTest;

// Right along row 0, down column 4 to the gate at (4, 2).
const std::vector<std::string> kLRoad = {"8 8 8 8 1", ". . . . 9", ". . . . A"};

// A bullet as an enemy sees it: a weapon and an aura flag.
class TestBullet : public TileObject, public BulletInterface, public TargetingInterface {
public:
    explicit TestBullet(int atk, EBulletEffect fx, bool aura = false)
        : TileObject(OBJECT_BULLET, true), aura(aura) {
        weapon.atk = atk;
        weapon.fx = fx;
    }
    const SBulletData* getBulletData() const override { return &weapon; }
    bool hasBuffDamage() const override { return aura; }
    void setTargetObjectNull() override { ++forgotten; }
    SBulletData weapon;
    bool aura;
    int forgotten = 0;
};

struct WalkCase {
    std::vector<std::string> road;
    int startColumn, startRow;
    float dt;
    float speed;
};

// Every step stays on the centre line of a road tile (an overshoot at a turn leaves the road),
// the zombie gets through the gate and costs its hearts, and it pays nothing.
TEST_F(CombatTest, WalksTileCentreToTileCentreWithoutOvershootAndEscapesAtTheGate) {
    // Its T junction at (0, 0): down, then right along the bottom to the gate.
    const std::vector<std::string> tRoad = {"4 8 1", "9 . 9", "2 8 A"};
    for (const WalkCase& c : {WalkCase{kLRoad, 0, 0, 1.0f / 60, 40}, WalkCase{kLRoad, 0, 0, 1.0f / 30, 40},
                              WalkCase{kLRoad, 0, 0, 0.05f, 40}, WalkCase{kLRoad, 0, 0, 0.013f, 40},
                              // A step longer than half a tile lands straight on the gate's centre.
                              WalkCase{kLRoad, 0, 0, 1.0f / 30, 1500}, WalkCase{tRoad, 0, 0, 1.0f / 60, 40},
                              WalkCase{tRoad, 0, 0, 1.0f / 30, 300}, WalkCase{tRoad, 1, 0, 1.0f / 60, 40}}) {
        battlefield(c.road, c.startColumn, c.startRow);
        resources.write("enemys/enemys.xml",
                        "<iScript><enemy name=\"walker\" speed=\"" + std::to_string(c.speed) +
                            "\" hp=\"100\" atk=\"2\" reword=\"5\" radius=\"10\" /></iScript>");
        EnemyCenter::close();
        XMLDocumentManager::close();
        host->hearts = 20;
        StandardEnemy* enemy = spawn("walker", c.startColumn, c.startRow);
        const int id = enemy->getTileObjectId();
        EXPECT_EQ(enemy->getFootPosition(), centre(c.startColumn, c.startRow));
        EDirection** field = map->processDirection(1);
        int steps = 0;
        while (steps++ < 100000) {
            step(c.dt);
            auto* live = ObjectManager::instance()->getLive<StandardEnemy>(id, OBJECT_ENEMY);
            if (!live) break;
            const engine::Point p = live->getFootPosition();
            const int column = map->getColumnIndex(p.x), row = map->getRowIndex(p.y);
            const STileTypeData* tile = map->getTileTypeData(column, row);
            ASSERT_NE(tile, nullptr) << "off the map at " << p.x << "," << p.y;
            const bool onRoad = field[column][row] != DIRECTION_NONE || tile->function == TILE_END_POINT;
            const engine::Point middle = centre(column, row);
            EXPECT_TRUE(onRoad && (p.x == middle.x || p.y == middle.y))
                << "dt " << c.dt << " speed " << c.speed << " at " << p.x << "," << p.y;
        }
        EXPECT_EQ(ObjectManager::instance()->getObjectById(id), nullptr)
            << "escaped and deleted, dt " << c.dt;
        EXPECT_EQ(host->hearts, 18) << c.dt << " " << c.speed;
        EXPECT_EQ(host->coins, 0) << "an escape pays nothing";
        ObjectManager::close();
    }
    EXPECT_EQ(kills(), 0) << "an escape is no kill";
}

// A turn keeps the rest of its step: nine runs of one tile (360 points at 40 a second) take
// 9 s of play, at either speed and on uneven frames.
TEST_F(CombatTest, AStaircaseTakesItsLengthOverItsSpeedWhateverTheFrames) {
    battlefield({"8 1 . . . .", ". 2 1 . . .", ". . 2 1 . .", ". . . 2 1 .", ". . . . 2 A"}, 0, 0);
    for (const Frames& frames : framePatterns()) {
        host->hearts = 20;
        const int id = spawn("walker", 0, 0)->getTileObjectId();
        const long steps = playUntil(
            frames, [&] { return !ObjectManager::instance()->getLive<StandardEnemy>(id, OBJECT_ENEMY); },
            2000);
        EXPECT_NEAR(static_cast<double>(steps), 9 * 60, 1) << frames.name;
        EXPECT_EQ(host->hearts, 18) << frames.name << ": out through the gate";
        ObjectManager::close();
    }
}

// Born on the gate, it never had a run to end: it goes through at once and costs its hearts,
// and its wave can end.
TEST_F(CombatTest, AZombieBornOnAGateEscapesAtOnce) {
    battlefield({"8 8 A"}, 0, 0);
    StandardEnemy* enemy = spawn("walker", 2, 0);
    const int id = enemy->getTileObjectId();
    step(1.0f / 60);
    EXPECT_EQ(ObjectManager::instance()->getLive<StandardEnemy>(id, OBJECT_ENEMY), nullptr);
    EXPECT_EQ(host->hearts, 18);
    EXPECT_EQ(host->coins, 0);
}

TEST_F(CombatTest, AStartWithoutADirectionNeverMoves) {
    battlefield({"8 8 . 8 A"}, 0, 0);
    StandardEnemy* enemy = spawn("walker", 0, 0);
    step(1.0f / 60, 120);
    EXPECT_EQ(enemy->getFootPosition(), centre(0, 0));
    EXPECT_EQ(enemy->getDirection(), DIRECTION_NONE);
}

TEST_F(CombatTest, HeldSlowsTakeTheSmallestFactorAndRenewWithoutStacking) {
    battlefield({"8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 A"}, 0, 0);
    StandardEnemy* enemy = spawn("walker", 0, 0);
    const float dt = 1.0f / 60;
    step(dt); // the first run starts
    auto stepLength = [&] {
        const float before = enemy->getFootPosition().x;
        step(dt);
        return enemy->getFootPosition().x - before;
    };
    EXPECT_NEAR(stepLength(), 40 * dt, 1e-4);
    enemy->addHoldingEffectData(EFFECT_STICKY); // 0.5 for 2 s
    enemy->addHoldingEffectData(EFFECT_OIL);    // 0.3 for 1 s
    EXPECT_EQ(enemy->getState(), ENEMY_STATE_SLOW);
    EXPECT_NEAR(stepLength(), 0.3f * 40 * dt, 1e-4);
    step(dt, 60); // the oil runs out
    EXPECT_NEAR(stepLength(), 0.5f * 40 * dt, 1e-4);
    enemy->addHoldingEffectData(EFFECT_STICKY); // renewed, not doubled
    EXPECT_EQ(enemy->getHoldingEffects().size(), 1u);
    EXPECT_NEAR(enemy->getHoldingEffects()[0].time, 2.0f, 1e-6);
    step(dt, 121);
    EXPECT_NEAR(stepLength(), 40 * dt, 1e-4) << "the last slow has ended";
    EXPECT_EQ(enemy->getState(), ENEMY_STATE_WALK);
    // The firework's factor is a number: 0.25 slows, it neither stops nor does nothing.
    enemy->addHoldingEffectData(EFFECT_FIREWORK);
    EXPECT_NEAR(stepLength(), 0.25f * 40 * dt, 1e-4);
}

// Each slow reads its own pair of properties: the four times and ratios differ, so a slow
// that borrowed another's time or ratio shows in its pace or in when it ends.
TEST_F(CombatTest, EverySlowTakesItsOwnTimeAndRatio) {
    resources.write("gameProperty.xml", "<iScript><property name=\"stoneSlowTime\" value=\"0.5\" />"
                                        "<property name=\"stoneSlowRatio\" value=\"0.6\" />"
                                        "<property name=\"stickySlowTime\" value=\"2\" />"
                                        "<property name=\"stickySlowRatio\" value=\"0.5\" />"
                                        "<property name=\"oilSlowTime\" value=\"1\" />"
                                        "<property name=\"oilSlowRatio\" value=\"0.3\" />"
                                        "<property name=\"fireworkActiveTime\" value=\"15\" />"
                                        "<property name=\"fireworkSlowRatio\" value=\"0.25\" /></iScript>");
    GameProperty::close();
    struct Slow {
        EBulletEffect effect;
        float time, ratio;
    };
    const float dt = 1.0f / 60;
    for (Slow slow : {Slow{EFFECT_SLOW, 0.5f, 0.6f}, Slow{EFFECT_STICKY, 2, 0.5f}, Slow{EFFECT_OIL, 1, 0.3f},
                      Slow{EFFECT_FIREWORK, 1.5f, 0.25f}}) {
        SCOPED_TRACE("effect " + std::to_string(slow.effect));
        battlefield({"8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 A"}, 0, 0);
        StandardEnemy* enemy = spawn("walker", 0, 0);
        step(dt); // the first run starts
        auto stepLength = [&] {
            const float before = enemy->getFootPosition().x;
            step(dt);
            return enemy->getFootPosition().x - before;
        };
        enemy->addHoldingEffectData(slow.effect);
        ASSERT_EQ(enemy->getHoldingEffects().size(), 1u);
        EXPECT_NEAR(enemy->getHoldingEffects()[0].time, slow.time, 1e-6);
        EXPECT_NEAR(stepLength(), slow.ratio * 40 * dt, 1e-4);
        const int steps = static_cast<int>(std::lround(slow.time / dt));
        step(dt, steps - 3);
        EXPECT_NEAR(stepLength(), slow.ratio * 40 * dt, 1e-4) << "still held just before its time";
        step(dt, 2);
        EXPECT_NEAR(stepLength(), 40 * dt, 1e-4) << "over once its time has passed";
        EXPECT_EQ(enemy->getState(), ENEMY_STATE_WALK);
        ObjectManager::close();
    }
}

TEST_F(CombatTest, BurningCostsTheSameAtEveryStepSize) {
    struct Case {
        float dt;
        int steps; // covering the 3 s burn and a little more
    };
    float spent[2] = {};
    int k = 0;
    for (Case c : {Case{1.0f / 60, 200}, Case{1.0f / 30, 100}}) {
        battlefield({". . . . . . . . . . . . . . . . . . . . . . . A"}, 0, 0); // stands still
        StandardEnemy* enemy = spawn("walker", 0, 0);
        enemy->addHoldingEffectData(EFFECT_BURN);
        step(c.dt, c.steps);
        EXPECT_FALSE(enemy->isBurning()) << "the burn picture goes with the burn";
        spent[k++] = 100 - enemy->getHP();
        ObjectManager::close();
    }
    // 0.25 a step at 60 steps a second for 3 s: exactly 180 steps' worth at ×1.
    EXPECT_FLOAT_EQ(spent[0], 0.25f * 180);
    EXPECT_NEAR(spent[1], spent[0], 0.5f) << "×2 burns as long in play time and as hard";
    EXPECT_TRUE(host->bloods.empty()) << "burning does not bleed";
}

TEST_F(CombatTest, AnEnemyKilledByBurningDoesNotMoveInThatStep) {
    battlefield(kLRoad, 0, 0);
    StandardEnemy* enemy = spawn("walker", 0, 0);
    step(1.0f / 60, 10);
    enemy->setHP(0.1f);
    enemy->addHoldingEffectData(EFFECT_BURN);
    const engine::Point before = enemy->getFootPosition();
    const int id = enemy->getTileObjectId();
    ObjectManager::instance()->playLoop(1.0f / 60, nullptr, nullptr); // deleted in this pass
    EXPECT_EQ(ObjectManager::instance()->getObjectById(id), nullptr);
    ASSERT_EQ(host->coinFx.size(), 1u);
    EXPECT_EQ(host->coinFx[0], before) << "the coin jumps where it stood";
}

// Every way to die pays once, and nothing reaches an enemy that is already dead.
TEST_F(CombatTest, EveryWayToDieRewardsOnce) {
    struct Way {
        const char* name;
        void (*kill)(CombatTest&, StandardEnemy&, TestBullet&);
    };
    const Way ways[] = {
        {"damage", [](CombatTest&, StandardEnemy& e, TestBullet&) { e.upHpAndState(-150, false); }},
        {"bullet",
         [](CombatTest&, StandardEnemy& e, TestBullet& b) {
             e.setAsTarget(b.getTileObjectId());
             e.setCollideByBullet(&b);
         }},
        {"napalm",
         [](CombatTest&, StandardEnemy& e, TestBullet&) {
             ObjectManager::instance()->setDamageInCircle(e.getFootPosition(), 60);
         }},
        {"burn",
         [](CombatTest& t, StandardEnemy& e, TestBullet&) {
             e.setHP(1);
             e.addHoldingEffectData(EFFECT_BURN);
             t.step(1.0f / 60, 10);
         }},
    };
    int expectedKills = 0;
    for (const Way& way : ways) {
        battlefield(kLRoad, 0, 0);
        host->coins = 0;
        host->coinFx.clear();
        StandardEnemy* enemy = spawn("walker", 0, 0);
        auto* bullet = new TestBullet(150, EFFECT_NONE);
        ObjectManager::instance()->addTileObject(bullet);
        auto* aimer = new TestBullet(1, EFFECT_NONE);
        ObjectManager::instance()->addTileObject(aimer);
        enemy->setAsTarget(aimer->getTileObjectId());
        const int id = enemy->getTileObjectId();
        way.kill(*this, *enemy, *bullet);
        // More harm in the same step, before the registry deletes it: an area blast, a hit.
        // (Burning kills inside a step, and the registry has already deleted it then.)
        if (ObjectManager::instance()->getObjectById(id)) {
            EXPECT_FALSE(enemy->upHpAndState(-50, false)) << way.name;
            ObjectManager::instance()->setDamageInCircle(enemy->getFootPosition(), 60);
            enemy->addHoldingEffectData(EFFECT_STICKY);
            EXPECT_TRUE(enemy->getHoldingEffects().empty()) << way.name;
        }
        ++expectedKills;
        EXPECT_EQ(host->coins, 5) << way.name;
        EXPECT_EQ(host->coinFx.size(), 1u) << way.name;
        EXPECT_EQ(kills(), expectedKills) << way.name;
        EXPECT_EQ(aimer->forgotten, 1) << way.name << ": every aimer lets go";
        // (Burning kills within a step, and a death picture without its animation ends in the
        // same pass.)
        int deaths = 0;
        for (const auto& [id, object] : ObjectManager::instance()->getObjects())
            if (dynamic_cast<ObjectHeadSprite*>(object)) ++deaths;
        if (std::string(way.name) != "burn") {
            EXPECT_EQ(deaths, 1) << way.name << ": one death picture";
        }
        ObjectManager::close();
    }
}

// Damage that takes the hit points exactly to zero kills; one point less leaves it standing.
TEST_F(CombatTest, DamageEqualToTheHitPointsLeftKillsAndPaysOnce) {
    struct Hit {
        float hp, damage;
        bool dies;
    };
    int expectedKills = 0;
    for (Hit hit :
         {Hit{100, 100, true}, Hit{100, 99, false}, Hit{37.5f, 37.5f, true}, Hit{0.25f, 0.25f, true}}) {
        SCOPED_TRACE(std::to_string(hit.damage) + " of " + std::to_string(hit.hp));
        battlefield(kLRoad, 0, 0);
        host->coins = 0;
        host->coinFx.clear();
        StandardEnemy* enemy = spawn("walker", 0, 0);
        enemy->setHP(hit.hp);
        EXPECT_EQ(enemy->upHpAndState(-hit.damage, true), hit.dies);
        EXPECT_EQ(enemy->getDestroy(), hit.dies);
        if (hit.dies) {
            EXPECT_FALSE(enemy->upHpAndState(-1, true)) << "a second blow finds it dead";
            ++expectedKills;
        }
        EXPECT_EQ(host->coins, hit.dies ? 5 : 0);
        EXPECT_EQ(host->coinFx.size(), hit.dies ? 1u : 0u);
        EXPECT_EQ(kills(), expectedKills);
        ObjectManager::close();
    }
}

TEST_F(CombatTest, ABulletHurtsOnlyWhenItAimedAtTheEnemy) {
    battlefield(kLRoad, 0, 0);
    StandardEnemy* enemy = spawn("walker", 0, 0);
    TestBullet stray(30, EFFECT_SLOW);
    enemy->setCollideByBullet(&stray);
    EXPECT_EQ(enemy->getHP(), 100);
    TestBullet aimed(30, EFFECT_SLOW, true);
    enemy->setAsTarget(aimed.getTileObjectId());
    enemy->setAsTarget(aimed.getTileObjectId());
    enemy->setCollideByBullet(&aimed);
    EXPECT_EQ(enemy->getHP(), 100 - 30 * 1.5f) << "the damage aura adds half";
    EXPECT_EQ(enemy->getState(), ENEMY_STATE_SLOW) << "a survivor takes the weapon's effect";
    EXPECT_EQ(host->bloods.size(), 1u);
    enemy->setCollideByBullet(&aimed);
    EXPECT_EQ(enemy->getHP(), 55) << "both entries of the bullet went with its hit";
}

TEST_F(CombatTest, AnUnknownKindIsAlreadyGone) {
    battlefield(kLRoad, 0, 0);
    StandardEnemy* ghost = spawn("nobody", 0, 0);
    EXPECT_TRUE(ghost->getDestroy());
    EXPECT_TRUE(logged("Can't find enemy name: nobody"));
    step(1.0f / 60);
    EXPECT_EQ(ObjectManager::instance()->getObjectCount(), 0u);
    EXPECT_EQ(host->coins, 0);
}

} // namespace
