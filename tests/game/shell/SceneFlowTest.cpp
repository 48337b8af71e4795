// Start-up and the scene flow: the launch scale, where screens are placed and clipped, the
// splash and loading delays in frame time, the title-music rules and the level's sub-steps.
#include "battlefield/ObjectManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioEngine.h"
#include "engine/platform/JavaBridge.h"
#include "game/menus/MenuFixture.h"
#include "game/support/GameResourceTest.h"
#include "menus/LoadingLayer.h"
#include "menus/MapWorldSelection.h"
#include "play/GameLayer.h"
#include "play/InterfaceLayer.h"
#include "program/GameApplication.h"
#include "program/GameScene.h"
#include "program/LoadingScene.h"
#include "program/MainMenuScene.h"
#include "program/MapSelectScene.h"
#include "program/SplashScene.h"
#include "progress/AchievementsCenter.h"
#include "progress/GlobalVariable.h"
#include "support/TestFinger.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using engine::Director;

// The menus' fixture: a recording audio engine, fresh progress and the buttons' pictures.
class SceneFlowTest : public testing_support::MenuFixture {
protected:
    void useWindow(float w, float h) {
        director()->setWinSize(engine::Size(w, h));
        director()->setContentScaleFactor(GameApplication::contentScaleForFrame(w, h));
    }
    template <class T> T* runningAs() { return dynamic_cast<T*>(director()->getRunningScene()); }
    int titleMusicStarts() const {
        int n = 0;
        for (const auto& call : m_audio->calls()) {
            if (call.operation == "playBackgroundMusic" && call.path == "sound/music/Ashen_Rampart_Title.mp3")
                ++n;
        }
        return n;
    }
    void enterMainMenu(const char* origin) {
        MainMenuScene* menu = new MainMenuScene();
        director()->replaceScene(menu);
        menu->RunOption(origin);
        menu->release();
        frames(1);
    }
    void enterLoading(ELoadingMode mode, const char* origin) {
        LoadingScene* loading = new LoadingScene();
        director()->replaceScene(loading);
        loading->RunMode(mode, origin);
        loading->release();
    }
};

struct WindowCase {
    float w, h;
    float scale;
    engine::Point layerAt;
    engine::Rect clip;
};

TEST_F(SceneFlowTest, LaunchScalePlacementAndClipFollowTheWindow) {
    const WindowCase cases[] = {
        {960, 640, 1.0f, {0, 0}, {0, 0, 960, 640}},
        {800, 480, 640.0f / 480.0f, {0, 0}, {0, 0, 800, 480}},      // 600 < 666: wide
        {1024, 768, 960.0f / 1024.0f, {0, 42}, {0, 42, 1024, 682}}, // the iPad band, on a whole point
        {1280, 720, 640.0f / 720.0f, {0, 0}, {0, 0, 1280, 720}},
    };
    for (const WindowCase& c : cases) {
        useWindow(c.w, c.h);
        EXPECT_FLOAT_EQ(director()->getContentScaleFactor(), c.scale) << c.w;
        auto* layer = new LoadingLayer();
        layer->retain();
        intScene::ResizeLayerForRetina(layer);
        EXPECT_NEAR(layer->getPositionX(), c.layerAt.x, 1e-3) << c.w;
        EXPECT_NEAR(layer->getPositionY(), c.layerAt.y, 1e-3) << c.w;
        layer->release();
        EXPECT_EQ(intScene::clipRectangle(), c.clip) << c.w;
    }
}

TEST_F(SceneFlowTest, EveryFrameOfASceneIsDrawnThroughItsClipRectangle) {
    useWindow(1024, 768);
    SplashScene* splash = new SplashScene();
    splash->Run();
    director()->runWithScene(splash);
    splash->release();
    frames(1);
    for (const auto& call : headless()->drawCalls()) {
        ASSERT_TRUE(call.scissor.has_value());
        // Window rows count from the top: the band of 42 units below is cut off.
        EXPECT_EQ(*call.scissor, (engine::ScissorRect{0, 768 - 42 - 682, 1024, 682}));
    }
}

TEST_F(SceneFlowTest, TheSplashSignsInAndEndsExactlyOnceEvenOnAHugeFrame) {
    useWindow(960, 640);
    GameApplication application;
    application.applicationDidFinishLaunching();
    frames(1);
    ASSERT_NE(runningAs<SplashScene>(), nullptr);
    const auto& calls = engine::JavaBridge::recordedCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "gameServiceSignIn");

    frames(1, 4.0f);
    EXPECT_NE(runningAs<SplashScene>(), nullptr) << "one second is still left";
    frames(1, 6.0f); // more than what is left: ends in this frame
    frames(1);       // the replacement takes effect with the next frame
    EXPECT_NE(runningAs<MainMenuScene>(), nullptr);
    frames(30, 1.0f);
    EXPECT_NE(runningAs<MainMenuScene>(), nullptr);
    EXPECT_EQ(titleMusicStarts(), 1) << "the main menu was entered once";
}

TEST_F(SceneFlowTest, TheLoadingDelayIsFrameTime) {
    struct Case {
        float dt;
        int framesUntilNext;
    };
    // 0.25 + 0.25 leaves exactly nothing: that ends the delay as well.
    for (Case c : {Case{0.6f, 1}, Case{0.25f, 2}, Case{0.3f, 2}, Case{0.2f, 3}}) {
        director()->replaceScene(engine::Scene::create());
        frames(1);
        enterLoading(LOADING_MAP_SELECT, "MainMenuLayer");
        int n = 0;
        while (!runningAs<MapSelectScene>() && n < 100) {
            frames(1, c.dt);
            ++n;
        }
        // The frame that finishes the delay asks for the next scene; it enters one frame later.
        EXPECT_EQ(n - 1, c.framesUntilNext) << c.dt;
    }
}

TEST_F(SceneFlowTest, TitleMusicStartsOnlyWhenComingFromSomewhereElse) {
    enterMainMenu("SplashScene");
    EXPECT_EQ(titleMusicStarts(), 1);

    enterLoading(LOADING_MAP_SELECT, "MainMenuLayer");
    frames(3, 0.3f);
    ASSERT_NE(runningAs<MapSelectScene>(), nullptr);
    EXPECT_EQ(titleMusicStarts(), 1) << "entering world selection from the menu";

    enterMainMenu("MapWorldSelection");
    EXPECT_EQ(titleMusicStarts(), 1) << "back from world selection";

    enterLoading(LOADING_MAP_SELECT, "PauseDialogLayer");
    frames(3, 0.3f);
    EXPECT_EQ(titleMusicStarts(), 2) << "from a level the title music starts again";

    GlobalVariable::instance()->setOnMusic(false);
    enterMainMenu("SplashScene");
    EXPECT_EQ(titleMusicStarts(), 2) << "the music switch is off";
}

TEST_F(SceneFlowTest, ALevelIsBuiltFromTheStoredCurrentLevel) {
    GlobalVariable::instance()->setCurrentLevel(37);
    GlobalVariable::instance()->addPlayerCoins(10); // saved by the level as it starts
    enterLoading(LOADING_GAME, "MapLevelSelection");
    frames(3, 0.3f);
    GameScene* game = runningAs<GameScene>();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(game->getGameLayer(), nullptr);
    EXPECT_EQ(game->getGameLayer()->getWorld(), 2);
    EXPECT_EQ(game->getGameLayer()->getLevel(), 1);
    EXPECT_EQ(GlobalVariable::instance()->getCurrentLevel(), 37) << "read back from the saved document";
}

TEST_F(SceneFlowTest, PlayRunsInFixedStepsOfASixtiethWhateverTheFramesAndTheSpeed) {
    const float sixtieth = 1.0f / 60.0f;
    // Frames in turn, each with the steps it runs: the rest of a frame waits for the next.
    struct Case {
        const char* name;
        int multiple;
        std::vector<float> frames;
        std::vector<int> steps;
        bool dropped; // on the last frame
    };
    for (const Case& c : {
             Case{"60 Hz", 1, {sixtieth, sixtieth, sixtieth}, {1, 1, 1}, false},
             Case{"60 Hz at x2", 2, {sixtieth, sixtieth}, {2, 2}, false},
             Case{"30 Hz", 1, {2 * sixtieth, 2 * sixtieth}, {2, 2}, false},
             Case{"144 Hz",
                  1,
                  {1 / 144.0f, 1 / 144.0f, 1 / 144.0f, 1 / 144.0f, 1 / 144.0f},
                  {0, 0, 1, 0, 1},
                  false},
             Case{"a stall", 1, {0.5f}, {25}, true}, // 30 steps' worth: the last 5 are dropped
             Case{"a stall at x2", 2, {0.25f}, {25}, true},
             Case{"no time", 1, {0.0f}, {0}, false},
         }) {
        double carried = 0;
        bool dropped = false;
        for (size_t i = 0; i < c.frames.size(); ++i)
            EXPECT_EQ(GameScene::stepsFor(c.frames[i], c.multiple, carried, dropped), c.steps[i])
                << c.name << " frame " << i;
        EXPECT_EQ(dropped, c.dropped) << c.name;
    }
    // A thousand uneven frames run as many steps as their sum holds.
    double carried = 0, total = 0;
    bool dropped = false;
    long steps = 0;
    for (int i = 0; i < 1000; ++i) {
        const float frame = 0.010f + 0.001f * static_cast<float>((i * 7) % 14);
        total += frame;
        steps += GameScene::stepsFor(frame, 1, carried, dropped);
    }
    EXPECT_NEAR(static_cast<double>(steps), total * 60, 1);

    GlobalVariable::instance()->setCurrentLevel(0);
    GlobalVariable::instance()->save();
    GameScene* game = new GameScene();
    director()->replaceScene(game);
    game->Run();
    game->release();
    frames(1);
    GameLayer* layer = game->getGameLayer();
    int before = layer->getStepCount();
    float played = layer->getPlayedTime();
    game->setMultipleTime(2);
    // The level holds the speed the scene steps at, and its HUD offers the way back to x1.
    EXPECT_EQ(layer->getLevelState().speed, 2);
    EXPECT_EQ(layer->getHud()->getSpeedShown(), 2);
    frames(1, 0.5f);
    EXPECT_EQ(layer->getStepCount() - before, 25);
    EXPECT_NEAR(layer->getPlayedTime() - played, 25 * sixtieth, 1e-4) << "every step is a sixtieth of play";

    // Back from the background, the frame that measured the time away plays nothing.
    GameApplication application;
    application.applicationWillEnterForeground();
    before = layer->getStepCount();
    frames(1, 0.5f);
    EXPECT_EQ(layer->getStepCount(), before);
    frames(1);
    EXPECT_EQ(layer->getStepCount(), before + 2) << "a sixtieth of real time at x2";
}

} // namespace

namespace {

// The whole flow by taps on the first screens: menu (options, how to play) → loading → world
// selection → loading → level 1 (its zombie guide, then play) → pause → loading → world
// selection → menu.
class TappedFlowTest : public SceneFlowTest {
protected:
    void SetUp() override {
        SceneFlowTest::SetUp();
        // The buttons tapped on the way, so their pictures give them their hit areas, and the
        // first level with what it needs to play.
        copyButtons({"UI/buttonPlay", "UI/buttonOptions", "UI/buttonShop", "UI/buttonHowtoplay",
                     "UI/buttonAchievements", "UI/buttonRateus", "UI/menu/buttonTrue", "UI/menu/buttonX",
                     "UI/menu/buttonLeft", "UI/menu/buttonRight", "UI/menu/mapLevelButton",
                     "UI/menu/buttonMenuSmall", "UI/menu/buttonExit", "UI/menu/buttonUpgrade",
                     "UI/game/buttonPause", "UI/menu/buttonResume", "UI/menu/buttonRestart",
                     "UI/menu/buttonMenu", "UI/menu/buttonOK"});
        for (const char* file :
             {"UI/menu/padOptions.png", "howtoplay.xml", "UI/menu/pauseDialog.png",
              "UI/menu/newEnemyDialog.png", "worlds/worlds.xml", "worlds/levels/level1.xml",
              "worlds/maps/level1.json", "worlds/maps/world1.png", "worlds/maps/trees.png",
              "worlds/maps/graves.png", "enemys/enemys.xml", "message.xml"})
            copyResource(file);
    }
};

TEST_F(TappedFlowTest, PlayLevelOneAndBackToTheMap) {
    enterMainMenu("SplashScene");
    tap(812, 286); // Options
    tap(632, 377); // music off
    EXPECT_FALSE(GlobalVariable::instance()->isOnMusic());
    EXPECT_FALSE(m_audio->isBackgroundMusicPlaying());
    tap(253, 161); // close the options
    tap(408, 46);  // How to play (no rate button on a desktop: the small row closes up)
    tap(925, 320); // the next page
    tap(94, 40);   // close how to play
    frames(1);
    tap(812, 392); // Play
    frames(3, 0.3f);
    ASSERT_NE(runningAs<MapSelectScene>(), nullptr);
    tap(160, 418); // Level 1
    frames(3, 0.3f);
    GameScene* game = runningAs<GameScene>();
    ASSERT_NE(game, nullptr);
    GameLayer* level = game->getGameLayer();
    EXPECT_EQ(level->getWorld(), 0);
    EXPECT_EQ(level->getLevel(), 0);
    ASSERT_NE(level->getGuideDialog(), nullptr) << "the first level introduces the walker";
    EXPECT_EQ(level->getState(), GAME_STATE_INTRO);
    tap(480, 130); // OK under the guide
    frames(1);
    EXPECT_EQ(level->getGuideDialog(), nullptr);
    EXPECT_EQ(level->getState(), GAME_STATE_PLAYING);
    frames(60, 0.1f); // six seconds: the first walkers are on the road
    EXPECT_GT(ObjectManager::instance()->getObjectCount(), 1u);
    tap(935, 20); // Pause
    frames(1);
    EXPECT_EQ(level->getState(), GAME_STATE_DISABLED);
    tap(480, 210); // Menu, the third button of the pause dialog
    frames(3, 0.3f);
    EXPECT_NE(runningAs<MapSelectScene>(), nullptr);
    EXPECT_EQ(ObjectManager::instance()->getObjectCount(), 0u) << "leaving the level empties the registry";
    EXPECT_FALSE(m_audio->isBackgroundMusicPlaying()) << "switched off in the options";
    tap(102, 40); // Back
    frames(1);
    EXPECT_NE(runningAs<MainMenuScene>(), nullptr);
}

} // namespace
