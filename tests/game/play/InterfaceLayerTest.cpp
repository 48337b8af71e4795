// The HUD's counters: hearts that never go below 0 and pulse with their sound, coins that may
// go negative, the wave counter on its banner over the level's largest wave count, and the
// speed buttons.
#include "play/InterfaceLayer.h"
#include "data/WorldLevelRecords.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/ui/LabelBMFont.h"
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

// The counter is written on the wall's banner: "Wave" between its bar and its emblem, the
// count between the emblem and its points, centred on it and never smaller than a phone reads.
TEST_F(InterfaceLayerTest, TheWaveCounterCountsTheLevelsLargestWaveCountOnItsBanner) {
    auto* word = dynamic_cast<engine::LabelBMFont*>(hud->getWaveWord());
    auto* count = dynamic_cast<engine::LabelBMFont*>(hud->getWaveLabel());
    ASSERT_TRUE(word && count);
    EXPECT_EQ(word->getString(), "Wave");
    EXPECT_EQ(count->getString(), "1/4");
    const InterfaceLayer::WaveBanner& banner = hud->getWaveBanner();
    ASSERT_GT(banner.body.size.width, 0);
    for (int wave : {4, 12}) {
        SCOPED_TRACE(wave);
        state->wave = wave - 1;
        hud->showLevelState();
        EXPECT_EQ(hud->getWaveId(), wave);
        for (const engine::LabelBMFont* line : {word, count}) {
            const engine::Rect box = line->boundingBox();
            EXPECT_NEAR(box.getMidX(), banner.body.getMidX(), 0.5f) << line->getString();
            EXPECT_LE(box.getMaxY(), banner.body.getMaxY()) << line->getString();
            EXPECT_GE(line->getScale(), 0.86f) << line->getString();
        }
        EXPECT_GE(word->boundingBox().getMinY(), banner.emblem.y + banner.emblemRadius);
        EXPECT_LE(count->boundingBox().getMaxY(), banner.emblem.y - banner.emblemRadius);
        EXPECT_GE(count->boundingBox().getMinY(), banner.body.getMinY());
    }
    EXPECT_EQ(count->getString(), "12/4");
    // A short count stays inside the banner.
    state->wave = 2;
    hud->showLevelState();
    EXPECT_GE(count->boundingBox().getMinX(), banner.body.getMinX());
    EXPECT_LE(count->boundingBox().getMaxX(), banner.body.getMaxX());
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
