// A tower's shooter: the direction it turns to at the angle boundaries, and the gun loop it
// shares with other guns through the sound service.
#include "combat/ShooterObject.h"
#include "data/TowerRecords.h"
#include "game/combat/CombatFixture.h"
#include "program/GameApplication.h"
#include "progress/GlobalVariable.h"

#include <cmath>

namespace {

using testing_support::CombatTest;

// The diagonals lie at π/4 ≈ 0.785398 and 3π/4 ≈ 2.356194, and the cases sit just either side:
// 0.7853 is still right, 0.7854 already up. Both π and -π must give left, since they are the same
// direction.
TEST(ShooterDirectionTest, TheFourQuartersMeetAtTheDiagonals) {
    struct Case {
        float angle;
        EDirection direction;
    };
    const float pi = 3.14159265f;
    for (Case c : {Case{0, DIRECTION_RIGHT}, Case{pi / 2, DIRECTION_UP}, Case{-pi / 2, DIRECTION_DOWN},
                   Case{pi, DIRECTION_LEFT}, Case{-pi, DIRECTION_LEFT}, Case{0.7853f, DIRECTION_RIGHT},
                   Case{0.7854f, DIRECTION_UP}, Case{2.3561f, DIRECTION_UP}, Case{2.3562f, DIRECTION_LEFT},
                   Case{-0.7853f, DIRECTION_RIGHT}, Case{-0.7854f, DIRECTION_DOWN},
                   Case{-2.3561f, DIRECTION_DOWN}, Case{-2.3562f, DIRECTION_LEFT}})
        EXPECT_EQ(ShooterObject::directionForAngle(c.angle), c.direction) << c.angle;
}

// Shooters are launched by hand, without a tower, and judged by their direction and by the calls
// recorded in the silent audio engine. `data` and the two weapons are passed to the shooters by
// address, so they are fixture members that outlast the test body.
class ShooterTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        battlefield({". . . .", ". . . ."}, 0, 0);
        data.name = "gunner";
        // The launch sound decides the behaviour: "machineGun" is played as a loop, "arrowLaunch"
        // is not.
        gun.launchFx = "machineGun";
        arrow.launchFx = "arrowLaunch";
        GlobalVariable::instance()->setOnSfx(true); // the loops only play with effects on
    }
    ShooterObject* shooter(const SBulletData& weapon) {
        auto* s = new ShooterObject(&data, &weapon, map.get(), engine::Rect(100, 100, 40, 60));
        ObjectManager::instance()->addTileObject(s);
        return s;
    }
    // A running total of starts, which does not fall when a loop stops. Compare it with
    // loopsStopped() to see what still plays.
    int loopsStarted() const {
        int n = 0;
        for (const auto& call : audio()->calls())
            if (call.operation == "playEffect" && call.loop) ++n;
        return n;
    }
    int loopsStopped() const {
        int n = 0;
        for (const auto& call : audio()->calls())
            if (call.operation == "stopEffect") ++n;
        return n;
    }
    // The cast is unchecked, so it holds only while the installed engine is a NullAudioEngine.
    static engine::NullAudioEngine* audio() {
        return static_cast<engine::NullAudioEngine*>(engine::AudioEngine::instance());
    }
    SShooterData data;
    SBulletData gun, arrow;
};

TEST_F(ShooterTest, AGunLoopsOnceForThreeShotsAndStopsAfterTheLastPose) {
    ShooterObject* s = shooter(gun);
    for (int shot = 0; shot < 3; ++shot) {
        s->setLaunch(engine::Point(300, 100));
        // Ten steps are about 0.17 s, less than the 0.2 s after which a silent gun drops its loop,
        // so the next shot finds the loop still running. The last shot gets one step only, to end
        // its pose.
        step(1.0f / 60, shot < 2 ? 10 : 1);
    }
    EXPECT_EQ(loopsStarted(), 1);
    EXPECT_EQ(s->getDirection(), DIRECTION_RIGHT);
    // Without pictures the last pose ended in that step; the 2 s hold then counts down and the
    // loop goes 0.2 s into it.
    step(1.0f / 60, 11);
    EXPECT_EQ(loopsStopped(), 0);
    // The 12th step lands on 0.2 s itself, where float rounding could go either way. The checks
    // therefore sit on either side, at 11 and 13 steps.
    step(1.0f / 60, 2);
    EXPECT_EQ(loopsStopped(), 1);
    EXPECT_FALSE(s->isLoopingSound());
    // Brings the count to 133 steps, about 2.2 s, just past the hold.
    step(1.0f / 60, 120);
    EXPECT_EQ(s->getDirection(), DIRECTION_NONE) << "idle again after the 2 s hold";
}

TEST_F(ShooterTest, TwoGunsShareOneLoopAndAPauseDoesNotSilenceThemForGood) {
    ShooterObject* a = shooter(gun);
    ShooterObject* b = shooter(gun);
    a->setLaunch(engine::Point(0, 300));
    b->setLaunch(engine::Point(0, 300));
    // No step has run yet, so setLaunch() itself starts the loop and the second gun joins it.
    EXPECT_EQ(loopsStarted(), 1) << "one loop for both";
    // This stops the loop behind the guns' backs. A gun that trusted only its own memory of
    // looping would stay silent from here on.
    soundFxService::instance()->stopAll(); // a pause dialog opens
    a->setLaunch(engine::Point(0, 300));
    EXPECT_EQ(loopsStarted(), 2) << "the next shot brings the loop back";
    EXPECT_TRUE(a->isLoopingSound());
}

TEST_F(ShooterTest, OtherLaunchSoundsAreNotLoopedAndADestroyedGunLetsGo) {
    ShooterObject* bow = shooter(arrow);
    bow->setLaunch(engine::Point(100, 0));
    // Checked before the gun exists, so its loop cannot blur the count.
    EXPECT_EQ(loopsStarted(), 0);
    EXPECT_EQ(bow->getDirection(), DIRECTION_DOWN);
    ShooterObject* g = shooter(gun);
    g->setLaunch(engine::Point(100, 0));
    // The gun is the loop's only user, so the loop must stop within this call, without waiting for
    // a step.
    g->setDestroy();
    EXPECT_EQ(loopsStopped(), 1) << "taking the tower down stops its gun";
}

TEST_F(ShooterTest, GunLoopsHoldInTheBackgroundAndComeBackWithTheGame) {
    ShooterObject* s = shooter(gun);
    s->setLaunch(engine::Point(300, 100));
    GameApplication application;
    // Called directly, as the platform would on leaving the game. No step runs in between, so the
    // gun is still in its firing pose when the game returns.
    application.applicationDidEnterBackground();
    auto count = [](const char* operation) {
        int n = 0;
        for (const auto& call : audio()->calls())
            if (call.operation == operation) ++n;
        return n;
    };
    EXPECT_EQ(count("pauseAllEffects"), 1);
    application.applicationWillEnterForeground();
    // Pausing is one call for all effects, but resuming is done loop by loop, so one gun loop
    // gives one call.
    EXPECT_EQ(count("resumeEffect"), 1) << "the loop still has its gun";
}

} // namespace
