// The pause dialog on the real first level: it holds every countdown and every zombie and play
// goes on from the very step it stopped at; restart and map leave through the loading screen;
// and going to the background pauses a level in play, and nothing else.
#include "battlefield/ObjectManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "iFunction.h"
#include "iRandom.h"
#include "play/EnemyGuideDialog.h"
#include "play/GameLayer.h"
#include "play/GameOverDialog.h"
#include "play/InterfaceLayer.h"
#include "play/PauseDialogLayer.h"
#include "play/PlayStateHash.h"
#include "program/GameApplication.h"
#include "program/GameScene.h"
#include "program/GameSingletons.h"
#include "program/LoadingScene.h"
#include "program/MapSelectScene.h"
#include "progress/GlobalVariable.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"
#include "support/TestFinger.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

// Plays the first level without drawing and compares its state before, during and after a pause,
// mostly through the hash from hashPlayState(). start() builds the scene up to the guide,
// startPlaying() goes on to running play, and leaveLevel() takes it all down again, which has to
// happen before the same test builds another level. SetUp() puts in an audio engine that records
// its calls and pins the random seed, so that clicks can be counted and two runs compared.
// Progress is written to a temporary folder.
class PauseDialogTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        closeGameSingletons();
        auto audio = std::make_unique<engine::NullAudioEngine>();
        // The audio engine takes ownership on the next line; this pointer only borrows it, until
        // shutdown() in TearDown().
        m_audio = audio.get();
        engine::AudioEngine::setInstance(std::move(audio));
        m_paths = engine::FileUtils::instance()->getSearchPaths();
        engine::FileUtils::instance()->setSearchPaths({BRINDLECAST_SOURCE_RESOURCES});
        engine::FileUtils::instance()->setWritablePath(documents.path());
        // The resume test compares two runs of the level by hash, so the random draws must not
        // differ between them.
        iRandom::pinSeed(7);
    }
    // The level goes first, while the audio engine and the resource paths it was built with are
    // still in place.
    void TearDown() override {
        leaveLevel();
        iRandom::unpinSeed();
        engine::AudioEngine::shutdown();
        engine::FileUtils::instance()->setSearchPaths(m_paths);
        engine::FileUtils::instance()->setWritablePath("");
        EngineTest::TearDown();
    }

    // The first level from its start, its zombie guide still up.
    void start() {
        director()->setDrawEnabled(false);
        prepareResource();
        GlobalVariable::instance()->setCurrentLevel(0);
        GlobalVariable::instance()->save();
        scene = new GameScene();
        director()->replaceScene(scene.get());
        scene->Run();
        // Gives back the reference that came with `new`; the RefPtr and the director hold the
        // scene from here on.
        scene->release();
        frames(1);
        game = scene->getGameLayer();
        ASSERT_NE(game, nullptr);
        ASSERT_NE(game->getGuideDialog(), nullptr);
    }
    // The level and its zombies on the road for `seconds`.
    void startPlaying(int seconds) {
        start();
        // Closing the guide is what starts play: startPlaying(0) runs no further frame and still
        // expects GAME_STATE_PLAYING.
        dynamic_cast<EnemyGuideDialog*>(game->getGuideDialog())->onButtonPress(nullptr);
        frames(60 * seconds);
        ASSERT_EQ(game->getState(), GAME_STATE_PLAYING);
    }
    // Drops the test's own reference before the purge, so that it does not keep the scene alive,
    // and closes the singletons only after the scene that uses them. TearDown() calls this again
    // after tests that already left, so a second call with nothing open has to work.
    void leaveLevel() {
        scene.reset();
        game = nullptr;
        director()->purge();
        closeGameSingletons();
    }
    void tap(engine::Node* item) {
        ASSERT_NE(item, nullptr);
        const engine::Size size = item->getContentSize();
        // The centre is taken in the item's own space, (50, 20) for a 100 by 40 item, then turned
        // into world and at last into the UI coordinates the finger works in.
        finger.tap(director()->convertToUI(
            item->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2))));
    }
    // Null when no modal is open, and also when the top one is another dialog, such as the guide.
    PauseDialogLayer* pauseDialog() const { return dynamic_cast<PauseDialogLayer*>(game->getTopModal()); }
    static engine::Node* button(PauseDialogLayer* dialog, EPauseButton tag) {
        return dialog ? dialog->getMenu(0, 1)->getChildByTag(tag) : nullptr;
    }
    int played(const std::string& path) const {
        const std::vector<std::string> effects = m_audio->playedEffects();
        return static_cast<int>(std::count(effects.begin(), effects.end(), path));
    }
    static int zombies() {
        int n = 0;
        // An enemy marked as destroyed can still be listed, so the flag is checked as well.
        for (const auto& [id, object] : ObjectManager::instance()->getObjects())
            if (object->getTileFunction() == OBJECT_ENEMY && !object->getDestroy()) ++n;
        return n;
    }

    testing_support::TempDir documents;
    testing_support::TestFinger finger;
    engine::RefPtr<GameScene> scene;
    GameLayer* game = nullptr;
    engine::NullAudioEngine* m_audio = nullptr;
    GameApplication application;

private:
    std::vector<std::string> m_paths;
};

// A paused level is the same level, step for step, as one that never paused: nothing moved,
// spawned or counted down under the dialog.
TEST_F(PauseDialogTest, ResumeGoesOnFromTheStepPlayStoppedAt) {
    // In frames, 60 to the second: the reference run plays 600 in one go, the other 360, then 600
    // under the dialog, then 240. The final hashes agree only if the 600 in the middle count for
    // nothing.
    constexpr int kBefore = 6 * 60, kAfter = 4 * 60;
    startPlaying(0);
    frames(kBefore + kAfter);
    const std::uint64_t unpaused = hashPlayState(*game);
    const int hearts = game->getHud()->getHP(), coins = game->getHud()->getCoins();
    leaveLevel();

    startPlaying(0);
    frames(kBefore);
    ASSERT_GT(zombies(), 0) << "zombies on the road";
    m_audio->clearCalls();
    game->getHud()->onPausePress(nullptr); // the HUD's pause button
    PauseDialogLayer* pause = pauseDialog();
    ASSERT_NE(pause, nullptr);
    // Taken with the dialog already open, so whatever opening it changes is in both hashes.
    const std::uint64_t atPause = hashPlayState(*game);
    frames(10 * 60);
    EXPECT_EQ(game->getState(), GAME_STATE_DISABLED);
    EXPECT_EQ(hashPlayState(*game), atPause) << "nothing moved, spawned or counted down";
    tap(button(pause, PAUSE_RESUME));
    EXPECT_EQ(game->getTopModal(), nullptr);
    EXPECT_EQ(game->getState(), GAME_STATE_PLAYING);
    EXPECT_EQ(played("sound/sfx/click.mp3"), 2) << "the pause button's and the resume button's";
    frames(kAfter);
    EXPECT_EQ(hashPlayState(*game), unpaused);
    EXPECT_EQ(game->getHud()->getHP(), hearts);
    EXPECT_EQ(game->getHud()->getCoins(), coins);
}

TEST_F(PauseDialogTest, RestartAndMapLeaveThroughTheLoadingScreen) {
    for (EPauseButton tag : {PAUSE_RESTART, PAUSE_MENU}) {
        SCOPED_TRACE(tag);
        startPlaying(2);
        game->getHud()->onPausePress(nullptr);
        PauseDialogLayer* pause = pauseDialog();
        ASSERT_NE(pause, nullptr);
        // Forgets the pause button's click, so the one counted below is the dialog button's own.
        m_audio->clearCalls();
        tap(button(pause, tag));
        EXPECT_EQ(pause->getParent(), nullptr);
        EXPECT_EQ(played("sound/sfx/click.mp3"), 1);
        // The director lets go of the level as the loading screen comes; so does the test.
        scene.reset();
        game = nullptr;
        frames(1);
        EXPECT_NE(dynamic_cast<LoadingScene*>(director()->getRunningScene()), nullptr);
        frames(40);
        if (tag == PAUSE_MENU) {
            EXPECT_NE(dynamic_cast<MapSelectScene*>(director()->getRunningScene()), nullptr);
        } else {
            auto* again = dynamic_cast<GameScene*>(director()->getRunningScene());
            ASSERT_NE(again, nullptr);
            ASSERT_NE(again->getGameLayer(), nullptr);
            EXPECT_NE(again->getGameLayer()->getGuideDialog(), nullptr) << "the level from its start";
        }
        leaveLevel();
    }
}

// Only play that is running pauses: the guide, an open dialog or an ended level stay as they
// are. Coming back does not resume by itself.
TEST_F(PauseDialogTest, GoingToTheBackgroundPausesALevelInPlayOnly) {
    struct Case {
        const char* what;
        int state;   // the state to reach before going away
        bool paused; // a pause dialog is already open
        bool pauses; // going away opens one
    };
    const Case cases[] = {
        {"playing", GAME_STATE_PLAYING, false, true},
        {"between waves", GAME_STATE_INTRO_WAVE, false, true},
        {"paused already", GAME_STATE_PLAYING, true, false},
        {"the guide up", GAME_STATE_INTRO, false, false},
        {"lost", GAME_STATE_LOST, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        if (c.state != GAME_STATE_INTRO)
            dynamic_cast<EnemyGuideDialog*>(game->getGuideDialog())->onButtonPress(nullptr);
        if (c.state == GAME_STATE_LOST) game->getHud()->addHP(-100);
        // Up to two minutes of play, 7200 frames; the limit turns a state that is not reached into
        // a failed assertion instead of an endless loop.
        for (int i = 0; i < 60 * 120 && game->getState() != c.state; ++i) frames(1);
        ASSERT_EQ(game->getState(), c.state);
        frames(1);
        if (c.paused) game->getHud()->onPausePress(nullptr);
        // Noted for the cases in which going away must change nothing: the same dialog on top and
        // the same number open.
        UserInterfaceLayer* before = game->getTopModal();
        const size_t open = game->getModalCount();
        m_audio->clearCalls();

        application.applicationDidEnterBackground();
        if (c.pauses) {
            ASSERT_NE(pauseDialog(), nullptr);
            EXPECT_EQ(pauseDialog()->getTag(), 0);
            EXPECT_EQ(game->getModalCount(), 1u);
            EXPECT_EQ(played("sound/sfx/click.mp3"), 0) << "no click on the way out";
        } else {
            EXPECT_EQ(game->getTopModal(), before);
            EXPECT_EQ(game->getModalCount(), open);
        }
        // Taken after the switch to the background, so it includes a pause that has just begun.
        const std::uint64_t away = hashPlayState(*game);
        application.applicationWillEnterForeground();
        frames(120);
        EXPECT_EQ(game->getTopModal() != nullptr,
                  c.pauses || c.paused || c.state == GAME_STATE_INTRO || c.state == GAME_STATE_LOST);
        // Only a paused level is held to the same hash; the guide and the lost level are checked
        // by their dialogs alone.
        if (c.pauses || c.paused) {
            EXPECT_EQ(game->getState(), GAME_STATE_DISABLED) << "still paused when back";
            EXPECT_EQ(hashPlayState(*game), away);
        }
        leaveLevel();
    }
}

} // namespace
