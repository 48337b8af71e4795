// An object's collision box follows its picture: whatever changes the picture's place, size,
// scale, rotation, anchor or parent, the next box says so, and an unchanged picture keeps the
// box it had (which the collision pass fetches many times a frame).
#include "BattlefieldFixture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

#include <functional>

namespace {

// Makes setSprite and removeSprite public, so that a test can swap or drop the picture of a live
// object.
class PictureObject : public TileObject {
public:
    explicit PictureObject(engine::Sprite* picture) : TileObject(OBJECT_ENEMY, false) { setSprite(picture); }
    using TileObject::removeSprite;
    using TileObject::setSprite;
};

class TileObjectBoxTest : public testing_support::BattlefieldTest {
protected:
    static void expectBox(TileObject& object, int minX, int minY, int maxX, int maxY, const char* after) {
        for (int fetch = 0; fetch < 2; ++fetch) { // the second answer comes from the cache
            const PathEngine::Rectangle* box = object.GetBoundingBox();
            EXPECT_EQ(box->GetMinX(), minX) << after;
            EXPECT_EQ(box->GetMinY(), minY) << after;
            EXPECT_EQ(box->GetMaxX(), maxX) << after;
            EXPECT_EQ(box->GetMaxY(), maxY) << after;
        }
    }
    // The 20 × 10 picture is anchored at its centre, so at (100, 100) its box runs from (90, 95)
    // to (110, 105). The parent holds the sprite; a caller that wants to move it elsewhere has to
    // retain it first.
    static engine::Sprite* picture(engine::Node* parent, float x, float y) {
        engine::Sprite* sprite = engine::Sprite::create();
        sprite->setContentSize(engine::Size(20, 10));
        sprite->setAnchorPoint(engine::Point(0.5f, 0.5f));
        sprite->setPosition(x, y);
        parent->addChild(sprite);
        return sprite;
    }
};

TEST_F(TileObjectBoxTest, TheBoxFollowsEveryChangeOfItsPicture) {
    engine::RefPtr<TileMapLayer> map = loadMap(2, 2, {{1, 1, 1, 1}});
    engine::Sprite* sprite = picture(map.get(), 100, 100);
    PictureObject object(sprite);
    // The changes add up, so the order of the rows matters. At (200, 50) scale 2 gives 40 × 20,
    // the new size gives 80 × 20, and the quarter turn makes that 20 × 80. With the anchor at the
    // corner, the turned picture hangs from (200, 50) down to y -30.
    const struct {
        const char* change;
        std::function<void()> apply;
        int minX, minY, maxX, maxY;
    } cases[] = {
        {"nothing", [] {}, 90, 95, 110, 105},
        {"a move", [&] { sprite->setPosition(200, 50); }, 190, 45, 210, 55},
        {"a move back and forth", [&] { sprite->setPosition(200, 50); }, 190, 45, 210, 55},
        {"a scale", [&] { sprite->setScale(2); }, 180, 40, 220, 60},
        {"a new size", [&] { sprite->setContentSize(engine::Size(40, 10)); }, 160, 40, 240, 60},
        {"a quarter turn", [&] { sprite->setRotation(90); }, 190, 10, 210, 90},
        {"a new anchor", [&] { sprite->setAnchorPoint(engine::Point(0, 0)); }, 200, -30, 220, 50},
    };
    for (const auto& c : cases) {
        c.apply();
        expectBox(object, c.minX, c.minY, c.maxX, c.maxY, c.change);
    }
}

TEST_F(TileObjectBoxTest, APictureHungOnAnotherIsCarriedUpToTheBattlefieldAndBack) {
    engine::RefPtr<TileMapLayer> map = loadMap(2, 2, {{1, 1, 1, 1}});
    engine::Node* tower = engine::Node::create();
    // The picture keeps its own position of (100, 100) throughout. Under the tower that means 300
    // + 100 by 200 + 100, so its box is centred on (400, 300).
    tower->setPosition(300, 200);
    map->addChild(tower);
    engine::Sprite* sprite = picture(map.get(), 100, 100);
    PictureObject object(sprite);
    expectBox(object, 90, 95, 110, 105, "standing on the battlefield");
    // Keeps the sprite alive between its two parents. The matching release comes only after the
    // battlefield has taken it back.
    sprite->retain();
    sprite->removeFromParentAndCleanup(false);
    tower->addChild(sprite);
    expectBox(object, 390, 295, 410, 305, "hung on the tower");
    // Nothing on the sprite itself changes here, so a cache that watched only the sprite would
    // return the old box.
    tower->setPosition(310, 200); // the tower moves, the picture on it does not
    expectBox(object, 400, 295, 420, 305, "its tower moved");
    sprite->removeFromParentAndCleanup(false);
    map->addChild(sprite);
    sprite->release();
    expectBox(object, 90, 95, 110, 105, "back on the battlefield");
}

TEST_F(TileObjectBoxTest, ANewPictureOrANewBattlefieldGetsItsBoxWorkedOutAfresh) {
    engine::RefPtr<TileMapLayer> first = loadMap(2, 2, {{1, 1, 1, 1}});
    engine::Sprite* sprite = picture(first.get(), 100, 100);
    PictureObject object(sprite);
    expectBox(object, 90, 95, 110, 105, "the first picture");
    // The new picture has the same size and differs only in place, so a box kept from the first
    // one would show as 90 to 110.
    object.setSprite(picture(first.get(), 300, 300));
    expectBox(object, 290, 295, 310, 305, "a new picture");
    // A picture moved to a battlefield made afterwards, and a battlefield gone.
    engine::RefPtr<TileMapLayer> second = loadMap(2, 2, {{1, 1, 1, 1}});
    // The picture is placed at (300, 300) in both battlefields, so the box must come out the same
    // after the change of parent.
    engine::Sprite* moved = object.getSprite();
    moved->retain();
    moved->removeFromParentAndCleanup(false);
    second->addChild(moved);
    moved->release();
    expectBox(object, 290, 295, 310, 305, "on the second battlefield");
    // Drops the test's reference to the first battlefield. The move after it forces a fresh
    // calculation, which must rely on the second one alone.
    first = nullptr;
    moved->setPosition(50, 60);
    expectBox(object, 40, 55, 60, 65, "after the first battlefield went");
}

// A box set by hand is the box only while there is no picture: with one, the next fetch takes
// the picture's bounds again, however recently they were worked out.
TEST_F(TileObjectBoxTest, ABoxSetByHandLastsUntilThePictureIsAskedAgain) {
    engine::RefPtr<TileMapLayer> map = loadMap(2, 2, {{1, 1, 1, 1}});
    PictureObject object(picture(map.get(), 100, 100));
    expectBox(object, 90, 95, 110, 105, "the picture");
    object.SetBoundingBox(0, 0, 5, 5);
    expectBox(object, 90, 95, 110, 105, "a box set by hand beside a picture");
    object.SetPosition(300, 300);
    expectBox(object, 90, 95, 110, 105, "a move by hand beside a picture");
    // The box that stays is the picture's last one, not the 0, 0, 5, 5 set by hand before it,
    // since a fetch in between overwrote that.
    object.removeSprite();
    expectBox(object, 90, 95, 110, 105, "the picture gone: its last box stays");
    // These rows build on each other too: the first box is 30 × 40, so moving it to (-5, 7) ends
    // at (25, 47).
    const struct {
        const char* change;
        std::function<void()> apply;
        int minX, minY, maxX, maxY;
    } withoutPicture[] = {
        {"a box set by hand", [&] { object.SetBoundingBox(10, 20, 40, 60); }, 10, 20, 40, 60},
        {"a move keeps the size", [&] { object.SetPosition(-5, 7); }, -5, 7, 25, 47},
        {"a box copied in",
         [&] {
             // This rectangle is gone by the time the box is fetched, so the object has to copy
             // its values and not keep the pointer.
             PathEngine::Rectangle r(1, 2, 3, 4);
             object.SetBoundingBox(&r);
         },
         1, 2, 3, 4},
    };
    for (const auto& c : withoutPicture) {
        c.apply();
        expectBox(object, c.minX, c.minY, c.maxX, c.maxY, c.change);
    }
    object.setSprite(picture(map.get(), 200, 200));
    expectBox(object, 190, 195, 210, 205, "a picture again");
}

} // namespace
