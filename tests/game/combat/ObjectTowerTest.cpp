// Towers: the building site and its end, the firing rate by shooters, reload and speed, the
// target kept, dropped and replaced, and the auras that reach a tower both ways.
#include "combat/ObjectTower.h"
#include "combat/ObjectToweBuff.h"
#include "combat/ShooterObject.h"
#include "data/TowerCenter.h"
#include "game/combat/CombatFixture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using testing_support::CombatTest;

// Each test puts towers on plots above a straight road, stands or walks zombies within their
// reach, moves the game in fixed steps and reads the result from hit points, target ids, aura
// lists and the attack radius. Towers and zombies live in the shared ObjectManager, which deletes
// destroyed ones during a step, so a test that needs an object's id later reads it first. The
// tower and enemy names used below come from the tables that SetUp writes.
class TowerTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        // "post": one shooter; "twin": two; "site": built in no time; "bare": no shooter at all;
        // "watch": a range aura of half-side 60; all hit at once for 10.
        resources.write(
            "towers/towers.xml",
            "<iScript><group name=\"arrow\">"
            "<tower name=\"post\" atkRang=\"100\" tReload=\"1.0\" cost=\"70\" buildTime=\"2\" bullet=\"hit\">"
            "<shooter name=\"postShooter\" posX=\"0\" posY=\"50\" launchX=\"0\" launchY=\"70\" /></tower>"
            "<tower name=\"twin\" atkRang=\"100\" tReload=\"1.0\" cost=\"70\" buildTime=\"2\" bullet=\"hit\">"
            "<shooter name=\"postShooter\" posX=\"-10\" posY=\"50\" launchX=\"-10\" launchY=\"70\" />"
            "<shooter name=\"postShooter\" posX=\"10\" posY=\"50\" launchX=\"10\" launchY=\"70\" /></tower>"
            "<tower name=\"site\" atkRang=\"100\" tReload=\"1.0\" cost=\"70\" buildTime=\"0\" bullet=\"hit\">"
            "<shooter name=\"postShooter\" posX=\"0\" posY=\"50\" /></tower>"
            "<tower name=\"bare\" atkRang=\"100\" tReload=\"0.5\" cost=\"70\" buildTime=\"1\" bullet=\"hit\" "
            "/>"
            "<tower name=\"watch\" atkRang=\"100\" tReload=\"1.0\" bufRadius=\"60\" bufType=\"rang\" "
            "cost=\"70\" buildTime=\"1\" bullet=\"hit\"><shooter name=\"postShooter\" posX=\"0\" posY=\"50\" "
            "/>"
            "</tower></group></iScript>");
        // Ten points a hit turns damage into a shot count: 50 points lost means five shots.
        resources.write("towers/weapons/hit.xml",
                        "<iScript><bullet move=\"projectile\" atk=\"10\" /></iScript>");
        // The hit points are far above what the longest test can take off, so a target dies only
        // when a test kills it. damage() relies on this same 100000.
        resources.write(
            "enemys/enemys.xml",
            "<iScript><enemy name=\"post\" speed=\"40\" hp=\"100000\" atk=\"1\" reword=\"1\" radius=\"10\" />"
            "<enemy name=\"walker\" speed=\"40\" hp=\"100000\" atk=\"1\" reword=\"1\" radius=\"10\" />"
            "</iScript>");
        // 20 percent gives the factor 1.2 that the aura tests expect, so a radius of 100 becomes
        // 120.
        resources.write("gameProperty.xml",
                        "<iScript><property name=\"percentAuraRange\" value=\"20\" /></iScript>");
        // A straight road on row 2 to the gate; areas above it at columns 4 and 8.
        battlefield({". . . . . . . . . . . .", ". . . . . . . . . . . .", "8 8 8 8 8 8 8 8 8 8 8 A"}, 0, 2);
        // The road text marks no plots, so the two cells are turned into arrow plots on the
        // finished map. This has to follow battlefield(), which supplies that map.
        for (int column : {4, 8}) {
            STileTypeData* cell = map->getTileTypeData(column, 0);
            cell->function = TILE_TOWER_AREA;
            cell->value = TOWER_ARROW;
        }
    }
    // Closing TowerCenter makes the next test read its own towers.xml instead of the records
    // already loaded.
    void TearDown() override {
        ObjectManager::close();
        TowerCenter::close();
        CombatTest::TearDown();
    }
    // With `ready` false the tower starts as a building site, with true it can fight from the
    // first step. The column should be 4 or 8, the plots made in SetUp. The tower is handed to the
    // ObjectManager, so tests end it with setDestroy() or close() and do not delete it.
    ObjectTower* tower(const char* name, int column, bool ready) {
        auto* t = new ObjectTower(name, map->getTileTypeData(column, 0), map.get(), ready);
        ObjectManager::instance()->addTileObject(t);
        return t;
    }
    // A zombie standing still beside the road under the area at `column`: off the road it has
    // nowhere to walk.
    StandardEnemy* standing(int column) { return spawn("post", column, 1); }
    // Holds only for enemies that started with 100000 hit points, as both kinds in SetUp do.
    static float damage(const StandardEnemy* e) { return 100000 - e->getHP(); }
    // Compares addresses only and does not look into the object.
    bool inPass(const TileObject* object) const {
        const auto& active = map->getActiveObjects();
        return std::find(active.begin(), active.end(), object) != active.end();
    }
};

TEST_F(TowerTest, ABuildingSiteFillsItsGaugeThenTheTowerJoinsTheFightOnce) {
    ObjectTower* t = tower("post", 4, false);
    STileTypeData* cell = map->getTileTypeData(4, 0);
    EXPECT_EQ(t->getState(), TOWER_STATE_BUILD);
    EXPECT_FLOAT_EQ(cell->buildTime, 2);
    EXPECT_FALSE(inPass(t)) << "no shooting and no auras while it is built";
    EXPECT_EQ(host->getChildrenCount(), 3u) << "the map, the tube and the gauge";
    // 119 steps are about 1.98 s of the 2 s build time, so the site must still be open. The single
    // step after it is the one that finishes the tower.
    step(1.0f / 60, 119);
    EXPECT_EQ(t->getState(), TOWER_STATE_BUILD);
    step(1.0f / 60);
    EXPECT_EQ(t->getState(), TOWER_STATE_IDLE) << "2 s at 60 steps a second";
    EXPECT_TRUE(inPass(t));
    EXPECT_EQ(t->getShooters().size(), 1u);
    EXPECT_EQ(host->getChildrenCount(), 1u) << "tube and gauge gone";
    EXPECT_FLOAT_EQ(cell->buildTime, 0);
    // A second full build time passes here. Finishing again would add another shooter to the list.
    step(1.0f / 60, 120);
    EXPECT_EQ(t->getShooters().size(), 1u) << "finished once";

    // Even with a build time of 0 the tower starts as a site and needs one step to become idle.
    ObjectTower* instant = tower("site", 8, false);
    step(1.0f / 60);
    EXPECT_EQ(instant->getState(), TOWER_STATE_IDLE) << "a level built in no time is finished at once";
}

TEST_F(TowerTest, TakingDownAHalfBuiltTowerClearsItsSite) {
    ObjectTower* t = tower("post", 4, false);
    step(1.0f / 60, 30);
    // The plot and the pictures are checked before any step, so setDestroy() itself must clear
    // them. The object stays registered until the next step, after which `t` must not be used.
    t->setDestroy();
    EXPECT_FLOAT_EQ(map->getTileTypeData(4, 0)->buildTime, 0) << "the plot is free again";
    EXPECT_EQ(host->getChildrenCount(), 1u) << "tube and gauge gone";
    step(1.0f / 60);
    EXPECT_EQ(ObjectManager::instance()->getObjectCount(), 0u);
}

TEST_F(TowerTest, FiresOncePerReloadDividedByItsShootersAtEitherSpeed) {
    for (const char* name : {"post", "twin", "bare"}) {
        // Removes the tower and zombie of the previous round, so each count belongs to one tower
        // alone.
        ObjectManager::close();
        ObjectTower* t = tower(name, 4, true);
        StandardEnemy* target = standing(4);
        step(1.0f / 60, 5 * 60);
        // "post" fires every 1.0 / 1 s, five times in 5 s. "twin" fires every 1.0 / 2 s and "bare"
        // every 0.5 s, its missing shooter counting as one, so both reach ten. The tolerance of
        // one shot leaves room for when the first one falls.
        const int shots = std::string(name) == "post" ? 5 : 10; // over 5 s with a zombie in range
        EXPECT_NEAR(damage(target) / 10, static_cast<float>(shots), 1) << name;
        EXPECT_EQ(t->getTargetId(), target->getTileObjectId());
        // A shooter falls back to DIRECTION_NONE about 2 s after its last shot. With turns every
        // 0.5 s each of the two fires once a second, so a shooter without a direction has been
        // left out.
        if (std::string(name) == "twin") {
            for (ShooterObject* s : t->getShooters())
                EXPECT_NE(s->getDirection(), DIRECTION_NONE) << "both shooters take turns";
        }
    }
}

// The mean period between shots is tReload / shooters, however the frames fall: a reload keeps
// what the step that fired ran past it, so a period of no whole number of steps alternates
// between its neighbours instead of always rounding up.
TEST_F(TowerTest, TheMeanFiringPeriodIsTheReloadOverTheShootersAtAnySpeed) {
    // At 60 steps a second 0.35 s with two shooters is 0.175 s, or 10.5 steps. Always rounding up
    // to 11 would give 0.1833 s, well outside the 0.002 s allowed below.
    const float reloads[] = {1.0f, 0.4f, 0.5f, 0.7f, 0.35f};
    std::string xml = "<iScript><group name=\"arrow\">";
    for (int r = 0; r < 5; ++r)
        for (int shooters = 1; shooters <= 3; ++shooters) {
            // The name carries the case: "t3s2" is reloads[3], 0.7 s, with two shooters.
            xml += "<tower name=\"t" + std::to_string(r) + "s" + std::to_string(shooters) +
                   "\" atkRang=\"100\" tReload=\"" + std::to_string(reloads[r]) +
                   "\" cost=\"70\" buildTime=\"0\" bullet=\"hit\">";
            for (int i = 0; i < shooters; ++i)
                xml += "<shooter name=\"postShooter\" posX=\"0\" posY=\"50\" />";
            xml += "</tower>";
        }
    // Replaces the whole table from SetUp, so "post" and the others do not exist in this test. The
    // close() after it drops the loaded records, so that the new table is read.
    resources.write("towers/towers.xml", xml + "</group></iScript>");
    TowerCenter::close();
    for (const Frames& frames : framePatterns())
        for (int r = 0; r < 5; ++r)
            for (int shooters = 1; shooters <= 3; ++shooters) {
                ObjectManager::close();
                const std::string name = "t" + std::to_string(r) + "s" + std::to_string(shooters);
                tower(name.c_str(), 4, true);
                StandardEnemy* target = standing(4);
                std::vector<long> shots;
                float seen = 0;
                long steps = 0;
                // The condition never becomes true, so play runs to its limit. It serves as a
                // probe that notes each step in which the target lost hit points.
                playUntil(
                    frames,
                    [&] {
                        ++steps;
                        // One entry per step is enough: the shortest period, 0.35 / 3 s, is 7
                        // steps, so two shots do not share a step.
                        if (damage(target) > seen) shots.push_back(steps);
                        seen = damage(target);
                        return false;
                    },
                    20 * 60);
                // Must stop the test on failure, because the mean below divides by the number of
                // shots less one.
                ASSERT_GT(shots.size(), 10u) << name;
                // Measured from first to last shot, so the wait before the first does not count.
                // 20 shots enclose 19 periods: 1140 steps / 19 / 60 is 1.0 s.
                const double mean = static_cast<double>(shots.back() - shots.front()) /
                                    static_cast<double>(shots.size() - 1) / 60.0;
                EXPECT_NEAR(mean, reloads[r] / static_cast<double>(shooters), 0.002)
                    << name << " " << frames.name;
            }
}

TEST_F(TowerTest, KeepsItsTargetWhileInRangeAndChoosesAgainWhenItGoes) {
    ObjectTower* t = tower("post", 4, true);
    StandardEnemy* first = standing(4);
    // The two stand at x 180 and 220, equally far from the tower's middle at x 200, so distance
    // cannot decide between them.
    StandardEnemy* second = standing(5);
    step(1.0f / 60, 60 * 3);
    EXPECT_EQ(t->getTargetId(), first->getTileObjectId()) << "the first one reported";
    EXPECT_GT(damage(first), 0);
    EXPECT_EQ(damage(second), 0) << "the other waits";
    first->upHpAndState(-1e9f, true); // killed by something else
    // 90 steps are 1.5 s, longer than the 1.0 s reload, so a shot at the new target must fall
    // within them. `first` is deleted on the way and is not touched again.
    step(1.0f / 60, 90);
    EXPECT_EQ(t->getTargetId(), second->getTileObjectId());
    EXPECT_GT(damage(second), 0);

    // A walker leaving the circle (it spans x 100 to 300 on the road) is let go.
    ObjectManager::close();
    ObjectTower* u = tower("post", 4, true);
    StandardEnemy* walker = spawn("walker", 0, 2);
    // Kept because the walker could be deleted during the steps.
    const int id = walker->getTileObjectId();
    step(1.0f / 60, 60 * 4); // at x 180
    EXPECT_EQ(u->getTargetId(), id);
    step(1.0f / 60, 60 * 5); // at x 380, short of the gate
    // Proves the walker is still alive, so the lost target below comes from leaving the range and
    // not from death or escape.
    ASSERT_NE(ObjectManager::instance()->getLive<StandardEnemy>(id, OBJECT_ENEMY), nullptr);
    EXPECT_EQ(u->getTargetId(), -1);
}

// The target chosen first stays the target while it lives in range, even when a zombie
// that came later walks right under the tower.
TEST_F(TowerTest, KeepsFiringAtItsTargetWhileANewerZombieComesNearer) {
    ObjectTower* t = tower("post", 4, true);
    StandardEnemy* first = standing(6); // x 260, inside the circle's edge at 300
    step(1.0f / 60, 30);
    ASSERT_EQ(t->getTargetId(), first->getTileObjectId());
    StandardEnemy* walker = spawn("walker", 0, 2);
    float before = damage(first);
    // Each round lasts one full reload, so the damage must grow every time. The walker starts at x
    // 20 with 40 points a second: it enters the circle at 2 s, passes x 200 at 4.5 s and ends near
    // x 260.
    for (int second = 0; second < 6; ++second) { // past x 200, straight under the tower
        step(1.0f / 60, 60);
        EXPECT_EQ(t->getTargetId(), first->getTileObjectId()) << "after " << second + 1 << " s";
        EXPECT_GT(damage(first), before);
        before = damage(first);
    }
    EXPECT_GT(walker->getFootPosition().x, 200);
    EXPECT_EQ(damage(walker), 0) << "the nearer one waits its turn";
}

TEST_F(TowerTest, ARangeAuraReachesItsCarrierAndItsNeighbourAndLeavesWithIt) {
    // The neighbour stands first, so the aura has to find a tower that was there before it.
    ObjectTower* neighbour = tower("post", 8, true);
    ObjectTower* carrier = tower("watch", 4, true);
    step(1.0f / 60);
    EXPECT_EQ(carrier->getAttackRadius(), 120) << "its own aura: 100 × 1.2";
    EXPECT_EQ(neighbour->getAttackRadius(), 120) << "the squares overlap";
    EXPECT_EQ(neighbour->getAuras().size(), 1u);
    step(1.0f / 60, 60);
    EXPECT_EQ(neighbour->getAuras().size(), 1u) << "registered once";
    // Read now, since the carrier is deleted in the step after setDestroy().
    const int auraId = carrier->getOwnAuraId();
    carrier->setDestroy();
    step(1.0f / 60);
    EXPECT_TRUE(neighbour->getAuras().empty());
    EXPECT_EQ(neighbour->getAttackRadius(), 100) << "the bonus went with the carrier";
    EXPECT_EQ(ObjectManager::instance()->getLive<TileObject>(auraId, OBJECT_TOWER_BUFF), nullptr);
}

TEST_F(TowerTest, TwoAurasOfOneKindCountOnce) {
    ObjectTower* a = tower("watch", 4, true);
    ObjectTower* b = tower("watch", 8, true);
    step(1.0f / 60, 2);
    EXPECT_EQ(a->getAuras().size(), 2u);
    EXPECT_EQ(b->getAuras().size(), 2u);
    EXPECT_EQ(a->getAttackRadius(), 120) << "100 × 1.2 once, not 1.2 squared";
    EXPECT_EQ(b->getAttackRadius(), 120);
    // One of two equal auras goes: the list must shrink, but the radius must not, as the bonus
    // holds while one of its kind is left.
    b->setDestroy();
    step(1.0f / 60);
    EXPECT_EQ(a->getAuras().size(), 1u);
    EXPECT_EQ(a->getAttackRadius(), 120) << "its own aura still reaches it";
}

} // namespace
