/*
 * Checks how a menu claims touches, selects and fires its items, and shares touches with other
 * listeners. The fixture provides a running scene, a receiver that counts presses and a simulated
 * finger; tests touch world positions and then look at the item's state and the counts. A
 * recording layer below the menu shows which touches were let through, since a claimed one must
 * not arrive there. Further tests cover removal during a press or a call-back, priorities between
 * menus, and item alignment.
 */
#include "engine/ui/Menu.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/MenuTestSupport.h"
#include "support/EngineTest.h"

#include <functional>
#include <string>

using namespace engine;
using namespace menu_test;

namespace {

// A game layer underneath the menus: counts what reaches it.
class RecordingLayer : public Layer {
public:
    // Mode and priority are set before touches are enabled, so that the layer starts listening
    // with its final settings.
    static RecordingLayer* create(TouchMode mode, int priority = 0) {
        auto* layer = new RecordingLayer();
        layer->setTouchMode(mode);
        layer->setTouchPriority(priority);
        layer->setTouchEnabled(true);
        layer->autorelease();
        return layer;
    }
    // One call can carry several touches, so these counters add up touches and not calls.
    void onTouchesBegan(const TouchSet& touches) override { began += static_cast<int>(touches.size()); }
    void onTouchesMoved(const TouchSet& touches) override { moved += static_cast<int>(touches.size()); }
    void onTouchesEnded(const TouchSet& touches) override { ended += static_cast<int>(touches.size()); }
    // As a targeted delegate it claims every touch.
    bool onTouchBegan(Touch*) override {
        // Returning true claims the touch, which would keep it from listeners further down the
        // order. A test can therefore tell from this count who was asked first.
        ++began;
        return true;
    }
    void onTouchEnded(Touch*) override { ++ended; }
    // Shared by both touch modes: a layer uses either the set call-backs or the single-touch ones,
    // depending on how it was created.
    int began = 0;
    int moved = 0;
    int ended = 0;
};

class MenuTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = Scene::create();
        director()->runWithScene(scene);
        frames(1);
    }

    // A 100 × 40 item at `at` in menu space, with normal and selected images.
    MenuItemSprite* makeItem(Point at = Point()) {
        auto* item = MenuItemSprite::create(solidSprite(100, 40), solidSprite(100, 40), receiver.get(),
                                            menuSelector(&Receiver::onPress));
        // The anchor is in the centre, so an item at the origin reaches 50 to either side and 20
        // up and down.
        item->setPosition(at);
        return item;
    }

    Scene* scene = nullptr;
    RefPtr<Receiver> receiver = adopt(new Receiver());
    Finger finger;
};

// The menu's origin sits at the window centre (480, 320) in world space.
constexpr float CX = 480;
// While a menu keeps its default position, menu point (x, y) is touched at (CX + x, CY + y).
constexpr float CY = 320;

TEST_F(MenuTest, NewMenuCoversTheWindowWithItsOriginAtTheCentre) {
    Menu* menu = Menu::create();
    EXPECT_EQ(menu->getPosition(), Point(CX, CY));
    // With the anchor ignored, the position places the menu's lower left corner, although the menu
    // is as large as the window. That puts the origin of its items in the middle.
    EXPECT_TRUE(menu->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(menu->getContentSize(), Size(960, 640));
    EXPECT_TRUE(menu->isTouchEnabled());
    EXPECT_TRUE(menu->convertToWorldSpace(Point()).equals(Point(CX, CY)));
}

TEST_F(MenuTest, PressShowsTheSelectedImageAndReleaseFiresOnce) {
    MenuItemSprite* item = makeItem();
    scene->addChild(Menu::create({item}));

    finger.down(CX + 10, CY - 5);
    EXPECT_TRUE(item->isSelected());
    EXPECT_TRUE(item->getSelectedImage()->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    EXPECT_EQ(receiver->calls, 0) << "nothing fires on press";

    // The finger moves but stays on the item, which must neither lose the selection nor fire
    // early.
    finger.move(CX + 20, CY);
    finger.up(CX + 20, CY);
    EXPECT_EQ(receiver->calls, 1);
    ASSERT_EQ(receiver->senders.size(), 1u);
    EXPECT_EQ(receiver->senders[0], item) << "the item is the sender";
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(item->getNormalImage()->isVisible());
    EXPECT_FALSE(item->getSelectedImage()->isVisible());
}

TEST_F(MenuTest, SlidingBetweenItemsMovesTheSelectionAndReleaseOutsideFiresNothing) {
    // Items 40 high at +50 and -50 cover 30 to 70 and -70 to -30, which leaves a gap of 60 around
    // the centre.
    MenuItemSprite* top = makeItem(Point(0, 50));
    MenuItemSprite* bottom = makeItem(Point(0, -50));
    Menu* menu = Menu::create({top, bottom});
    scene->addChild(menu);

    finger.down(CX, CY + 50);
    EXPECT_EQ(menu->getSelectedItem(), top);
    finger.move(CX, CY); // the gap between them
    EXPECT_FALSE(top->isSelected());
    EXPECT_EQ(menu->getSelectedItem(), nullptr);
    finger.move(CX, CY - 50);
    EXPECT_TRUE(bottom->isSelected());
    finger.up(CX, CY - 50);
    ASSERT_EQ(receiver->calls, 1);
    EXPECT_EQ(receiver->senders[0], bottom) << "the item under the release fires, not the first one pressed";

    finger.down(CX, CY + 50);
    // No move comes before this release, so the menu has to test the release point itself and
    // cannot rely on the item selected last.
    finger.up(CX + 300, CY + 50);
    EXPECT_EQ(receiver->calls, 1) << "release outside every item";
    EXPECT_FALSE(top->isSelected());

    finger.down(CX, CY + 50);
    finger.cancel();
    EXPECT_FALSE(top->isSelected());
    EXPECT_EQ(menu->getSelectedItem(), nullptr);
    // An end that arrives after the cancel finds no tracked touch, so it must not fire the item
    // under it.
    finger.up(CX, CY + 50);
    EXPECT_EQ(receiver->calls, 1) << "a cancelled touch fires nothing, even when an end follows";
}

TEST_F(MenuTest, HitAreaFollowsTheMenuPositionAndTheItemScale) {
    MenuItemSprite* item = makeItem(Point(50, 0));
    item->setScale(2); // 200 × 80 about its centre
    Menu* menu = Menu::create({item});
    menu->setPosition(100, 100);
    scene->addChild(menu);
    // In menu space: the centre (50, 0) less half of 200 × 80 gives the corner (-50, -40).
    EXPECT_EQ(item->rect(), Rect(-50, -40, 200, 80));

    struct Case {
        Point world;
        bool hits;
    };
    // With the menu at (100, 100) the box covers 50 to 250 by 60 to 140 in world space. The last
    // point would hit the item if the menu were still at its default position.
    const Case cases[] = {
        {{150, 100}, true},  {{248, 138}, true},  {{250, 140}, true}, // edges count as inside
        {{252, 100}, false}, {{150, 142}, false}, {{480, 320}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "touch at " << c.world.x << ", " << c.world.y);
        // The receiver keeps counting through all cases, so a case is judged by the difference.
        int before = receiver->calls;
        finger.tap(c.world.x, c.world.y);
        EXPECT_EQ(receiver->calls - before, c.hits ? 1 : 0);
    }
}

// Each case leaves the menu unable to claim a touch at the item's centre, so the touch
// goes on to the game layer underneath.
struct UnclaimedCase {
    std::string name;
    // Runs once the menu is on stage and before the finger goes down, so a case also shows that a
    // late change takes effect.
    std::function<void(Node* holder, Menu*, MenuItem*)> setUp;
    // Googletest finds this by argument-dependent lookup and prints the case's name instead of the
    // raw bytes of the struct.
    friend void PrintTo(const UnclaimedCase& c, std::ostream* os) { *os << c.name; }
};

class MenuUnclaimedTest : public MenuTest, public ::testing::WithParamInterface<UnclaimedCase> {};

TEST_P(MenuUnclaimedTest, TouchReachesTheLayerUnderneathAndFiresNothing) {
    // A layer in this mode receives the touches that no single-touch listener has claimed.
    RecordingLayer* layer = RecordingLayer::create(Layer::TouchMode::AllAtOnce);
    scene->addChild(layer);
    MenuItemSprite* item = makeItem();
    // Stands between scene and menu so that a case can hide an ancestor while the menu itself
    // stays visible.
    Node* holder = Node::create();
    Menu* menu = Menu::create({item});
    holder->addChild(menu);
    scene->addChild(holder);
    GetParam().setUp(holder, menu, item);

    finger.down(CX, CY);
    EXPECT_FALSE(item->isSelected());
    finger.up(CX, CY);
    EXPECT_EQ(receiver->calls, 0);
    // Both phases are checked, because a menu that let the press through but swallowed the release
    // would leave the layer with a touch that never ends.
    EXPECT_EQ(layer->began, 1);
    EXPECT_EQ(layer->ended, 1);
}

// The last argument turns the case name into part of the test name, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Menu, MenuUnclaimedTest,
    ::testing::Values(
        UnclaimedCase{"DisabledItem", [](Node*, Menu*, MenuItem* item) { item->setEnabled(false); }},
        UnclaimedCase{"InvisibleItem", [](Node*, Menu*, MenuItem* item) { item->setVisible(false); }},
        UnclaimedCase{"DisabledMenu", [](Node*, Menu* menu, MenuItem*) { menu->setEnabled(false); }},
        UnclaimedCase{"InvisibleMenu", [](Node*, Menu* menu, MenuItem*) { menu->setVisible(false); }},
        UnclaimedCase{"InvisibleAncestor", [](Node* holder, Menu*, MenuItem*) { holder->setVisible(false); }},
        UnclaimedCase{"TouchDisabledMenu",
                      [](Node*, Menu* menu, MenuItem*) { menu->setTouchEnabled(false); }},
        UnclaimedCase{"ItemElsewhere", [](Node*, Menu*, MenuItem* item) { item->setPosition(300, 200); }},
        UnclaimedCase{"MenuOffStage", [](Node*, Menu* menu, MenuItem*) { menu->removeFromParent(); }}),
    [](const ::testing::TestParamInfo<UnclaimedCase>& info) { return info.param.name; });

TEST_F(MenuTest, ClaimedTouchIsSwallowedForEveryPhase) {
    RecordingLayer* layer = RecordingLayer::create(Layer::TouchMode::AllAtOnce);
    scene->addChild(layer);
    scene->addChild(Menu::create({makeItem()}));

    finger.down(CX, CY);
    finger.move(CX + 5, CY);
    finger.up(CX + 5, CY);
    EXPECT_EQ(receiver->calls, 1);
    EXPECT_EQ(layer->began + layer->moved + layer->ended, 0);

    // Two touches in one event: the layer gets exactly the one the menu did not claim.
    RefPtr<Touch> onItem = adopt(new Touch(1));
    RefPtr<Touch> offItem = adopt(new Touch(2));
    // Touch positions count y from the top of the window, hence the flip from world space.
    onItem->begin(Point(CX, 640 - CY));
    offItem->begin(Point(10, 10));
    // Sent straight to the dispatcher, so that both touches arrive in a single event.
    director()->touchDispatcher()->touchesBegan({onItem.get(), offItem.get()});
    EXPECT_EQ(layer->began, 1);
    director()->touchDispatcher()->touchesEnded({onItem.get(), offItem.get()});
    EXPECT_EQ(layer->ended, 1);
    // One press from the finger above and one from the touch on the item.
    EXPECT_EQ(receiver->calls, 2);
}

TEST_F(MenuTest, MenuTracksOneTouchAtATime) {
    RecordingLayer* layer = RecordingLayer::create(Layer::TouchMode::AllAtOnce);
    scene->addChild(layer);
    MenuItemSprite* left = makeItem(Point(-100, 0));
    MenuItemSprite* right = makeItem(Point(100, 0));
    Menu* menu = Menu::create({left, right});
    scene->addChild(menu);

    // A different touch id, so that the dispatcher can tell the two fingers apart.
    Finger second(1);
    finger.down(CX - 100, CY);
    second.down(CX + 100, CY);
    EXPECT_FALSE(right->isSelected()) << "the second finger is not claimed";
    EXPECT_EQ(layer->began, 1);
    // Slides the unclaimed finger onto the item the first finger is holding. Its release there
    // must neither fire that item nor deselect it.
    second.move(CX - 100, CY);
    second.up(CX - 100, CY);
    EXPECT_EQ(receiver->calls, 0) << "the second finger's end belongs to the layer";
    EXPECT_EQ(layer->ended, 1);
    EXPECT_TRUE(left->isSelected());

    finger.up(CX - 100, CY);
    ASSERT_EQ(receiver->calls, 1);
    EXPECT_EQ(receiver->senders[0], left);
    second.tap(CX + 100, CY);
    EXPECT_EQ(receiver->calls, 2) << "free again once the first touch ended";
}

TEST_F(MenuTest, TouchThatBeginsAgainWithoutEndingStartsAFreshPress) {
    RecordingLayer* layer = RecordingLayer::create(Layer::TouchMode::AllAtOnce);
    scene->addChild(layer);
    MenuItemSprite* item = makeItem();
    scene->addChild(Menu::create({item}));

    finger.down(CX, CY); // its end never arrives
    // The same finger presses again on an empty spot, so the menu has to drop its earlier claim
    // and deselect the item before it tests the new point.
    finger.down(10, 10);
    EXPECT_FALSE(item->isSelected());
    finger.up(10, 10);
    EXPECT_EQ(layer->began, 1);
    EXPECT_EQ(layer->ended, 1) << "the stale claim does not swallow the new touch's end";
    finger.tap(CX, CY);
    // The abandoned first press never fires; the one call comes from the last tap.
    EXPECT_EQ(receiver->calls, 1);
}

TEST_F(MenuTest, MenusComeBeforeTargetedLayersAndEqualPrioritiesGoNewestFirst) {
    Menu* older = Menu::create({makeItem()});
    scene->addChild(older);
    // Registered after the menu, at priority 0, claiming everything: still second.
    RecordingLayer* layer = RecordingLayer::create(Layer::TouchMode::OneByOne, 0);
    // Both listeners take single touches, so what puts the menu first is its priority and not the
    // order in which they were added.
    scene->addChild(layer);

    finger.tap(CX, CY);
    EXPECT_EQ(receiver->calls, 1);
    EXPECT_EQ(layer->began, 0);
    finger.tap(10, 10);
    EXPECT_EQ(layer->began, 1) << "a touch that misses the menu goes on";

    // A receiver of its own shows which of the two overlapping menus fired.
    RefPtr<Receiver> newerReceiver = adopt(new Receiver());
    auto* newerItem = MenuItemSprite::create(solidSprite(100, 40), nullptr, newerReceiver.get(),
                                             menuSelector(&Receiver::onPress));
    scene->addChild(Menu::create({newerItem}));
    finger.tap(CX, CY);
    EXPECT_EQ(newerReceiver->calls, 1) << "the newest menu at the same priority comes first";
    EXPECT_EQ(receiver->calls, 1) << "and swallows the touch";

    // A pop-up raises its own menu above the others.
    older->setTouchPriority(TouchDispatcher::MENU_PRIORITY - 1);
    // Lower numbers are asked first, so the older menu now beats the newer one. The change applies
    // to a menu that is already on stage.
    finger.tap(CX, CY);
    EXPECT_EQ(receiver->calls, 2);
    EXPECT_EQ(newerReceiver->calls, 1);
}

// Leaving the scene from a call-back drops the menu's last reference mid-dispatch.
class Closer : public Ref {
public:
    void close(Ref* sender) {
        ++calls;
        // The sender is the item and its parent is the menu. The menu is still handling the
        // release at this point, so it has to survive until that work is finished.
        static_cast<Node*>(sender)->getParent()->removeFromParent();
    }
    int calls = 0;
};

TEST_F(MenuTest, CallBackMayRemoveTheMenu) {
    RefPtr<Closer> closer = adopt(new Closer());
    auto* item =
        MenuItemSprite::create(solidSprite(100, 40), nullptr, closer.get(), menuSelector(&Closer::close));
    scene->addChild(Menu::create({item}));
    frames(1); // the pool lets go: the scene holds the only reference now
    finger.tap(CX, CY);
    EXPECT_EQ(closer->calls, 1);
    // Shows that the menu really left the scene; the second tap then checks that its touch
    // registration went with it.
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    finger.tap(CX, CY);
    EXPECT_EQ(closer->calls, 1) << "the removed menu no longer listens";
}

TEST_F(MenuTest, MenuLeavingTheStageMidPressLetsTheItemGo) {
    MenuItemSprite* item = makeItem();
    // This reference keeps the menu alive between its removal and the moment it is added again.
    RefPtr<Menu> menu(Menu::create({item}));
    scene->addChild(menu);
    finger.down(CX, CY);
    ASSERT_TRUE(item->isSelected());
    menu->removeFromParent();
    EXPECT_FALSE(item->isSelected());
    // Back on stage while the finger is still down. The earlier press must not carry over,
    // although the item lies under the release once more.
    scene->addChild(menu);
    finger.up(CX, CY);
    EXPECT_EQ(receiver->calls, 0) << "the end of a touch that began before re-entry fires nothing";
    finger.tap(CX, CY);
    EXPECT_EQ(receiver->calls, 1) << "and the menu takes new touches again";
}

TEST_F(MenuTest, AlignmentCentresScaledItemsOnTheOrigin) {
    MenuItemSprite* a = makeItem();                                                   // 100 × 40
    auto* b = MenuItemSprite::create(solidSprite(60, 20), nullptr, nullptr, nullptr); // 120 × 40 scaled
    b->setScale(2);
    MenuItemSprite* c = makeItem();
    c->setAnchorPoint(Point(0, 0)); // its box, not its anchor, is what gets centred
    Menu* menu = Menu::create({a, b, c});

    menu->alignItemsVerticallyWithPadding(10);
    // Column height 40 + 10 + 40 + 10 + 40 = 140, from +70 down to -70.
    EXPECT_EQ(a->getPosition(), Point(0, 50));
    EXPECT_EQ(b->getPosition(), Point(0, 0));
    // This item is positioned by its lower left corner: half its width to the left of the origin,
    // with the bottom edge where the column ends.
    EXPECT_EQ(c->getPosition(), Point(-50, -70));

    // Without an argument the gap is 5.
    menu->alignItemsHorizontally();
    // Row width 100 + 5 + 120 + 5 + 100 = 330, from -165 to +165.
    EXPECT_EQ(a->getPosition(), Point(-115, 0));
    EXPECT_EQ(b->getPosition(), Point(0, 0));
    // The row ends at 165, so a width of 100 starts at 65; the height of 40 is centred by starting
    // at -20.
    EXPECT_EQ(c->getPosition(), Point(65, -20));

    menu->alignItemsVertically();
    // Column height 40 + 5 + 40 + 5 + 40 = 130, from +65 down to -65, so the top item's centre is
    // at 65 - 20 = 45.
    EXPECT_EQ(a->getPosition(), Point(0, 45));
    EXPECT_EQ(c->getPosition(), Point(-50, -65));
}

} // namespace
