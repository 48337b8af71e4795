// One play step of the battlefield: ObjectManager::playLoop (every object moves its picture)
// followed by the collision pass, with 100, 1,000 and 5,000 active objects spread over the
// 960 × 640 window: mostly enemies and bullets, some towers with their attack squares, auras
// and ground hazards. The callbacks work as the game's do: a bullet is spent on its first hit
// (and a new one is fired in the next step), a tower widens its attack square when an aura
// first reaches it. The straightforward pass and the fast one that checkCollision uses run on
// the same scene in alternating steps; their box tests and hits are printed beside the number
// of overlapping pairs. Then the fast pass alone, three runs of each: the step at 1,000 and
// 5,000 objects, and the cost per object at the density of 1,000 objects in the window from
// 1,000 to 10,000 objects on a field that grows with them. `bench_battlefield fast` runs the
// fast pass alone (at 5,000 objects, or `bench_battlefield fast N`, or at the density of 1,000
// in the window with `bench_battlefield fast N wide`), for a profiler.
#include "BenchGoal.h"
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
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
// Goals for the step with checkCollision's pass.
constexpr double kGoal1000Ms = 0.3;
constexpr double kGoal5000Ms = 5.0;
// Cost per object at 10,000 objects against 1,000, at the same density.
constexpr double kGoalDensityGrowth = 1.3;
constexpr int kRuns = 3;
bool g_fastOnly = false;

// The field the objects live on; the window unless a row spreads them wider.
struct Field {
    float width = 960, height = 640;
};
Field g_field;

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
        if (p.x < 0 || p.x > g_field.width) m_vx = -m_vx;
        if (p.y < 0 || p.y > g_field.height) m_vy = -m_vy;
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
        std::uniform_real_distribution<float> x(0, g_field.width), y(0, g_field.height), speed(-360, 360);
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

enum class Passes { Alternating, FastOnly };

Result measure(int count, int steps, Passes passes) {
    engine::RefPtr<TileMapLayer> layer(new TileMapLayer(
        "worlds/maps/none.json", static_cast<int>(g_field.width), static_cast<int>(g_field.height)));
    std::mt19937 random(count);
    std::uniform_real_distribution<float> x(0, g_field.width), y(0, g_field.height), speed(-60, 60);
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
        // Taking turns, so drift hits both alike.
        const bool fast = passes == Passes::FastOnly || s % 2 == 1;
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
    // Overlapping pairs of different kinds in the last scene, by brute force (the side-by-side
    // table prints them; a profile of the fast pass should not see them).
    const std::vector<TileObject*> objects =
        passes == Passes::Alternating ? layer->getActiveObjects() : std::vector<TileObject*>{};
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

// The fast step at `count` objects, one fresh scene per run.
std::vector<double> fastRuns(int count, int steps) {
    std::vector<double> ms;
    for (int run = 0; run < kRuns; ++run) {
        ms.push_back(measure(count, steps, Passes::FastOnly).fastMs);
        engine::AutoreleasePool::current().drain();
    }
    return ms;
}

void printSideBySide() {
    std::printf("battlefield step = playLoop + collision pass (ms per step, box tests per step)\n");
    std::printf("%7s %10s %10s %7s %12s %11s %11s %10s %12s\n", "objects", "plain ms", "fast ms", "ratio",
                "plain tests", "fast tests", "plain hits", "fast hits", "overlapping");
    for (int count : {100, 1000, 5000}) {
        const int steps = count >= 5000 ? 20 : 200;
        Result r = measure(count, steps, Passes::Alternating);
        std::printf("%7d %10.3f %10.3f %7.1f %12lld %11lld %11lld %10lld %12lld\n", count, r.plainMs,
                    r.fastMs, r.plainMs / r.fastMs, r.plain.boxTests, r.fast.boxTests, r.plain.hits,
                    r.fast.hits, r.overlappingPairs);
        engine::AutoreleasePool::current().drain();
    }
}

// The same density as 1,000 objects in the window, on a field as much larger as there are
// more objects: per-object cost should stay flat.
// Returns each run's cost per object at the last row over the first.
std::vector<double> densityGrowth() {
    std::printf("\nconstant density (1,000 objects per 960 x 640), fast pass, %d runs:\n", kRuns);
    std::printf("%7s %12s %22s\n", "objects", "field", "us per object min/med/max");
    std::vector<double> first, last;
    for (int count : {1000, 2000, 5000, 10000}) {
        const float grow = std::sqrt(static_cast<float>(count) / 1000.0f);
        g_field = Field{960 * grow, 640 * grow};
        const int steps = count >= 5000 ? 20 : 100;
        std::vector<double> perObject;
        for (double ms : fastRuns(count, steps)) perObject.push_back(ms * 1000.0 / count);
        const bench::Spread s = bench::spreadOf(perObject);
        std::printf("%7d %5.0f x %-5.0f %8.3f %6.3f %6.3f\n", count, g_field.width, g_field.height, s.min,
                    s.median, s.max);
        if (count == 1000) first = perObject;
        last = perObject;
    }
    g_field = Field{};
    std::vector<double> growth;
    for (size_t run = 0; run < first.size(); ++run) growth.push_back(last[run] / first[run]);
    return growth;
}

} // namespace

int main(int argc, char** argv) {
    g_fastOnly = argc > 1 && std::string(argv[1]) == "fast";
    engine::setLogSink([](const std::string&) {}); // the empty map's one line
    engine::Director::instance()->setWinSize(engine::Size(960, 640));
    if (g_fastOnly) {
        const int count = argc > 2 ? std::atoi(argv[2]) : 5000;
        // "wide": on a field grown to keep the density of 1,000 objects in the window.
        if (argc > 3 && std::string(argv[3]) == "wide") {
            const float grow = std::sqrt(static_cast<float>(count) / 1000.0f);
            g_field = Field{960 * grow, 640 * grow};
        }
        std::printf("%d objects, fast pass: %.3f ms per step\n", count,
                    measure(count, 200000 / count, Passes::FastOnly).fastMs);
        return 0;
    }
    printSideBySide();
    const bench::Spread at1000 = bench::spreadOf(fastRuns(1000, 200));
    const bench::Spread at5000 = bench::spreadOf(fastRuns(5000, 20));
    const bench::Spread growth = bench::spreadOf(densityGrowth());
    std::printf("\n");
    bench::reportGoal("battlefield step, 1,000 objects", bench::Better::Lower, kGoal1000Ms, at1000, "ms");
    bench::reportGoal("battlefield step, 5,000 objects", bench::Better::Lower, kGoal5000Ms, at5000, "ms");
    bench::reportGoal("cost per object at constant density, 10,000 / 1,000", bench::Better::Lower,
                      kGoalDensityGrowth, growth, "x");
    return 0;
}
