// A tower's aura: which towers it reaches, and letting them go.
#include "combat/ObjectToweBuff.h"
#include "game/combat/CombatFixture.h"

#include <vector>

namespace {

using testing_support::CombatTest;

// A tower as an aura sees it: an attack square in the collision pass, counting farewells.
class FakeTower : public TileObject, public TowerInterface {
public:
    FakeTower(TileMapLayer* layer, int minX, int minY, int maxX, int maxY) : TileObject(OBJECT_TOWER, false) {
        SetBoundingBox(minX, minY, maxX, maxY);
        ObjectManager::instance()->addTileObject(this);
        layer->registerActiveObject(this);
    }
    STileTypeData* getTileTypeData() override { return nullptr; }
    void unregisterBuff(int auraId) override { farewells.push_back(auraId); }
    void destroyNow() { markDestroyed(); }
    std::vector<int> farewells;
};

class ObjectToweBuffTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        battlefield({". . . .", ". . . ."}, 0, 0);
    }
    FakeTower* tower(int minX, int minY, int maxX, int maxY) {
        return new FakeTower(map.get(), minX, minY, maxX, maxY);
    }
};

// Each pass tells both objects of a pair whichever comes first in the tree; a tower registered
// before the aura and one registered after are both reached, each once however many passes run.
TEST_F(ObjectToweBuffTest, AnAuraReachesEveryTowerItsSquareMeetsOnce) {
    FakeTower* before = tower(100, 100, 160, 160);
    auto* aura = new ObjectToweBuff(BUFF_RANGE, engine::Point(200, 200), 40, map.get());
    FakeTower* after = tower(240, 200, 300, 260); // sharing the edge x = 240
    tower(241, 100, 300, 159);                    // a corner short of it
    EXPECT_EQ(aura->GetBoundingBox()->GetMinX(), 160);
    EXPECT_EQ(aura->GetBoundingBox()->GetMaxY(), 240);
    for (int i = 0; i < 3; ++i) map->checkCollision();
    EXPECT_EQ(aura->getTowers(), (std::vector<int>{before->getTileObjectId(), after->getTileObjectId()}));
    EXPECT_EQ(aura->getBuffType(), BUFF_RANGE);
    aura->unregisterTower(before->getTileObjectId());
    EXPECT_EQ(aura->getTowers(), std::vector<int>{after->getTileObjectId()});
}

TEST_F(ObjectToweBuffTest, AGoingAuraTakesItselfOffEveryLiveTowerItReachedOnce) {
    FakeTower* reached = tower(100, 100, 160, 160);
    FakeTower* gone = tower(150, 150, 200, 200);
    FakeTower* elsewhere = tower(400, 400, 450, 450);
    auto* aura = new ObjectToweBuff(BUFF_DAMAGE, engine::Point(180, 180), 40, map.get());
    const int id = aura->getTileObjectId();
    map->checkCollision();
    gone->destroyNow();
    aura->setDestroy(); // the carrier goes
    EXPECT_EQ(reached->farewells, std::vector<int>{id});
    EXPECT_TRUE(gone->farewells.empty());
    EXPECT_TRUE(elsewhere->farewells.empty());
    ObjectManager::instance()->playLoop(1.0f / 60, nullptr, nullptr); // setDestroy once more, then deleted
    EXPECT_EQ(ObjectManager::instance()->getObjectById(id), nullptr);
    EXPECT_EQ(reached->farewells, std::vector<int>{id});
    map->checkCollision(); // the deleted aura has left the pass
}

} // namespace
