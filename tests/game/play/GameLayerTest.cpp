// The play states of a level: the intro and its zombie guide, the pauses between waves at ×1
// and ×2, the final-wave call, winning and losing on the last zombie, dialogs freezing the
// countdowns, one ending dialog per ending, and one level's actors never reaching the next.
#include "play/GameLayer.h"
#include "battlefield/ObjectManager.h"
#include "data/WorldLevelMatching.h"
#include "data/XMLDocumentManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "game/battlefield/BattlefieldFixture.h"
#include "play/EnemyGuideDialog.h"
#include "play/InterfaceLayer.h"
#include "play/LevelTags.h"
#include "play/PauseDialogLayer.h"
#include "play/ResultLayer.h"
#include "progress/GlobalVariable.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr const char* kFinalWave = "sound/sfx/finalWave.mp3";
constexpr const char* kClick = "sound/sfx/click.mp3";
constexpr int kDialogTag = TAG_DIALOG;

struct Spawn {
    const char* kind;
    float delay;
};
using Wave = std::vector<Spawn>;
struct StartPoint {
    int column, row;
    float beginTime;
    std::vector<Wave> waves;
};

// A level of world 1 on a straight road of five tiles into gate 1; "runner" crosses it in
// under a second, "shambler" takes several.
class GameLayerTest : public testing_support::BattlefieldTest {
protected:
    void SetUp() override {
        BattlefieldTest::SetUp();
        auto audio = std::make_unique<engine::NullAudioEngine>();
        m_audio = audio.get();
        engine::AudioEngine::setInstance(std::move(audio));
        resources.write("worlds/worlds.xml", "<iScript><world name=\"Test Fields\" cost=\"0\" /></iScript>");
        // Ground: road pieces of shape 8, the gate at the end; the marker layer names gate 1 on
        // the start tile and on the gate itself.
        const int road = 1 + 24, gate = 1 + 27, gateOne = 1 + 9;
        loadMap(6, 1, {{road, road, road, road, road, gate}, {gateOne, 0, 0, 0, 0, gateOne}});
        resources.write(
            "enemys/enemys.xml",
            "<iScript>"
            "<enemy name=\"runner\" speed=\"300\" hp=\"50\" atk=\"1\" reword=\"5\" radius=\"10\" "
            "ax=\"0.5\" ay=\"0.1\" />"
            "<enemy name=\"shambler\" speed=\"20\" hp=\"50\" atk=\"1\" reword=\"5\" radius=\"10\" "
            "ax=\"0.5\" ay=\"0.1\" />"
            "</iScript>");
        resources.write("message.xml", "<iScript><enemyGuide name=\"runner\" title=\"Runner\" image=\"\" "
                                       "message=\"Fast and thin.\" /></iScript>");
    }
    void TearDown() override {
        // Layers made in the test wait in the pool: they go while the singletons still stand.
        engine::AutoreleasePool::current().drain();
        engine::AudioEngine::shutdown();
        BattlefieldTest::TearDown();
    }

    // Writes level 1 of world 1; the catalogue reads it afresh.
    void writeLevel(int hp, const std::string& guide, const std::vector<StartPoint>& points) {
        std::string xml = "<iScript><level map=\"test.json\" hp=\"" + std::to_string(hp) +
                          "\" budget=\"100\" guideEnemy=\"" + guide +
                          "\" towers=\"1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\" items=\"0,0,0,0,0\" "
                          "starScore=\"1,2,3\" rewordCoin=\"1,2,3\">";
        for (const StartPoint& p : points) {
            xml += "<point indexX=\"" + std::to_string(p.column) + "\" indexY=\"" + std::to_string(p.row) +
                   "\" beginTime=\"" + std::to_string(p.beginTime) + "\">";
            for (const Wave& wave : p.waves) {
                xml += "<wave>";
                for (const Spawn& s : wave)
                    xml += "<enemy name=\"" + std::string(s.kind) + "\" delay=\"" + std::to_string(s.delay) +
                           "\" />";
                xml += "</wave>";
            }
            xml += "</point>";
        }
        resources.write("worlds/levels/level1.xml", xml + "</level></iScript>");
        WorldLevelMatching::close();
        XMLDocumentManager::close();
    }
    static std::vector<Wave> waves(int count, const Wave& each) { return std::vector<Wave>(count, each); }

    engine::RefPtr<GameLayer> startLevel(int world = 0, int level = 0) {
        GlobalVariable::instance()->setCurrentLevel(world * 18 + level);
        return engine::RefPtr<GameLayer>(new GameLayer(world, level));
    }
    // The level is left: its layer is really gone once the pool has drained.
    static void leave(engine::RefPtr<GameLayer>& game) {
        game.reset();
        engine::AutoreleasePool::current().drain();
    }
    // Steps until `done` holds or `limit` steps have run; the number of steps run.
    static int stepUntil(GameLayer* game, float dt, const std::function<bool()>& done, int limit = 5000) {
        int n = 0;
        while (!done() && n < limit) {
            game->loops(dt);
            ++n;
        }
        return n;
    }
    static int enemies() {
        int n = 0;
        for (const auto& [id, object] : ObjectManager::instance()->getObjects())
            if (object->getTileFunction() == OBJECT_ENEMY) ++n;
        return n;
    }
    static int dialogs(const GameLayer* game) {
        const auto& children = game->getChildren();
        return static_cast<int>(std::count_if(children.begin(), children.end(), [](const engine::Node* n) {
            return n->getTag() == kDialogTag;
        }));
    }
    int played(const std::string& path) const {
        const std::vector<std::string> effects = m_audio->playedEffects();
        return static_cast<int>(std::count(effects.begin(), effects.end(), path));
    }

    engine::NullAudioEngine* m_audio = nullptr;
};

constexpr float kStep = 1.0f / 60;

TEST_F(GameLayerTest, WithoutAGuideEnemyPlayStartsInTheFirstStep) {
    writeLevel(20, "", {{0, 0, 0, waves(1, {{"runner", 0}})}});
    auto game = startLevel();
    EXPECT_EQ(game->getState(), GAME_STATE_INTRO);
    game->loops(kStep);
    EXPECT_EQ(game->getState(), GAME_STATE_PLAYING);
    EXPECT_EQ(game->getGuideDialog(), nullptr);
    EXPECT_EQ(dialogs(game.get()), 0);
}

TEST_F(GameLayerTest, TheGuideHoldsTheIntroUntilItsButtonStartsPlay) {
    writeLevel(20, "runner", {{0, 0, 0, waves(1, {{"runner", 0}})}});
    auto game = startLevel();
    for (int i = 0; i < 300; ++i) game->loops(kStep);
    EXPECT_EQ(game->getState(), GAME_STATE_INTRO);
    ASSERT_NE(game->getGuideDialog(), nullptr);
    EXPECT_EQ(dialogs(game.get()), 1) << "the guide is opened once";
    EXPECT_EQ(enemies(), 0) << "nothing spawns behind the guide";
    EXPECT_EQ(played(kClick), 0);

    engine::RefPtr<EnemyGuideDialog> guide(dynamic_cast<EnemyGuideDialog*>(game->getGuideDialog()));
    clearLog();
    guide->onButtonPress(nullptr);
    EXPECT_EQ(game->getState(), GAME_STATE_PLAYING);
    EXPECT_EQ(game->getGuideDialog(), nullptr);
    EXPECT_EQ(dialogs(game.get()), 0);
    EXPECT_EQ(game->getModalCount(), 0u);
    EXPECT_TRUE(game->getEnable());
    EXPECT_EQ(played(kClick), 1);
    // A second press (a double tap, the back key in the same frame) finds play started and a
    // dialog of its own open: it must leave both alone.
    engine::RefPtr<PauseDialogLayer> pause(new PauseDialogLayer());
    game->addChildAsModal(pause.get(), 4, 0);
    guide->onButtonPress(nullptr);
    EXPECT_EQ(game->getTopModal(), pause.get());
    EXPECT_EQ(game->getState(), GAME_STATE_DISABLED);
    EXPECT_EQ(played(kClick), 1);
    EXPECT_FALSE(logged("not correct sequence"));
    game->removeChildModal(pause.get());
    EXPECT_LT(stepUntil(
                  game.get(), kStep, [] { return enemies() > 0; }, 10),
              10)
        << "play runs";
    for (int i = 0; i < 300; ++i) game->loops(kStep);
    EXPECT_EQ(game->getGuideDialog(), nullptr) << "the guide does not come back";
}

// An owner whose call-back does not take the guide off: the guide closes as a modal dialog
// closes, once, and the owner is enabled again.
TEST_F(GameLayerTest, AGuideItsOwnerLeavesOpenClosesItselfOnce) {
    struct Owner : engine::Ref {
        int calls = 0;
        void onClose(engine::Ref*) { ++calls; }
    };
    engine::RefPtr<Owner> owner(new Owner());
    owner->release();
    engine::RefPtr<UserInterfaceLayer> host(new UserInterfaceLayer(0, 0));
    engine::RefPtr<EnemyGuideDialog> guide(
        new EnemyGuideDialog("runner", owner.get(), engine::menuSelector(&Owner::onClose)));
    host->addChildAsModal(guide.get(), 4, 4);
    guide->onButtonPress(nullptr);
    guide->onButtonPress(nullptr);
    EXPECT_EQ(owner->calls, 1);
    EXPECT_EQ(guide->getParent(), nullptr);
    EXPECT_EQ(host->getModalCount(), 0u);
    EXPECT_TRUE(host->getEnable());
}

// Every step of a level from its start to the win, checking each wave change and the win
// against the moment the last zombie of the wave left the road.
TEST_F(GameLayerTest, WavesFollowOneThenTwoSecondsAfterTheRoadIsClearAtEitherSpeed) {
    struct Case {
        int speed, waves;
    };
    for (Case c : {Case{1, 3}, Case{2, 3}, Case{1, 1}, Case{2, 1}}) {
        SCOPED_TRACE("×" + std::to_string(c.speed) + ", " + std::to_string(c.waves) + " waves");
        m_audio->clearCalls();
        writeLevel(20, "", {{0, 0, 0.5f, waves(c.waves, {{"runner", 0}, {"runner", 0.2f}})}});
        auto game = startLevel();
        ASSERT_EQ(game->getWaveCount(), c.waves);
        EXPECT_EQ(game->getHud()->getWaveId(), 1);
        const float dt = static_cast<float>(c.speed) * kStep;
        const int second = 60 / c.speed;
        int step = 0, gone = -1, pauseSteps = 0;
        bool onRoad = false;
        while (game->getState() != GAME_STATE_WON && step < 5000) {
            const int state = game->getState(), wave = game->getWave();
            game->loops(dt);
            ++step;
            if (state == GAME_STATE_INTRO_WAVE) ++pauseSteps;
            if (enemies() > 0) {
                onRoad = true;
            } else if (onRoad) {
                onRoad = false;
                gone = step;
            }
            if (state == GAME_STATE_PLAYING && game->getState() == GAME_STATE_INTRO_WAVE) {
                EXPECT_EQ(step - gone, second) << "the pause begins 1 s after the road is clear";
            }
            if (game->getWave() != wave) {
                EXPECT_EQ(state, GAME_STATE_INTRO_WAVE);
                EXPECT_EQ(game->getState(), GAME_STATE_PLAYING);
                EXPECT_EQ(game->getWave(), wave + 1);
                EXPECT_EQ(game->getHud()->getWaveId(), wave + 2);
                EXPECT_EQ(step - gone, 3 * second + 1) << "1 s, 2 s, then the wave on the next step";
                EXPECT_EQ(played(kFinalWave), game->getWave() == c.waves - 1 ? 1 : 0)
                    << "announced as the last wave starts, wave " << game->getWave();
            }
        }
        ASSERT_EQ(game->getState(), GAME_STATE_WON);
        EXPECT_EQ(game->getWave(), c.waves - 1);
        EXPECT_EQ(step - gone, second) << "won 1 s after the last zombie";
        EXPECT_EQ(pauseSteps, (c.waves - 1) * (2 * second + 1));
        EXPECT_EQ(played(kFinalWave), c.waves > 1 ? 1 : 0);
        EXPECT_EQ(game->getHud()->getHP(), 20 - 2 * c.waves) << "every zombie reached the gate";
        leave(game);
    }
}

// Hearts are checked before the empty road: the zombie that takes the last heart is also the
// last one of the level, and the level must be lost. Either ending opens its dialog once.
TEST_F(GameLayerTest, TheLastZombieTakingTheLastHeartLosesAndEachEndingHasOneDialog) {
    struct Case {
        int hp;
        int ending;
        const char* sound;
    };
    for (Case c : {Case{3, GAME_STATE_LOST, "sound/sfx/gameOver.mp3"},
                   Case{4, GAME_STATE_WON, "sound/sfx/completeGame.mp3"}}) {
        SCOPED_TRACE(c.hp);
        m_audio->clearCalls();
        writeLevel(c.hp, "", {{0, 0, 0, {{{"runner", 0}}, {{"runner", 0}, {"runner", 0.3f}}}}});
        auto game = startLevel();
        stepUntil(game.get(), kStep,
                  [&] { return game->getState() == GAME_STATE_WON || game->getState() == GAME_STATE_LOST; });
        EXPECT_EQ(game->getState(), c.ending);
        EXPECT_EQ(game->getWave(), 1);
        EXPECT_EQ(game->getHud()->getHP(), c.hp - 3);
        for (int i = 0; i < 600; ++i) game->loops(kStep);
        EXPECT_EQ(game->getState(), c.ending) << "an ended level stays ended";
        EXPECT_EQ(dialogs(game.get()), 1);
        EXPECT_EQ(played(c.sound), 1);
        leave(game);
    }
}

// A level with nothing to spawn, or none at all, would be won (and paid) or lost at once: it
// is refused instead, and stays in its intro with no dialog.
TEST_F(GameLayerTest, ALevelWithNothingToSpawnIsRefused) {
    struct Case {
        const char* what;
        int world, level;
        std::vector<StartPoint> points;
        const char* refusal;
    };
    const Case cases[] = {
        {"no start points", 0, 0, {}, "it has no start point"},
        {"a start point without waves", 0, 0, {{0, 0, 0, {}}}, "its waves hold no zombie"},
        {"a start point with an empty wave", 0, 0, {{0, 0, 0, {{}}}}, "its waves hold no zombie"},
        {"a level without its file", 0, 1, {}, "it has no map"},
        {"a world the catalogue lacks", 3, 0, {}, "there is no such level"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeLevel(20, "", c.points);
        auto game = startLevel(c.world, c.level);
        EXPECT_EQ(game->getRefusal(), c.refusal);
        for (int i = 0; i < 600; ++i) game->loops(kStep);
        EXPECT_EQ(game->getState(), GAME_STATE_INTRO);
        EXPECT_EQ(dialogs(game.get()), 0);
        leave(game);
    }
}

// The result counts up in the player's time: at ×2 its first wait still lasts one second.
TEST_F(GameLayerTest, TheResultKeepsThePlayersTimeAtDoubleSpeed) {
    writeLevel(20, "", {{0, 0, 0, waves(1, {{"runner", 0}})}});
    auto game = startLevel();
    stepUntil(
        game.get(), kStep, [&] { return game->getState() == GAME_STATE_WON; }, 1200);
    game->loops(kStep);
    auto* result = dynamic_cast<ResultLayer*>(game->getChildByTag(kDialogTag));
    ASSERT_NE(result, nullptr);
    InterfaceLayer* hud = game->getHud();
    hud->onMultipleSpeedPress(hud->getMenu(0, 2)->getChildByTag(1)); // the ×1 button asks for ×2
    ASSERT_EQ(hud->getSpeedShown(), 2);
    // Two thirds of a second of frames, each two steps of play as the scene runs them at ×2 and
    // the frame's own time for what is shown.
    const auto frame = [&] {
        game->loops(kStep);
        game->loops(kStep);
        game->presentationLoops(kStep);
    };
    for (int i = 0; i < 40; ++i) frame();
    EXPECT_EQ(result->getPhase(), 0) << "the wait is a second of the player's time";
    for (int i = 0; i < 40; ++i) frame();
    EXPECT_GT(result->getPhase(), 0);
    leave(game);
}

// Whatever opens over the level between waves, the countdown stands still until the last
// dialog closes and then goes on from where it stood: the whole pause still takes 2 s.
TEST_F(GameLayerTest, DialogsFreezeTheCountdownBetweenWavesAndReturnToIt) {
    writeLevel(20, "", {{0, 0, 0, waves(2, {{"runner", 0}})}});
    auto game = startLevel();
    stepUntil(game.get(), kStep, [&] { return game->getState() == GAME_STATE_INTRO_WAVE; });
    ASSERT_EQ(game->getState(), GAME_STATE_INTRO_WAVE);
    int counted = 0; // steps run in the pause
    auto countdown = [&](int n) {
        for (int i = 0; i < n; ++i) {
            game->loops(kStep);
            ++counted;
            ASSERT_EQ(game->getState(), GAME_STATE_INTRO_WAVE);
        }
    };
    auto frozen = [&](const char* what) {
        for (int i = 0; i < 600; ++i) game->loops(kStep);
        EXPECT_EQ(game->getState(), GAME_STATE_DISABLED) << what;
        EXPECT_EQ(game->getWave(), 0) << what;
    };
    engine::RefPtr<PauseDialogLayer> pause(new PauseDialogLayer());
    engine::RefPtr<PauseDialogLayer> second(new PauseDialogLayer());

    countdown(20);
    game->addChildAsModal(pause.get(), 4, 0);
    frozen("the pause dialog");
    game->removeChildModal(pause.get());
    EXPECT_EQ(game->getState(), GAME_STATE_INTRO_WAVE);

    countdown(20);
    game->addChildAsModal(pause.get(), 4, 0);
    pause->addChildAsModal(second.get(), 1, 0);
    frozen("a dialog over the pause dialog");
    pause->removeChildModal(second.get());
    frozen("back on the pause dialog");
    game->removeChildModal(pause.get());
    EXPECT_EQ(game->getState(), GAME_STATE_INTRO_WAVE);

    countdown(20);
    game->addChildAsModal(pause.get(), 4, 0);
    game->addChildAsModal(second.get(), 5, 0);
    frozen("two dialogs on the level");
    game->removeChildModal(second.get());
    frozen("one of two dialogs closed");
    game->removeChildModal(pause.get());
    EXPECT_EQ(game->getState(), GAME_STATE_INTRO_WAVE);

    countdown(20);
    game->setEnable(false);
    game->setEnable(false);
    frozen("disabled twice");
    game->setEnable(true);
    EXPECT_EQ(game->getState(), GAME_STATE_INTRO_WAVE);

    counted += stepUntil(game.get(), kStep, [&] { return game->getState() == GAME_STATE_PLAYING; });
    EXPECT_EQ(counted, 2 * 60 + 1) << "2 s, then the wave on the next step";
    EXPECT_EQ(game->getWave(), 1);
    // Enabling a layer that is not disabled must not send it back to a stale saved state (the
    // finished pause would start yet another wave).
    game->setEnable(true);
    game->loops(kStep);
    EXPECT_EQ(game->getState(), GAME_STATE_PLAYING);
    EXPECT_EQ(game->getWave(), 1);
}

TEST_F(GameLayerTest, ALeftLevelLeavesAnEmptyRegistryAndTheNextLevelPlays) {
    writeLevel(20, "", {{0, 0, 0, waves(2, {{"shambler", 0}, {"shambler", 1}})}});
    auto game = startLevel();
    for (int i = 0; i < 180; ++i) game->loops(kStep);
    ASSERT_EQ(enemies(), 2);
    leave(game);
    EXPECT_EQ(ObjectManager::instance()->getObjectCount(), 0u);

    clearLog();
    game = startLevel();
    EXPECT_FALSE(logged("still holds")) << "the earlier level's objects were already gone";
    EXPECT_EQ(ObjectManager::instance()->getObjectCount(), 1u) << "the one spawner of this level";
    stepUntil(
        game.get(), kStep, [] { return enemies() == 2; }, 180);
    EXPECT_EQ(game->getState(), GAME_STATE_PLAYING);
    EXPECT_EQ(enemies(), 2);
}

} // namespace
