// One play step of the battlefield: ObjectManager::playLoop (every object moves its picture)
// followed by the collision pass, with 100, 1,000 and 5,000 active objects spread over the
// 960 × 640 window: mostly enemies and bullets, some towers with their attack squares, auras
// and ground hazards. The callbacks work as the game's do: a bullet is spent on its first hit
// (and a new one is fired in the next step), a tower widens its attack square when an aura
// first reaches it. The straightforward pass and the grid-assisted one that checkCollision
// uses run on the same scene in alternating steps; their box tests and hits are printed beside
// the number of overlapping pairs. `bench_battlefield fast` runs the fast pass alone, for a
// profiler.
#include "battlefield/CollisionPass.h"
#include "battlefield/ObjectManager.h"
#include "battlefield/TileMapLayer.h"
#include "battlefield/TileObject.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/Director.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
// Goals for the step with checkCollision's pass.
constexpr double kGoal1000Ms = 1.0;
constexpr double kGoal5000Ms = 15.0;
bool g_fastOnly = false;

// A picture that wanders: enemies and bullets move every step, bouncing inside the window.
// Bullets are spent on their first hit and the armoury fires new ones, so the scene keeps its
// size.
class BenchObject : public TileObject {
public:
    BenchObject(ETileObjectFunction function, TileMapLayer* layer, float x, float y, float size, float vx,
                float vy)
        : TileObject(function, function == OBJECT_BULLET), m_vx(vx), m_vy(vy) {
        engine::Sprite* sprite = engine::Sprite::create();
        sprite->setContentSize(engine::Size(size, size));
        sprite->setPosition(x, y);
        layer->addChild(sprite);
        setSprite(sprite);
    }
    void loops(float dt) override {
        engine::Point p = getSprite()->getPosition();
        p.x += m_vx * dt;
        p.y += m_vy * dt;
        if (p.x < 0 || p.x > 960) m_vx = -m_vx;
        if (p.y < 0 || p.y > 640) m_vy = -m_vy;
        getSprite()->setPosition(p);
    }
    void setDestroy() override {
        if (!getDestroy() && getTileFunction() == OBJECT_BULLET) ++spentBullets;
        removeSprite();
        TileObject::setDestroy();
    }
    void onCollideWithTileObject(int) override {
        ++hits;
        if (getTileFunction() == OBJECT_BULLET) markDestroyed(); // its first hit is its last
    }
    long hits = 0;
    static int spentBullets;

private:
    float m_vx, m_vy;
};
int BenchObject::spentBullets = 0;

// A tower's attack square: it widens by a quarter the first time an aura reaches it, in that
// very callback, as a range aura makes a tower do.
class BenchTower : public TileObject {
public:
    BenchTower(float x, float y, float radius)
        : TileObject(OBJECT_TOWER, false), m_x(x), m_y(y), m_radius(radius), m_square(0, 0, 1, 1) {
        resetSquare();
    }
    PathEngine::Rectangle* GetBoundingBox() override { return &m_square; }
    void onCollideWithTileObject(int otherId) override {
        if (m_widened) return;
        TileObject* other = ObjectManager::instance()->getObjectById(otherId);
        if (!other || other->getTileFunction() != OBJECT_TOWER_BUFF) return;
        m_widened = true;
        m_radius *= 1.25f;
        resetSquare();
    }

private:
    void resetSquare() {
        m_square = PathEngine::Rectangle(static_cast<int>(m_x - m_radius), static_cast<int>(m_y - m_radius),
                                         static_cast<int>(m_x + m_radius), static_cast<int>(m_y + m_radius));
    }
    float m_x, m_y, m_radius;
    PathEngine::Rectangle m_square;
    bool m_widened = false;
};

// Fires a new bullet for every one spent, from a random place in a random direction.
class Armoury : public TileObject {
public:
    Armoury(TileMapLayer* layer, unsigned seed)
        : TileObject(OBJECT_SHOOTER, false), m_layer(layer), m_random(seed) {}
    void loops(float) override {
        std::uniform_real_distribution<float> x(0, 960), y(0, 640), speed(-360, 360);
        for (; BenchObject::spentBullets > 0; --BenchObject::spentBullets) {
            auto* bullet = new BenchObject(OBJECT_BULLET, m_layer, x(m_random), y(m_random), 10,
                                           speed(m_random), speed(m_random));
            ObjectManager::instance()->addTileObject(bullet);
            m_layer->registerActiveObject(bullet);
        }
    }

private:
    TileMapLayer* m_layer;
    std::mt19937 m_random;
};

struct Result {
    double plainMs = 0, fastMs = 0;
    CollisionPassStats plain, fast;
    long long overlappingPairs = 0;
};

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

Result measure(int count, int steps) {
    engine::RefPtr<TileMapLayer> layer(new TileMapLayer("worlds/maps/none.json", 960, 640));
    std::mt19937 random(count);
    std::uniform_real_distribution<float> x(0, 960), y(0, 640), speed(-60, 60);
    for (int i = 0; i < count; ++i) {
        const int roll = static_cast<int>(random() % 100);
        ETileObjectFunction kind = roll < 55   ? OBJECT_ENEMY
                                   : roll < 85 ? OBJECT_BULLET
                                   : roll < 93 ? OBJECT_TOWER
                                   : roll < 97 ? OBJECT_TOWER_BUFF
                                               : OBJECT_OBSTACLE;
        TileObject* object = nullptr;
        if (kind == OBJECT_TOWER) {
            object = new BenchTower(x(random), y(random), 120);
        } else {
            const float size = kind == OBJECT_ENEMY      ? 36
                               : kind == OBJECT_BULLET   ? 10
                               : kind == OBJECT_OBSTACLE ? 80
                                                         : 240; // an aura's reach
            const bool moves = kind == OBJECT_ENEMY || kind == OBJECT_BULLET;
            const float k = kind == OBJECT_BULLET ? 6.0f : 1.0f;
            object = new BenchObject(kind, layer.get(), x(random), y(random), size,
                                     moves ? k * speed(random) : 0, moves ? k * speed(random) : 0);
        }
        ObjectManager::instance()->addTileObject(object);
        layer->registerActiveObject(object);
    }
    BenchObject::spentBullets = 0;
    ObjectManager::instance()->addTileObject(new Armoury(layer.get(), static_cast<unsigned>(count)));
    Result result;
    int plainSteps = 0, fastSteps = 0;
    for (int s = 0; s < steps; ++s) {
        const bool fast = g_fastOnly || s % 2 == 1; // taking turns, so drift hits both alike
        bool empty = false;
        int enemies = 0;
        auto start = Clock::now();
        ObjectManager::instance()->playLoop(1.0f / 60, &empty, &enemies);
        layer->Clear();
        for (TileObject* object : layer->getActiveObjects()) layer->Insert(object);
        (fast ? collisionDetectFast : collisionDetect)(layer.get(), fast ? &result.fast : &result.plain);
        (fast ? result.fastMs : result.plainMs) += msSince(start);
        ++(fast ? fastSteps : plainSteps);
        layer->Clear();
    }
    // Overlapping pairs of different kinds in the last scene, by brute force.
    const std::vector<TileObject*> objects = layer->getActiveObjects();
    for (size_t i = 0; i < objects.size(); ++i)
        for (size_t j = i + 1; j < objects.size(); ++j)
            if (objects[i]->getTileFunction() != objects[j]->getTileFunction() &&
                objects[i]->GetBoundingBox()->Collide(objects[j]->GetBoundingBox()))
                ++result.overlappingPairs;
    const int p = std::max(plainSteps, 1), f = std::max(fastSteps, 1);
    result.plainMs /= p;
    result.fastMs /= f;
    result.plain.boxTests /= p;
    result.plain.hits /= p;
    result.fast.boxTests /= f;
    result.fast.hits /= f;
    ObjectManager::instance()->clear();
    layer->removeAllChildren();
    return result;
}

} // namespace

int main(int argc, char** argv) {
    g_fastOnly = argc > 1 && std::string(argv[1]) == "fast";
    engine::setLogSink([](const std::string&) {}); // the empty map's one line
    engine::Director::instance()->setWinSize(engine::Size(960, 640));
    std::printf("battlefield step = playLoop + collision pass (ms per step, box tests per step)\n");
    std::printf("%7s %10s %10s %7s %12s %11s %11s %10s %12s\n", "objects", "plain ms", "fast ms", "ratio",
                "plain tests", "fast tests", "plain hits", "fast hits", "overlapping");
    bool goalMet = true;
    for (int count : {100, 1000, 5000}) {
        const int steps = count >= 5000 ? 20 : 200;
        Result r = measure(count, steps);
        std::printf("%7d %10.3f %10.3f %7.1f %12lld %11lld %11lld %10lld %12lld\n", count, r.plainMs,
                    r.fastMs, r.plainMs / r.fastMs, r.plain.boxTests, r.fast.boxTests, r.plain.hits,
                    r.fast.hits, r.overlappingPairs);
        if (count == 1000) goalMet = goalMet && r.fastMs < kGoal1000Ms;
        if (count == 5000) goalMet = goalMet && r.fastMs < kGoal5000Ms;
        engine::AutoreleasePool::current().drain();
    }
    std::printf("goal: 1,000 objects under %.1f ms and 5,000 under %.1f ms per step with checkCollision's "
                "pass: %s\n",
                kGoal1000Ms, kGoal5000Ms, goalMet ? "met" : "NOT met");
    return 0;
}
