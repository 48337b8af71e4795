// A crowded level frame: thirty towers of every kind and level firing at three hundred
// zombies, with their bullets, ground hazards, auras, shooters, blood and coins (about 800
// objects), on the benchmarks' battlefield. Prints the cost of one play step — the actors,
// the collision pass and the play clock's animations — with the game's fast pass beside the
// straightforward pass on the same scene.
#include "battlefield/CollisionPass.h"
#include "battlefield/ObjectManager.h"
#include "battlefield/TileMapLayer.h"
#include "combat/CombatInterfaces.h"
#include "combat/ObjectSprite.h"
#include "combat/ObjectTower.h"
#include "combat/StandardEnemy.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/platform/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/headless/HeadlessRenderer.h"
#include "engine/scene/Scene.h"
#include "iFunction.h"
#include "iRandom.h"
#include "program/GameSingletons.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kTowers = 30;
constexpr float kStep = 1.0f / 60;

// The level around the battlefield: real blood and coins on a play-clock effect node.
class BusyHost : public engine::Node, public BattleHost {
public:
    BusyHost() {
        effects = engine::Node::create();
        effects->setClockRoot(true);
        addChild(effects.get(), 2);
    }
    void addHearts(int) override {}
    int getHearts() const override { return 20; }
    void addCoins(int) override {}
    void createBloodFx(engine::Point p) override {
        ObjectManager::instance()->addTileObject(
            new ObjectSprite("enemys/zombieblood1__000.png", p, effects.get(), 1, true, nullptr));
    }
    void createCoinFx(engine::Point p, float scale) override {
        ObjectManager::instance()->addTileObject(
            new ObjectSprite("UI/game/coinDrop__000.png", p, effects.get(), scale, true, nullptr));
    }
    engine::Node* getEffectNode() override { return effects.get(); }
    engine::RefPtr<engine::Node> effects;
};

struct Scene {
    int zombies = 0;
    engine::RefPtr<engine::Scene> stage;
    engine::RefPtr<BusyHost> host;
    engine::RefPtr<TileMapLayer> map;
    std::vector<STileTypeData*> road;
};

int count(ETileObjectFunction kind) {
    int n = 0;
    for (const auto& [id, object] : ObjectManager::instance()->getObjects())
        if (object->getTileFunction() == kind && !object->getDestroy()) ++n;
    return n;
}

// Zombies tough enough to stay, spread over the whole road; the ones that escape come back.
void fillZombies(Scene& s) {
    for (int n = count(OBJECT_ENEMY); n < s.zombies; ++n) {
        const STileTypeData* tile =
            s.road[static_cast<size_t>(iRandom::instance()->irand(static_cast<int>(s.road.size())))];
        auto* zombie = new StandardEnemy("zombie", s.map.get(), tile->column, tile->row);
        zombie->setHP(1e9f);
        ObjectManager::instance()->addTileObject(zombie);
    }
}

Scene build(int zombies) {
    Scene s;
    s.zombies = zombies;
    s.stage = engine::Scene::create();
    engine::Director::instance()->runWithScene(s.stage.get());
    engine::Director::instance()->mainLoop(kStep);
    s.host = new BusyHost();
    s.host->release();
    s.stage->addChild(s.host.get());
    s.map = new TileMapLayer("worlds/maps/busy.json", 960, 640);
    s.map->setClockRoot(true);
    s.host->addChild(s.map.get(), 1);
    s.road = s.map->getTileDatasByType(TILE_ROAD);
    for (STileTypeData* tile : s.road) tile->value = 1; // every road tile leads to the gate
    const char* kinds[] = {"arrow", "slow", "bomb", "machine"};
    std::vector<STileTypeData*> areas = s.map->getTileDatasByType(TILE_TOWER_AREA);
    for (int i = 0; i < kTowers && i < static_cast<int>(areas.size()); ++i) {
        STileTypeData* area = areas[static_cast<size_t>(i)];
        area->value = TOWER_ARROW + i % 4;
        const std::string name = std::string(kinds[i % 4]) + std::to_string(1 + (i / 4) % 4);
        ObjectManager::instance()->addTileObject(new ObjectTower(name.c_str(), area, s.map.get(), true));
    }
    fillZombies(s);
    return s;
}

// Milliseconds spent in the actors, the collision pass and the animations.
struct Phases {
    double actors = 0, pass = 0, clock = 0;
    double hits = 0; // meetings told, counted in the straightforward pass
};

double since(std::chrono::steady_clock::time_point& mark) {
    const auto now = std::chrono::steady_clock::now();
    const double ms = std::chrono::duration<double, std::milli>(now - mark).count();
    mark = now;
    return ms;
}

// One play step as a level runs it, with the given collision pass.
void step(Scene& s, bool fast, Phases* phases = nullptr) {
    auto mark = std::chrono::steady_clock::now();
    ObjectManager::instance()->playLoop(kStep, nullptr, nullptr);
    const double actors = since(mark);
    CollisionPassStats stats;
    if (fast) {
        s.map->checkCollision();
    } else {
        s.map->Clear();
        for (TileObject* object : s.map->getActiveObjects()) s.map->Insert(object);
        collisionDetect(s.map.get(), &stats);
        s.map->Clear();
    }
    const double pass = since(mark);
    engine::Director::instance()->stepClockRoot(s.map.get(), kStep);
    engine::Director::instance()->stepClockRoot(s.host->effects.get(), kStep);
    if (phases) {
        phases->hits += static_cast<double>(stats.hits);
        phases->actors += actors;
        phases->pass += pass;
        phases->clock += since(mark);
    }
    engine::AutoreleasePool::current().drain();
    fillZombies(s);
}

struct Result {
    double msPerStep = 0;
    double objects = 0;
    Phases phases; // per step
};

Result measure(Scene& s, bool fast, int steps) {
    Result r;
    double total = 0;
    for (int i = 0; i < steps; ++i) {
        const auto start = std::chrono::steady_clock::now();
        step(s, fast, &r.phases);
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        r.objects += static_cast<double>(ObjectManager::instance()->getObjectCount());
    }
    r.msPerStep = total / steps;
    r.phases.actors /= steps;
    r.phases.pass /= steps;
    r.phases.clock /= steps;
    r.phases.hits /= steps;
    r.objects /= steps;
    return r;
}

} // namespace

int main() {
    engine::setLogSink([](const std::string&) {});
    const std::filesystem::path scratch = std::filesystem::temp_directory_path() / "brindlecast-bench-busy";
    std::filesystem::create_directories(scratch);
    engine::FileUtils::instance()->setSearchPaths({BRINDLECAST_SOURCE_RESOURCES});
    engine::FileUtils::instance()->setWritablePath(scratch.string() + "/");
    engine::Director* director = engine::Director::instance();
    director->setRenderer(std::make_unique<engine::HeadlessRenderer>(960, 640));
    director->setDrawEnabled(false);
    auto audio = std::make_unique<engine::NullAudioEngine>();
    audio->setRecordLimit(1000);
    engine::AudioEngine::setInstance(std::move(audio));
    prepareResource();
    iRandom::pinSeed(3);

    // Three hundred zombies, then enough to bring the scene to about 800 objects.
    for (int zombies : {300, 700}) {
        Scene s = build(zombies);
        for (int i = 0; i < 600; ++i) step(s, true); // the fight gets going: shots, areas, blood
        std::printf("busy frame: %d towers, %d zombies; %d bullets, %d ground areas, %d auras in the scene\n",
                    count(OBJECT_TOWER), count(OBJECT_ENEMY), count(OBJECT_BULLET), count(OBJECT_OBSTACLE),
                    count(OBJECT_TOWER_BUFF));
        // Alternate rounds so both passes see the same kind of scene as it moves on.
        Result fast, plain;
        constexpr int kRounds = 5, kSteps = 120;
        for (int round = 0; round < kRounds; ++round) {
            const Result f = measure(s, true, kSteps), p = measure(s, false, kSteps);
            fast.msPerStep += f.msPerStep / kRounds;
            fast.objects += f.objects / kRounds;
            fast.phases.actors += f.phases.actors / kRounds;
            fast.phases.pass += f.phases.pass / kRounds;
            fast.phases.clock += f.phases.clock / kRounds;
            plain.msPerStep += p.msPerStep / kRounds;
            plain.objects += p.objects / kRounds;
            plain.phases.hits += p.phases.hits / kRounds;
        }
        std::printf("  fast pass:            %.3f ms a step, %.0f objects on average\n", fast.msPerStep,
                    fast.objects);
        std::printf("    of which actors %.3f ms, collision pass %.3f ms, animations %.3f ms\n",
                    fast.phases.actors, fast.phases.pass, fast.phases.clock);
        std::printf("  straightforward pass: %.3f ms a step, %.0f objects on average, %.0f meetings a step\n",
                    plain.msPerStep, plain.objects, plain.phases.hits);
        std::printf("  straightforward / fast: %.2f ×\n", plain.msPerStep / fast.msPerStep);
        ObjectManager::instance()->clear();
        s = Scene();
        director->purge();
        director->setRenderer(std::make_unique<engine::HeadlessRenderer>(960, 640));
        director->setDrawEnabled(false);
    }

    closeGameSingletons();
    director->purge();
    engine::AudioEngine::shutdown();
    std::error_code ec;
    std::filesystem::remove_all(scratch, ec);
    return 0;
}
