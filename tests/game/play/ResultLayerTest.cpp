// The won level's dialog on the packaged pictures: it pays once however long it stays open,
// its counters end on their targets, the stars light one after another before the rewards pop,
// and its buttons and the back key leave for the right scene or open the shop. With
// BRINDLECAST_SHOTS set to a folder it leaves pictures of finished results over the first level
// at the screenshot table's windows.
#include "play/ResultLayer.h"

#include "data/WorldLevelMatching.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LabelBMFont.h"
#include "game/data/RealResourcesTest.h"
#include "game/support/ShotWindows.h"
#include "play/GameLayer.h"
#include "play/InterfaceLayer.h"
#include "play/LevelSettlement.h"
#include "play/LevelState.h"
#include "program/GameApplication.h"
#include "program/GameScene.h"
#include "program/LoadingScene.h"
#include "program/MapSelectScene.h"
#include "shell/iMenuItem.h"
#include "support/TestFinger.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Drives the result dialog by calling loops() by hand, which moves it from phase 0, the opening
// wait, through the running score in phase 1 and the stars in phase 3 to phase 4, where it is
// finished. Frames of the director are run separately, for the fades, pops and scene changes.
// open() puts hearts, coins and level index in place before it builds the dialog, because the win
// is already paid when it returns. The picture tests put the same dialog over a real level and
// step both clocks together.
constexpr float kStep = 1.0f / 60;
constexpr const char* kComplete = "sound/sfx/completeGame.mp3";

// A new player's progress; the level has the first level's thresholds (10, 15, 19 hearts) and
// rewards (30, 45, 60 coins, 3 gems). The dialog opens on a plain screen of a running scene.
class ResultLayerTest : public testing_support::RealResourcesTest {
protected:
    void SetUp() override {
        RealResourcesTest::SetUp();
        auto audio = std::make_unique<engine::NullAudioEngine>();
        // Borrowed for counting calls; the audio engine owns the object from the next line until
        // shutdown().
        m_audio = audio.get();
        engine::AudioEngine::setInstance(std::move(audio));
        prepareResource();
        level.starScore[0] = 10, level.starScore[1] = 15, level.starScore[2] = 19;
        level.rewordCoin[0] = 30, level.rewordCoin[1] = 45, level.rewordCoin[2] = 60;
        level.gemBonus = 3;
    }
    void TearDown() override {
        state.reset();
        director()->purge();
        // Nodes still waiting in the autorelease pool are freed here, before the audio engine goes
        // away.
        engine::AutoreleasePool::current().drain();
        engine::AudioEngine::shutdown();
        RealResourcesTest::TearDown();
    }

    // The result of level index L won with `hearts` and `coins` left.
    ResultLayer* open(int hearts, int coins, int L = 0) {
        engine::Scene* scene = engine::Scene::create();
        host = new UserInterfaceLayer(0, 0);
        scene->addChild(host, 0);
        director()->replaceScene(scene);
        // The scene has to be running before the dialog is added, and the replacement takes a
        // frame.
        frames(1);
        // The remaining hearts and coins are written as the level's starting values, so a state
        // that has only just started already holds them and no play is needed.
        level.hp = hearts;
        level.budget = coins;
        state = LevelState::start(&level);
        // Has to come before the dialog is built: the win is booked on the current level, and that
        // happens inside open().
        progress()->setCurrentLevel(L);
        auto* result = new ResultLayer(&level, state);
        host->addChildAsModal(result, 4, 4);
        return result;
    }
    static GlobalVariable* progress() { return GlobalVariable::instance(); }
    static int shown(engine::LabelBMFont* label) { return std::stoi(label->getString()); }
    // Through the first second, to the first step of the counters.
    static void waitOut(ResultLayer* result) {
        // Quarter-second steps, so the wait ends after four or five of them; the limit only keeps
        // a dialog that is stuck from hanging the test.
        for (int i = 0; i < 1000 && result->getPhase() == 0; ++i) result->loops(0.25f);
    }
    static void finish(ResultLayer* result) {
        // Small steps, because the score moves once per call. The limit of 10000 is a guard
        // against a phase 4 that does not come.
        for (int i = 0; i < 10000 && result->getPhase() < 4; ++i) result->loops(kStep);
    }
    int played(const char* path) const {
        const std::vector<std::string> effects = m_audio->playedEffects();
        return static_cast<int>(std::count(effects.begin(), effects.end(), path));
    }
    int loadsStarted() const { // the dialog silences the effects once, every loading screen again
        return static_cast<int>(std::count_if(m_audio->calls().begin(), m_audio->calls().end(),
                                              [](const auto& c) { return c.operation == "stopAllEffects"; }));
    }
    // Aims at the node's anchor point, in design coordinates.
    void tap(engine::Node* item) { finger.tapAtDesign(item->convertToWorldSpaceAR(engine::Point())); }
    template <class S> bool running() const {
        return dynamic_cast<S*>(engine::Director::instance()->getRunningScene()) != nullptr;
    }

    // Handed by address to both the state and the dialog, so it lives in the fixture and outlasts
    // them; TearDown() frees the scene before the members go.
    SLevelData level;
    std::shared_ptr<LevelState> state;
    UserInterfaceLayer* host = nullptr;
    engine::NullAudioEngine* m_audio = nullptr;
    testing_support::TestFinger finger;
};

TEST_F(ResultLayerTest, PaysAndSavesOnceHoweverLongItStaysOpen) {
    // Read before open(), which already pays: 20 hearts pass the third threshold of 19, worth 60
    // coins and the 3 gems.
    const int coins = progress()->getPlayersCoins(), gems = progress()->getPlayersGems();
    ResultLayer* result = open(20, 54);
    EXPECT_EQ(progress()->getPlayersCoins(), coins + 60);
    EXPECT_EQ(progress()->getPlayersGems(), gems + 3);
    // Ten seconds, well past the end of the show, so that a payment repeated by a later step would
    // be seen.
    for (int i = 0; i < 600; ++i) {
        result->loops(kStep);
        frames(1);
    }
    EXPECT_EQ(result->getPhase(), 4);
    EXPECT_EQ(progress()->getPlayersCoins(), coins + 60);
    EXPECT_EQ(progress()->getPlayersGems(), gems + 3);
    EXPECT_EQ(played(kComplete), 1);
    // Closing the store makes the next progress() call load it afresh, so the values below come
    // from what was saved and not from memory.
    GlobalVariable::close();
    EXPECT_EQ(progress()->getPlayersCoins(), coins + 60) << "saved";
    EXPECT_EQ(progress()->getLevelScore(0), 20);
}

TEST_F(ResultLayerTest, EveryCounterEndsOnItsTarget) {
    // The target is hearts plus coins. 3 + 54 = 57 runs by tens to 50 and covers the last 7 by
    // ones; 1 + 9 = 10 is reached in a single step; 2 - 30 = -28 runs the same way downwards, two
    // tens and then eight ones.
    struct Case {
        int hearts, coins;
        std::vector<int> score; // each change, in order
    };
    // Hearts and coins stay readable the whole time: only the score runs.
    const Case cases[] = {
        {3, 54, {10, 20, 30, 40, 50, 51, 52, 53, 54, 55, 56, 57}},
        {1, 9, {10}},
        // A balance below zero takes the score below it.
        {2, -30, {-10, -20, -21, -22, -23, -24, -25, -26, -27, -28}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hearts << " hearts, " << c.coins << " coins");
        ResultLayer* result = open(c.hearts, c.coins);
        EXPECT_EQ(shown(result->getScoreLabel()), 0);
        EXPECT_EQ(shown(result->getHeartsLabel()), c.hearts);
        EXPECT_EQ(shown(result->getCoinsLabel()), c.coins);
        waitOut(result);
        std::vector<int> score, hearts, coins;
        // Keeps a value only when it differs from the last one kept. A list with a single entry
        // therefore proves that a label did not change during the count.
        auto note = [](std::vector<int>& seen, engine::LabelBMFont* label) {
            if (seen.empty() || seen.back() != shown(label)) seen.push_back(shown(label));
        };
        // The step that ends phase 1 is still noted, since the phase is tested before the step and
        // the labels are read after it.
        for (int i = 0; i < 1000 && result->getPhase() == 1; ++i) {
            result->loops(kStep);
            note(score, result->getScoreLabel());
            note(hearts, result->getHeartsLabel());
            note(coins, result->getCoinsLabel());
        }
        EXPECT_EQ(score, c.score);
        EXPECT_EQ(hearts, std::vector<int>{c.hearts});
        EXPECT_EQ(coins, std::vector<int>{c.coins});
        EXPECT_EQ(result->getPhase(), 2);
    }
}

TEST_F(ResultLayerTest, ALongScoreStaysInsideItsBox) {
    ResultLayer* result = open(20, 1234567);
    finish(result);
    engine::LabelBMFont* score = result->getScoreLabel();
    // 20 hearts and 1234567 coins. The full number must be shown, so it has to fit by scale, not
    // by losing digits.
    EXPECT_EQ(score->getString(), "1234587");
    // The content size does not include the label's own scale, so the width on screen is the
    // product of the two.
    EXPECT_LE(score->getContentSize().width * score->getScale(), 170.5f);
}

TEST_F(ResultLayerTest, RunningValueClosesEveryDistanceWithoutPassingIt) {
    struct Case {
        int from, to, firstStep;
    };
    // The first step grows with the distance: 1 for 7, 10 for 57, 20 for 570, 200 for 5700. It is
    // 2000000 both for 99999999 and for the whole range of int. With nothing to cover, 4 to 4, the
    // value stays and counts as arrived at once.
    for (Case c : {Case{0, 7, 1}, Case{0, 57, 10}, Case{0, 570, 20}, Case{0, 5700, 200}, Case{57, 0, -10},
                   Case{0, -5700, -200}, Case{-3, 5, 1}, Case{0, 10, 10}, Case{0, 99999999, 2000000},
                   Case{INT_MAX, INT_MIN, -2000000}, Case{4, 4, 0}}) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        int value = c.from;
        bool arrived = runingValue(c.to, &value);
        // Widened before subtracting, because the distance between the ends of the int range does
        // not fit an int.
        EXPECT_EQ(static_cast<long long>(value) - c.from, c.firstStep);
        EXPECT_EQ(arrived, value == c.to);
        int steps = 1;
        // From INT_MAX to INT_MIN is 4294967295, at least 2148 steps of 2000000, so 5000 leaves
        // room for the smaller steps near the end.
        for (; !arrived && steps < 5000; ++steps) {
            const int before = value;
            arrived = runingValue(c.to, &value);
            // Each step must move strictly towards the target and may land on it, but not beyond
            // it.
            EXPECT_TRUE(c.to > c.from ? value > before && value <= c.to : value < before && value >= c.to);
            // Stops at the first failure; otherwise one wrong step could be reported thousands of
            // times.
            if (::testing::Test::HasFailure()) break;
        }
        EXPECT_EQ(value, c.to);
    }
}

TEST_F(ResultLayerTest, StarsLightOneAfterAnotherAndTheRewardsWaitForThem) {
    ResultLayer* result = open(20, 0);
    for (int i = 0; i < 3; ++i) result->loops(0.25f);
    EXPECT_EQ(result->getPhase(), 0) << "three quarters of the first second";
    result->loops(0.25f);
    result->loops(kStep);
    EXPECT_EQ(result->getPhase(), 1);
    for (int i = 0; i < 100 && result->getPhase() == 1; ++i) result->loops(kStep);
    // The step that finishes the score lights nothing yet; the next one creates all three stars
    // together and goes on to phase 3.
    EXPECT_TRUE(result->getStars().empty());
    result->loops(kStep);
    ASSERT_EQ(result->getStars().size(), 3u);
    EXPECT_EQ(result->getPhase(), 3);
    EXPECT_EQ(result->getRewardLabel()->getString(), "0") << "not before the stars";

    // The stars' own fades: 0.3 s apart, a tenth of a second each.
    frames(21);
    EXPECT_EQ(result->getStars()[0]->getOpacity(), 255);
    EXPECT_GT(result->getStars()[1]->getOpacity(), 0);
    EXPECT_LT(result->getStars()[1]->getOpacity(), 255);
    EXPECT_EQ(result->getStars()[2]->getOpacity(), 0);

    // The rewards follow three stars' worth of 0.3 s.
    int calls = 0;
    // Three times 0.3 s makes 0.9 s, and steps of 0.05 s overshoot a little: the tolerance accepts
    // 18 to 20 calls. The 21 frames above moved only the fades and are not part of this count.
    while (result->getPhase() == 3 && calls < 100) {
        result->loops(0.05f);
        ++calls;
    }
    EXPECT_NEAR(calls * 0.05f, 0.95f, 0.06f);
    EXPECT_EQ(result->getRewardLabel()->getString(), "60");
}

TEST_F(ResultLayerTest, TheRewardsShowWhatWasPaidAndPopOnlyWhenSomethingWas) {
    struct Case {
        int hearts;
        bool bonusPaidBefore;
        const char* reward;
        const char* gems;
    };
    // With 20 hearts all three thresholds are met, and the gems depend on whether the bonus was
    // paid before. 12 hearts reach only the first threshold, 30 coins and no gems; 5 reach none.
    for (Case c : {Case{20, false, "60", "3"}, Case{20, true, "60", "0"}, Case{12, false, "30", "0"},
                   Case{5, false, "0", "0"}}) {
        SCOPED_TRACE(testing::Message() << c.hearts << " hearts, bonus paid " << c.bonusPaidBefore);
        // Set for each case before open(), because the progress is shared by all of them and an
        // earlier win may have changed it.
        progress()->setReceiveLevelBonus(0, c.bonusPaidBefore);
        ResultLayer* result = open(c.hearts, 40);
        finish(result);
        EXPECT_EQ(result->getRewardLabel()->getString(), c.reward);
        EXPECT_EQ(result->getGemLabel()->getString(), c.gems);
        // The pop is a running action on the label, so it must be there exactly when the amount is
        // not zero.
        EXPECT_EQ(result->getRewardLabel()->numberOfRunningActions() > 0, std::string(c.reward) != "0");
        EXPECT_EQ(result->getGemLabel()->numberOfRunningActions() > 0, std::string(c.gems) != "0");
        EXPECT_EQ(result->getStars().size(), static_cast<size_t>(result->getSettlement().stars));
        // Long enough for the pop to end. The label rests at 1.2 whether it popped or not.
        frames(70);
        EXPECT_FLOAT_EQ(result->getRewardLabel()->getScale(), 1.2f);
    }
}

TEST_F(ResultLayerTest, RetryAndContinueStartALevelTheContinueOneFurther) {
    struct Case {
        int button;
        int currentLevel;
    };
    for (Case c : {Case{ResultLayer::BUTTON_RETRY, 4}, Case{ResultLayer::BUTTON_CONTINUE, 5}}) {
        SCOPED_TRACE(c.button);
        ResultLayer* result = open(20, 0, 4);
        // Counted after open(), since the dialog's own silencing of the effects is in the number
        // too; only the difference belongs to the button.
        const int loads = loadsStarted();
        const int clicks = played("sound/sfx/click.mp3");
        // Two taps in one frame: one load, one level further at most.
        tap(result->getButton(c.button));
        tap(result->getButton(c.button));
        EXPECT_EQ(loadsStarted(), loads + 1);
        EXPECT_EQ(played("sound/sfx/click.mp3"), clicks + 1);
        frames(1);
        EXPECT_TRUE(running<LoadingScene>());
        EXPECT_EQ(progress()->getCurrentLevel(), c.currentLevel);
        GlobalVariable::close();
        EXPECT_EQ(progress()->getCurrentLevel(), c.currentLevel) << "saved";
    }
}

TEST_F(ResultLayerTest, ContinueStaysOffAfterTheLastLevelOfAWorldWhoseNextIsLocked) {
    // A new player: the second world is locked.
    ResultLayer* result = open(20, 0, 17);
    iMenuItem* next = result->getButton(ResultLayer::BUTTON_CONTINUE);
    EXPECT_FALSE(next->isEnabled());
    // Calls the handler directly, past the disabled item, so the dialog itself has to refuse as
    // well.
    result->onButtonPress(next);
    frames(1);
    EXPECT_FALSE(running<LoadingScene>());
    EXPECT_EQ(progress()->getCurrentLevel(), 17);

    // The upgrade shop opens over the result; closing it leaves continue off.
    tap(result->getButton(ResultLayer::BUTTON_UPGRADE));
    auto* shop = dynamic_cast<UserInterfaceLayer*>(result->getChildByTag(ResultLayer::SHOP_TAG));
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(result->isOpenModal(shop));
    EXPECT_EQ(shop->getZOrder(), ResultLayer::SHOP_TAG);
    EXPECT_FALSE(result->getButton(ResultLayer::BUTTON_RETRY)->isEnabled());
    // Closing the shop switches the buttons back on, but it must not simply enable all of them:
    // continue was off before and has to remain so.
    result->removeChildModal(shop);
    EXPECT_TRUE(result->getButton(ResultLayer::BUTTON_RETRY)->isEnabled());
    EXPECT_FALSE(next->isEnabled());
}

TEST_F(ResultLayerTest, TheBackKeyContinuesWhenItCanElseGoesToTheWorldSelection) {
    struct Case {
        int won;
        int currentLevel;
        bool toLevel;
    };
    // Index 4 has a next level, so the back key moves to 5. Index 17 ends its world with the next
    // one locked, so the index stays and the world selection opens.
    for (Case c : {Case{4, 5, true}, Case{17, 17, false}}) {
        SCOPED_TRACE(c.won);
        open(20, 0, c.won);
        GameApplication application;
        application.applicationBackPressed();
        // The second press comes before any frame has run. It must not count again, or the current
        // level would be 6 and not 5.
        application.applicationBackPressed();
        EXPECT_EQ(progress()->getCurrentLevel(), c.currentLevel);
        frames(1);
        ASSERT_TRUE(running<LoadingScene>());
        frames(40); // past the loading screen
        EXPECT_EQ(running<GameScene>(), c.toLevel);
        EXPECT_EQ(running<MapSelectScene>(), !c.toLevel);
    }
}

// Finished results over the first level as a player sees them.
class ResultLayerShotTest : public testing_support::RealResourcesTest,
                            public ::testing::WithParamInterface<engine::Size> {
protected:
    void SetUp() override {
        RealResourcesTest::SetUp();
        const char* shots = std::getenv("BRINDLECAST_SHOTS");
        // Leaves SetUp() and skips the test body, but TearDown() still runs, with `scene` empty.
        if (!shots) GTEST_SKIP() << "BRINDLECAST_SHOTS names no folder";
        const engine::Size window = GetParam();
        m_prefix = std::string(shots) + "/" + testing_support::windowName(window) + "-result-";
        useSoftwareRenderer(static_cast<int>(window.width), static_cast<int>(window.height));
        GameApplication::fitToFrame(window.width, window.height);
        engine::AudioEngine::setInstance(std::make_unique<engine::NullAudioEngine>());
        // Frames only advance the game; drawScene() is called by hand just before each picture is
        // saved.
        director()->setDrawEnabled(false);
        prepareResource();
    }
    void TearDown() override {
        scene.reset();
        director()->purge();
        engine::AutoreleasePool::current().drain();
        engine::AudioEngine::shutdown();
        RealResourcesTest::TearDown();
    }

    // The first level, `hearts` left, its result played out.
    void shoot(int hearts, const std::string& name) {
        GlobalVariable::instance()->setCurrentLevel(0);
        GlobalVariable::instance()->save();
        scene = new GameScene();
        director()->replaceScene(scene.get());
        scene->Run();
        scene->release();
        frames(2);
        GameLayer* game = scene->getGameLayer();
        ASSERT_NE(game, nullptr);
        if (UserInterfaceLayer* guide = game->getGuideDialog()) game->onGuideDialogClose(guide);
        frames(240); // a few zombies on the road
        InterfaceLayer* hud = game->getHud();
        // addHP() takes a change, not a total: with 20 on the HUD and 12 wanted, it adds -8.
        hud->addHP(hearts - hud->getHP());
        SLevelData* first = WorldLevelMatching::instance()->getWorldData(0)->levels[0];
        // The dialog gets a state of its own, made from the level's at this moment.
        auto* result = new ResultLayer(first, std::make_shared<LevelState>(game->getLevelState()));
        game->addChildAsModal(result, 4, 4);
        bool midway = false;
        for (int i = 0; i < 400; ++i) {
            result->loops(kStep);
            frames(1);
            // Half a second into the stars: the last one fading in over its ray.
            if (!midway && result->getPhase() == 3 && result->getStars().size() == 3 &&
                result->getStars()[1]->getOpacity() == 255) {
                midway = true;
                // Runs the fades on for 0.2 s without calling loops(), so the dialog stays in
                // phase 3 for the picture.
                frames(12);
                director()->drawScene();
                engine::saveScreenshot(*director()->renderer(), m_prefix + name + "-lighting.png");
            }
        }
        // The 400 steps, about 6.7 s, must be enough to finish, or the last picture would show a
        // result still running.
        ASSERT_EQ(result->getPhase(), 4);
        director()->drawScene();
        engine::saveScreenshot(*director()->renderer(), m_prefix + name + ".png");
    }

    engine::RefPtr<GameScene> scene;
    std::string m_prefix;
};

TEST_P(ResultLayerShotTest, ThreeStarsWithTheBonus) {
    shoot(20, "three-stars");
}

TEST_P(ResultLayerShotTest, OneStar) {
    // One star does not meet the three-star condition in shoot(), so only the finished picture is
    // saved.
    shoot(12, "one-star");
}

// One instance per window size, named after it, so a single size can be picked with a test filter.
INSTANTIATE_TEST_SUITE_P(Windows, ResultLayerShotTest, ::testing::ValuesIn(testing_support::shotWindows()),
                         [](const auto& info) { return testing_support::windowName(info.param); });

} // namespace
