// The HUD's item row and its map touches on a real level, driven by a finger through the
// director's dispatcher: the row's layout, what a tap on the map does in each item mode, the
// constructor and the engineer with their saved counts, the heal's lock, the firework's bursts,
// and no item under a dialog (the napalm has a file of its own).
#include "game/play/ItemRowFixture.h"

namespace {

using namespace item_row_test;

// The string given to start() has one flag per item, in the order heal, napalm, firework,
// constructor, engineer. Here the first three are offered, and the other two must have no button
// at all.
TEST_F(ItemRowTest, ThreeOfferedItemsStandUpTheColumnFromThePauseButtonWithCountsAndPlusIcons) {
    GlobalVariable::instance(); // counts set below
    start("1,1,1,0,0");
    // Takes the stock from 2 to 0. The HUD step after it lets the label and the plus icon catch up
    // before they are checked.
    GlobalVariable::instance()->addNapalmItemCount(-2);
    hud->loops(kStep);
    EXPECT_EQ(hud->getItems().getItemButton(ITEM_CONSTRUCTOR), nullptr);
    EXPECT_EQ(hud->getItems().getItemButton(ITEM_ENGINEER), nullptr);
    ButtonItemLayer* heal = hud->getItems().getItemButton(ITEM_HEAL);
    ButtonItemLayer* napalm = hud->getItems().getItemButton(ITEM_NAPALM);
    ButtonItemLayer* firework = hud->getItems().getItemButton(ITEM_FIREWORK);
    ASSERT_TRUE(heal && napalm && firework);
    // One finger (76 points) apart above the pause button, the highest item next to it.
    const Point pause = hud->convertToNodeSpace(
        hud->getPauseButton()->getParent()->convertToWorldSpace(hud->getPauseButton()->getPosition()));
    // The heights are one, two and three times 76, so the items not offered leave no gap. The
    // pause button's position is first brought into the HUD's space, as it is stored relative to
    // its own parent.
    EXPECT_EQ(firework->getPosition(), Point(pause.x, pause.y + 76));
    EXPECT_EQ(napalm->getPosition(), Point(pause.x, pause.y + 152));
    EXPECT_EQ(heal->getPosition(), Point(pause.x, pause.y + 228));
    EXPECT_EQ(hud->getItems().getCountLabel(ITEM_HEAL)->getString(), "2");
    EXPECT_FALSE(hud->getItems().getPlusIcon(ITEM_HEAL)->isVisible());
    EXPECT_TRUE(hud->getItems().getPlusIcon(ITEM_NAPALM)->isVisible()) << "an empty stock shows the plus";

    // An empty stock opens the item shop over the level, which holds play; what was bought
    // shows on the row as the shop leaves.
    hud->getItems().cheackEnableAllItems();
    tapItem(ITEM_NAPALM);
    // The press opened the shop instead of starting a napalm drag, so the row still reports no
    // item in use.
    EXPECT_EQ(hud->getItems().getActiveItem(), ITEM_HEAL);
    auto* shop = dynamic_cast<ShopLayer*>(game->getTopModal());
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getParent(), game.get());
    // Tag 0 is also how other tests here find an open dialog on the level.
    EXPECT_EQ(shop->getTag(), 0);
    EXPECT_EQ(shop->getZOrder(), 4);
    EXPECT_EQ(shop->getOpenTab(), SHOP_TAB_BUY_ITEMS);
    EXPECT_FALSE(rowEnabled()) << "nothing under the shop answers";
    const int wave = game->getWave();
    // These are two seconds of level steps, during which the wave number must stand still.
    for (int i = 0; i < 120; ++i) game->loops(kStep);
    EXPECT_EQ(game->getState(), GAME_STATE_DISABLED);
    EXPECT_EQ(game->getWave(), wave);
    GlobalVariable::instance()->addNapalmItemCount(3); // as a purchase in the shop does
    // The exit handler is called directly, and one frame runs before the shop is expected to be
    // gone.
    shop->onExitPress(shop->getExitButton());
    frames(1);
    EXPECT_EQ(game->getModalCount(), 0u);
    EXPECT_EQ(hud->getItems().getCountLabel(ITEM_NAPALM)->getString(), "3");
    EXPECT_FALSE(hud->getItems().getPlusIcon(ITEM_NAPALM)->isVisible());
    // The state is looked at after one more level step, once the shop has left.
    game->loops(kStep);
    EXPECT_NE(game->getState(), GAME_STATE_DISABLED) << "play goes on";
    EXPECT_TRUE(rowEnabled());
}

TEST_F(ItemRowTest, ALevelWithoutStartPointsShowsNoWaves) {
    SLevelData empty;
    // The HUD is built on its own from level data with nothing filled in and a null last argument.
    // The wave number must come out as 1 without a start point to read.
    engine::RefPtr<InterfaceLayer> alone(new InterfaceLayer(
        LevelState::start(&empty), &empty, layoutField(engine::Size(960, 640), 1, 24, 16, 40), nullptr));
    EXPECT_EQ(alone->getWaveId(), 1);
}

// What a tap on the map does, by item mode and by what lies under the finger.
TEST_F(ItemRowTest, MapTouchesFollowTheItemMode) {
    struct Case {
        const char* label;
        const char* items;
        int mode; // -1: none, else the item pressed first
        int column, row;
        EUsableItemType activeAfter;
        // Checked while the finger is still down; the other results are read after the lift.
        bool decorationSign;
        bool decorationCleared;
    };
    // Tile 4,2 lies on the decoration whose data is kept at 3,1. In the same way 2,2 belongs to
    // the tower's area and 6,2 to the free one, so the touches also try tiles other than the one
    // holding the data.
    const Case cases[] = {
        {"no mode, decoration, constructor offered", "0,0,0,1,1", -1, 4, 2, ITEM_HEAL, true, false},
        {"no mode, decoration, no constructor", "0,0,0,0,1", -1, 4, 2, ITEM_HEAL, false, false},
        {"constructor, decoration", "0,0,0,1,1", ITEM_CONSTRUCTOR, 4, 2, ITEM_HEAL, false, true},
        {"constructor, empty ground cancels", "0,0,0,1,1", ITEM_CONSTRUCTOR, 7, 5, ITEM_HEAL, false, false},
        {"constructor, tower area cancels", "0,0,0,1,1", ITEM_CONSTRUCTOR, 2, 2, ITEM_HEAL, false, false},
        {"engineer, empty ground cancels", "0,0,0,1,1", ITEM_ENGINEER, 7, 5, ITEM_HEAL, false, false},
        {"engineer, decoration cancels", "0,0,0,1,1", ITEM_ENGINEER, 4, 2, ITEM_HEAL, false, false},
        {"engineer, free area waits for a tower", "0,0,0,1,1", ITEM_ENGINEER, 6, 2, ITEM_ENGINEER, false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        start(c.items);
        // Taken before the item is pressed, because an item mode adds children of its own to the
        // HUD.
        const size_t hudChildren = hud->getChildrenCount();
        if (c.mode >= 0) {
            tapItem(static_cast<EUsableItemType>(c.mode));
            EXPECT_EQ(game->getState(), GAME_STATE_WAITING) << "the tap on the button is no choice";
        }
        finger.press(viewOfTile(c.column, c.row));
        // An item mode may add its markers and one more child, so only a count above that means a
        // sign. With two markers, for example, three extra children are expected and a fourth
        // would be the sign; with no mode, one extra child is enough.
        EXPECT_EQ(hud->getChildrenCount() >
                      hudChildren + (c.mode >= 0 ? 1u + hud->getItems().getMarkerCount() : 0u),
                  c.decorationSign);
        finger.release();
        EXPECT_EQ(hud->getItems().getActiveItem(), c.activeAfter);
        // Clearing turns the decoration into a tower area, so the function at 3,1 tells whether it
        // happened.
        EXPECT_EQ(map->getTileTypeData(3, 1)->function == TILE_TOWER_AREA, c.decorationCleared);
        // Play resumes once the item is used or cancelled, but stays on hold while the engineer
        // still waits for a tower.
        EXPECT_EQ(game->getState(), c.activeAfter == ITEM_HEAL ? GAME_STATE_PLAYING : GAME_STATE_WAITING);
        if (c.activeAfter == ITEM_HEAL) {
            // Each case offers the engineer, so this button exists in all of them, including the
            // one without a constructor.
            EXPECT_TRUE(hud->getItems().getItemButton(ITEM_ENGINEER)->isVisible());
        }
        EXPECT_EQ(countSaved(&GlobalVariable::getItemConstuctorCount), c.decorationCleared ? 1 : 2)
            << "a cleared decoration is paid for, and saved";
        // The cases offer different items and change the map, so each needs a level of its own,
        // with the old objects cleared first.
        game.reset();
        director()->purge();
        engine::AutoreleasePool::current().drain();
        ObjectManager::instance()->clear();
    }
}

TEST_F(ItemRowTest, TheEngineerMovesAFinishedTowerOnlyToAFreeAreaAndSavesItsCount) {
    start("0,0,0,0,1");
    // These point into the map's own tile data, so they show the changes after each tap without
    // being fetched again. A starts with a finished tower, B is free and C gets a tower below.
    STileTypeData* a = map->getTileTypeData(1, 1);
    STileTypeData* b = map->getTileTypeData(5, 1);
    STileTypeData* c = map->getTileTypeData(1, 3);
    ASSERT_EQ(a->towerLevel, 1);
    // C is under construction: no marker, no target.
    ObjectManager::instance()->addTileObject(new ObjectTower("slow1", c, map, false));
    // Without build time left, C would count as a finished tower and the marker counts below would
    // be wrong.
    ASSERT_GT(c->buildTime, 0);

    tapItem(ITEM_ENGINEER);
    EXPECT_EQ(hud->getItems().getMarkerCount(), 1u) << "one finished tower to move";
    // The first tap picks the tower to move and takes the engineer to step 2, where a free area
    // has to be chosen.
    tapArea(1, 1);
    EXPECT_EQ(hud->getItems().getEngineerStep(), 2);
    EXPECT_EQ(hud->getItems().getMarkerCount(), 2u) << "the sign and B's marker; C is being built";
    tapArea(1, 3);
    EXPECT_EQ(hud->getItems().getEngineerStep(), 2) << "an area under construction takes nothing";
    EXPECT_EQ(a->towerLevel, 1);
    // The tower goes from A to B: A's level drops from 1 to 0 and B's rises to 1, but with its
    // building time to wait through again.
    tapArea(5, 1);
    EXPECT_EQ(hud->getItems().getActiveItem(), ITEM_HEAL);
    EXPECT_EQ(b->towerLevel, 1);
    EXPECT_EQ(b->shape, TOWER_SLOW);
    EXPECT_GT(b->buildTime, 0) << "the moved tower is built again";
    EXPECT_EQ(a->towerLevel, 0);
    EXPECT_NE(a->sprite, nullptr) << "the old area shows its free base";
    EXPECT_EQ(game->getState(), GAME_STATE_PLAYING);
    // One engineer of the 2 is left, so the button must still be usable.
    EXPECT_TRUE(hud->getItems().getItemButton(ITEM_ENGINEER)->isEnable());
    EXPECT_EQ(countSaved(&GlobalVariable::getItemEngineerCount), 1);
}

// A kill's "+N" keeps the play clock: it waits under the pause dialog and leaves after play.
TEST_F(ItemRowTest, ACoinPopupRisesOnThePlayClockAndGoes) {
    start("0,0,0,0,0");
    engine::Node* play = game->getEffectLayer()->getPlayNode();
    const size_t before = play->getChildrenCount();
    game->createCoinPopup(Point(100, 100), 5);
    ASSERT_EQ(play->getChildrenCount(), before + 1);
    // The test keeps its own reference, since the label is asked for its parent after the play
    // node has let it go.
    engine::RefPtr<engine::LabelBMFont> label(dynamic_cast<engine::LabelBMFont*>(play->getChildren().back()));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "+5");
    const float start = label->getPositionY();
    hud->onPausePress(nullptr);
    // One second passes under the dialog; a popup running on any other clock would have moved by
    // then.
    for (int i = 0; i < 60; ++i) game->loops(kStep);
    EXPECT_FLOAT_EQ(label->getPositionY(), start) << "still under the dialog";
    game->removeChildModal(game->getTopModal());
    for (int i = 0; i < 20; ++i) game->loops(kStep);
    EXPECT_GT(label->getPositionY(), start);
    // With the 20 steps before, this makes 140 steps of play, a little over two seconds, enough
    // for the popup to finish.
    for (int i = 0; i < 120; ++i) game->loops(kStep);
    EXPECT_EQ(label->getParent(), nullptr) << "gone after its rise and fade";
    game->createCoinPopup(Point(100, 100), 0);
    EXPECT_EQ(play->getChildrenCount(), before) << "nothing for no reward";
}

TEST_F(ItemRowTest, ACancelledTouchEndsTheConstructorAndTheEngineerWithoutUsingThem) {
    for (EUsableItemType item : {ITEM_CONSTRUCTOR, ITEM_ENGINEER}) {
        start("0,0,0,1,1");
        // The system takes away the touch that pressed the button.
        finger.press(viewOfButton(item));
        // The press alone already starts the item, before any lift, so a cancel has something to
        // undo.
        ASSERT_EQ(hud->getItems().getActiveItem(), item);
        finger.cancel();
        EXPECT_EQ(hud->getItems().getActiveItem(), ITEM_HEAL);
        EXPECT_EQ(hud->getItems().getMarkerCount(), 0u);
        EXPECT_EQ(game->getState(), GAME_STATE_PLAYING);
        // Nothing was spent, so the button must be usable again and the decoration still in place.
        EXPECT_TRUE(hud->getItems().getItemButton(item)->isEnable());
        EXPECT_EQ(map->getTileTypeData(3, 1)->function, TILE_DECORATE);
        game.reset();
        director()->purge();
        engine::AutoreleasePool::current().drain();
        ObjectManager::instance()->clear();
    }
}

TEST_F(ItemRowTest, TheHealLocksTheRowForAMomentButNotPastADialog) {
    start("1,1,1,0,0");
    tapItem(ITEM_HEAL);
    EXPECT_EQ(hud->getHP(), 8);
    EXPECT_FALSE(rowEnabled());
    // Thirty steps are 0.5 s, so the pause below falls just inside the lock.
    for (int i = 0; i < 30; ++i) game->loops(kStep);
    EXPECT_FALSE(rowEnabled()) << "locked for 0.6 s";
    // Paused within the lock: the lock's end must not bring the row back under the dialog.
    hud->onPausePress(nullptr);
    ASSERT_EQ(game->getModalCount(), 1u);
    // Another second takes the time past the end of the lock while the dialog is still open.
    for (int i = 0; i < 60; ++i) game->loops(kStep);
    EXPECT_FALSE(rowEnabled());
    tapItem(ITEM_FIREWORK);
    EXPECT_EQ(hud->getItems().getActiveItem(), ITEM_HEAL) << "no item under a dialog";
    // The stock is checked as well, because a tap could spend a firework without leaving the item
    // active.
    EXPECT_EQ(GlobalVariable::instance()->getItemFireworkCount(), 2);
    game->removeChildModal(dynamic_cast<UserInterfaceLayer*>(game->getChildByTag(0)));
    // Forty steps are about 0.67 s, longer than the whole lock, so the row must be back whether or
    // not the lock ran on under the dialog.
    for (int i = 0; i < 40; ++i) game->loops(kStep);
    EXPECT_TRUE(rowEnabled());
    EXPECT_EQ(countSaved(&GlobalVariable::getItemHealCount), 1);
}

TEST_F(ItemRowTest, APauseDuringTheConstructorKeepsTheHiddenRowOff) {
    start("0,0,0,1,1");
    tapItem(ITEM_CONSTRUCTOR);
    // The row is off for two reasons at once here, the constructor and the dialog. Closing the
    // dialog may lift only its own.
    hud->onPausePress(nullptr);
    auto* dialog = dynamic_cast<UserInterfaceLayer*>(game->getChildByTag(0));
    ASSERT_NE(dialog, nullptr);
    game->removeChildModal(dialog);
    EXPECT_FALSE(rowEnabled()) << "the hidden row stays off while the constructor waits";
    EXPECT_EQ(game->getState(), GAME_STATE_WAITING);
    // Using the constructor removes the remaining reason, so the row comes back only now.
    finger.tap(viewOfTile(4, 2));
    EXPECT_EQ(map->getTileTypeData(3, 1)->function, TILE_TOWER_AREA);
    EXPECT_TRUE(rowEnabled());
}

TEST_F(ItemRowTest, TheFireworkBurstsManyTimesAndSlowsEveryEnemy) {
    start("0,0,1,0,0");
    // Two enemies are needed to see that a burst reaches more than one; each counts the bursts
    // that hit it.
    auto* first = new CountingEnemy();
    auto* second = new CountingEnemy();
    ObjectManager::instance()->addTileObject(first);
    ObjectManager::instance()->addTileObject(second);
    tapItem(ITEM_FIREWORK);
    EXPECT_EQ(hud->getItems().getActiveItem(), ITEM_FIREWORK);
    int steps = 0, bursts = 0;
    // The limit of 400 steps is well above the 180 expected and ends the loop if the firework
    // never does.
    while (hud->getItems().getActiveItem() == ITEM_FIREWORK && steps < 400) {
        const int before = first->fireworks;
        game->loops(kStep);
        ++steps;
        bursts += first->fireworks - before;
        if (first->fireworks > before) {
            // After a burst the timer holds the wait until the next one, from 0.05 s up to 0.2 s;
            // the small allowance covers float rounding.
            EXPECT_GE(hud->getItems().getBurstTimer(), 0.05f - 1e-4f);
            EXPECT_LT(hud->getItems().getBurstTimer(), 0.2f);
        }
    }
    // A step is 1/60 s, so three seconds make 180 steps; the 2 allows for rounding at either end.
    EXPECT_NEAR(steps, 180, 2) << "three seconds";
    // The limits follow from the waits: 3 / 0.2 = 15 bursts at the slowest, and 3 / 0.05 = 60 plus
    // the first one at the fastest.
    EXPECT_GE(bursts, 15);
    EXPECT_LE(bursts, 61);
    EXPECT_LT(bursts, steps / 2) << "not a burst every step";
    EXPECT_EQ(second->fireworks, first->fireworks) << "every enemy is slowed at each burst";
    EXPECT_EQ(hud->getItems().getActiveItem(), ITEM_HEAL) << "the firework ends";
    EXPECT_TRUE(rowEnabled());
}

} // namespace
