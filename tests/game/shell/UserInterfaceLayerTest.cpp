#include "shell/UserInterfaceLayer.h"
#include "ShellTestSupport.h"
#include "engine/scene/Scene.h"
#include "shell/iMenuItem.h"
#include "support/EngineTest.h"
#include "support/TestFinger.h"

#include <string>
#include <vector>

namespace {

using engine::Point;

// A screen that counts its presses and writes down its setEnable calls.
class Screen : public UserInterfaceLayer {
public:
    // The destructor writes through the pointer, so the flag must outlive the screen; null means
    // nobody is watching.
    explicit Screen(bool* destroyed = nullptr) : UserInterfaceLayer(0, 0), m_destroyed(destroyed) {}
    ~Screen() override {
        if (m_destroyed) *m_destroyed = true;
    }
    // Records before handing on to the base, so the list also shows calls the layer makes on
    // itself, such as the one when a dialog opens.
    void setEnable(bool enable) override {
        enableCalls.push_back(enable);
        UserInterfaceLayer::setEnable(enable);
    }
    void onPress(engine::Ref* sender) {
        ++presses;
        lastSender = sender;
    }
    // A dialog's close button: the dialog asks its parent to close it, from its own call-back,
    // and still touches its own state afterwards.
    void onClose(engine::Ref*) {
        // The cast is unchecked, so the dialog must sit directly in a UserInterfaceLayer. The
        // dialog has lost its parent when this returns but lives until the frame ends, which is
        // what makes the increment below valid.
        static_cast<UserInterfaceLayer*>(getParent())->removeChildModal(this);
        ++presses;
    }

    std::vector<bool> enableCalls;
    int presses = 0;
    engine::Ref* lastSender = nullptr;

private:
    bool* m_destroyed;
};

class UserInterfaceLayerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The stem gives pictures 40, 42 and 44 wide (normal, pressed, disabled), so a test can
        // tell from a width which one is in use.
        shell_test::writeButtonPictures(dir, "btn", 40, 30);
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        screen = new Screen();
        scene->addChild(screen);
        frames(1);
    }
    // The item comes back without a parent; the caller has to add it to a menu or hold a reference
    // if it must outlive the frame.
    iMenuItem* button(Screen* owner, int tag = -1) {
        return owner->createMenuItem("btn", engine::menuSelector(&Screen::onPress), tag);
    }

    testing_support::TempDir dir;
    // Declared after dir because it is built from it. Members are destroyed in reverse, so the old
    // search paths are back before the folder object goes.
    shell_test::SearchPathScope paths{dir};
    engine::Scene* scene = nullptr;
    Screen* screen = nullptr;
};

TEST_F(UserInterfaceLayerTest, AMenuIsMadeOnceAtTheZOrderOfItsFirstItem) {
    iMenuItem* first = button(screen);
    iMenuItem* second = button(screen);
    screen->addMenuItem(first, 2, 5);
    // Menu 2 already exists, so the 9 is ignored and the menu stays at 5. The 0 passed to getMenu
    // below is ignored for the same reason.
    screen->addMenuItem(second, 2, 9);

    engine::Menu* menu = screen->getMenu(2, 0);
    ASSERT_EQ(screen->getChildrenCount(), 1u);
    EXPECT_EQ(screen->getChildren()[0], menu);
    EXPECT_EQ(menu->getZOrder(), 5);
    EXPECT_EQ(menu->getChildren(), (std::vector<engine::Node*>{first, second}));

    // Number 3 is new, so merely asking for the menu creates it and adds it to the screen.
    engine::Menu* other = screen->getMenu(3, 7);
    EXPECT_NE(other, menu);
    EXPECT_EQ(other->getZOrder(), 7);
    EXPECT_EQ(screen->getChildrenCount(), 2u);
}

TEST_F(UserInterfaceLayerTest, ClearMenuEmptiesItAndItsItemsNoLongerFollowTheLayer) {
    // The reference keeps this item alive once the menu lets go of it, so its state can still be
    // read at the end.
    engine::RefPtr<iMenuItem> cleared = button(screen);
    iMenuItem* kept = button(screen);
    screen->addMenuItem(cleared, 1, 0);
    screen->addMenuItem(kept, 4, 0);
    engine::Menu* menu = screen->getMenu(1, 0);

    screen->clearMenu(1);
    screen->clearMenu(99); // no such menu: nothing happens
    EXPECT_EQ(menu->getChildrenCount(), 0u);
    EXPECT_EQ(menu->getParent(), screen);
    EXPECT_EQ(screen->getMenu(1, 0), menu);

    screen->setEnable(false);
    EXPECT_TRUE(cleared->isEnabled());
    EXPECT_FALSE(kept->isEnabled());
}

TEST_F(UserInterfaceLayerTest, AMenuTheSubclassRemovedIsMadeAfresh) {
    screen->addMenuItem(button(screen), 1, 0);
    screen->removeAllChildren();
    iMenuItem* item = button(screen);
    // Menu 1 left with all the other children, so the same number must now give a new menu that
    // hangs on the screen; an item put into the detached one would not be in the scene.
    screen->addMenuItem(item, 1, 3);
    EXPECT_EQ(item->getParent()->getParent(), screen);
    screen->setEnable(false); // the old item is still on the list: it must be safe to reach
    EXPECT_FALSE(item->isEnabled());
}

TEST_F(UserInterfaceLayerTest, SetEnableReachesItemsAndUIChildrenButNotAVetoedItem) {
    iMenuItem* free = button(screen);
    iMenuItem* vetoed = button(screen);
    vetoed->setStatusEnable(false); // stored only: the item is still enabled now
    EXPECT_TRUE(vetoed->isEnabled());
    screen->addMenuItem(free, 0, 0);
    screen->addMenuItem(vetoed, 0, 0);
    auto* child = new Screen();
    screen->addChildAsUI(child, 1, 11);
    iMenuItem* childItem = button(child);
    child->addMenuItem(childItem, 0, 0);
    EXPECT_EQ(screen->getChildByTag(11), child);

    screen->setEnable(false);
    EXPECT_FALSE(screen->getEnable());
    EXPECT_FALSE(free->isEnabled());
    EXPECT_FALSE(vetoed->isEnabled());
    EXPECT_FALSE(childItem->isEnabled());
    // One change on the parent reaches the child screen as exactly one call.
    EXPECT_EQ(child->enableCalls, std::vector<bool>{false});

    screen->setEnable(true);
    EXPECT_TRUE(screen->getEnable());
    EXPECT_TRUE(free->isEnabled());
    // Enabling the screen does not override the veto, while the other items wake.
    EXPECT_FALSE(vetoed->isEnabled());
    EXPECT_TRUE(childItem->isEnabled());

    vetoed->setStatusEnable(true);
    screen->setEnable(true);
    EXPECT_TRUE(vetoed->isEnabled());
}

TEST_F(UserInterfaceLayerTest, CreateMenuItemUsesTheThreePicturesOfTheStem) {
    iMenuItem* item = button(screen, 42);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getTag(), 42);
    EXPECT_EQ(shell_test::pictureWidth(item->getNormalImage()), 40);
    EXPECT_EQ(shell_test::pictureWidth(item->getSelectedImage()), 42);
    EXPECT_EQ(shell_test::pictureWidth(item->getDisabledImage()), 44);
    // The size follows the normal picture, not the wider pressed or disabled ones.
    EXPECT_EQ(item->getContentSize(), engine::Size(40, 30));
    EXPECT_EQ(item->getParent(), nullptr);
    EXPECT_EQ(button(screen)->getTag(), -1);

    // Runs the call-back directly, without a touch or a menu, and passes the item itself as
    // sender.
    item->activate();
    EXPECT_EQ(screen->presses, 1);
    EXPECT_EQ(screen->lastSender, item);
}

TEST_F(UserInterfaceLayerTest, EachTapOfAToggleMovesToItsNextLookAndWraps) {
    engine::MenuItemToggle* toggle =
        screen->createMenuItemToggle("btn", engine::menuSelector(&Screen::onPress), 7);
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->getTag(), 7);
    ASSERT_EQ(toggle->getSubItems().size(), 3u);

    struct Look {
        int normalWidth;
        int selectedWidth;
    };
    // A: normal twice, B: pressed twice, C: disabled with the pressed picture when held.
    const Look looks[] = {{40, 40}, {42, 42}, {44, 42}};
    for (size_t i = 0; i < 3; ++i) {
        auto* sub = dynamic_cast<engine::MenuItemSprite*>(toggle->getSubItems()[i].get());
        ASSERT_NE(sub, nullptr);
        EXPECT_EQ(shell_test::pictureWidth(sub->getNormalImage()), looks[i].normalWidth) << "look " << i;
        EXPECT_EQ(shell_test::pictureWidth(sub->getSelectedImage()), looks[i].selectedWidth) << "look " << i;
    }

    // The look before the first tap is recorded too, so three taps give four entries, the last one
    // back at 0.
    std::vector<unsigned> shown = {toggle->getSelectedIndex()};
    for (int tap = 0; tap < 3; ++tap) {
        toggle->activate();
        shown.push_back(toggle->getSelectedIndex());
    }
    EXPECT_EQ(shown, (std::vector<unsigned>{0, 1, 2, 0}));
    EXPECT_EQ(screen->presses, 3);
    // The sender is the toggle, not the sub-item showing at the time.
    EXPECT_EQ(screen->lastSender, toggle);
}

TEST_F(UserInterfaceLayerTest, DialogsCloseNewestFirstAndTheScreenWakesAfterTheLast) {
    iMenuItem* item = button(screen);
    screen->addMenuItem(item, 0, 0);
    clearLog(); // what loading the pictures said is not this test's business
    bool firstGone = false;
    auto* first = new Screen(&firstGone);
    auto* second = new Screen();
    screen->removeChildModal(first); // nothing open: nothing happens
    EXPECT_TRUE(logLines().empty());

    screen->addChildAsModal(first, 4, 4);
    screen->addChildAsModal(second, 4, 5);
    frames(1); // the dialogs now live only through the screen
    // Each opening disables the screen, even the second one, when it is already disabled.
    EXPECT_EQ(screen->enableCalls, (std::vector<bool>{false, false}));
    EXPECT_FALSE(item->isEnabled());
    EXPECT_EQ(screen->getChildByTag(4), first);

    // The second dialog lies on top, so closing the first is refused: a line is logged and both
    // stay open.
    screen->removeChildModal(first);
    EXPECT_EQ(logLines(), std::vector<std::string>{"remove modal not correct sequence!!!!"});
    EXPECT_EQ(screen->getModalCount(), 2u);
    EXPECT_EQ(first->getParent(), screen);

    // One dialog is still open after this, so the screen and its item stay disabled.
    screen->removeChildModal(second);
    EXPECT_EQ(second->getParent(), nullptr);
    EXPECT_FALSE(screen->getEnable());
    EXPECT_FALSE(item->isEnabled());

    // The first is now the newest, so the same call that was refused above succeeds, and the count
    // reaching 0 wakes the screen.
    screen->removeChildModal(first);
    EXPECT_EQ(screen->getModalCount(), 0u);
    EXPECT_TRUE(screen->getEnable());
    EXPECT_TRUE(item->isEnabled());
    EXPECT_EQ(screen->enableCalls.back(), true);
    EXPECT_FALSE(firstGone) << "let go at the end of the frame, not during the call";
    frames(1);
    EXPECT_TRUE(firstGone);
}

TEST_F(UserInterfaceLayerTest, ADialogClosesItselfFromItsOwnButton) {
    bool gone = false;
    auto* dialog = new Screen(&gone);
    screen->addChildAsModal(dialog, 4, 4);
    // Menus stand at the window centre: the item covers the middle of the screen.
    dialog->addMenuItem(dialog->createMenuItem("btn", engine::menuSelector(&Screen::onClose), -1), 0, 0);

    frames(1); // from here on the dialog lives only through its parent
    // The centre of the 960 × 640 window; the 40 × 30 item there covers x 460 to 500 and y 305 to
    // 335.
    testing_support::TestFinger().tap(Point(480, 320));

    // The stack is already empty and the screen awake before another frame runs; only the dialog's
    // destruction waits for one.
    EXPECT_EQ(screen->getModalCount(), 0u);
    EXPECT_TRUE(screen->getEnable());
    frames(1);
    EXPECT_TRUE(gone);
}

// A dialog answers to the layer it is open on, and to nothing once that has let it go: taken
// off some other way, closed, or outliving its owner (held elsewhere).
TEST_F(UserInterfaceLayerTest, ADialogClosesOnItsOwnerOnlyWhileItIsOpenThere) {
    engine::RefPtr<Screen> dialog(new Screen());
    EXPECT_EQ(dialog->getModalOwner(), nullptr);
    screen->addChildAsModal(dialog.get(), 4, 4);
    EXPECT_EQ(dialog->getModalOwner(), screen);
    dialog->closeAsDialog();
    EXPECT_EQ(screen->getModalCount(), 0u);
    EXPECT_EQ(dialog->getModalOwner(), nullptr);
    EXPECT_TRUE(screen->getEnable());

    screen->addChildAsModal(dialog.get(), 4, 4);
    dialog->removeFromParentAndCleanup(false);
    dialog->closeAsDialog(); // no longer on the screen: the screen's stack is not its to pop
    EXPECT_EQ(screen->getModalCount(), 1u);
    screen->removeChildModal(dialog.get());

    engine::RefPtr<Screen> owner(new Screen());
    scene->addChild(owner.get());
    owner->addChildAsModal(dialog.get(), 4, 4);
    owner->removeFromParentAndCleanup(true);
    owner.reset();
    frames(1); // the owner is gone; the dialog lives on through this test
    EXPECT_EQ(dialog->getModalOwner(), nullptr);
    dialog->closeAsDialog();
    dialog->onBackPressed();
}

} // namespace
