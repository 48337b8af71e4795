// The napalm on a real level: it lands on the tile under the finger on every window, only on
// roads and once per drag, follows its own finger, and drops nothing once a dialog opens.
#include "game/play/ItemRowFixture.h"

namespace {

using namespace item_row_test;

// The napalm drag on three windows: the finger's tile is the one the napalm lands on.
TEST_F(ItemRowTest, TheNapalmLandsOnTheTileUnderTheFingerOnEveryWindow) {
    struct Window {
        float w, h;
    };
    // The windows have three different shapes (1.5, 1.78 and 1.33 wide to high), so a conversion
    // from view point to tile that holds for one shape alone fails on another. The size is set
    // before start() so that the level comes up on it.
    for (Window win : {Window{960, 640}, Window{1280, 720}, Window{1024, 768}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(win.w)) + "x" + std::to_string(static_cast<int>(win.h)));
        director()->setWinSize(engine::Size(win.w, win.h));
        start("0,1,0,0,0");
        // Two drags per window use up the stock of 2, which is why two napalms and a saved count
        // of 0 are expected below.
        for (int column : {0, 6}) {
            finger.press(viewOfButton(ITEM_NAPALM));
            // The finger first stops at row 3, while the cursor is asked about row 0 and the lift
            // comes at row 0. The answer must follow the point passed in, and the napalm must land
            // where the finger lifts, not where it last moved.
            finger.dragTo(viewOfTile(column, 3));
            auto* cursor = dynamic_cast<NapalmCursorLayer*>(game->getEffectLayer()->getNapalmCursor());
            ASSERT_NE(cursor, nullptr);
            // Starting at -1 makes a true answer that leaves the outputs unwritten fail, even for
            // column 0 and row 0.
            int c = -1, r = -1;
            EXPECT_TRUE(cursor->tileUnder(viewOfTile(column, 0), &c, &r));
            EXPECT_EQ(c, column);
            EXPECT_EQ(r, 0);
            finger.releaseAt(viewOfTile(column, 0));
        }
        EXPECT_EQ(game->getEffectLayer()->getNapalmCursor(), nullptr);
        EXPECT_EQ(napalms(), 2);
        // Only the second drag's tile, column 6, is checked for the exact position: the tile's
        // position plus half its size each way.
        const Point centre = map->getTilePosition(6, 0) + Point(static_cast<float>(map->getTileWidth() / 2),
                                                                static_cast<float>(map->getTileHeight() / 2));
        bool onCentre = false;
        for (const auto& [id, object] : ObjectManager::instance()->getObjects())
            if (object->getTileFunction() == OBJECT_NAPALM && object->getSprite())
                onCentre |= object->getSprite()->getPosition() == centre;
        EXPECT_TRUE(onCentre);
        EXPECT_EQ(countSaved(&GlobalVariable::getItemNapalmCount), 0);
        // The level and its objects must be gone before the next window starts, or its napalms
        // would add to the 2 expected there.
        game.reset();
        director()->purge();
        engine::AutoreleasePool::current().drain();
        ObjectManager::instance()->clear();
    }
}

TEST_F(ItemRowTest, TheNapalmDropsOnlyOnRoadsOncePerDragAndNeverBelowZero) {
    struct Case {
        const char* label;
        int column, row; // -1: off the map
        bool drops;
    };
    const Case cases[] = {{"road", 3, 0, true},          {"gate", 7, 0, true},
                          {"tower area", 1, 1, false},   {"decoration", 3, 1, false},
                          {"empty ground", 7, 5, false}, {"off the map", -1, -1, false}};
    // One level serves all the cases, so napalms dropped earlier stay in the count and each case
    // compares against its own starting number.
    start("0,1,0,0,0", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        GlobalVariable* store = GlobalVariable::instance();
        // Brings the stock to exactly 1 whatever the last case left: after a drop it adds 1 - 0 =
        // 1, after a refusal 1 - 1 = 0.
        store->addNapalmItemCount(1 - store->getItemNapalmCount());
        const int before = napalms();
        const Point at = c.column < 0 ? Point(600, 300) : viewOfTile(c.column, c.row);
        TestFinger second(1);
        finger.press(viewOfButton(ITEM_NAPALM));
        // The second finger goes down once the drag has begun, then moves to the same point as the
        // first. If its lift counted too, a road would get two napalms or the stock would fall to
        // -1.
        second.press(viewOfTile(7, 5));
        finger.dragTo(at);
        second.dragTo(at);
        // Both fingers lifted in one event.
        finger.touch()->moveTo(at);
        // The dispatcher gets both touches in a single call, because two separate releases would
        // let the first one end the drag before the second arrived.
        director()->touchDispatcher()->touchesEnded({finger.touch(), second.touch()});
        EXPECT_EQ(napalms() - before, c.drops ? 1 : 0);
        EXPECT_EQ(GlobalVariable::instance()->getItemNapalmCount(), c.drops ? 0 : 1);
        // ITEM_HEAL is what the row reports when no item is in use, so a refused drop has to end
        // the drag just as a successful one does.
        EXPECT_EQ(hud->getItems().getActiveItem(), ITEM_HEAL);
    }
    // A cancelled drag uses nothing.
    GlobalVariable::instance()->addNapalmItemCount(1 - GlobalVariable::instance()->getItemNapalmCount());
    finger.press(viewOfButton(ITEM_NAPALM));
    // The finger is over a road tile, where a lift would have dropped, so the unchanged stock is
    // due to the cancel alone.
    finger.dragTo(viewOfTile(3, 0));
    finger.cancel();
    EXPECT_EQ(hud->getItems().getActiveItem(), ITEM_HEAL);
    EXPECT_EQ(game->getEffectLayer()->getNapalmCursor(), nullptr);
    EXPECT_EQ(GlobalVariable::instance()->getItemNapalmCount(), 1);
    // The stock spent elsewhere during the drag: the lift drops nothing and stays at 0.
    finger.press(viewOfButton(ITEM_NAPALM));
    finger.dragTo(viewOfTile(3, 0));
    // The stock goes from 1 to 0 with the finger already over a road. The count read when the drag
    // began is out of date by the lift, and spending on it would give -1.
    GlobalVariable::instance()->addNapalmItemCount(-1);
    finger.release();
    EXPECT_EQ(GlobalVariable::instance()->getItemNapalmCount(), 0);
}

// Touch sequences that used to drop a napalm nobody meant: a second finger's lift, and a lift
// under a dialog that opened during the drag.
TEST_F(ItemRowTest, ANapalmDragFollowsItsOwnFingerAndDropsNothingOnceADialogOpens) {
    // Of the 3 napalms the first part uses one; the 2 left must survive both interrupted drags
    // below.
    start("0,1,0,0,0", 3);
    const Point centre = map->getTilePosition(3, 0) + Point(static_cast<float>(map->getTileWidth() / 2),
                                                            static_cast<float>(map->getTileHeight() / 2));
    finger.press(viewOfButton(ITEM_NAPALM));
    finger.dragTo(viewOfTile(3, 0));
    TestFinger second(1);
    second.press(viewOfTile(5, 0));
    // Column 6 of row 0 takes a napalm as well, so a lift credited to the wrong finger would show
    // up as a drop.
    second.dragTo(viewOfTile(6, 0));
    second.release();
    EXPECT_EQ(napalms(), 0) << "the second finger drops nothing";
    EXPECT_EQ(hud->getItems().getActiveItem(), ITEM_NAPALM) << "and does not end the drag";
    EXPECT_NE(game->getEffectLayer()->getNapalmCursor(), nullptr);
    second.cancel();
    EXPECT_NE(game->getEffectLayer()->getNapalmCursor(), nullptr);
    finger.release();
    // This has to stop the test, because with no napalm the loop below would find nothing to check
    // and pass.
    ASSERT_EQ(napalms(), 1);
    for (const auto& [id, object] : ObjectManager::instance()->getObjects())
        if (object->getTileFunction() == OBJECT_NAPALM) {
            ASSERT_NE(object->getSprite(), nullptr);
            EXPECT_EQ(object->getSprite()->getPosition(), centre) << "under the first finger";
        }
    EXPECT_EQ(GlobalVariable::instance()->getItemNapalmCount(), 2);

    struct Case {
        const char* label;
        void (*interrupt)(GameLayer*);
    };
    const Case cases[] = {
        {"the back key", [](GameLayer* level) { level->onBackPressed(); }},
        {"the last heart lost",
         [](GameLayer* level) {
             // The hearts go to zero and a few steps run, by the end of which the dialog must be
             // up. This case stands last, since nothing here gives the hearts back.
             level->getHud()->addHP(-level->getHud()->getHP());
             for (int i = 0; i < 3; ++i) level->loops(kStep);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const int before = napalms();
        finger.press(viewOfButton(ITEM_NAPALM));
        finger.dragTo(viewOfTile(3, 0));
        c.interrupt(game.get());
        ASSERT_EQ(game->getModalCount(), 1u);
        EXPECT_EQ(game->getEffectLayer()->getNapalmCursor(), nullptr) << "the dialog ends the drag";
        // The finger is still down when the dialog opens, and its late lift over the road must
        // find no drag to finish.
        finger.releaseAt(viewOfTile(3, 0));
        EXPECT_EQ(napalms(), before);
        EXPECT_EQ(GlobalVariable::instance()->getItemNapalmCount(), 2);
        EXPECT_EQ(hud->getItems().getActiveItem(), ITEM_HEAL);
        // Closing the dialog leaves the level free for the next case, which again expects exactly
        // one modal.
        game->removeChildModal(game->getTopModal());
        EXPECT_TRUE(rowEnabled()) << "the row is usable again";
    }
}

} // namespace
