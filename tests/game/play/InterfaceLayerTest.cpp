// The HUD's counters: hearts that never go below 0 and pulse with their sound, coins that may
// go negative, the wave label over the level's largest wave count, and the speed buttons.
#include "play/InterfaceLayer.h"
#include "data/WorldLevelRecords.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/ui/Menu.h"
#include "game/support/GameResourceTest.h"
#include "play/LevelState.h"

#include <algorithm>

namespace {

class InterfaceLayerTest : public testing_support::GameResourceTest {
protected:
    void SetUp() override {
        GameResourceTest::SetUp();
        auto audio = std::make_unique<engine::NullAudioEngine>();
        m_audio = audio.get();
        engine::AudioEngine::setInstance(std::move(audio));
        level.hp = 3;
        level.budget = 40;
        // Start points with 2 and 4 waves: the level has 4.
        for (int waves : {2, 4}) {
            auto* start = new SStartPointData;
            for (int w = 0; w < waves; ++w) start->loops.push_back(new SLoopData);
            level.startPoints.push_back(start);
        }
        state = LevelState::start(&level);
        hud = new InterfaceLayer(state, &level, layoutField(engine::Size(960, 640), 1, 24, 16, 40), nullptr);
    }
    void TearDown() override {
        hud.reset();
        engine::AutoreleasePool::current().drain();
        for (SStartPointData* start : level.startPoints) {
            for (SLoopData* loop : start->loops) delete loop;
            delete start;
        }
        director()->purge();
        engine::AudioEngine::shutdown();
        GameResourceTest::TearDown();
    }
    int played(const char* path) const {
        const auto effects = m_audio->playedEffects();
        return static_cast<int>(std::count(effects.begin(), effects.end(), path));
    }

    SLevelData level;
    std::shared_ptr<LevelState> state;
    engine::RefPtr<InterfaceLayer> hud;
    engine::NullAudioEngine* m_audio = nullptr;
};

TEST_F(InterfaceLayerTest, HeartsStopAtZeroAndCoinsMayGoBelow) {
    EXPECT_EQ(hud->getHP(), 3);
    hud->addHP(-5);
    EXPECT_EQ(hud->getHP(), 0);
    EXPECT_EQ(state->hearts, 0) << "the HUD counts into the level state";
    EXPECT_EQ(played("sound/sfx/decHeart.mp3"), 1);
    hud->addHP(2);
    EXPECT_EQ(hud->getHP(), 2);
    EXPECT_EQ(played("sound/sfx/addHeart.mp3"), 1);
    hud->addHP(0);
    EXPECT_EQ(m_audio->playedEffects().size(), 2u) << "no change, no sound";

    hud->addCoins(-100);
    EXPECT_EQ(hud->getCoins(), -60);
    EXPECT_EQ(state->coins, -60);
}

TEST_F(InterfaceLayerTest, TheWaveLabelCountsTheLevelsLargestWaveCount) {
    auto label = [this] {
        for (engine::Node* child : hud->getChildren())
            if (auto* text = dynamic_cast<engine::LabelBMFont*>(child);
                text && text->getString().rfind("Wave", 0) == 0) {
                // A narrow column breaks the counter under its word.
                std::string shown = text->getString();
                std::replace(shown.begin(), shown.end(), '\n', ' ');
                return shown;
            }
        return std::string();
    };
    EXPECT_EQ(label(), "Wave 1/4");
    state->wave = 3;
    hud->showLevelState();
    EXPECT_EQ(hud->getWaveId(), 4);
    EXPECT_EQ(label(), "Wave 4/4");
}

TEST_F(InterfaceLayerTest, EachSpeedButtonShowsTheSpeedAndSwitchesToTheOther) {
    engine::Menu* speed = hud->getMenu(0, 2);
    engine::Node* x1 = speed->getChildByTag(1);
    engine::Node* x2 = speed->getChildByTag(0);
    ASSERT_TRUE(x1 && x2);
    EXPECT_TRUE(x1->isVisible());
    EXPECT_FALSE(x2->isVisible());
    hud->onMultipleSpeedPress(x1);
    EXPECT_EQ(state->speed, 2);
    EXPECT_FALSE(x1->isVisible());
    EXPECT_TRUE(x2->isVisible());
    EXPECT_EQ(hud->getSpeedShown(), 2);
    hud->onMultipleSpeedPress(x2);
    EXPECT_EQ(state->speed, 1);
    EXPECT_TRUE(x1->isVisible());
    EXPECT_EQ(played("sound/sfx/click.mp3"), 2);
    // A speed the level was set to from outside (the desktop's --speed) shows as well.
    state->speed = 2;
    hud->showLevelState();
    EXPECT_EQ(hud->getSpeedShown(), 2);
}

} // namespace
