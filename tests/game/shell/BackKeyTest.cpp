// The back key (Escape on the desktop) on the real screens: it answers the newest dialog, or
// takes the screen one step back, and on the title it asks before quitting.
#include "game/menus/MenuFixture.h"
#include "menus/HowtoplayLayer.h"
#include "menus/MainMenuLayer.h"
#include "menus/MapWorldSelection.h"
#include "menus/MessageBox.h"
#include "menus/OptionsDialog.h"
#include "play/GameLayer.h"
#include "play/PauseDialogLayer.h"
#include "program/GameApplication.h"
#include "program/GameScene.h"
#include "program/MainMenuScene.h"
#include "program/MapSelectScene.h"
#include "progress/GlobalVariable.h"

#include <functional>

namespace {

using engine::Director;

// Hears a message box's answer.
class Answers : public engine::Ref {
public:
    // Reads the result during the callback, while the box is still there. The cast is unchecked,
    // so this selector may be given to message boxes alone.
    void answered(engine::Ref* box) { results.push_back(static_cast<messageBoxLayer*>(box)->result()); }
    // Answers in the order they came; a box that answered twice would leave two entries.
    std::vector<int> results;
};

// Runs real screens under the fixture's director and sends the key through GameApplication, so the
// choice between dialog and screen is tested along with what each of them does. Scene changes need
// a frame to take effect, which is why the helpers run one before they hand anything back.
class BackKeyTest : public testing_support::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        for (const char* file : {"howtoplay.xml", "worlds/worlds.xml", "worlds/levels/level1.xml",
                                 "worlds/maps/level1.json", "worlds/maps/world1.png", "worlds/maps/trees.png",
                                 "worlds/maps/graves.png", "enemys/enemys.xml", "message.xml"})
            copyResource(file);
    }

    void back() { application.applicationBackPressed(); }

    // The running scene's one screen.
    UserInterfaceLayer* screen() {
        engine::Scene* scene = director()->getRunningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* layer = dynamic_cast<UserInterfaceLayer*>(child)) return layer;
        // Null when the scene holds no such layer, as when no scene runs; callers check the
        // pointer before using it.
        return nullptr;
    }
    // Null when no scene runs or the running one is of another type, so it serves as a type check.
    template <class T> T* runningAs() { return dynamic_cast<T*>(director()->getRunningScene()); }

    // Gives null if the running screen is not the title, for instance if the scene change did not
    // happen.
    MainMenuLayer* enterTitle() {
        MainMenuScene::go("SplashScene");
        frames(1);
        return dynamic_cast<MainMenuLayer*>(screen());
    }
    // release() gives up the reference from new, so the returned pointer is borrowed: the scene
    // lives on through the director, and the pointer must not be used once another scene has taken
    // over.
    template <class S> S* enter() {
        S* scene = new S();
        director()->replaceScene(scene);
        scene->Run();
        scene->release();
        frames(1);
        return scene;
    }

    GameApplication application;
};

TEST_F(BackKeyTest, TheTitleAsksBeforeQuittingAndNoKeepsTheGame) {
    MainMenuLayer* title = enterTitle();
    ASSERT_NE(title, nullptr);

    back();
    auto* question = dynamic_cast<messageBoxLayer*>(title->getTopModal());
    ASSERT_NE(question, nullptr) << "the quit question opens";
    EXPECT_EQ(question->getButtonType(), MSG_BUTTON_YES_NO);
    EXPECT_FALSE(title->getEnable());

    back(); // No
    EXPECT_EQ(title->getModalCount(), 0u);
    EXPECT_TRUE(title->getEnable());
    // A quit request could also come with the next frame, so one is run before checking that No
    // asked for nothing.
    frames(1);
    EXPECT_FALSE(Director::instance()->isEndRequested());

    back();
    question = dynamic_cast<messageBoxLayer*>(title->getTopModal());
    ASSERT_NE(question, nullptr);
    // Yes has to be pressed as a button, the first one in the box's menu, because the back key
    // stands for No here.
    engine::Node* yes = question->getMenu(0, 1)->getChildren().at(0);
    question->buttonPress(yes);
    EXPECT_TRUE(Director::instance()->isEndRequested());
    EXPECT_EQ(title->getModalCount(), 0u);
}

TEST_F(BackKeyTest, TheTitlesDialogsCloseAndGiveTheButtonsBack) {
    const std::pair<const char*, std::function<UserInterfaceLayer*(UserInterfaceLayer*)>> cases[] = {
        {"options", [this](UserInterfaceLayer* host) { return open<OptionsDialog>(host); }},
        {"how to play", [this](UserInterfaceLayer* host) { return open<HowtoplayLayer>(host); }},
    };
    for (const auto& [name, openOn] : cases) {
        MainMenuLayer* title = enterTitle();
        ASSERT_NE(title, nullptr) << name;
        openOn(title);
        ASSERT_EQ(title->getModalCount(), 1u) << name;
        back();
        EXPECT_EQ(title->getModalCount(), 0u) << name;
        EXPECT_TRUE(title->getEnable()) << name;
        // The press that closed the dialog must not be handled a second time by the title beneath
        // it, which would open the quit question.
        frames(1);
        EXPECT_EQ(title->getModalCount(), 0u) << name << ": the quit question must not follow";
    }
}

TEST_F(BackKeyTest, AMessageBoxBacksOutWithItsWayOut) {
    // The number is the position of the button that answers, counted from 1: Cancel is 2 beside OK
    // but 3 after Yes and No. 0 means that no button was chosen.
    const std::pair<EMsgButtonType, int> cases[] = {
        {MSG_BUTTON_OK, 1},            // the only answer there is
        {MSG_BUTTON_YES_NO, 2},        // No
        {MSG_BUTTON_OK_CANCEL, 2},     // Cancel
        {MSG_BUTTON_YES_NO_CANCEL, 3}, // Cancel, not No
        {MSG_BUTTON_NONE, 0},          // closes as a tap does
    };
    for (const auto& [type, result] : cases) {
        UserInterfaceLayer* host = stageHost();
        engine::RefPtr<Answers> answers(new Answers());
        // The RefPtr holds its own reference, so this drops the one from new and leaves the RefPtr
        // as the owner until the round ends.
        answers->release();
        host->addChildAsModal(new messageBoxLayer("Title", "Message", type, answers.get(),
                                                  engine::menuSelector(&Answers::answered)),
                              0, 0);
        back();
        back(); // the box has gone: the second press finds the bare host and does nothing
        EXPECT_EQ(host->getModalCount(), 0u) << type;
        // Comparing the whole list also proves that the second press brought no second answer: No
        // twice would give {2, 2}.
        EXPECT_EQ(answers->results, std::vector<int>{result}) << type;
    }
}

TEST_F(BackKeyTest, TheWorldSelectionGoesBackToTheTitleOnce) {
    enter<MapSelectScene>();
    ASSERT_NE(dynamic_cast<MapWorldSelection*>(screen()), nullptr);
    back();
    back(); // the same frame: the title is already on its way
    // One click for two presses: the second was dropped, not queued for the title.
    EXPECT_EQ(clicks(), 1);
    frames(2);
    EXPECT_NE(runningAs<MainMenuScene>(), nullptr);
    // Had the second press reached the title, its quit question would be open here.
    EXPECT_EQ(screen()->getModalCount(), 0u);
}

TEST_F(BackKeyTest, ALevelPausesOnBackAndResumesOnTheNext) {
    // Level 0 is the first level, the one that opens with a guide dialog, so the first press below
    // meets that dialog and not the bare level.
    GlobalVariable::instance()->setCurrentLevel(0);
    GlobalVariable::instance()->save();
    GameLayer* level = enter<GameScene>()->getGameLayer();
    ASSERT_NE(level, nullptr);
    ASSERT_NE(level->getGuideDialog(), nullptr) << "the first level introduces the walker";

    back(); // as the guide's OK
    EXPECT_EQ(level->getGuideDialog(), nullptr);
    EXPECT_EQ(level->getState(), GAME_STATE_PLAYING);

    back();
    auto* pause = dynamic_cast<PauseDialogLayer*>(level->getTopModal());
    ASSERT_NE(pause, nullptr);
    // Several frames, so that an update which switched the level back to playing would show.
    frames(3);
    EXPECT_EQ(level->getState(), GAME_STATE_DISABLED) << "play holds under the pause dialog";

    // A question over the pause dialog answers first; the dialog stays.
    pause->addChildAsModal(new messageBoxLayer("Title", "Message", MSG_BUTTON_OK, nullptr, nullptr), 0, 0);
    back();
    EXPECT_EQ(pause->getModalCount(), 0u);
    // The question was added to the pause dialog, not to the level, so the level's own top modal
    // stays the same throughout. The key has to go down to the innermost dialog.
    EXPECT_EQ(level->getTopModal(), pause);

    back();
    EXPECT_EQ(level->getModalCount(), 0u);
    // The dialog is gone at once, but the playing state is checked after a frame has run.
    frames(1);
    EXPECT_EQ(level->getState(), GAME_STATE_PLAYING);
}

} // namespace
