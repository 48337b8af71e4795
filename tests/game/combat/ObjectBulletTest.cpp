// A tower's shots: homing on the head, bursting at the feet, their auras, sounds and areas.
#include "game/combat/ShotFixture.h"

#include <cmath>

namespace {

using testing_support::ShotTest;

// A road along row 0, and a row of ground where a zombie spawned stands still.
const std::vector<std::string> kRoad = {"8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 A"};
const std::vector<std::string> kGround = {". . . . . . . . . . . . . . . . . . . A"};

engine::Point headCentre(const StandardEnemy& enemy) {
    const engine::Rect head = enemy.getHeadRect();
    return engine::Point(head.getMidX(), head.getMidY());
}

TEST_F(ShotTest, AProjectileHomesOnTheWalkingHeadAndHurtsOnce) {
    battlefield(kRoad, 2, 0);
    StandardEnemy* enemy = spawn("walker", 2, 0);
    const SBulletData arrow = weapon(MOVE_PROJECTILE, 200, 30);
    ObjectBullet* bullet = fire(arrow, enemy, enemy->getFootPosition() + engine::Point(-60, -90));
    EXPECT_EQ(played("launch"), 1);
    EXPECT_GT(stepUntilGone(bullet, 1.0f / 60), 0);
    EXPECT_FLOAT_EQ(enemy->getHP(), 70);
    EXPECT_EQ(played("hit"), 1);
    EXPECT_EQ(host->bloods.size(), 1u);
    step(1.0f / 60, 30);
    EXPECT_FLOAT_EQ(enemy->getHP(), 70) << "nothing left to hit with";
}

// The pass tells both objects of a pair, and tells them again the other way round; a zombie that
// counts the same aimer twice must still be hit once.
TEST_F(ShotTest, AShotOnTheHeadIsSpentByItsFirstHit) {
    battlefield(kGround, 2, 0);
    StandardEnemy* enemy = spawn("walker", 2, 0);
    SBulletData bomb = weapon(MOVE_PROJECTILE, 200, 30);
    bomb.fx = EFFECT_STICKY; // an area that does not hurt by itself
    bomb.aoeRadius = 20;
    bomb.aoeTime = 1;
    ObjectBullet* bullet = fire(bomb, enemy, headCentre(*enemy));
    enemy->setAsTarget(bullet->getTileObjectId());
    bullet->onCollideWithTileObject(enemy->getTileObjectId());
    bullet->onCollideWithTileObject(enemy->getTileObjectId());
    map->checkCollision();
    EXPECT_FLOAT_EQ(enemy->getHP(), 70);
    EXPECT_EQ(played("hit"), 1);
    EXPECT_EQ(objectsOf(OBJECT_OBSTACLE).size(), 1u);
}

TEST_F(ShotTest, AShotWhoseTargetDiesFliesToTheLastFeetAndHurtsNobody) {
    battlefield(kRoad, 2, 0);
    StandardEnemy* enemy = spawn("walker", 2, 0);
    const SBulletData arrow = weapon(MOVE_PROJECTILE, 200, 30);
    ObjectBullet* bullet = fire(arrow, enemy, enemy->getFootPosition() + engine::Point(0, -200));
    step(1.0f / 60, 10);
    const engine::Point lastFeet = enemy->getFootPosition();
    enemy->upHpAndState(-1000, true);
    EXPECT_EQ(bullet->getTargetId(), -1) << "told by the dying zombie";
    int steps = 0;
    while (!bullet->getDestroy() && steps++ < 200) bullet->loops(1.0f / 60);
    ASSERT_TRUE(bullet->getDestroy());
    EXPECT_EQ(bullet->getSprite()->getPosition(), lastFeet);
    const int id = bullet->getTileObjectId();
    step(1.0f / 60, 2);
    EXPECT_FALSE(alive(id));
    EXPECT_EQ(played("hit"), 0);
}

// A shell flies straight to where the feet were at launch: through the head it is a hit with the
// area at the zombie's feet; past it, only the area at the spot.
TEST_F(ShotTest, AShellHitsTheHeadOnItsWayOrBurstsAtTheSpot) {
    SBulletData glue = weapon(MOVE_TARGET, 200, 10);
    glue.fx = EFFECT_STICKY; // the area itself never hurts
    glue.aoeRadius = 20;
    glue.aoeTime = 1;
    {
        battlefield(kGround, 2, 0);
        StandardEnemy* enemy = spawn("walker", 2, 0);
        fire(glue, enemy, enemy->getFootPosition() + engine::Point(0, 120)); // down through the head
        step(1.0f / 60, 60);
        EXPECT_FLOAT_EQ(enemy->getHP(), 90);
        const std::vector<TileObject*> areas = objectsOf(OBJECT_OBSTACLE);
        ASSERT_EQ(areas.size(), 1u);
        EXPECT_EQ(areas[0]->getSprite()->getPosition(), enemy->getFootPosition());
        ObjectManager::close();
    }
    {
        battlefield(kRoad, 2, 0);
        StandardEnemy* enemy = spawn("walker", 2, 0);
        step(1.0f / 60); // walking
        const engine::Point spot = enemy->getFootPosition();
        fire(glue, enemy, spot + engine::Point(-100, 0)); // level with the feet, under the head
        step(1.0f / 60, 45);
        EXPECT_FLOAT_EQ(enemy->getHP(), 100);
        const std::vector<TileObject*> areas = objectsOf(OBJECT_OBSTACLE);
        ASSERT_EQ(areas.size(), 1u);
        EXPECT_EQ(areas[0]->getSprite()->getPosition(), spot);
        EXPECT_GT(enemy->getFootPosition().x, spot.x + 10) << "it walked on meanwhile";
    }
    EXPECT_EQ(played("hit"), 2);
}

TEST_F(ShotTest, TheSpeedAuraAddsItsPercentToTheFlight) {
    battlefield(kGround, 18, 0);
    StandardEnemy* enemy = spawn("walker", 18, 0);
    const SBulletData arrow = weapon(MOVE_PROJECTILE, 200, 30);
    for (auto [aura, perSecond] : {std::pair{false, 200.0f}, std::pair{true, 300.0f}}) {
        const engine::Point launch(40, enemy->getFootPosition().y + 26);
        ObjectBullet* bullet = fire(arrow, enemy, launch, false, aura);
        bullet->loops(0.1f);
        EXPECT_NEAR(bullet->getSprite()->getPosition().distance(launch), perSecond * 0.1f, 1e-3) << aura;
    }
}

TEST_F(ShotTest, AShotShowsOnlyOnceItIsThirtyPointsOut) {
    battlefield(kGround, 18, 0);
    StandardEnemy* enemy = spawn("walker", 18, 0);
    const SBulletData arrow = weapon(MOVE_PROJECTILE, 70, 30);
    ObjectBullet* bullet = fire(arrow, enemy, engine::Point(40, 300));
    EXPECT_FALSE(bullet->getSprite()->isVisible());
    for (int i = 0; i < 4; ++i) bullet->loops(0.1f); // 28 points
    EXPECT_FALSE(bullet->getSprite()->isVisible());
    bullet->loops(0.1f); // 35 points
    EXPECT_TRUE(bullet->getSprite()->isVisible());
}

TEST_F(ShotTest, AShellLeavesAnAreaOnlyWithARadiusAndATimeButAlwaysSoundsItsHit) {
    struct Case {
        int radius;
        float time;
        size_t areas;
    };
    for (Case c : {Case{30, 0.4f, 1}, Case{30, 0, 0}, Case{0, 0.4f, 0}}) {
        battlefield(kGround, 5, 0);
        StandardEnemy* enemy = spawn("walker", 5, 0);
        SBulletData shell = weapon(MOVE_TARGET, 200, 10);
        shell.aoeRadius = c.radius;
        shell.aoeTime = c.time;
        ObjectBullet* bullet = fire(shell, enemy, enemy->getFootPosition() + engine::Point(-80, 0));
        const int before = played("hit");
        EXPECT_GT(stepUntilGone(bullet, 1.0f / 60), 0);
        EXPECT_EQ(objectsOf(OBJECT_OBSTACLE).size(), c.areas) << c.radius << " " << c.time;
        EXPECT_EQ(played("hit"), before + 1);
        ObjectManager::close();
    }
}

// Shots that cannot fly end in their first step, each with one line, instead of staying on as
// hidden objects for the rest of the level.
TEST_F(ShotTest, ShotsThatCannotFlyEndAtOnceWithALine) {
    battlefield(kGround, 5, 0);
    StandardEnemy* enemy = spawn("walker", 5, 0);
    struct Case {
        EBulletMove move;
        int speed;
    };
    for (Case c :
         {Case{MOVE_LINE, 200}, Case{MOVE_TRACK, 200}, Case{MOVE_PROJECTILE, 0}, Case{MOVE_TARGET, 0}}) {
        logs.clear();
        const SBulletData w = weapon(c.move, c.speed, 10);
        const int id = fire(w, enemy, engine::Point(40, 300))->getTileObjectId();
        step(1.0f / 60);
        EXPECT_FALSE(alive(id)) << c.move << " " << c.speed;
        EXPECT_EQ(logged("ends where it was fired"), 1) << c.move << " " << c.speed;
        step(1.0f / 60, 3);
        EXPECT_EQ(logged("ends where it was fired"), 1);
    }
    EXPECT_FLOAT_EQ(enemy->getHP(), 100);
    EXPECT_EQ(played("hit"), 0);
}

// At ×2 every homing shot hits a running zombie, from all sides: the speeds the weapons use (200
// to 240, and 360 under this fixture's 50 % speed aura), and shots fast enough to step over a
// whole head between two passes (480 and 720), which hit because landing on the head is a hit.
TEST_F(ShotTest, EveryHomingShotHitsARunnerAtDoubleSpeed) {
    battlefield(kRoad, 0, 0);
    StandardEnemy* runner = spawn("tank", 0, 0);
    const float dt = 2.0f / 60;
    int fired = 0;
    for (int speed : {200, 220, 240, 480})
        for (bool aura : {false, true}) {
            const SBulletData arrow = weapon(MOVE_PROJECTILE, speed, 1);
            for (int side = 0; side < 8; ++side) {
                const float angle = static_cast<float>(side) * 0.785398f + 0.1f;
                const engine::Point launch =
                    runner->getFootPosition() + engine::Point(150 * std::cos(angle), 150 * std::sin(angle));
                const float before = runner->getHP();
                ObjectBullet* bullet = fire(arrow, runner, launch, false, aura);
                ++fired;
                ASSERT_GT(stepUntilGone(bullet, dt, 200), 0);
                EXPECT_FLOAT_EQ(runner->getHP(), before - 1)
                    << "speed " << speed << " aura " << aura << " side " << side;
            }
            if (runner->getFootPosition().x > 600) { // back to the start before the gate
                ObjectManager::close();
                runner = spawn("tank", 0, 0);
            }
        }
    EXPECT_EQ(played("hit"), fired);
}

// The shooter loops a gun's sound while it fires; the shot plays only the other launch sounds.
TEST_F(ShotTest, OnlyShotsOfWeaponsOtherThanGunsSoundTheirLaunch) {
    battlefield(kGround, 5, 0);
    StandardEnemy* enemy = spawn("walker", 5, 0);
    SBulletData gun = weapon(MOVE_PROJECTILE, 200, 1), arrow = gun;
    gun.launchFx = "machineGun";
    arrow.launchFx = "arrowLaunch";
    SBulletData lowerGun = gun;
    lowerGun.launchFx = "gunshot";
    fire(gun, enemy, engine::Point(40, 300));
    fire(lowerGun, enemy, engine::Point(40, 300));
    fire(arrow, enemy, engine::Point(40, 300));
    EXPECT_EQ(played("machineGun") + played("gunshot"), 0);
    EXPECT_EQ(played("arrowLaunch"), 1);
}

} // namespace
