// Ground areas left by shells, and the napalm's burning ground.
#include "combat/ObjectNapalm.h"
#include "game/combat/ShotFixture.h"

#include <filesystem>

namespace {

using testing_support::ShotTest;

// Ground where every zombie spawned stands still.
const std::vector<std::string> kGround = {". . . . . . . . . . . . . . . A"};

// The ground is laid in SetUp, so a test can spawn at once. As nobody walks, only the placing of
// an area and the steps played decide who is reached.
class GroundHazardTest : public ShotTest {
protected:
    void SetUp() override {
        ShotTest::SetUp();
        battlefield(kGround, 3, 0);
    }
    // Puts an area down directly, without a shell flying there. The weapon goes in by address, so
    // callers keep it in a named local for as long as they step.
    ObstracleObject* area(const SBulletData& w, engine::Point position) {
        auto* a = new ObstracleObject(position, &w, map.get());
        ObjectManager::instance()->addTileObject(a);
        return a;
    }
    // Move and speed are mere filler here, since no shot is fired; effect, damage, radius and time
    // are what the tests vary.
    static SBulletData areaWeapon(EBulletEffect fx, int atk, int radius, float time) {
        SBulletData w = weapon(MOVE_TARGET, 200, atk);
        w.fx = fx;
        w.aoeRadius = radius;
        w.aoeTime = time;
        return w;
    }
    // The result points into the zombie's own list, so look it up again after each step instead of
    // keeping it. Null means the effect is not held.
    static const SHoldingEffectData* held(const StandardEnemy* enemy, EBulletEffect effect) {
        for (const SHoldingEffectData& e : enemy->getHoldingEffects())
            if (e.effect == effect) return &e;
        return nullptr;
    }
    // Replaces the whole file, so properties not listed here are gone too. Both the tuning and the
    // parsed documents are closed, because either could still answer with the old time; call this
    // before building the napalm.
    void rewriteNapalm(const std::string& activeTime) {
        resources.write("gameProperty.xml", "<iScript><property name=\"napalmDamage\" value=\"120\" />"
                                            "<property name=\"napalmRadius\" value=\"30\" />"
                                            "<property name=\"napalmActiveTime\" value=\"" +
                                                activeTime + "\" /></iScript>");
        GameProperty::close();
        XMLDocumentManager::close();
    }
};

TEST_F(GroundHazardTest, ADamageAreaHurtsEveryZombieOnItOnce) {
    std::vector<StandardEnemy*> crowd = {spawn("walker", 3, 0), spawn("walker", 3, 0), spawn("walker", 3, 0)};
    const SBulletData bomb = areaWeapon(EFFECT_NONE, 20, 30, 1);
    area(bomb, centre(3, 0));
    // Twenty steps before the latecomer and twenty after make two thirds of a second, within the
    // area's 1 second. Each zombie must lose 20 of its 100 just once, whenever it arrives; a
    // second hit would leave 60.
    step(1.0f / 60, 20);
    crowd.push_back(spawn("walker", 3, 0)); // walks in late
    step(1.0f / 60, 20);
    for (const StandardEnemy* enemy : crowd) EXPECT_FLOAT_EQ(enemy->getHP(), 80);
    EXPECT_EQ(host->bloods.size(), 4u);
}

TEST_F(GroundHazardTest, AGlueAreaKeepsTheZombiesOnItStickyWithoutHurtingThem) {
    StandardEnemy* enemy = spawn("walker", 3, 0);
    const SBulletData glue = areaWeapon(EFFECT_STICKY, 10, 30, 0.5f);
    const ObstracleObject* pool = area(glue, centre(3, 0));
    const int poolId = pool->getTileObjectId();
    // Half a second is 30 steps of 1/60, so the glue lies there during all 29 of these. A time of
    // exactly 2, the full sticky time, shows a renewal in that step; without one it would already
    // have dropped.
    for (int i = 0; i < 29; ++i) {
        step(1.0f / 60);
        ASSERT_NE(held(enemy, EFFECT_STICKY), nullptr);
        EXPECT_FLOAT_EQ(held(enemy, EFFECT_STICKY)->time, 2) << "renewed in step " << i;
    }
    step(1.0f / 60, 2);
    EXPECT_FALSE(alive(poolId));
    EXPECT_LT(held(enemy, EFFECT_STICKY)->time, 2) << "running down once the glue is gone";
    // The weapon has an attack of 10, yet a sticky area takes no health.
    EXPECT_FLOAT_EQ(enemy->getHP(), 100);
}

TEST_F(GroundHazardTest, AnAreaWithoutDamageOrEffectDoesNothing) {
    StandardEnemy* enemy = spawn("walker", 3, 0);
    const SBulletData dud = areaWeapon(EFFECT_NONE, 0, 30, 1);
    area(dud, centre(3, 0));
    // Half of the area's 1 second, so it is still lying there when the checks run.
    step(1.0f / 60, 30);
    EXPECT_FLOAT_EQ(enemy->getHP(), 100);
    EXPECT_TRUE(enemy->getHoldingEffects().empty());
    EXPECT_TRUE(host->bloods.empty());
}

// The area lies on the ground: it must reach the strip round the feet, not just the picture.
TEST_F(GroundHazardTest, OnlyAZombieWithItsFeetInTheAreaIsHurt) {
    struct Case {
        float above; // the area's centre over the feet
        float hp;
    };
    // With a radius of 12, a centre 20 over the feet leaves the lower edge 8 above them, a miss;
    // at 14 the edge is 2 above them, close enough to hurt.
    for (Case c : {Case{20, 100}, Case{14, 80}, Case{0, 80}}) {
        StandardEnemy* enemy = spawn("walker", 3, 0);
        const SBulletData bomb = areaWeapon(EFFECT_NONE, 20, 12, 1);
        ObstracleObject* blast = area(bomb, enemy->getFootPosition() + engine::Point(0, c.above));
        // Makes the miss at 20 meaningful: the area does touch the zombie's box, so only the rule
        // about the feet can spare it.
        ASSERT_TRUE(blast->GetBoundingBox()->Collide(enemy->GetBoundingBox())) << "over the head at least";
        step(1.0f / 60, 5);
        EXPECT_FLOAT_EQ(enemy->getHP(), c.hp) << c.above;
        // Drops this case's zombie and area, so that the next case starts with an empty registry.
        ObjectManager::close();
    }
}

TEST_F(GroundHazardTest, AnAreaEndsOnTheStepItsTimeRunsOut) {
    struct Case {
        float time, dt;
        int steps;
    };
    // Steps are time over dt: 0.4 s at 1/60 gives 24, and 0.5 s at 0.25 gives 2. Repeated float
    // subtraction can leave a tiny rest instead of zero, which would show up here as one step too
    // many.
    for (Case c : {Case{0.4f, 1.0f / 60, 24}, Case{1, 1.0f / 60, 60}, Case{0.5f, 0.25f, 2}}) {
        const SBulletData bomb = areaWeapon(EFFECT_NONE, 20, 30, c.time);
        EXPECT_EQ(stepUntilGone(area(bomb, centre(3, 0)), c.dt), c.steps) << c.time << " " << c.dt;
    }
}

// Drawn over the road and under every walker and tower standing on it.
TEST_F(GroundHazardTest, AnAreaLiesBetweenTheTilesAndTheZombies) {
    StandardEnemy* enemy = spawn("walker", 3, 0);
    const SBulletData bomb = areaWeapon(EFFECT_NONE, 20, 30, 1);
    // The lower bound is the number of tiles on the map, the upper one the depth where towers
    // begin.
    const int z = area(bomb, centre(3, 0))->getSprite()->getZOrder();
    EXPECT_GT(z, map->getColumnCount() * map->getRowCount());
    EXPECT_LT(z, 2998) << "under the towers";
    EXPECT_LT(z, enemy->getSprite()->getZOrder());
}

TEST_F(GroundHazardTest, AnAreaPictureWithoutWidthKeepsItsScale) {
    // Fitting a picture to a radius means dividing by its width, which is zero here. The scale
    // must stay 1, with one log line, and the box has no width either.
    const SBulletData oil = areaWeapon(EFFECT_OIL, 0, 30, 1); // its picture is missing
    ObstracleObject* slick = area(oil, centre(3, 0));
    EXPECT_FLOAT_EQ(slick->getSprite()->getScale(), 1);
    EXPECT_EQ(logged("has no width"), 1);
    EXPECT_EQ(slick->GetBoundingBox()->GetWidth(), 0);
}

TEST_F(GroundHazardTest, NapalmHurtsThoseInsideWhenItLandsAndSetsAlightThoseWhoComeLater) {
    StandardEnemy* inside = spawn("tank", 3, 0);
    StandardEnemy* outside = spawn("tank", 6, 0);
    // The landing does its harm in the constructor: the checks below run before any step, with
    // 100000 - 120 = 99880 left. Unlike area(), no addTileObject is needed for the play loop to
    // run it.
    auto* napalm = new ObjectNapalm(centre(3, 0), map.get());
    EXPECT_FLOAT_EQ(inside->getHP(), 100000 - 120);
    EXPECT_NE(held(inside, EFFECT_STICKY), nullptr);
    EXPECT_EQ(played("napalm"), 1);
    step(1.0f / 60, 10);
    StandardEnemy* late = spawn("tank", 3, 0);
    // A single step is enough to catch fire but not yet to lose health, which separates burning
    // from the landing damage. The latecomer is not sticky either, as that belongs to the landing.
    step(1.0f / 60);
    EXPECT_FLOAT_EQ(late->getHP(), 100000);
    EXPECT_NE(held(late, EFFECT_BURN), nullptr);
    EXPECT_EQ(held(late, EFFECT_STICKY), nullptr);
    EXPECT_FLOAT_EQ(outside->getHP(), 100000);
    EXPECT_TRUE(outside->getHoldingEffects().empty());
    EXPECT_EQ(napalm->getSprite()->getChildrenCount(), 10u) << "its flames";
}

TEST_F(GroundHazardTest, NapalmBurnsOutOnTheStepItsTimeReachesZero) {
    struct Case {
        const char* time;
        float dt;
        int steps;
    };
    // The times come from the rewritten file: 5 s at 1/30 gives 150 steps, a long countdown in
    // which rounding has the most room to add up.
    for (Case c : {Case{"1", 1.0f / 60, 60}, Case{"0.5", 0.25f, 2}, Case{"5", 1.0f / 30, 150}}) {
        rewriteNapalm(c.time);
        EXPECT_EQ(stepUntilGone(new ObjectNapalm(centre(3, 0), map.get()), c.dt), c.steps) << c.time;
    }
}

TEST_F(GroundHazardTest, ANapalmPictureWithoutWidthKeepsItsScale) {
    // The picture has to be gone before the napalm is built, because the constructor sets the
    // scale.
    std::filesystem::remove(resources.path() + "effects/napalmActiveArea__000.png");
    auto* napalm = new ObjectNapalm(centre(3, 0), map.get());
    EXPECT_FLOAT_EQ(napalm->getSprite()->getScale(), 1);
    EXPECT_EQ(logged("has no width"), 1);
}

} // namespace
