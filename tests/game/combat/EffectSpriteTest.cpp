// Effect sprites leave the registry when their actions end, on the play clock they stand on.
#include "combat/ObjectHeadSprite.h"
#include "combat/ObjectSprite.h"
#include "engine/actions/DelayTime.h"
#include "engine/platform/Director.h"
#include "game/combat/CombatFixture.h"
#include "game/shell/ShellTestSupport.h"

#include <cstdio>

namespace {

using testing_support::CombatTest;

class EffectSpriteTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        // A coin picture with a 0.5 s animation: five frames of 100 ms, played once.
        for (int i = 0; i < 5; ++i) {
            char name[64];
            std::snprintf(name, sizeof name, "UI/game/coinDrop__%03d.png", i);
            resources.write(name, ""); // makes the folder
            shell_test::writePicture(resources, name, 8, 8);
        }
        resources.write("UI/game/coinDrop__000.xml",
                        "<iScript><animation delay=\"100\" frames=\"5\" loop=\"0\" /></iScript>");
        effects = engine::Node::create();
        effects->setClockRoot(true);
        host->addChild(effects.get());
    }
    // One play step: the registry, then the clock of the effect node.
    void playStep(float dt) {
        step(dt);
        engine::Director::instance()->stepClockRoot(effects.get(), dt);
    }
    engine::RefPtr<engine::Node> effects;
};

TEST_F(EffectSpriteTest, ACoinGoesWhenItsJumpAndItsAnimationHaveBothEnded) {
    battlefield({"8 8 A"}, 0, 0);
    for (float dt : {1.0f / 60, 2.0f / 60}) {
        auto* coin = new ObjectSprite("UI/game/coinDrop__000.png", engine::Point(50, 50), effects.get(), 1,
                                      true, engine::DelayTime::create(1.5f));
        ObjectManager::instance()->addTileObject(coin);
        const int id = coin->getTileObjectId();
        int steps = 0;
        while (ObjectManager::instance()->getObjectById(id) && steps < 1000) {
            playStep(dt);
            ++steps;
        }
        // The jump's 1.5 s decides; one more step notices that nothing runs any more.
        EXPECT_NEAR(static_cast<float>(steps) * dt, 1.5f + dt, dt * 1.5f) << dt;
        EXPECT_EQ(effects->getChildrenCount(), 0u) << "its picture went with it";
    }
    // Frozen clock (a dialog is open): the registry runs, the effect does not end.
    auto* coin = new ObjectSprite("UI/game/coinDrop__000.png", engine::Point(50, 50), effects.get(), 1, true,
                                  engine::DelayTime::create(1.5f));
    ObjectManager::instance()->addTileObject(coin);
    for (int i = 0; i < 300; ++i) {
        step(1.0f / 60);
        frames(1); // real frames pass, the play clock stands
    }
    EXPECT_NE(ObjectManager::instance()->getObjectById(coin->getTileObjectId()), nullptr);
}

TEST_F(EffectSpriteTest, ADeathPictureTakesTheDepthOfTheTileUnderItsLowerRightCorner) {
    battlefield({". . . .", ". . . .", ". . . ."}, 0, 0);
    auto* upper = new ObjectHeadSprite("enemys/walkerDie__000.png", centre(1, 0), map.get());
    auto* lower = new ObjectHeadSprite("enemys/walkerDie__000.png", centre(1, 2), map.get());
    ObjectManager::instance()->addTileObject(upper);
    ObjectManager::instance()->addTileObject(lower);
    EXPECT_GT(lower->getSprite()->getZOrder(), upper->getSprite()->getZOrder())
        << "a lower row is drawn over the rows above it";
}

} // namespace
