/*
 * Checks how particles are emitted, aged, moved and drawn by running a scene for a set number of
 * frames and reading back what was drawn. The fixture seeds the particle random source and starts
 * a scene; the tests take a plain emitter or a preset, place it in that scene and step it with
 * frames(), which defaults to a sixtieth of a second. Results come from the live particle count or
 * from the recorded draw calls, whose vertices are turned back into y-up world positions. Settings
 * made after placing an emitter still reach its first particle, because nothing is emitted before
 * the first frame.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/base/RefPtr.h"
#include "engine/particles/ParticleFire.h"
#include "engine/particles/ParticleFlower.h"
#include "engine/particles/ParticleRandom.h"
#include "engine/platform/Scheduler.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

#include <cmath>

using namespace engine;

namespace {

class ParticleSystemTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Seeding before anything is emitted gives the tests the same random numbers on every run.
        ParticleRandom::seed(42);
        scene = Scene::create();
        director()->runWithScene(scene);
    }

    // Long-lived, motionless particles of side 10: only emission changes the count.
    static ParticleSystem* steadyEmitter(unsigned int capacity, float rate) {
        ParticleSystem* system = ParticleSystem::createWithTotalParticles(capacity);
        system->setEmissionRate(rate);
        system->setLife(100);
        system->setStartSize(10);
        return system;
    }

    ParticleSystem* addAt(ParticleSystem* system, Point position) {
        system->setPosition(position);
        scene->addChild(system);
        return system;
    }

    // Centre of quad i of the frame's only draw call, in world coordinates (y up).
    Point quadCentre(size_t i) {
        const auto& calls = headless()->drawCalls();
        EXPECT_EQ(calls.size(), 1u);
        // The size check above does not stop the test, so a missing or short call is caught here
        // before it is indexed. NaN then fails whichever comparison the caller makes.
        if (calls.empty() || calls[0].vertices.size() < 4 * (i + 1)) return {NAN, NAN};
        Point sum;
        for (size_t k = 0; k < 4; ++k)
            sum += Point(calls[0].vertices[4 * i + k].x, calls[0].vertices[4 * i + k].y);
        // The mean of the four corners is the centre however the square is turned. Drawn vertices
        // have y running down from the top of a 640-high view, so a mean of 520 becomes a world y
        // of 120.
        return {sum.x / 4, 640 - sum.y / 4};
    }

    Scene* scene = nullptr;
};

// At 45 per second a frame is worth 0.75 of a particle, so the fraction must be carried from frame
// to frame; dropping it would emit nothing at rates below 60. The tolerance of one leaves room for
// rounding in that carry. With a life of 100 s no particle dies during the two seconds measured.
TEST_F(ParticleSystemTest, EmitsAtItsRate) {
    for (float rate : {10.0f, 30.0f, 45.0f, 120.0f}) {
        SCOPED_TRACE(testing::Message() << rate << " per second");
        scene->removeAllChildren();
        ParticleSystem* system = addAt(steadyEmitter(1000, rate), Point(100, 100));
        frames(60);
        EXPECT_NEAR(system->getParticleCount(), rate, 1.0f);
        frames(30, 1.0f / 30.0f); // the frame rate does not matter
        EXPECT_NEAR(system->getParticleCount(), 2 * rate, 1.0f);
    }
}

TEST_F(ParticleSystemTest, CapacityCapsTheCountAndFreedRoomIsRefilled) {
    // At 200 per second the twenty places fill in about 0.1 s, well before the 0.5 s life set
    // below ends.
    ParticleSystem* system = addAt(steadyEmitter(20, 200), Point(100, 100));
    system->setLife(0.5f);
    frames(30);
    EXPECT_EQ(system->getParticleCount(), 20u);
    EXPECT_TRUE(system->isFull());
    ASSERT_EQ(headless()->drawCalls().size(), 1u);
    // Four vertices for each of the twenty particles.
    EXPECT_EQ(headless()->drawCalls()[0].vertices.size(), 80u);

    // The first twenty die together at 0.5 s; emission refills the room, never beyond it.
    for (int i = 0; i < 60; ++i) {
        frames(1);
        ASSERT_LE(system->getParticleCount(), 20u);
    }
    EXPECT_GT(system->getParticleCount(), 0u);
    EXPECT_TRUE(system->isActive());
}

// The test holds its own reference, because the system leaves the scene during the run and is
// still examined afterwards.
TEST_F(ParticleSystemTest, TimedSystemFinishesThenRemovesItselfAfterItsLastParticle) {
    // Emission stops at 0.5 s; the last particles live at most 0.3 s more.
    RefPtr<ParticleSystem> system(steadyEmitter(100, 40));
    system->setDuration(0.5f);
    system->setLife(0.25f);
    system->setLifeVar(0.05f);
    system->setAutoRemoveOnFinish(true);
    addAt(system, Point(100, 100));

    frames(27); // 0.45 s
    EXPECT_TRUE(system->isActive());
    frames(6); // 0.55 s
    EXPECT_FALSE(system->isActive());
    // The shortest possible life is 0.25 - 0.05 = 0.2 s, so whatever was born after 0.35 s is
    // still alive at 0.55 s.
    EXPECT_GT(system->getParticleCount(), 0u);
    EXPECT_EQ(system->getParent(), scene) << "still burning out";

    frames(18); // 0.85 s > duration + max life
    EXPECT_EQ(system->getParticleCount(), 0u);
    EXPECT_EQ(system->getParent(), nullptr);
    EXPECT_FALSE(director()->scheduler()->isUpdateScheduled(system.get())) << "removed with clean-up";
    EXPECT_EQ(system->referenceCount(), 1u) << "only this test still holds it";
}

TEST_F(ParticleSystemTest, FinishedSystemWithoutAutoRemoveStaysEmpty) {
    ParticleSystem* system = addAt(steadyEmitter(100, 40), Point(100, 100));
    system->setDuration(0.2f);
    system->setLife(0.1f);
    // Thirty frames are 0.5 s, past the 0.2 s of emission plus the 0.1 s of the last particle's
    // life.
    frames(30);
    EXPECT_FALSE(system->isActive());
    EXPECT_EQ(system->getParticleCount(), 0u);
    EXPECT_EQ(system->getParent(), scene);
    // A system without particles issues no draw call at all, though it is still in the scene.
    EXPECT_TRUE(headless()->drawCalls().empty());

    // The reset starts the duration afresh. Six frames are 0.1 s, inside the 0.2 s limit, so the
    // system is active again.
    system->resetSystem();
    frames(6);
    EXPECT_TRUE(system->isActive());
    EXPECT_GT(system->getParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, EndlessSystemRunsUntilStopped) {
    ParticleSystem* system = addAt(steadyEmitter(100, 40), Point(100, 100));
    system->setLife(0.5f);
    system->setAutoRemoveOnFinish(true);
    frames(600, 1.0f / 60.0f); // ten seconds
    EXPECT_TRUE(system->isActive());
    // The count settles at rate times life, 40 * 0.5 = 20. That is far below the capacity of 100,
    // so the cap plays no part in it.
    EXPECT_NEAR(system->getParticleCount(), 20.0f, 1.0f);

    system->stopSystem();
    EXPECT_FALSE(system->isActive());
    frames(1);
    EXPECT_GT(system->getParticleCount(), 0u) << "stopping lets the living burn out";
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    // Forty frames are about 0.67 s, longer than the 0.5 s that the youngest particle can still
    // live.
    frames(40);
    EXPECT_EQ(scene->getChildrenCount(), 0u) << "then it removes itself";
}

TEST_F(ParticleSystemTest, AllParticlesOfASystemGoOutInOneDrawCall) {
    ParticleSystem* glow = addAt(steadyEmitter(100, 60), Point(100, 100));
    glow->setBlendAdditive(true);
    ParticleSystem* smoke = addAt(steadyEmitter(100, 60), Point(300, 100));
    frames(30);
    const auto& calls = headless()->drawCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].blend, BlendMode::Additive);
    EXPECT_EQ(calls[1].blend, BlendMode::Alpha);
    for (const auto& call : calls) {
        // Both systems have the same capacity, rate and life, so the count of one serves for both
        // calls. A particle takes four vertices and six indices, the two triangles of its square.
        EXPECT_EQ(call.vertices.size(), 4u * glow->getParticleCount());
        EXPECT_EQ(call.indices.size(), 6u * glow->getParticleCount());
    }
    // Both use the one generated dot.
    EXPECT_EQ(calls[0].texture, calls[1].texture);
    EXPECT_EQ(glow->getTexture(), smoke->getTexture());
    auto dot = headless()->textures().find(calls[0].texture);
    ASSERT_NE(dot, headless()->textures().end());
    EXPECT_EQ(dot->second.width, 32);
}

TEST_F(ParticleSystemTest, QuadIsTheParticleSquareTurnedClockwise) {
    // A rate of 60 gives one particle in the first frame, and a capacity of 1 keeps it the only
    // one. Several tests here use the same pair of values to follow a single particle.
    ParticleSystem* system = addAt(steadyEmitter(1, 60), Point(200, 100));
    system->setSourcePosition(Point(10, 20));
    // Equal start and end spins hold the angle at 90 degrees whatever the particle's age.
    system->setStartSpin(90);
    system->setEndSpin(90);
    frames(1);
    const auto& calls = headless()->drawCalls();
    ASSERT_EQ(calls.size(), 1u);
    const std::vector<Vertex>& v = calls[0].vertices;
    ASSERT_EQ(v.size(), 4u);
    // The texture's bottom-left (u 0, v 1) turned a quarter clockwise lands top-left.
    EXPECT_EQ(v[0].u, 0);
    EXPECT_EQ(v[0].v, 1);
    // The centre is (200 + 10, 100 + 20) = (210, 120) and half the side is 5. A quarter turn
    // clockwise takes an offset (x, y) to (y, -x), so the bottom-left corner (-5, -5) becomes (-5,
    // 5) and lands at (205, 125).
    EXPECT_NEAR(v[0].x, 205, 1e-3f);
    EXPECT_NEAR(640 - v[0].y, 125, 1e-3f);
    EXPECT_NEAR(v[3].x, 215, 1e-3f) << "top-right goes bottom-right";
    EXPECT_NEAR(640 - v[3].y, 115, 1e-3f);
    EXPECT_TRUE(quadCentre(0).equals(Point(210, 120), 1e-3f));
}

TEST_F(ParticleSystemTest, FreeParticlesStayBehindRelativeOnesFollow) {
    struct Case {
        ParticleSystem::PositionType type;
        float expectedX;
    };
    for (Case c :
         {Case{ParticleSystem::PositionType::FREE, 100}, Case{ParticleSystem::PositionType::RELATIVE, 150}}) {
        scene->removeAllChildren();
        ParticleSystem* system = addAt(steadyEmitter(1, 60), Point(100, 100));
        system->setPositionType(c.type);
        frames(1);
        // The emitter moves 50 points between the two frames. The particle lives on and fills the
        // only place, so both frames show the same one: it stays at x 100 when free and goes to
        // 150 when relative.
        system->setPosition(Point(150, 100));
        frames(1);
        EXPECT_TRUE(quadCentre(0).equals(Point(c.expectedX, 100), 1e-3f)) << quadCentre(0).x;
    }
    EXPECT_EQ(ParticleSystem::createWithTotalParticles(1)->getPositionType(),
              ParticleSystem::PositionType::FREE);
}

TEST_F(ParticleSystemTest, MotionFollowsSpeedAngleAndAccelerations) {
    // One particle leaving the source to the right at 100 points/s, for half a second.
    struct Case {
        const char* name;
        float angle;
        Point gravity;
        float radial, tangential;
        Point expected; // where it ends up, from the source
        float tolerance;
    };
    // Half a second at 100 points/s covers 50 points, and an acceleration of 100 adds 0.5 * 100 *
    // 0.25 = 12.5. That gives the fall to -12.5 and the outward push to 62.5. The tangential pull
    // changes direction as the particle moves, so its result is approximate and has the widest
    // tolerance.
    const Case cases[] = {
        {"straight right", 0, {0, 0}, 0, 0, {50, 0}, 0.01f},
        {"straight up at 90 degrees", 90, {0, 0}, 0, 0, {0, 50}, 0.01f},
        // Per-frame integration lands within a few percent of ½·g·t².
        {"falls under gravity", 0, {0, -100}, 0, 0, {50, -12.5f}, 0.5f},
        {"pushed outwards", 0, {0, 0}, 100, 0, {62.5f, 0}, 0.5f},
        {"tangential turns it counter-clockwise", 0, {0, 0}, 0, 100, {49, 12}, 2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        ParticleSystem* system = addAt(steadyEmitter(1, 60), Point(100, 100));
        system->setSpeed(100);
        system->setAngle(c.angle);
        system->setGravity(c.gravity);
        system->setRadialAccel(c.radial);
        system->setTangentialAccel(c.tangential);
        frames(31); // born in the first frame, then thirty steps
        Point moved = quadCentre(0) - Point(100, 100);
        EXPECT_NEAR(moved.x, c.expected.x, c.tolerance);
        EXPECT_NEAR(moved.y, c.expected.y, c.tolerance);
    }
}

TEST_F(ParticleSystemTest, SizeAndColourChangeOverTheLife) {
    ParticleSystem* system = addAt(steadyEmitter(1, 60), Point(100, 100));
    system->setLife(1.0f);
    system->setStartSize(10);
    system->setEndSize(30);
    system->setStartColor(Color4F(1, 0, 0, 1));
    system->setEndColor(Color4F(0, 0, 1, 0.5f));
    // The first frame gives birth and the next thirty age the particle by 0.5 s of its 1 s. Size
    // is then halfway from 10 to 30, and the colour is (0.5, 0, 0.5, 0.75), which rounds to 128,
    // 0, 128, 191 in bytes.
    frames(31); // half the life
    const auto& v = headless()->drawCalls().at(0).vertices;
    EXPECT_NEAR(v[1].x - v[0].x, 20, 0.01f);
    EXPECT_EQ(v[0].color, Color4B(128, 0, 128, 191));

    system->setOpacity(128);
    system->setColor(Color3B(255, 0, 255));
    frames(1);
    const Color4B tinted = headless()->drawCalls().at(0).vertices[0].color;
    EXPECT_EQ(tinted.g, 0);
    // One more frame brings the particle's own alpha to about 189, and the node's opacity scales
    // it: 189 * 128 / 255 is about 95.
    EXPECT_NEAR(tinted.a, 95, 1);
}

TEST_F(ParticleSystemTest, SameSeedReplaysTheSameEffect) {
    auto run = [&] {
        // Reseeding and emptying the scene give both runs the same start. The random source is
        // shared, so another emitter left in the scene would use up numbers and change the
        // sequence.
        ParticleRandom::seed(7);
        scene->removeAllChildren();
        addAt(ParticleFlower::create(), Point(480, 320));
        frames(90);
        // The lambda returns a copy, so the vertices of the first run survive the frames of the
        // second. They are then compared for exact equality, since the same numbers go through the
        // same arithmetic.
        return headless()->drawCalls().at(0).vertices;
    };
    std::vector<Vertex> first = run();
    std::vector<Vertex> second = run();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        ASSERT_EQ(first[i].x, second[i].x);
        ASSERT_EQ(first[i].y, second[i].y);
        ASSERT_EQ(first[i].color, second[i].color);
    }
}

TEST_F(ParticleSystemTest, PresetsBurnEndlesslyInTheirOwnShapes) {
    ParticleFire* fire = ParticleFire::create();
    EXPECT_EQ(fire->getTotalParticles(), ParticleFire::DEFAULT_TOTAL_PARTICLES);
    EXPECT_EQ(fire->getDuration(), ParticleSystem::DURATION_INFINITY);
    EXPECT_TRUE(fire->isBlendAdditive());
    RefPtr<ParticleFlower> flower(ParticleFlower::createWithTotalParticles(120)); // waits its turn
    EXPECT_EQ(flower->getTotalParticles(), 120u);
    EXPECT_TRUE(flower->isBlendAdditive());

    addAt(fire, Point(200, 100));
    frames(300);
    ASSERT_TRUE(fire->isActive());
    float risen = 0;
    // Averages the height above the emitter at y 100. A preset has random variation, so one flame
    // says little, while the mean of them all must lie clearly above the source.
    for (size_t i = 0; i < fire->getParticleCount(); ++i) risen += quadCentre(i).y - 100;
    EXPECT_GT(risen / static_cast<float>(fire->getParticleCount()), 20) << "flames rise";

    scene->removeAllChildren();
    addAt(flower, Point(480, 320));
    frames(300);
    int left = 0, right = 0, below = 0, above = 0;
    for (size_t i = 0; i < flower->getParticleCount(); ++i) {
        Point p = quadCentre(i) - Point(480, 320);
        // Each comparison adds 0 or 1, and petals within 10 points of the centre on an axis are
        // ignored for that axis. One petal can count twice: at (-20, 30) it adds to both left and
        // above.
        left += p.x<-10, right += p.x> 10, below += p.y<-10, above += p.y> 10;
    }
    EXPECT_GT(std::min({left, right, below, above}), 10) << "petals spread all around";
    EXPECT_TRUE(flower->isActive());
}

// A refused rate reads back as 0 and leaves exactly one log line; the system needs no scene for
// this.
TEST_F(ParticleSystemTest, NegativeRateIsRefused) {
    ParticleSystem* system = ParticleSystem::createWithTotalParticles(10);
    system->setEmissionRate(-5);
    EXPECT_EQ(system->getEmissionRate(), 0);
    EXPECT_EQ(logLines().size(), 1u);
}

} // namespace
