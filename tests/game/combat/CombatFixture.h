// Fixture for the combat actors: a road map, a small enemy catalogue and tuning of known
// values, a recording battle host as the battlefield's parent, and the singletons the actors
// reach closed before and after.
#pragma once

#include "battlefield/ObjectManager.h"
#include "combat/CombatInterfaces.h"
#include "combat/StandardEnemy.h"
#include "data/EnemyCenter.h"
#include "data/GameProperty.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioEngine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/battlefield/BattlefieldFixture.h"
#include "iRandom.h"
#include "media/soundFxService.h"
#include "program/GameScene.h"
#include "progress/AchievementsCenter.h"

#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// Stands where the game layer stands: the battlefield's parent.
class RecordingHost : public engine::Node, public BattleHost {
public:
    void addHearts(int amount) override { hearts = std::max(0, hearts + amount); }
    int getHearts() const override { return hearts; }
    void addCoins(int amount) override { coins += amount; }
    void createBloodFx(engine::Point point) override { bloods.push_back(point); }
    void createCoinFx(engine::Point point, float) override { coinFx.push_back(point); }
    void createCoinPopup(engine::Point point, int amount) override { popups.emplace_back(point, amount); }
    engine::Node* getEffectNode() override { return this; }

    int hearts = 20;
    int coins = 0;
    std::vector<engine::Point> bloods, coinFx;
    std::vector<std::pair<engine::Point, int>> popups;
};

class CombatTest : public BattlefieldTest {
public:
    // One play step as the game layer runs it.
    void step(float dt, int n = 1) {
        // The registry moves the actors before the collision pass, so hits are judged on this
        // step's positions. dt is the length of one step and is not shared among n: step(1.0f /
        // 60, 20) plays a third of a second.
        for (int i = 0; i < n; ++i) {
            ObjectManager::instance()->playLoop(dt, nullptr, nullptr);
            map->checkCollision();
        }
    }

    // The frame patterns play must not depend on: 60 Hz at ×1 and ×2, and uneven frames of
    // 10 to 23 ms as a busy phone gives them.
    struct Frames {
        const char* name;
        int multiple;
        float (*frame)(long index);
    };
    static std::vector<Frames> framePatterns() {
        return {{"60 Hz", 1, [](long) { return 1.0f / 60; }},
                {"60 Hz at x2", 2, [](long) { return 1.0f / 60; }},
                {"uneven", 1, [](long i) { return 0.010f + 0.001f * static_cast<float>((i * 7) % 14); }}};
    }
    // Plays as a level's scene does (each frame's time × the multiple, run in fixed steps) until
    // `done` says so after a step, or `limit` steps; returns the steps run.
    template <typename Done> long playUntil(const Frames& frames, Done done, long limit) {
        double carried = 0;
        bool dropped = false;
        long steps = 0;
        for (long i = 0; steps < limit; ++i) {
            const int n = GameScene::stepsFor(frames.frame(i), frames.multiple, carried, dropped);
            for (int k = 0; k < n && steps < limit; ++k) {
                step(GameScene::kStep);
                ++steps;
                if (done()) return steps;
            }
        }
        return steps;
    }

protected:
    void SetUp() override {
        BattlefieldTest::SetUp();
        // Closed before the files below are written, so that nothing loaded by an earlier test
        // answers for them.
        closeAll();
        // Random draws repeat from run to run; TearDown must unpin the seed or it would leak into
        // later tests.
        iRandom::pinSeed(7);
        resources.write("enemys/enemys.xml",
                        "<iScript>"
                        "<enemy name=\"walker\" speed=\"40\" hp=\"100\" atk=\"2\" reword=\"5\" radius=\"10\" "
                        "ax=\"0.5\" ay=\"0.1\" deadSfx=\"zombieDie\" />"
                        "<enemy name=\"hollow\" speed=\"40\" hp=\"0\" atk=\"1\" reword=\"5\" radius=\"10\" />"
                        "</iScript>");
        // The slow times and ratios differ between effects, so an expected value points at its
        // source: 2 seconds means sticky, not stone or oil.
        resources.write(
            "gameProperty.xml",
            "<iScript>"
            "<property name=\"burningTime\" value=\"3\" /><property name=\"burningRate\" value=\"0.25\" />"
            "<property name=\"stoneSlowTime\" value=\"1\" /><property name=\"stoneSlowRatio\" value=\"0.6\" "
            "/>"
            "<property name=\"stickySlowTime\" value=\"2\" /><property name=\"stickySlowRatio\" "
            "value=\"0.5\" />"
            "<property name=\"oilSlowTime\" value=\"1\" /><property name=\"oilSlowRatio\" value=\"0.3\" />"
            "<property name=\"fireworkActiveTime\" value=\"6\" />"
            "<property name=\"fireworkSlowRatio\" value=\"0.25\" />"
            "<property name=\"napalmDamage\" value=\"120\" />"
            "<property name=\"percentAuraDamage\" value=\"50\" />"
            "</iScript>");
        // The only achievement in the list, which is why kills() may read the front entry. Its
        // count starts at 0.
        documents.write("achievements.xml", "<iScript><node name=\"Slayer\" target=\"TARGET_KILL_ZOMBIE\" "
                                            "value=\"1000\" count=\"0\" /></iScript>");
        engine::AudioEngine::setInstance(std::make_unique<engine::NullAudioEngine>());
        host = new RecordingHost();
        host->release(); // held by the RefPtr alone
        // On stage, as in a level: actions of nodes off stage never run.
        stage = engine::Scene::create();
        director()->runWithScene(stage.get());
        frames(1);
        stage->addChild(host.get());
    }
    void TearDown() override {
        // Objects go first, while the map and host they were built on are still held; the nodes
        // follow from the innermost outwards.
        closeAll();
        iRandom::unpinSeed();
        map.reset();
        host.reset();
        stage.reset();
        engine::AudioEngine::shutdown();
        BattlefieldTest::TearDown();
    }
    static void closeAll() {
        ObjectManager::close();
        EnemyCenter::close();
        GameProperty::close();
        AchievementsCenter::close();
        soundFxService::close();
    }

    // The map of `grid` (see loadRoads) under the host; the start tile (column, row) leads to
    // end point 1.
    void battlefield(const std::vector<std::string>& grid, int startColumn, int startRow) {
        // A second call in one test swaps the map. Zombies and shots of the old one stay in the
        // registry, so close ObjectManager before calling again, as the shell tests do after each
        // case.
        if (map) map->removeFromParent();
        map = loadRoads(grid);
        host->addChild(map.get());
        map->getTileTypeData(startColumn, startRow)->value = 1;
    }
    // The registry deletes the zombie once it is destroyed, so the returned pointer is good only
    // while the object is registered. To ask later whether it is gone, keep its id instead.
    StandardEnemy* spawn(const char* name, int column, int row) {
        auto* enemy = new StandardEnemy(name, map.get(), column, row);
        ObjectManager::instance()->addTileObject(enemy);
        return enemy;
    }
    // Called for its side effect: instance() creates the centre if none exists yet, before the
    // list is read. A result of -1 means no achievement is there, as opposed to 0 for no kills.
    int kills() const {
        AchievementsCenter::instance();
        return achievements.empty() ? -1 : achievements.front()->count;
    }
    // Adds half a tile to the tile's position. The halving is done before the cast to float.
    engine::Point centre(int column, int row) const {
        return map->getTilePosition(column, row) +
               engine::Point(static_cast<float>(map->getTileWidth() / 2),
                             static_cast<float>(map->getTileHeight() / 2));
    }

    engine::RefPtr<engine::Scene> stage;
    engine::RefPtr<RecordingHost> host;
    engine::RefPtr<TileMapLayer> map;
};

} // namespace testing_support
