#include "battlefield/CollisionPass.h"
#include "BattlefieldFixture.h"
#include "battlefield/ObjectManager.h"

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using testing_support::BattlefieldTest;
using testing_support::RecordingObject;

class CollisionPassTest : public BattlefieldTest {
protected:
    void SetUp() override {
        BattlefieldTest::SetUp();
        map = loadMap(1, 1, {{1 + 5}});
    }
    RecordingObject* add(ETileObjectFunction function, int minX, int minY, int maxX, int maxY) {
        objects.push_back(std::make_unique<RecordingObject>(function, minX, minY, maxX, maxY, &journal));
        map->registerActiveObject(objects.back().get());
        return objects.back().get();
    }
    std::string id(RecordingObject* o) { return std::to_string(o->getTileObjectId()); }
    std::string told(RecordingObject* a, RecordingObject* b) { return id(a) + "<" + id(b); }

    engine::RefPtr<TileMapLayer> map;
    std::vector<std::unique_ptr<RecordingObject>> objects;
    std::vector<std::string> journal;
};

TEST_F(CollisionPassTest, SmallSceneCallsBackInNodeOrderBothWays) {
    RecordingObject* enemy = add(OBJECT_ENEMY, 0, 0, 10, 10);
    RecordingObject* enemy2 = add(OBJECT_ENEMY, 5, 5, 15, 15);    // same kind as enemy: never compared
    RecordingObject* bullet = add(OBJECT_BULLET, 10, 10, 12, 12); // shares only a corner with enemy
    add(OBJECT_TOWER, 100, 100, 200, 200);                        // touches nothing
    map->checkCollision();
    EXPECT_EQ(journal,
              (std::vector<std::string>{told(enemy, bullet), told(bullet, enemy), told(enemy2, bullet),
                                        told(bullet, enemy2), told(bullet, enemy), told(enemy, bullet),
                                        told(bullet, enemy2), told(enemy2, bullet)}));
}

TEST_F(CollisionPassTest, ChildObjectsMeetParentObjectsOfAnyKindButNotTheirCousins) {
    // Nine enemies in the left-lower quarter, one in the right-upper; one enemy across the
    // centre stays in the root.
    std::vector<RecordingObject*> lower;
    for (int i = 0; i < 9; ++i) lower.push_back(add(OBJECT_ENEMY, 10 * i, 0, 10 * i + 5, 5));
    RecordingObject* upper = add(OBJECT_ENEMY, 700, 500, 710, 510);
    RecordingObject* across = add(OBJECT_ENEMY, 0, 0, 960, 640);
    map->checkCollision();
    EXPECT_EQ(map->SubNode(0), nullptr) << "the tree is emptied after the pass: it holds no stale objects";
    std::vector<std::string> expected;
    for (int child : {0, 2}) // children in index order; each child object against the root's
        for (RecordingObject* b : child == 0 ? std::vector<RecordingObject*>{upper} : lower) {
            expected.push_back(told(across, b));
            expected.push_back(told(b, across));
        }
    EXPECT_EQ(journal, expected);
}

TEST_F(CollisionPassTest, ObjectDestroyedByACallbackLeavesTheRestOfThePass) {
    RecordingObject* enemy = add(OBJECT_ENEMY, 0, 0, 10, 10);
    RecordingObject* bullet = add(OBJECT_BULLET, 5, 5, 8, 8);
    add(OBJECT_ENEMY, 6, 6, 9, 9); // would meet the bullet, but it is gone by then
    bullet->onCollide = [](RecordingObject& self, int) { self.destroyNow(); }; // hits the first
    map->checkCollision();
    EXPECT_EQ(journal, (std::vector<std::string>{told(enemy, bullet), told(bullet, enemy)}));
}

TEST_F(CollisionPassTest, BoxesAreFetchedAtEachComparison) {
    // A picture that moves during the pass: the box follows at once.
    RecordingObject* enemy = add(OBJECT_ENEMY, 0, 0, 10, 10);
    RecordingObject* bullet = add(OBJECT_BULLET, 5, 5, 8, 8);
    enemy->onCollide = [](RecordingObject& self, int) { self.SetBoundingBox(300, 300, 310, 310); };
    map->checkCollision();
    EXPECT_EQ(journal, (std::vector<std::string>{told(enemy, bullet), told(bullet, enemy)}));
}

// A random battlefield where some callbacks destroy objects: the fast pass must call back
// exactly as the straightforward one does.
std::vector<std::string> runScene(BattlefieldTest& test, unsigned seed, int count, bool fast) {
    (void)test;
    std::mt19937 random(seed);
    std::vector<std::string> journal;
    std::vector<std::unique_ptr<RecordingObject>> objects;
    PathEngine::QuadTree root(960, 640, 0, 0, 0, nullptr);
    const ETileObjectFunction kinds[] = {OBJECT_ENEMY, OBJECT_ENEMY,      OBJECT_BULLET,  OBJECT_BULLET,
                                         OBJECT_TOWER, OBJECT_TOWER_BUFF, OBJECT_OBSTACLE};
    for (int i = 0; i < count; ++i) {
        ETileObjectFunction kind = kinds[random() % 7];
        int size = kind == OBJECT_TOWER || kind == OBJECT_TOWER_BUFF ? 100 + static_cast<int>(random() % 200)
                                                                     : 5 + static_cast<int>(random() % 40);
        int x = static_cast<int>(random() % 1100) - 70, y = static_cast<int>(random() % 760) - 60;
        objects.push_back(std::make_unique<RecordingObject>(kind, x, y, x + size, y + size, &journal));
        RecordingObject* object = objects.back().get();
        if (kind == OBJECT_BULLET && random() % 2)
            object->onCollide = [](RecordingObject& self, int) { self.destroyNow(); };
        if (kind == OBJECT_ENEMY && random() % 5 == 0)
            object->onCollide = [&objects](RecordingObject&, int other) {
                for (auto& o : objects)
                    if (o->getTileObjectId() == other) o->destroyNow();
            };
        root.Insert(object);
    }
    if (fast)
        collisionDetectFast(&root);
    else
        collisionDetect(&root);
    // Ids differ between the two runs; record positions in creation order instead.
    const int first = objects.front()->getTileObjectId();
    std::vector<std::string> relative;
    for (const std::string& line : journal) {
        size_t cut = line.find('<');
        relative.push_back(std::to_string(std::stoi(line.substr(0, cut)) - first) + "<" +
                           std::to_string(std::stoi(line.substr(cut + 1)) - first));
    }
    return relative;
}

TEST_F(CollisionPassTest, FastPassMatchesTheStraightforwardOne) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        const int count = seed % 3 == 0 ? 30 : seed % 3 == 1 ? 300 : 1500;
        std::vector<std::string> plain = runScene(*this, seed, count, false);
        std::vector<std::string> fast = runScene(*this, seed, count, true);
        EXPECT_FALSE(plain.empty()) << seed;
        EXPECT_EQ(plain, fast) << "seed " << seed << ", " << count << " objects";
    }
}

} // namespace
