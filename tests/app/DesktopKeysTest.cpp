// The keyboard through SDL key events on the real screens: each key presses its button in a
// level, the dialog over a level hears only its own key, and on a menu only the back key and
// fullscreen do anything.
#include "DesktopKeys.h"
#include "game/menus/MenuFixture.h"
#include "media/soundFxService.h"
#include "menus/MainMenuLayer.h"
#include "menus/MessageBox.h"
#include "play/GameLayer.h"
#include "play/InterfaceLayer.h"
#include "play/PauseDialogLayer.h"
#include "program/GameApplication.h"
#include "program/GameScene.h"
#include "program/MainMenuScene.h"
#include "progress/GlobalVariable.h"

namespace {

// Builds a press by default; a repeat other than 0 is how SDL marks the events of a key held down.
SDL_Event keyDown(SDL_Keycode key, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.keysym.mod = mod;
    event.key.repeat = repeat;
    return event;
}

class DesktopKeysTest : public testing_support::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // The real pictures, so buttons have their sizes and hit areas.
        engine::FileUtils::instance()->setSearchPaths({resources.path(), BRINDLECAST_SOURCE_RESOURCES});
    }

    bool press(SDL_Keycode key, Uint16 mod = KMOD_NONE) { return keys.handle(keyDown(key, mod)); }

    // A level with items (heal, napalm, firework) and some of each, with its opening guide
    // answered.
    GameLayer* enterLevelWithItems() {
        // Progress is set before the scene is made, so the level starts with these items. The add
        // calls raise the counts by three rather than setting them to three.
        GlobalVariable* progress = GlobalVariable::instance();
        progress->setCurrentLevel(4);
        progress->addHealItemCount(3);
        progress->addNapalmItemCount(3);
        progress->addFireworkItemCount(3);
        auto* scene = new GameScene();
        director()->replaceScene(scene);
        scene->Run();
        // The director keeps the scene after replaceScene, so the reference from new can go and
        // the pointer is still good below.
        scene->release();
        frames(1);
        GameLayer* level = scene->getGameLayer();
        // Each back press answers one dialog of the guide. The limit of four keeps a dialog that
        // does not close from looping forever, and a null level skips the loop and is caught by
        // the caller's assertion.
        for (int i = 0; level && level->getTopModal() && i < 4; ++i) application.applicationBackPressed();
        frames(1);
        return level;
    }

    // Must stay above keys: members are built in the order they are declared, and the initializer
    // of keys takes this object.
    GameApplication application;
    int fullscreenToggles = 0;
    // The callback only counts, so a test can see a fullscreen request without any window
    // changing.
    desktop::DesktopKeys keys{application, [this] { ++fullscreenToggles; }};
};

TEST_F(DesktopKeysTest, TheTableNamesEachKeyOnceAndIgnoresHeldKeys) {
    using desktop::KeyAction;
    const std::tuple<SDL_Keycode, Uint16, KeyAction, int> table[] = {
        {SDLK_SPACE, KMOD_NONE, KeyAction::PauseResume, 0},
        {SDLK_s, KMOD_NONE, KeyAction::Speed, 0},
        {SDLK_1, KMOD_NONE, KeyAction::Item, 0},
        {SDLK_5, KMOD_NONE, KeyAction::Item, 4},
        {SDLK_KP_3, KMOD_NONE, KeyAction::Item, 2},
        {SDLK_ESCAPE, KMOD_NONE, KeyAction::Back, 0},
        {SDLK_F11, KMOD_NONE, KeyAction::Fullscreen, 0},
        {SDLK_RETURN, KMOD_LALT, KeyAction::Fullscreen, 0},
        {SDLK_RETURN, KMOD_NONE, KeyAction::CallWave, 0},
        {SDLK_KP_ENTER, KMOD_NONE, KeyAction::CallWave, 0},
        {SDLK_6, KMOD_NONE, KeyAction::None, 0},
    };
    for (const auto& [key, mod, action, item] : table) {
        desktop::KeyPress got = desktop::keyPressFor(keyDown(key, mod));
        EXPECT_EQ(got.action, action) << SDL_GetKeyName(key);
        EXPECT_EQ(got.item, item) << SDL_GetKeyName(key);
        EXPECT_EQ(desktop::keyPressFor(keyDown(key, mod, 1)).action, KeyAction::None)
            << SDL_GetKeyName(key) << " held";
    }
    SDL_Event up = keyDown(SDLK_SPACE);
    up.type = SDL_KEYUP;
    EXPECT_EQ(desktop::keyPressFor(up).action, KeyAction::None);
}

TEST_F(DesktopKeysTest, InALevelEachKeyPressesItsButton) {
    GameLayer* level = enterLevelWithItems();
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(level->getModalCount(), 0u);
    InterfaceLayer* hud = level->getHud();
    ASSERT_NE(hud, nullptr);

    EXPECT_TRUE(press(SDLK_s));
    EXPECT_EQ(hud->getSpeedShown(), 2);
    EXPECT_TRUE(press(SDLK_s));
    EXPECT_EQ(hud->getSpeedShown(), 1);

    // The second button of the row is the napalm: it waits for a target on the map.
    ASSERT_NE(hud->getItems().getItemButton(ITEM_NAPALM), nullptr);
    press(SDLK_2);
    EXPECT_EQ(hud->getItems().getActiveItem(), ITEM_NAPALM);
    hud->OnTouchCancel(engine::Point());
    EXPECT_EQ(hud->getItems().getActiveItem(), ITEM_HEAL);
    frames(1);

    // A key past the row's end has no button.
    press(SDLK_5);
    EXPECT_EQ(hud->getItems().getActiveItem(), ITEM_HEAL);
    EXPECT_EQ(level->getModalCount(), 0u);

    EXPECT_TRUE(press(SDLK_F11));
    EXPECT_EQ(fullscreenToggles, 1);

    // Enter calls the first wave, which has not begun: the bonus is paid and its zombies come.
    ASSERT_EQ(level->getComingWave(), 0);
    const int coins = hud->getCoins(), bonus = level->getCallWaveBonus();
    EXPECT_TRUE(press(SDLK_RETURN));
    EXPECT_EQ(hud->getCoins(), coins + bonus);
    frames(3);
    EXPECT_EQ(level->getComingWave(), -1);
    press(SDLK_KP_ENTER);
    EXPECT_EQ(hud->getCoins(), coins + bonus) << "a wave under way has no button to press";

    EXPECT_TRUE(press(SDLK_SPACE));
    EXPECT_NE(dynamic_cast<PauseDialogLayer*>(level->getTopModal()), nullptr) << "Space pauses";
}

TEST_F(DesktopKeysTest, UnderTheLevelsDialogOnlyTheDialogsKeysWork) {
    GameLayer* level = enterLevelWithItems();
    ASSERT_NE(level, nullptr);
    InterfaceLayer* hud = level->getHud();
    press(SDLK_SPACE);
    ASSERT_NE(dynamic_cast<PauseDialogLayer*>(level->getTopModal()), nullptr);

    press(SDLK_s);
    press(SDLK_2);
    const int coins = hud->getCoins();
    press(SDLK_RETURN);
    EXPECT_EQ(hud->getCoins(), coins) << "the call button is under the dialog";
    EXPECT_EQ(level->getComingWave(), 0);
    EXPECT_EQ(hud->getSpeedShown(), 1) << "the speed button is under the dialog";
    EXPECT_EQ(hud->getItems().getActiveItem(), ITEM_HEAL) << "the item row is under the dialog";
    EXPECT_EQ(level->getModalCount(), 1u);

    // A question over the pause dialog: Space reaches neither.
    auto* question = new messageBoxLayer("Title", "Message", MSG_BUTTON_OK, nullptr, nullptr);
    level->getTopModal()->addChildAsModal(question, 0, 0);
    press(SDLK_SPACE);
    EXPECT_EQ(level->getTopModal()->getModalCount(), 1u);
    press(SDLK_ESCAPE); // the question goes
    EXPECT_EQ(level->getTopModal()->getModalCount(), 0u);

    EXPECT_TRUE(press(SDLK_SPACE));
    EXPECT_EQ(level->getModalCount(), 0u) << "Space resumes through the dialog's resume button";
    frames(1);
    EXPECT_EQ(level->getState(), GAME_STATE_PLAYING);

    press(SDLK_ESCAPE);
    EXPECT_NE(dynamic_cast<PauseDialogLayer*>(level->getTopModal()), nullptr) << "Escape pauses as back";
}

// The firework holds the pause button off; Escape used to open the pause dialog anyway, and
// the dialog silenced the firework's loop for the rest of its burst.
TEST_F(DesktopKeysTest, DuringAFireworkNoKeyPausesAndTheSkyStaysLoudAfterAPause) {
    GameLayer* level = enterLevelWithItems();
    ASSERT_NE(level, nullptr);
    InterfaceLayer* hud = level->getHud();
    press(SDLK_3);
    ASSERT_EQ(hud->getItems().getActiveItem(), ITEM_FIREWORK);
    const void* sky = hud->getItems().getItemButton(ITEM_FIREWORK);
    ASSERT_TRUE(soundFxService::instance()->isLooping(sky));
    for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_SPACE}) {
        press(key);
        EXPECT_EQ(level->getModalCount(), 0u) << SDL_GetKeyName(key);
    }
    EXPECT_TRUE(soundFxService::instance()->isLooping(sky));

    // Going to the background still pauses, firework or not; coming back to it brings the
    // sound back with the bursts.
    level->onEnterBackground();
    ASSERT_NE(dynamic_cast<PauseDialogLayer*>(level->getTopModal()), nullptr);
    EXPECT_FALSE(soundFxService::instance()->isLooping(sky));
    press(SDLK_SPACE);
    EXPECT_EQ(level->getModalCount(), 0u);
    EXPECT_EQ(hud->getItems().getActiveItem(), ITEM_FIREWORK);
    EXPECT_TRUE(soundFxService::instance()->isLooping(sky));
}

TEST_F(DesktopKeysTest, OnAMenuOnlyBackAndFullscreenDoAnything) {
    MainMenuScene::go("SplashScene");
    frames(1);
    MainMenuLayer* title = nullptr;
    // The title layer is found by its type among the scene's children. A child of another type
    // sets the pointer back to null, so it ends null when none matches.
    for (engine::Node* child : director()->getRunningScene()->getChildren())
        if ((title = dynamic_cast<MainMenuLayer*>(child))) break;
    ASSERT_NE(title, nullptr);
    // Clicks may have been counted while the scene was set up, so the check compares with this
    // number instead of zero.
    const int clicksBefore = clicks();
    for (SDL_Keycode key : {SDLK_SPACE, SDLK_s, SDLK_1, SDLK_2, SDLK_3, SDLK_4, SDLK_5}) {
        // Skips DesktopKeys and asks for the button press directly: the table still names an
        // action for these keys on a menu, and it is the search for a button that must come back
        // with false.
        EXPECT_FALSE(desktop::pressButtonFor(desktop::keyPressFor(keyDown(key)))) << SDL_GetKeyName(key);
        EXPECT_EQ(title->getModalCount(), 0u) << SDL_GetKeyName(key);
    }
    EXPECT_EQ(clicks(), clicksBefore);

    // The right Alt key, where the table test uses the left one; either must work with Return.
    press(SDLK_RETURN, KMOD_RALT);
    EXPECT_EQ(fullscreenToggles, 1);
    press(SDLK_ESCAPE);
    EXPECT_NE(dynamic_cast<messageBoxLayer*>(title->getTopModal()), nullptr) << "the quit question";
}

} // namespace
