#include "battlefield/ObjectManager.h"
#include "BattlefieldFixture.h"
#include "combat/CombatInterfaces.h"
#include "data/GameProperty.h"

#include <string>
#include <vector>

namespace {

using testing_support::BattlefieldTest;
using testing_support::RecordingObject;

// Stand-ins for the combat actors, recording what the registry asks of them.
class FakeEnemy : public RecordingObject, public EnemyInterface {
public:
    FakeEnemy(int minX, int minY, int maxX, int maxY)
        : RecordingObject(OBJECT_ENEMY, minX, minY, maxX, maxY) {}
    bool upHpAndState(float amount, bool noBlood) override {
        calls.push_back("hp " + std::to_string(static_cast<int>(amount)) + (noBlood ? " quiet" : ""));
        return false;
    }
    void addHoldingEffectData(EBulletEffect effect) override {
        calls.push_back("effect " + std::to_string(effect));
    }
    std::vector<std::string> calls;
};

class FakeSpawner : public RecordingObject, public StartPointInterface {
public:
    explicit FakeSpawner(int queued) : RecordingObject(OBJECT_START_POINT, 0, 0, 1, 1), queued(queued) {}
    void setStartLoop(int wave) override { waves.push_back(wave); }
    bool isEmptyEnemy() override { return queued == 0; }
    int queued;
    std::vector<int> waves;
};

class FakeTower : public RecordingObject, public TowerInterface {
public:
    explicit FakeTower(STileTypeData* cell) : RecordingObject(OBJECT_TOWER, 0, 0, 1, 1), cell(cell) {}
    STileTypeData* getTileTypeData() override { return cell; }
    void unregisterBuff(int) override {}
    STileTypeData* cell;
};

class ObjectManagerTest : public BattlefieldTest {
protected:
    void SetUp() override {
        BattlefieldTest::SetUp();
        ObjectManager::close();
        GameProperty::close();
    }
    void TearDown() override {
        ObjectManager::close();
        GameProperty::close();
        BattlefieldTest::TearDown();
    }
    template <typename T> T* add(T* object) {
        object->deletions = &deletions;
        ObjectManager::instance()->addTileObject(object);
        return object;
    }
    struct Step {
        bool allSpawnersEmpty = false;
        int enemies = 0;
    };
    Step step() {
        Step s;
        ObjectManager::instance()->playLoop(1.0f / 60, &s.allSpawnersEmpty, &s.enemies);
        return s;
    }
    int deletions = 0;
};

TEST_F(ObjectManagerTest, StepRunsCountsAndDeletes) {
    FakeSpawner* spawner = add(new FakeSpawner(1));
    FakeEnemy* walker = add(new FakeEnemy(0, 0, 1, 1));
    FakeEnemy* arriving = add(new FakeEnemy(0, 0, 1, 1));
    FakeEnemy* shot = add(new FakeEnemy(0, 0, 1, 1));
    // One enemy reaches its end point during its own step; one was shot in the last pass.
    arriving->onLoop = [](RecordingObject& self) { self.destroyNow(); };
    shot->destroyNow();
    // The spawner sends its last enemy: the new one runs and counts in this same step.
    spawner->onLoop = [this](RecordingObject& self) {
        auto& s = static_cast<FakeSpawner&>(self);
        if (s.queued == 0) return;
        --s.queued;
        add(new FakeEnemy(0, 0, 1, 1));
    };
    const int shotId = shot->getTileObjectId();

    Step s = step();
    EXPECT_EQ(s.enemies, 3); // walker, arriving (counted, then deleted), the new one
    // The spawner is asked after its step, when it has just sent its last enemy.
    EXPECT_TRUE(s.allSpawnersEmpty);
    EXPECT_EQ(deletions, 2);
    EXPECT_EQ(ObjectManager::instance()->getObjectById(shotId), nullptr);
    EXPECT_EQ(walker->steps, 1);
    EXPECT_EQ(ObjectManager::instance()->getObjectCount(), 3u);

    EXPECT_EQ(step().enemies, 2);
}

TEST_F(ObjectManagerTest, DeletedObjectsAreToldToDestroyOnceMore) {
    int destroyCalls = 0;
    struct Counting : RecordingObject {
        explicit Counting(int* calls) : RecordingObject(OBJECT_BULLET, 0, 0, 1, 1), calls(calls) {}
        void setDestroy() override {
            ++*calls;
            RecordingObject::setDestroy();
        }
        int* calls;
    };
    auto* bullet = add(new Counting(&destroyCalls));
    bullet->setDestroy(); // the bullet hit
    step();
    EXPECT_EQ(destroyCalls, 2);
    EXPECT_EQ(deletions, 1);
}

TEST_F(ObjectManagerTest, SpawnersAreEmptyOnlyWhenEveryQueueIs) {
    EXPECT_FALSE(step().allSpawnersEmpty) << "no spawner at all";
    FakeSpawner* first = add(new FakeSpawner(0));
    FakeSpawner* second = add(new FakeSpawner(2));
    EXPECT_FALSE(step().allSpawnersEmpty);
    second->queued = 0;
    EXPECT_TRUE(step().allSpawnersEmpty);
    first->queued = 1;
    EXPECT_FALSE(step().allSpawnersEmpty);

    ObjectManager::instance()->introWaveLoop(0.5f, 3);
    EXPECT_EQ(first->waves, std::vector<int>{3});
    EXPECT_EQ(second->waves, std::vector<int>{3});
}

TEST_F(ObjectManagerTest, IdsKeepGrowingAcrossLevels) {
    TileObject* a = add(new RecordingObject(OBJECT_SPRITE, 0, 0, 1, 1));
    TileObject* b = add(new RecordingObject(OBJECT_SPRITE, 0, 0, 1, 1));
    EXPECT_EQ(b->getTileObjectId(), a->getTileObjectId() + 1);
    const int last = b->getTileObjectId();
    ObjectManager::instance()->clear(); // the level ends
    EXPECT_EQ(deletions, 2);
    EXPECT_EQ(ObjectManager::instance()->getObjectById(last), nullptr);
    TileObject* next = add(new RecordingObject(OBJECT_SPRITE, 0, 0, 1, 1));
    EXPECT_EQ(next->getTileObjectId(), last + 1);
    EXPECT_EQ(ObjectManager::instance()->getObjectById(last + 1), next);
}

TEST_F(ObjectManagerTest, FindsTheFirstTowerOnACell) {
    STileTypeData cell, other;
    cell.column = 3;
    cell.row = 4;
    other.column = 3;
    other.row = 5;
    add(new FakeTower(&other));
    FakeTower* first = add(new FakeTower(&cell));
    add(new FakeTower(&cell));
    add(new FakeTower(nullptr)); // a tower not yet placed is skipped
    EXPECT_EQ(ObjectManager::instance()->getObjectTower(3, 4), first);
    EXPECT_EQ(ObjectManager::instance()->getObjectTower(4, 3), nullptr);
}

TEST_F(ObjectManagerTest, NapalmHitsEnemiesWhoseBoxesMeetTheCircle) {
    GameProperty::instance();
    propertys["napalmDamage"] = "12";
    FakeEnemy* inside = add(new FakeEnemy(95, 95, 105, 105));
    FakeEnemy* edge = add(new FakeEnemy(150, 90, 160, 110)); // left edge 50 from the centre
    FakeEnemy* outside = add(new FakeEnemy(151, 90, 161, 110));
    auto* bullet = add(new RecordingObject(OBJECT_BULLET, 95, 95, 105, 105));
    ObjectManager::instance()->setDamageInCircle(engine::Point(100, 100), 50);
    const std::vector<std::string> hit = {"hp -12", "effect " + std::to_string(EFFECT_STICKY)};
    EXPECT_EQ(inside->calls, hit);
    EXPECT_EQ(edge->calls, hit);
    EXPECT_TRUE(outside->calls.empty());
    EXPECT_EQ(bullet->steps, 0);

    ObjectManager::instance()->setAllEnemySlow();
    EXPECT_EQ(outside->calls, std::vector<std::string>{"effect " + std::to_string(EFFECT_FIREWORK)});
}

TEST(CircleRectTest, BoundaryCases) {
    const engine::Size box(20, 10); // half sizes 10 and 5, centred on the origin
    const struct {
        float x, y, r;
        bool hit;
    } cases[] = {
        {0, 0, 1, true},       // centre inside
        {13, 0, 3, true},      // touching the right edge
        {13.01f, 0, 3, false}, // just beyond it
        {0, -8, 3, true},      // touching the bottom edge
        {30, 2, 3, false},     // level with the box but far away
        {13, 9, 5, true},      // corner (10, 5) at distance exactly 5 on a 3-4-5 diagonal
        {13, 9, 4.99f, false}, // the same, a little short
        {12, 7, 2.5f, false},  // within both bands' reach, but not the corner's
    };
    for (const auto& c : cases)
        EXPECT_EQ(TileObject::CircleIntersetRect(engine::Point(c.x, c.y), c.r, engine::Point(0, 0), box),
                  c.hit)
            << c.x << "," << c.y << " r " << c.r;
}

} // namespace

namespace {

// Lookups stay right while objects come and go at both ends of the id range, as bullets and
// blood do in a long level, and across a clear.
TEST_F(ObjectManagerTest, LookupsFollowObjectsComingAndGoing) {
    std::vector<int> ids;
    std::vector<RecordingObject*> objects;
    for (int i = 0; i < 100; ++i) {
        objects.push_back(add(new RecordingObject(OBJECT_BULLET, 0, 0, 1, 1)));
        ids.push_back(objects.back()->getTileObjectId());
    }
    for (int i = 0; i < 70; ++i) objects[static_cast<size_t>(i)]->destroyNow(); // the oldest go first
    step();
    for (int i = 0; i < 100; ++i) {
        TileObject* found = ObjectManager::instance()->getObjectById(ids[static_cast<size_t>(i)]);
        if (i < 70)
            EXPECT_EQ(found, nullptr) << i;
        else
            EXPECT_EQ(found, objects[static_cast<size_t>(i)]) << i;
    }
    RecordingObject* late = add(new RecordingObject(OBJECT_BULLET, 0, 0, 1, 1));
    const int lateId = late->getTileObjectId();
    EXPECT_EQ(ObjectManager::instance()->getObjectById(lateId), late);
    EXPECT_EQ(ObjectManager::instance()->getObjectById(lateId + 1), nullptr);
    EXPECT_EQ(ObjectManager::instance()->getObjectById(-1), nullptr);
    ObjectManager::instance()->clear();
    EXPECT_EQ(ObjectManager::instance()->getObjectById(lateId), nullptr) << "gone with the clear";
    RecordingObject* next = add(new RecordingObject(OBJECT_ENEMY, 0, 0, 1, 1));
    EXPECT_EQ(ObjectManager::instance()->getObjectById(next->getTileObjectId()), next);
}

} // namespace
