// The next wave told and called: each start point previews the kinds and counts of the wave to
// come before the first and between waves, and calling it starts it at once and pays the
// seconds saved, as many as the level would really have waited.
#include "battlefield/ObjectManager.h"
#include "data/GameProperty.h"
#include "data/WorldLevelMatching.h"
#include "data/XMLDocumentManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/ui/LabelBMFont.h"
#include "game/battlefield/BattlefieldFixture.h"
#include "play/GameLayer.h"
#include "play/InterfaceLayer.h"
#include "play/PauseDialogLayer.h"
#include "play/WaveCallButton.h"
#include "play/WavePreview.h"
#include "progress/GlobalVariable.h"
#include "shell/iMenuItem.h"

#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr float kStep = 1.0f / 60;
using Kinds = std::vector<std::pair<std::string, int>>;

// A road of eight tiles into gate 1 with two start points: A at its head (beginTime 2), B half
// way (beginTime 3). Wave 0: A sends three runners and a shambler, B nothing; wave 1: A two
// shamblers, B one runner; wave 2: A one runner. Calling pays 3 coins a second.
class WaveCallTest : public testing_support::BattlefieldTest {
protected:
    void SetUp() override {
        BattlefieldTest::SetUp();
        engine::AudioEngine::setInstance(std::make_unique<engine::NullAudioEngine>());
        resources.write("worlds/worlds.xml", "<iScript><world name=\"Test Fields\" cost=\"0\" /></iScript>");
        const int road = 1 + 24, gate = 1 + 27, gateOne = 1 + 9;
        std::vector<int> ground(8, road), marks(8, 0);
        ground[7] = gate;
        marks[0] = marks[3] = marks[7] = gateOne;
        loadMap(8, 1, {ground, marks});
        resources.write("enemys/enemys.xml",
                        "<iScript><enemy name=\"runner\" speed=\"400\" hp=\"50\" atk=\"1\" reword=\"5\" "
                        "radius=\"10\" /><enemy name=\"shambler\" speed=\"300\" hp=\"50\" atk=\"1\" "
                        "reword=\"5\" radius=\"10\" /></iScript>");
        resources.write("gameProperty.xml",
                        "<iScript><property name=\"callWaveCoinsPerSecond\" value=\"3\" /></iScript>");
        resources.write(
            "worlds/levels/level1.xml",
            "<iScript><level map=\"test.json\" hp=\"50\" budget=\"100\" guideEnemy=\"\" "
            "towers=\"1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\" items=\"0,0,0,0,0\" starScore=\"1,2,3\" "
            "rewordCoin=\"1,2,3\">"
            "<point indexX=\"0\" indexY=\"0\" beginTime=\"2\">"
            "<wave><enemy name=\"runner\" delay=\"0\" /><enemy name=\"shambler\" delay=\"0.5\" />"
            "<enemy name=\"runner\" delay=\"0.5\" /><enemy name=\"runner\" delay=\"0.5\" /></wave>"
            "<wave><enemy name=\"shambler\" delay=\"0\" /><enemy name=\"shambler\" delay=\"0.5\" /></wave>"
            "<wave><enemy name=\"runner\" delay=\"0\" /></wave></point>"
            "<point indexX=\"3\" indexY=\"0\" beginTime=\"3\"><wave /><wave><enemy name=\"runner\" "
            "delay=\"0\" "
            "/></wave><wave /></point></level></iScript>");
        WorldLevelMatching::close();
        XMLDocumentManager::close();
        GlobalVariable::instance()->setCurrentLevel(0);
    }
    void TearDown() override {
        game.reset();
        engine::AutoreleasePool::current().drain();
        ObjectManager::close();
        GameProperty::close();
        engine::AudioEngine::shutdown();
        BattlefieldTest::TearDown();
    }
    void start() {
        if (game) {
            game.reset();
            engine::AutoreleasePool::current().drain();
        }
        game = new GameLayer(0, 0);
        game->loops(kStep); // intro → play
    }
    // Steps until `done` holds (at most `limit` steps); the steps run.
    int stepUntil(const std::function<bool()>& done, int limit = 60 * 60) {
        int n = 0;
        while (!done() && n < limit) {
            game->loops(kStep);
            ++n;
        }
        return n;
    }
    static int enemies() {
        int n = 0;
        for (const auto& [id, object] : ObjectManager::instance()->getObjects())
            n += object->getTileFunction() == OBJECT_ENEMY && !object->getDestroy();
        return n;
    }
    Kinds shown(size_t point) const {
        WavePreview* preview = game->getWavePreview(point);
        return preview && preview->isVisible() ? preview->getShownKinds() : Kinds{};
    }

public:
    // The moments a player may call a wave at.
    bool beforeTheFirst() const { return game->getState() == GAME_STATE_PLAYING && game->getWave() == 0; }
    bool clearing() const {
        return game->getState() == GAME_STATE_PLAYING && game->getWave() == 0 && game->getComingWave() == 1;
    }
    bool pausing() const { return game->getState() == GAME_STATE_INTRO_WAVE && game->getWave() == 0; }

protected:
    engine::RefPtr<GameLayer> game;
};

TEST_F(WaveCallTest, EachStartPointPreviewsTheComingWaveBeforeTheFirstAndBetweenWaves) {
    start();
    EXPECT_EQ(game->getComingWave(), 0);
    EXPECT_EQ(shown(0), (Kinds{{"runner", 3}, {"shambler", 1}})) << "the kinds in the order they come";
    EXPECT_EQ(shown(1), Kinds{}) << "B brings nothing in the first wave";
    EXPECT_TRUE(game->getWaveCallButton()->isVisible());
    // The button and its bonus stand under the banner that carries the wave counter.
    const auto worldBox = [](const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        const engine::Point low = node->convertToWorldSpace(engine::Point(0, 0));
        const engine::Point high = node->convertToWorldSpace(engine::Point(size.width, size.height));
        return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
    };
    const engine::Rect banner = game->getHud()->getWaveBanner().body;
    const float bannerFoot = game->getHud()->convertToWorldSpace(banner.origin).y;
    for (const engine::Node* part : std::initializer_list<const engine::Node*>{
             game->getWaveCallButton()->getButton(), game->getWaveCallButton()->getBonusLabel()})
        EXPECT_LE(worldBox(part).getMaxY(), bannerFoot + 0.5f);

    stepUntil([] { return enemies() > 0; });
    EXPECT_EQ(game->getComingWave(), -1);
    EXPECT_EQ(shown(0), Kinds{}) << "under way: no preview";
    EXPECT_FALSE(game->getWaveCallButton()->isVisible());

    stepUntil([&] { return game->getComingWave() == 1; });
    EXPECT_EQ(enemies(), 0) << "the first wave is over";
    EXPECT_EQ(shown(0), (Kinds{{"shambler", 2}}));
    EXPECT_EQ(shown(1), (Kinds{{"runner", 1}}));
    stepUntil([&] { return game->getState() == GAME_STATE_INTRO_WAVE; });
    EXPECT_EQ(shown(1), (Kinds{{"runner", 1}})) << "through the pause before the wave";
    stepUntil([&] { return game->getWave() == 1; });
    EXPECT_EQ(shown(1), (Kinds{{"runner", 1}})) << "and until its first zombie comes out";
    stepUntil([] { return enemies() > 0; });
    EXPECT_EQ(shown(0), Kinds{});
    EXPECT_EQ(shown(1), Kinds{});

    // The last wave's preview goes with its start; after it there is nothing to call.
    stepUntil([&] { return game->getWave() == 2 && enemies() > 0; });
    stepUntil([&] { return game->getState() == GAME_STATE_WON; });
    EXPECT_EQ(game->getComingWave(), -1);
    EXPECT_FALSE(game->getWaveCallButton()->isVisible());
}

// At each moment a wave can be called, the seconds it saves are those the level really waits
// when nobody calls, so the bonus pays what it says; called, the wave's first zombie comes on
// the next step.
TEST_F(WaveCallTest, CallingAWavePaysTheSecondsItSavesAndStartsItAtOnce) {
    struct Moment {
        const char* name;
        bool (WaveCallTest::*reached)() const;
        int wave;
    };
    for (Moment m : {Moment{"before the first", &WaveCallTest::beforeTheFirst, 0},
                     Moment{"as the last zombie goes", &WaveCallTest::clearing, 1},
                     Moment{"in the pause", &WaveCallTest::pausing, 1}}) {
        SCOPED_TRACE(m.name);
        // Left alone: how long the level waits from that moment.
        start();
        stepUntil([&] { return (this->*m.reached)(); });
        ASSERT_TRUE((this->*m.reached)());
        const int before = enemies();
        const float predicted = game->getSecondsToComingWave();
        const int waited = stepUntil([&] { return game->getWave() == m.wave && enemies() > before; });
        EXPECT_NEAR(predicted, static_cast<float>(waited) * kStep, 1.5f * kStep);

        // Called at the same moment.
        start();
        stepUntil([&] { return (this->*m.reached)(); });
        const int coins = game->getHud()->getCoins();
        const int bonus = game->getCallWaveBonus();
        EXPECT_EQ(bonus, static_cast<int>(std::floor(game->getSecondsToComingWave() * 3 + 1e-4f)));
        EXPECT_GT(bonus, 0);
        EXPECT_EQ(game->getWaveCallButton()->getShownBonus(), bonus);
        ASSERT_TRUE(game->callNextWave());
        EXPECT_EQ(game->getHud()->getCoins(), coins + bonus);
        EXPECT_EQ(game->getWave(), m.wave);
        EXPECT_EQ(game->getHud()->getWaveId(), m.wave + 1);
        EXPECT_EQ(game->getComingWave(), m.wave) << "nothing out yet";
        game->loops(kStep);
        EXPECT_GT(enemies(), before) << "its first zombie on the next step";
        EXPECT_FALSE(game->callNextWave()) << "a wave under way is not called again";
        EXPECT_EQ(game->getHud()->getCoins(), coins + bonus);
    }
}

TEST_F(WaveCallTest, NoCallUnderADialog) {
    start();
    game->addChildAsModal(new PauseDialogLayer(), 4, 0);
    const int coins = game->getHud()->getCoins();
    EXPECT_FALSE(game->getWaveCallButton()->getButton()->isEnabled());
    EXPECT_FALSE(game->callNextWave());
    EXPECT_EQ(game->getHud()->getCoins(), coins);
    EXPECT_EQ(game->getComingWave(), 0) << "the preview stays while the game is held";
}

} // namespace
