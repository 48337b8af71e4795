// The spawner's timing: beginTime for the first enemy, each later one its own delay after the
// one before, at ×1 and ×2, and the start points and kinds it refuses.
#include "combat/StartPointCreator.h"
#include "game/combat/CombatFixture.h"

#include <cmath>

namespace {

using testing_support::CombatTest;

// Lays one road along the battlefield's single row and puts the start point under test at its
// first column. The fixture owns `start` and its waves, while the spawners receive only the
// address of `start`, so the objects must be gone before the waves are freed.
class SpawnerTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        battlefield({"8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 A"}, 0, 0);
        start.indexX = 0;
        start.indexY = 0;
    }
    // Closing the manager comes first: a spawner still registered there was built on `start`,
    // whose loops are deleted next.
    void TearDown() override {
        ObjectManager::close();
        for (SLoopData* loop : start.loops) delete loop;
        CombatTest::TearDown();
    }
    // Waves are numbered by the order of these calls: the first one made is the wave that
    // `setStartLoop(0)` starts. Each loop stays allocated until a test or TearDown deletes it.
    void wave(std::vector<std::pair<const char*, float>> enemies) {
        auto* loop = new SLoopData;
        for (auto [name, delay] : enemies) loop->enemys.push_back(SEnemyData{name, delay});
        start.loops.push_back(loop);
    }
    int enemies() const {
        int n = 0;
        for (const auto& [id, object] : ObjectManager::instance()->getObjects())
            if (object->getTileFunction() == OBJECT_ENEMY) ++n;
        return n;
    }
    // The play time (in steps of dt) at which each new enemy appeared, up to `seconds`.
    std::vector<float> spawnTimes(StartPointCreator* spawner, float dt, float seconds) {
        std::vector<float> times;
        // Enemies already on the field are the baseline, so a second call in the same test reports
        // only what appears during that call.
        int seen = enemies();
        // Rounded, not truncated: 8 / (1/60) may come out a hair under 480 in floating point, and
        // truncation would then lose the last step.
        const int steps = static_cast<int>(std::lround(seconds / dt));
        for (int i = 1; i <= steps; ++i) {
            // Only the spawner is stepped, not the other objects, so the enemies it has created
            // get no step of their own from here.
            spawner->loops(dt);
            if (enemies() > seen) {
                seen = enemies();
                // The time is the step number times `dt`, not a running sum, so rounding errors do
                // not pile up. A step that brings several enemies at once gives a single entry.
                times.push_back(static_cast<float>(i) * dt);
            }
        }
        return times;
    }
    SStartPointData start;
};

TEST_F(SpawnerTest, FirstEnemyAfterBeginTimeThenEachAfterItsOwnDelay) {
    start.beginTime = 3;
    // The first enemy's own delay of 5 must have no effect: beginTime 3 takes its place. The
    // others then follow at 3 + 1 = 4 and 4 + 2 = 6 seconds.
    wave({{"walker", 5}, {"walker", 1}, {"walker", 2}});
    for (float dt : {1.0f / 60, 2.0f / 60}) {
        // Removes the previous pass's spawner and enemies, so the second step size starts from an
        // empty field.
        ObjectManager::close();
        auto* spawner = new StartPointCreator(&start, map.get());
        ObjectManager::instance()->addTileObject(spawner);
        spawner->setStartLoop(0);
        EXPECT_FALSE(spawner->isEmptyEnemy());
        const std::vector<float> times = spawnTimes(spawner, dt, 8);
        ASSERT_EQ(times.size(), 3u) << dt;
        // Each enemy comes on the step its wait runs out, and the waits do not drift.
        EXPECT_NEAR(times[0], 3, dt / 2) << dt;
        // Half a step of tolerance pins the exact step: at 1/60 this is step 240, and arriving one
        // step early or late would be a whole `dt` off.
        EXPECT_NEAR(times[1], 4, dt / 2) << dt;
        EXPECT_NEAR(times[2], 6, dt / 2) << dt;
        EXPECT_TRUE(spawner->isEmptyEnemy());
    }
}

TEST_F(SpawnerTest, ANewWaveQueuesBehindWhatIsLeftAndWaitsItsBeginTime) {
    start.beginTime = 1;
    wave({{"walker", 0}, {"walker", 10}, {"walker", 10}});
    wave({{"walker", 0}});
    wave({});
    auto* spawner = new StartPointCreator(&start, map.get());
    ObjectManager::instance()->addTileObject(spawner);
    spawner->setStartLoop(0);
    // 1.2 seconds outlasts the beginTime of 1 but not the 10-second delay that follows, so exactly
    // one enemy is out when the next wave is started.
    spawnTimes(spawner, 1.0f / 60, 1.2f);
    EXPECT_EQ(enemies(), 1);
    spawner->setStartLoop(1);
    EXPECT_EQ(spawner->getQueuedCount(), 3u) << "two left of wave 0, then wave 1";
    // 40 seconds leaves ample room for the rest of the first delay, the second delay of 10 and the
    // enemy of wave 1.
    const std::vector<float> times = spawnTimes(spawner, 1.0f / 60, 40);
    EXPECT_EQ(times.size(), 3u);
    // The new beginTime first, then what was left of the running delay (10 s less the 11
    // steps since the first enemy).
    EXPECT_NEAR(times[0], 1 + (10 - 11.0f / 60) + 1.0f / 60, 0.05f);

    spawner->setStartLoop(2);
    EXPECT_TRUE(spawner->isEmptyEnemy()) << "a wave without enemies here is empty at once";
    spawner->setStartLoop(7);
    EXPECT_TRUE(spawner->isEmptyEnemy()) << "a wave this start point does not have adds nothing";
}

TEST_F(SpawnerTest, RefusesStartsOffTheRoadAndKindsThatCannotDieWithOneLogLineEach) {
    struct Case {
        int column, row;
        const char* kind;
        const char* logLine;
    };
    for (Case c : {Case{0, 5, "walker", "is not on a road to a gate"},  // outside the map
                   Case{-1, 0, "walker", "is not on a road to a gate"}, // outside the map
                   Case{0, 0, "nobody", "Can't find enemy name: nobody"},
                   Case{0, 0, "hollow", "enemy hollow has no hit points"}}) {
        // The same order as in TearDown: the last case's spawner goes before the waves it was
        // given.
        ObjectManager::close();
        for (SLoopData* loop : start.loops) delete loop;
        start.loops.clear();
        // Emptied for each case, because two cases expect the same text and an earlier line would
        // be counted again.
        clearLog();
        start.indexX = c.column;
        start.indexY = c.row;
        start.beginTime = 0;
        // Three enemies with no delay, so a refusal logged once per enemy would show up as three
        // lines instead of one.
        wave({{c.kind, 0}, {c.kind, 0}, {c.kind, 0}});
        auto* spawner = new StartPointCreator(&start, map.get());
        ObjectManager::instance()->addTileObject(spawner);
        spawner->setStartLoop(0);
        for (int i = 0; i < 10; ++i) spawner->loops(1.0f / 60);
        EXPECT_EQ(enemies(), 0) << c.logLine;
        EXPECT_TRUE(spawner->isEmptyEnemy()) << "the wave is not held open: " << c.logLine;
        int lines = 0;
        for (const std::string& line : logLines())
            if (line.find(c.logLine) != std::string::npos) ++lines;
        EXPECT_EQ(lines, 1) << c.logLine;
    }
}

} // namespace
