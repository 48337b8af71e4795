#include "battlefield/CollisionPass.h"
#include "BattlefieldFixture.h"
#include "battlefield/ObjectManager.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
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

// A range aura reaching a tower widens its attack square inside the callback; the tower must
// then meet the enemies inside the wider square in the same pass.
TEST_F(CollisionPassTest, ATowerWidenedByAnAuraMeetsItsNewEnemiesInTheSamePass) {
    for (bool fast : {false, true}) {
        objects.clear();
        journal.clear();
        // One crowded quarter (left-lower), so the fast pass works through its grid there.
        RecordingObject* tower = add(OBJECT_TOWER, 180, 140, 220, 180);
        RecordingObject* aura = add(OBJECT_TOWER_BUFF, 150, 110, 250, 210);
        tower->onCollide = [aura](RecordingObject& self, int other) {
            if (other == aura->getTileObjectId()) self.SetBoundingBox(80, 40, 320, 280);
        };
        std::vector<RecordingObject*> enemies;
        for (int i = 0; i < 31; ++i) enemies.push_back(add(OBJECT_ENEMY, 90 + 7 * i, 50, 96 + 7 * i, 56));
        map->Clear();
        for (auto& o : objects) map->Insert(o.get());
        (fast ? collisionDetectFast : collisionDetect)(map.get(), nullptr);
        map->Clear();
        int towerMet = 0;
        for (RecordingObject* e : enemies)
            towerMet += static_cast<int>(std::count(journal.begin(), journal.end(), told(tower, e)));
        EXPECT_EQ(towerMet, 62) << (fast ? "fast" : "straightforward") << " pass: every enemy, both visits";
    }
}

// A random battlefield whose callbacks change boxes in every way the game's can: their own (by
// hand, by their own box rule, by moving their picture) and other objects' (by hand, moving
// them within the tree), destroy themselves, their partner and third objects (some still to
// come in the same row), and register new objects. The fast
// pass must call back exactly as the straightforward one does.
class SquareObject : public RecordingObject { // a box of its own, as a tower's attack square
public:
    SquareObject(ETileObjectFunction function, int minX, int minY, int maxX, int maxY,
                 std::vector<std::string>* journal)
        : RecordingObject(function, 0, 0, 1, 1, journal), square(minX, minY, maxX, maxY) {}
    PathEngine::Rectangle* GetBoundingBox() override { return &square; }
    PathEngine::Rectangle square;
};
class PictureObject : public RecordingObject {
public:
    PictureObject(ETileObjectFunction function, TileMapLayer* layer, int x, int y, int size,
                  std::vector<std::string>* journal)
        : RecordingObject(function, 0, 0, 1, 1, journal) {
        engine::Sprite* sprite = engine::Sprite::create();
        sprite->setContentSize(engine::Size(static_cast<float>(size), static_cast<float>(size)));
        sprite->setPosition(static_cast<float>(x), static_cast<float>(y));
        layer->addChild(sprite);
        setSprite(sprite);
    }
    ~PictureObject() override { removeSprite(); }
};

std::vector<std::string> runScene(TileMapLayer* map, unsigned seed, int count, bool fast) {
    std::mt19937 random(seed);
    std::vector<std::string> journal;
    std::vector<std::unique_ptr<RecordingObject>> objects;
    const ETileObjectFunction kinds[] = {OBJECT_ENEMY, OBJECT_ENEMY,      OBJECT_BULLET,  OBJECT_BULLET,
                                         OBJECT_TOWER, OBJECT_TOWER_BUFF, OBJECT_OBSTACLE};
    int first = -1;
    auto byId = [&objects, &first](int id) { return objects[static_cast<size_t>(id - first)].get(); };
    int newcomers = 0;
    for (int i = 0; i < count; ++i) {
        const ETileObjectFunction kind = kinds[random() % 7];
        const bool large = kind == OBJECT_TOWER || kind == OBJECT_TOWER_BUFF;
        const int size = large ? 60 + static_cast<int>(random() % 200) : 5 + static_cast<int>(random() % 40);
        int x = static_cast<int>(random() % 1100) - 70, y = static_cast<int>(random() % 760) - 60;
        if (random() % 8 == 0) x = 480 - size / 2; // across a centre line: stays in the root
        if (random() % 8 == 0) y = 320 - size / 2;
        const unsigned style = static_cast<unsigned>(random() % 4);
        if (kind == OBJECT_TOWER && style != 0)
            objects.push_back(std::make_unique<SquareObject>(kind, x, y, x + size, y + size, &journal));
        else if ((kind == OBJECT_ENEMY || kind == OBJECT_BULLET) && style == 0)
            objects.push_back(std::make_unique<PictureObject>(kind, map, x, y, size, &journal));
        else
            objects.push_back(std::make_unique<RecordingObject>(kind, x, y, x + size, y + size, &journal));
        RecordingObject* object = objects.back().get();
        if (first < 0) first = object->getTileObjectId();
        const unsigned behaviour = static_cast<unsigned>(random() % 5);
        switch (kind) {
        case OBJECT_BULLET: // spent on the first hit, or flies on
            if (behaviour < 3)
                object->onCollide = [](RecordingObject& self, int) { self.destroyNow(); };
            else if (style == 0)
                object->onCollide = [](RecordingObject& self, int) {
                    engine::Point p = self.getSprite()->getPosition();
                    self.getSprite()->setPosition(p.x + 23, p.y - 17);
                };
            break;
        case OBJECT_ENEMY: // kills what it meets, shrinks, or steps aside (re-filed in the tree)
            if (behaviour == 0)
                object->onCollide = [byId](RecordingObject&, int other) { byId(other)->destroyNow(); };
            else if (behaviour == 1)
                object->onCollide = [](RecordingObject& self, int) {
                    const PathEngine::Rectangle* b = self.GetBoundingBox();
                    self.SetBoundingBox(b->GetMinX(), b->GetMinY(), b->GetMinX() + b->GetWidth() / 2,
                                        b->GetMinY() + b->GetHeight() / 2);
                };
            else if (behaviour == 2 && style != 0)
                object->onCollide = [](RecordingObject& self, int) {
                    const PathEngine::Rectangle* b = self.GetBoundingBox();
                    self.SetPosition(b->GetMinX() + 41, b->GetMinY() + 29);
                };
            break;
        case OBJECT_TOWER: // widens its own square when an aura reaches it, narrows on an enemy
            if (auto* tower = dynamic_cast<SquareObject*>(object))
                object->onCollide = [tower, byId](RecordingObject&, int other) {
                    PathEngine::Rectangle& s = tower->square;
                    const ETileObjectFunction k = byId(other)->getTileFunction();
                    if (k == OBJECT_TOWER_BUFF)
                        s = PathEngine::Rectangle(s.GetMinX() - 60, s.GetMinY() - 60, s.GetMaxX() + 60,
                                                  s.GetMaxY() + 60);
                    else if (k == OBJECT_ENEMY && s.GetWidth() > 40)
                        s = PathEngine::Rectangle(s.GetMinX() + 5, s.GetMinY() + 5, s.GetMaxX() - 5,
                                                  s.GetMaxY() - 5);
                };
            break;
        case OBJECT_TOWER_BUFF: // drags some third object far across the field, grows it or kills it
            if (behaviour == 2)
                object->onCollide = [byId, first, count](RecordingObject&, int other) {
                    byId(first + ((other - first) * 5 + 1) % count)->destroyNow();
                };
            else if (behaviour < 2)
                object->onCollide = [byId, behaviour, first, count](RecordingObject&, int other) {
                    RecordingObject* o = byId(first + ((other - first) * 7 + 3) % count);
                    const PathEngine::Rectangle* b = o->GetBoundingBox();
                    if (behaviour == 0)
                        o->SetBoundingBox(959 - b->GetMaxX(), 639 - b->GetMaxY(), 959 - b->GetMinX(),
                                          639 - b->GetMinY());
                    else
                        o->SetBoundingBox(b->GetMinX() - 30, b->GetMinY() - 30, b->GetMaxX() + 30,
                                          b->GetMaxY() + 30);
                };
            break;
        default: // a ground hazard leaves new objects behind; they join next frame's tree
            if (behaviour < 2)
                object->onCollide = [&objects, &journal, &newcomers, map](RecordingObject& self, int) {
                    if (newcomers++ > 200) return;
                    const PathEngine::Rectangle* b = self.GetBoundingBox();
                    objects.push_back(std::make_unique<RecordingObject>(
                        OBJECT_ENEMY, b->GetMinX(), b->GetMinY(), b->GetMaxX(), b->GetMaxY(), &journal));
                    map->registerActiveObject(objects.back().get());
                };
        }
    }
    map->Clear();
    for (auto& object : objects) map->Insert(object.get());
    if (fast)
        collisionDetectFast(map);
    else
        collisionDetect(map);
    map->Clear();
    // Ids differ between the two runs; record positions in creation order instead.
    std::vector<std::string> relative;
    for (const std::string& line : journal) {
        size_t cut = line.find('<');
        relative.push_back(std::to_string(std::stoi(line.substr(0, cut)) - first) + "<" +
                           std::to_string(std::stoi(line.substr(cut + 1)) - first));
    }
    return relative;
}

TEST_F(CollisionPassTest, FastPassMatchesTheStraightforwardOneWhateverTheCallbacksDo) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        const int count = seed % 3 == 0 ? 30 : seed % 3 == 1 ? 300 : 1500;
        std::vector<std::string> plain = runScene(map.get(), seed, count, false);
        std::vector<std::string> fast = runScene(map.get(), seed, count, true);
        EXPECT_FALSE(plain.empty()) << seed;
        EXPECT_EQ(plain, fast) << "seed " << seed << ", " << count << " objects";
    }
}

} // namespace
