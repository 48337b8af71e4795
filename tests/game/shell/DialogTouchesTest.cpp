// Touches while a dialog is open: they reach the dialog (its buttons first) and never the
// layers under it, not even the rest of a touch that closed the dialog on touch-down.
#include "ShellTestSupport.h"
#include "engine/scene/Scene.h"
#include "shell/UserInterfaceLayer.h"
#include "shell/iMenuItem.h"
#include "support/EngineTest.h"
#include "support/TestFinger.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Point;

// Writes down its hook calls as "begin x,y", "moved x,y", "end x,y", "cancel x,y", and does
// what a test asks at touch-down.
class Listener : public UserInterfaceLayer {
public:
    Listener() : UserInterfaceLayer(0, 0) {}
    void OnTouchBegin(Point p) override {
        calls.push_back("begin " + text(p));
        if (onBegin) onBegin(this);
    }
    void OnTouchMoved(Point p, float, float) override { calls.push_back("moved " + text(p)); }
    void OnTouchEnd(Point p) override { calls.push_back("end " + text(p)); }
    void OnTouchCancel(Point p) override { calls.push_back("cancel " + text(p)); }
    void onPress(engine::Ref*) { ++presses; }

    std::vector<std::string> calls;
    std::function<void(Listener*)> onBegin;
    int presses = 0;

private:
    static std::string text(Point p) {
        return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
    }
};

using Calls = std::vector<std::string>;

// A level-like screen: the game layer with a HUD as its UI child, as the play screen has.
class DialogTouchesTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        shell_test::writeButtonPictures(dir, "btn", 40, 30);
        director()->runWithScene(engine::Scene::create());
        frames(1);
        game = new Listener();
        director()->getRunningScene()->addChild(game);
        hud = new Listener();
        game->addChildAsUI(hud, 3, 3);
    }
    Listener* openDialog(UserInterfaceLayer* owner) {
        auto* dialog = new Listener();
        owner->addChildAsModal(dialog, 4, 4);
        return dialog;
    }
    // A button at the window centre (where a new menu stands) that counts its presses.
    void addButton(Listener* dialog) {
        dialog->addMenuItem(dialog->createMenuItem("btn", engine::menuSelector(&Listener::onPress), -1), 0,
                            0);
    }
    // A drag from (100, 100) to (110, 100) and a tap at (200, 200).
    void dragAndTap() {
        finger.press(Point(100, 100));
        finger.dragTo(Point(110, 100));
        finger.release();
        finger.tap(Point(200, 200));
    }
    void clearCalls(std::initializer_list<Listener*> layers) {
        for (Listener* layer : layers) layer->calls.clear();
    }

    testing_support::TempDir dir;
    shell_test::SearchPathScope paths{dir};
    testing_support::TestFinger finger;
    Listener* game = nullptr;
    Listener* hud = nullptr;
};

const Calls kDragAndTap = {"begin 100,100", "moved 110,100", "end 110,100", "begin 200,200", "end 200,200"};

TEST_F(DialogTouchesTest, AnOpenDialogHearsTheTouchesAndTheLayersUnderItDoNot) {
    Listener* dialog = openDialog(game);
    auto* panel = new Listener(); // a layer inside the dialog, such as a scroll panel
    dialog->addChildAsUI(panel, 1, 1);
    addButton(dialog);

    dragAndTap();
    finger.press(Point(300, 300));
    finger.cancel();
    Calls expected = kDragAndTap;
    expected.insert(expected.end(), {"begin 300,300", "cancel 300,300"});
    EXPECT_EQ(dialog->calls, expected);
    EXPECT_EQ(panel->calls, expected);
    EXPECT_EQ(game->calls, Calls{});
    EXPECT_EQ(hud->calls, Calls{});

    finger.tap(Point(480, 320));
    EXPECT_EQ(dialog->presses, 1) << "the dialog's own button still works";
    EXPECT_EQ(dialog->calls.size(), expected.size()) << "and keeps the touch it took";
}

TEST_F(DialogTouchesTest, ATouchThatBeganBeforeTheDialogOpenedStillEndsWhereItBegan) {
    finger.press(Point(100, 100));
    openDialog(game);
    finger.release();
    EXPECT_EQ(game->calls, (Calls{"begin 100,100", "end 100,100"}));
    EXPECT_EQ(hud->calls, (Calls{"begin 100,100", "end 100,100"}));
}

TEST_F(DialogTouchesTest, ADialogGoneAtTouchDownKeepsTheRestOfThatTouchFromTheLayersBelow) {
    struct Case {
        const char* name;
        std::function<void(Listener*)> close;
    };
    const Case cases[] = {
        {"closed by its owner",
         [](Listener* d) { static_cast<UserInterfaceLayer*>(d->getParent())->removeChildModal(d); }},
        {"removed from its parent", [](Listener* d) { d->removeFromParentAndCleanup(true); }},
    };
    for (const Case& c : cases) {
        engine::RefPtr<Listener> dialog(openDialog(game));
        dialog->onBegin = c.close;
        frames(1); // the pool has let go of the new dialog

        finger.press(Point(100, 100));
        finger.dragTo(Point(110, 100));
        finger.release();
        EXPECT_EQ(game->calls, Calls{}) << c.name;
        EXPECT_EQ(hud->calls, Calls{}) << c.name;

        frames(1); // the closed dialog is gone for good
        dragAndTap();
        EXPECT_EQ(game->calls, kDragAndTap) << c.name << ": the layers hear touches again";
        EXPECT_EQ(hud->calls, kDragAndTap) << c.name;
        clearCalls({game, hud});
        // An owner that was not told still has the dialog on its stack.
        game->removeChildModal(dialog.get());
        ASSERT_EQ(game->getModalCount(), 0u) << c.name;
    }
}

TEST_F(DialogTouchesTest, ADialogOnADialogTakesTheTouchesUntilItCloses) {
    Listener* first = openDialog(game);
    Listener* second = openDialog(first);

    dragAndTap();
    EXPECT_EQ(second->calls, kDragAndTap);
    EXPECT_EQ(first->calls, Calls{});
    EXPECT_EQ(game->calls, Calls{});

    first->removeChildModal(second);
    dragAndTap();
    EXPECT_EQ(first->calls, kDragAndTap);
    EXPECT_EQ(game->calls, Calls{});

    game->removeChildModal(first);
    dragAndTap();
    EXPECT_EQ(game->calls, kDragAndTap);
    EXPECT_EQ(hud->calls, kDragAndTap);
}

TEST_F(DialogTouchesTest, ADialogBuiltWithItsOwnDialogStillLetsTheInnerOneGoFirst) {
    // Both open before they reach the stage: the inner one must still be the one that hears.
    auto* first = new Listener();
    Listener* second = openDialog(first);
    game->addChildAsModal(first, 4, 4);

    finger.tap(Point(200, 200));
    EXPECT_EQ(second->calls, (Calls{"begin 200,200", "end 200,200"}));
    EXPECT_EQ(first->calls, Calls{});
}

} // namespace
