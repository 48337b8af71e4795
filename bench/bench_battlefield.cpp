// One play step of the battlefield: ObjectManager::playLoop (every object moves its picture)
// followed by the collision pass, with 100, 1,000 and 5,000 active objects spread over the
// 960 × 640 window: mostly enemies and bullets, some towers with their attack squares, auras
// and ground hazards. The straightforward pass and the grid-assisted one that checkCollision
// uses run on the same scene in alternating steps; both are told the same pairs, so their box
// tests and hits are printed beside the number of overlapping pairs.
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
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kGoalMs = 1.0; // for 1,000 objects

// A picture that wanders: enemies and bullets move every step, bouncing inside the window.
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
    void onCollideWithTileObject(int) override { ++hits; }
    long hits = 0;

private:
    float m_vx, m_vy;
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
    std::vector<TileObject*> objects;
    for (int i = 0; i < count; ++i) {
        const int roll = static_cast<int>(random() % 100);
        ETileObjectFunction kind = roll < 55   ? OBJECT_ENEMY
                                   : roll < 85 ? OBJECT_BULLET
                                   : roll < 93 ? OBJECT_TOWER
                                   : roll < 97 ? OBJECT_TOWER_BUFF
                                               : OBJECT_OBSTACLE;
        const float size = kind == OBJECT_ENEMY      ? 36
                           : kind == OBJECT_BULLET   ? 10
                           : kind == OBJECT_OBSTACLE ? 80
                                                     : 240; // a tower's attack square, an aura's reach
        const bool moves = kind == OBJECT_ENEMY || kind == OBJECT_BULLET;
        const float k = kind == OBJECT_BULLET ? 6.0f : 1.0f;
        auto* object = new BenchObject(kind, layer.get(), x(random), y(random), size,
                                       moves ? k * speed(random) : 0, moves ? k * speed(random) : 0);
        ObjectManager::instance()->addTileObject(object);
        layer->registerActiveObject(object);
        objects.push_back(object);
    }
    Result result;
    for (int s = 0; s < steps; ++s) {
        const bool fast = s % 2 == 1; // taking turns, so drift hits both alike
        bool empty = false;
        int enemies = 0;
        auto start = Clock::now();
        ObjectManager::instance()->playLoop(1.0f / 60, &empty, &enemies);
        layer->Clear();
        for (TileObject* object : layer->getActiveObjects()) layer->Insert(object);
        (fast ? collisionDetectFast : collisionDetect)(layer.get(), fast ? &result.fast : &result.plain);
        (fast ? result.fastMs : result.plainMs) += msSince(start);
    }
    // Overlapping pairs of different kinds in the last scene, by brute force.
    for (size_t i = 0; i < objects.size(); ++i)
        for (size_t j = i + 1; j < objects.size(); ++j)
            if (objects[i]->getTileFunction() != objects[j]->getTileFunction() &&
                objects[i]->GetBoundingBox()->Collide(objects[j]->GetBoundingBox()))
                ++result.overlappingPairs;
    const int half = steps / 2;
    result.plainMs /= half;
    result.fastMs /= half;
    result.plain.boxTests /= half;
    result.plain.hits /= half;
    result.fast.boxTests /= half;
    result.fast.hits /= half;
    for (TileObject* object : objects) layer->unRegisterActiveObject(object);
    ObjectManager::instance()->clear();
    layer->removeAllChildren();
    return result;
}

} // namespace

int main() {
    engine::setLogSink([](const std::string&) {}); // the empty map's one line
    engine::Director::instance()->setWinSize(engine::Size(960, 640));
    std::printf("battlefield step = playLoop + collision pass (ms per step, box tests per step)\n");
    std::printf("%7s %12s %12s %8s %14s %12s %10s %12s\n", "objects", "plain ms", "fast ms", "ratio",
                "plain tests", "fast tests", "hits", "overlapping");
    bool goalMet = true;
    for (int count : {100, 1000, 5000}) {
        const int steps = count >= 5000 ? 20 : 200;
        Result r = measure(count, steps);
        std::printf("%7d %12.3f %12.3f %8.1f %14lld %12lld %10lld %12lld\n", count, r.plainMs, r.fastMs,
                    r.plainMs / r.fastMs, r.plain.boxTests, r.fast.boxTests, r.fast.hits, r.overlappingPairs);
        if (count == 1000) goalMet = r.fastMs < kGoalMs;
        engine::AutoreleasePool::current().drain();
    }
    std::printf("goal: 1,000 objects under %.1f ms per step with checkCollision's pass: %s\n", kGoalMs,
                goalMet ? "met" : "NOT met");
    return 0;
}
