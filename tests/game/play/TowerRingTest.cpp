// The tower ring in a running level: which options the coins, the level and the unlocks
// allow, the money of building, upgrading and selling, the ring opening and closing, its
// place near the window's edges, the range circle, and the purchases it must refuse.
#include "game/play/TowerRingFixture.h"

namespace {

using namespace tower_ring_test;

// Every option answers a tap; what stands in its way shows on it: a lock when the level or
// the shop forbids it, a red price when only coins are missing.
TEST_F(TowerRingTest, EachOptionShowsWhetherTheLevelTheShopOrTheCoinsStandInItsWay) {
    // A tag is (levelIndex + 1) * 1000 + 10 + kind: 4011 has levelIndex 3 and kind 1. The flags
    // are therefore set at the same indices the tag stands for, and a new row must keep tag,
    // levelIndex and kind in step.
    struct Option {
        int towerLevel; // of the area
        int tag, cost, levelIndex, kind;
    };
    // Rows with the same towerLevel stay together, because the ring is opened anew only when that
    // value changes; 3011 and 4011 share the ring of one level 2 tower.
    const Option options[] = {
        {0, 1010, 70, 0, 0}, {0, 1011, 80, 0, 1},  {0, 1012, 120, 0, 2}, {0, 1013, 100, 0, 3},
        {1, 2011, 95, 1, 1}, {2, 3011, 155, 2, 1}, {2, 4011, 165, 3, 1},
    };
    // No area has level -1, so the first row opens a ring.
    int opened = -1;
    for (const Option& o : options) {
        if (opened != o.towerLevel) {
            freeArea(4, 2);
            if (o.towerLevel > 0) standTower(TOWER_SLOW, o.towerLevel, 4, 2);
            open(4, 2);
            opened = o.towerLevel;
        }
        iMenuItem* item = option(o.tag);
        ASSERT_NE(item, nullptr) << o.tag;
        // One coin either side of the price and the price itself: for 1010 at 70 that is 69, 70
        // and 71, so a comparison that is off by one fails at 70.
        for (int delta : {-1, 0, 1})
            for (bool levelFlag : {false, true})
                for (bool unlocked : {false, true}) {
                    // The ring stays open through all these combinations, so its locks and prices
                    // have to follow the changes without being rebuilt. The coins are set last,
                    // after both flags.
                    allowEverything(true);
                    effects->getLevel()->towers[o.levelIndex][o.kind] = levelFlag;
                    GlobalVariable::instance()->setTowerUnlocked(o.levelIndex, o.kind, unlocked);
                    setCoins(o.cost + delta);
                    // The order of the reasons matters: the level outranks the shop, and the shop
                    // outranks the coins. Option 1012 with 119 coins and no unlock is LOCKED, not
                    // SHORT, since more coins would not help.
                    const int expected = !levelFlag  ? RING_OPTION_NOT_ON_LEVEL
                                         : !unlocked ? RING_OPTION_LOCKED
                                         : delta < 0 ? RING_OPTION_SHORT
                                                     : RING_OPTION_READY;
                    const std::string trace = "option " + std::to_string(o.tag) + ", coins " +
                                              std::to_string(o.cost + delta) + ", level flag " +
                                              std::to_string(levelFlag) + ", unlocked " +
                                              std::to_string(unlocked);
                    EXPECT_EQ(effects->getOptionState(o.tag), expected) << trace;
                    EXPECT_TRUE(item->isEnabled()) << trace;
                    // Relies on the order of the state values: READY and SHORT lie below
                    // NOT_ON_LEVEL, LOCKED does not. A new state must be put on the proper side of
                    // that line.
                    EXPECT_EQ(lockShown(item), expected >= RING_OPTION_NOT_ON_LEVEL) << trace;
                    // A price beside a lock would read as "too expensive".
                    EXPECT_EQ(priceLabel(item)->isVisible(), expected < RING_OPTION_NOT_ON_LEVEL) << trace;
                    if (priceLabel(item)->isVisible()) {
                        // Comparing the two conditions checks both directions: white when the
                        // option is ready, some other colour when it is short.
                        EXPECT_EQ(priceLabel(item)->getColor() == engine::Color3B(255, 255, 255),
                                  expected == RING_OPTION_READY)
                            << trace;
                    }
                }
    }
}

// Walks an arrow tower through its levels. A sale returns 60 % of the price of the current level
// alone, truncated, not of everything paid so far: level 2 gives trunc(91 × 0.6) = 54, although 70
// + 91 coins went into it. Levels 3 and 4 are both tops, reached from level 2, so neither offers a
// further upgrade.
TEST_F(TowerRingTest, EachAreaLevelOffersItsOptionsWithPricesAndASellButtonThatIsNeverGreyedOut) {
    struct Case {
        int level;
        std::vector<int> tags;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {0, {1010, 1011, 1012, 1013}, {"70", "80", "120", "100"}},
        {1, {2010, TOWER_ARROW}, {"91", "42"}}, // 70 × 60 %
        {2, {3010, 4010, TOWER_ARROW}, {"150", "160", "54"}},
        {3, {TOWER_ARROW}, {"90"}},
        {4, {TOWER_ARROW}, {"96"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("area level " + std::to_string(c.level));
        freeArea(4, 2);
        if (c.level > 0) standTower(TOWER_ARROW, c.level, 4, 2);
        // With no coins every purchase is short, so a sell button that wrongly depended on the
        // coins would show up here.
        setCoins(0);
        open(4, 2);
        EXPECT_EQ(shownOptions(), static_cast<int>(c.tags.size()));
        for (size_t i = 0; i < c.tags.size(); ++i) {
            iMenuItem* item = option(c.tags[i]);
            ASSERT_NE(item, nullptr) << c.tags[i];
            // The price is expected to be the last child of its option; anything added after it
            // would be picked up here instead.
            auto* label = dynamic_cast<engine::LabelBMFont*>(item->getChildren().back());
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->getString(), c.labels[i]);
            const engine::Rect price = label->boundingBox();
            const float height = item->getContentSize().height;
            // The label's box is in the item's own coordinates, where the button spans 0 to
            // height. The price must lie wholly above or wholly below that span, with half a unit
            // of tolerance.
            EXPECT_TRUE(price.getMinY() >= height - 0.5f || price.getMaxY() <= 0.5f)
                << c.tags[i] << ": the price stands off its button, clear of the icon and its lock";
            // Purchases carry tags from 1010 up, while the sell button carries the bare tower
            // kind, which is what tells them apart.
            const bool sell = c.tags[i] < 1000;
            EXPECT_EQ(effects->getOptionState(c.tags[i]), sell ? RING_OPTION_READY : RING_OPTION_SHORT)
                << "no coins: only the sell button";
        }
    }
}

// Follows one purse through a whole life cycle: 300 - 70 = 230 after building, 230 - 91 = 139
// after the upgrade, 139 + 54 = 193 after the sale. An upgrade makes a new tower object and marks
// the old one for removal, so for a while two objects belong to the same area.
TEST_F(TowerRingTest, BuildingUpgradingAndSellingMoveTheRightCoins) {
    setCoins(300);
    open(4, 2);
    tap(option(1010));
    EXPECT_EQ(hud->getCoins(), 230);
    ObjectTower* first = liveTower(4, 2);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getState(), TOWER_STATE_BUILD);
    EXPECT_EQ(area(4, 2)->towerLevel, 1);
    EXPECT_EQ(area(4, 2)->shape, TOWER_ARROW);
    EXPECT_EQ(played("sound/sfx/construction.mp3"), 1);
    EXPECT_EQ(shownOptions(), 0) << "the ring closes";

    for (int i = 0; i < 200; ++i) settle(1); // the construction ends
    open(4, 2);
    tap(option(2010));
    EXPECT_EQ(hud->getCoins(), 230 - 91) << "the full price of level 2";
    ObjectTower* second = liveTower(4, 2);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_TRUE(first->getDestroy());
    EXPECT_EQ(area(4, 2)->towerLevel, 2);
    EXPECT_FLOAT_EQ(area(4, 2)->buildTime, 3) << "taking the old tower down left the new site's countdown";

    // Sold before any play step, while the old tower still waits in the registry and is the
    // first one found on the area.
    settle(12, false);
    // Makes sure the awkward situation really exists: the plain registry lookup still returns the
    // marked level 1 tower. A sale that trusted it would pay 42 instead of 54 and leave the second
    // tower standing.
    ASSERT_EQ(ObjectManager::instance()->getObjectTower(4, 2), first);
    const int drops = coinDrops();
    const engine::RefPtr<engine::Sprite> site(area(4, 2)->sprite); // held: a new picture gets a new address
    open(4, 2, false);
    tap(option(TOWER_ARROW));
    EXPECT_EQ(hud->getCoins(), 230 - 91 + 54) << "trunc(91 × 60 %)";
    EXPECT_TRUE(second->getDestroy());
    EXPECT_EQ(liveTower(4, 2), nullptr);
    EXPECT_EQ(area(4, 2)->towerLevel, 0);
    EXPECT_NE(area(4, 2)->sprite, site.get()) << "the free base replaces the building site";
    EXPECT_EQ(coinDrops(), drops + 1);
    EXPECT_EQ(played("sound/sfx/click.mp3"), 1);
}

// Calls createTowerSelection directly and checks what each call does at once, before settle lets
// the pictures finish moving. Options appear and vanish immediately; only the ring's picture takes
// time to grow or shrink.
TEST_F(TowerRingTest, OpeningAnotherAreaOrTappingTheSameOneClosesTheRing) {
    effects->createTowerSelection(0, 4, 2);
    EXPECT_EQ(shownOptions(), 4) << "pressable at once: the growth is only the ring's picture";
    settle();
    EXPECT_EQ(shownOptions(), 4);
    ASSERT_EQ(pictures(kRingWidth).size(), 1u);
    EXPECT_FLOAT_EQ(pictures(kRingWidth)[0]->getScale(), 1.2f);

    effects->createTowerSelection(0, 8, 2);
    EXPECT_EQ(pictures(kRingWidth).size(), 2u) << "the first ring is still shrinking";
    settle();
    EXPECT_EQ(pictures(kRingWidth).size(), 1u);
    EXPECT_EQ(shownOptions(), 4);
    // The ring of the area at column 8 is centred on the tile position of column 9, the same
    // offset of one column that the edge test uses for its centre.
    EXPECT_FLOAT_EQ(effects->getMenu(0, 1)->getPositionX(), game->getTileMap()->getTilePosition(9, 2).x);

    effects->createTowerSelection(0, 8, 2); // the HUD routes a tap on the open ring's area here
    EXPECT_EQ(shownOptions(), 0);
    // Again while it shrinks: the shrinking picture gives way and the ring opens at once, so
    // what a tap does never hangs on how far a picture has moved.
    effects->createTowerSelection(0, 8, 2);
    // One picture, not two as when another area was opened: reopening the same area drops the
    // shrinking picture instead of letting it finish beside the new one.
    EXPECT_EQ(pictures(kRingWidth).size(), 1u);
    EXPECT_EQ(shownOptions(), 4);
    effects->clearTowerSelection();
    settle();
    EXPECT_EQ(pictures(kRingWidth).size(), 0u);
}

// Tries the ring of each area level at the map's corner, where it has to be moved to fit, and at
// an area in the open. The open area comes last, because the checks after the loop look at the
// ring left standing there.
TEST_F(TowerRingTest, NearTheWindowsEdgesTheOptionsStayOnScreen) {
    const engine::Size win = director()->getWinSize();
    for (int level : {0, 1, 2, 3}) {
        for (auto [column, row] : {std::pair{0, 0}, std::pair{4, 2}}) {
            SCOPED_TRACE("level " + std::to_string(level) + " at " + std::to_string(column) + "," +
                         std::to_string(row));
            freeArea(column, row);
            if (level > 0) standTower(TOWER_BOMB, level, column, row);
            open(column, row);
            int seen = 0;
            // The options are spread over two menus, and both have to be inside the window.
            for (int menu : {0, 1})
                for (engine::Node* item : effects->getMenu(menu, 1)->getChildren()) {
                    const engine::Rect box = worldBox(item);
                    constexpr float slack = 0.01f; // rounding of the moved ring
                    EXPECT_GE(box.origin.x, -slack);
                    EXPECT_GE(box.origin.y, -slack);
                    EXPECT_LE(box.origin.x + box.size.width, win.width + slack);
                    EXPECT_LE(box.origin.y + box.size.height, win.height + slack);
                    ++seen;
                }
            // Without this, empty menus would pass, as the loop above would check nothing.
            EXPECT_GT(seen, 0);
        }
    }
    // In the open the ring stands on its area.
    const engine::Point centre = game->getTileMap()->getTilePosition(5, 2);
    // The last ring opened is that of the level 3 tower on (4, 2), so the last picture is the one
    // to compare with the centre.
    ASSERT_FALSE(pictures(kRingWidth).empty());
    EXPECT_FLOAT_EQ(pictures(kRingWidth).back()->getPositionX(), centre.x);
    EXPECT_FLOAT_EQ(pictures(kRingWidth).back()->getPositionY(), centre.y);
}

// The arrow tower reaches 100 on its own and 120 with a slow tower near it. The aura has to be
// handed out before the ring opens, hence the settle between placing the towers and opening.
TEST_F(TowerRingTest, TheRangeCircleShowsTheAttackRadiusWithARangeAura) {
    for (bool aura : {false, true}) {
        SCOPED_TRACE(aura ? "with a range aura" : "without");
        freeArea(4, 2);
        freeArea(8, 2);
        standTower(TOWER_ARROW, 1, 4, 2);
        if (aura) standTower(TOWER_SLOW, 1, 8, 2);
        settle(); // a collision pass hands out the aura
        open(4, 2);
        ASSERT_EQ(pictures(kRangeWidth).size(), 1u);
        engine::Sprite* range = pictures(kRangeWidth)[0];
        // Scale times half the picture's width is the radius drawn. The fixed number pins the
        // expected reach, and the next check ties the circle to the radius the tower itself
        // reports, so the two cannot drift apart.
        EXPECT_FLOAT_EQ(range->getScale() * kRangeWidth / 2, aura ? 120.0f : 100.0f);
        EXPECT_FLOAT_EQ(range->getScale() * kRangeWidth / 2,
                        static_cast<float>(liveTower(4, 2)->getAttackRadius()));
    }
    freeArea(8, 2);
    open(8, 2); // a free area has no range circle
    EXPECT_TRUE(pictures(kRangeWidth).empty());
}

// Calls the press handler directly with 100 coins against a price of 120. Short options stay
// enabled, so the refusal has to come from the handler and not from the button.
TEST_F(TowerRingTest, APurchaseTheCoinsDoNotCoverIsRefusedEvenFromAnEnabledButton) {
    setCoins(100);
    open(4, 2);
    iMenuItem* bomb = option(1012);
    ASSERT_NE(bomb, nullptr);
    ASSERT_EQ(effects->getOptionState(1012), RING_OPTION_SHORT);
    effects->onTowerOptionPress(bomb);
    EXPECT_EQ(hud->getCoins(), 100);
    EXPECT_EQ(liveTower(4, 2), nullptr);
    EXPECT_EQ(area(4, 2)->towerLevel, 0);
    EXPECT_EQ(shownOptions(), 4) << "the ring stays for when the coins are there";
}

// The press itself counts the coins again, whatever the button showed.
TEST_F(TowerRingTest, ExactlyThePriceBuildsOrUpgradesAndOneCoinLessDoesNot) {
    struct Case {
        int towerLevel, tag, price;
    };
    for (Case c : {Case{0, 1010, 70}, Case{1, 2010, 91}})
        for (int short_ : {1, 0}) {
            SCOPED_TRACE(std::to_string(c.tag) + (short_ ? ", one coin short" : ", exactly"));
            freeArea(4, 2);
            // Null for the free area, otherwise the tower to be upgraded; the last check of the
            // loop compares against it. One coin short, the area must still hold the same thing,
            // nothing or the same object. At the exact price, a new object must stand there in
            // either case.
            ObjectTower* before = c.towerLevel ? standTower(TOWER_ARROW, c.towerLevel, 4, 2) : nullptr;
            setCoins(c.price - short_);
            open(4, 2);
            iMenuItem* item = option(c.tag);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(effects->getOptionState(c.tag), short_ ? RING_OPTION_SHORT : RING_OPTION_READY);
            effects->onTowerOptionPress(item);
            // One coin short the purse keeps its 69 or 90 coins; the exact price leaves 0.
            EXPECT_EQ(hud->getCoins(), short_ ? c.price - 1 : 0);
            EXPECT_EQ(area(4, 2)->towerLevel, short_ ? c.towerLevel : c.towerLevel + 1);
            EXPECT_EQ(liveTower(4, 2) == before, short_ == 1);
        }
}

// An upgrade may take the old tower down and charge for it only once the new one is known to be
// possible. Otherwise a failed upgrade would cost the player both tower and coins.
TEST_F(TowerRingTest, AnUpgradeThatCannotBeBuiltLeavesTheTowerAndTheCoins) {
    ObjectTower* tower = standTower(TOWER_ARROW, 1, 4, 2);
    setCoins(500);
    open(4, 2);
    // This item belongs to no menu, so the RefPtr is what keeps it alive during the call.
    engine::RefPtr<engine::MenuItem> unknown(engine::MenuItem::create());
    unknown->setTag(2000 + 14); // a kind no tower has: no name to build
    effects->onTowerOptionPress(unknown.get());
    EXPECT_FALSE(tower->getDestroy());
    EXPECT_EQ(liveTower(4, 2), tower);
    EXPECT_EQ(hud->getCoins(), 500);
    EXPECT_EQ(area(4, 2)->towerLevel, 1);

    // The tower gone behind the ring's back, still marked in the registry or already deleted:
    // neither an upgrade nor a sale pays out.
    for (int tag : {2010, static_cast<int>(TOWER_ARROW)})
        for (bool deleted : {false, true}) {
            SCOPED_TRACE(std::to_string(tag) + (deleted ? ", deleted" : ", marked"));
            freeArea(4, 2);
            // Marks the tower without telling the area, whose level stays 1. The ring therefore
            // still offers an upgrade and a sale for a tower that is no longer there.
            standTower(TOWER_ARROW, 1, 4, 2)->setDestroy();
            open(4, 2, deleted);
            ASSERT_NE(option(tag), nullptr);
            tap(option(tag));
            // The coins are not reset between rounds, so a payment or a charge in an earlier round
            // would show here too.
            EXPECT_EQ(hud->getCoins(), 500);
            EXPECT_EQ(liveTower(4, 2), nullptr);
            EXPECT_EQ(area(4, 2)->towerLevel, 1);
            EXPECT_EQ(shownOptions(), 0) << "the ring closes";
        }
}

// A closed ring's options must not be touched by later coin changes or by switching the effects
// off and on. The reference held here keeps the option alive after its menu lets it go, so it can
// still be inspected.
TEST_F(TowerRingTest, CoinsChangingWithNoRingOpenLeaveItsOptionsAlone) {
    setCoins(0);
    open(4, 2);
    engine::RefPtr<iMenuItem> arrow(option(1010));
    ASSERT_NE(arrow.get(), nullptr);
    effects->clearTowerSelection();
    setCoins(500);
    // 500 coins cover the price of 70, so a refresh would have turned the label white.
    EXPECT_NE(priceLabel(arrow.get())->getColor(), engine::Color3B(255, 255, 255))
        << "a closing ring is not refreshed";
    settle();
    open(8, 2); // empties the menus the first ring's options were in
    effects->clearTowerSelection();
    // Changes the coins up, down and below zero while no ring is open; none of it may bring
    // options back.
    for (int coins : {0, 500, -20}) setCoins(coins);
    effects->setEnable(false);
    effects->setEnable(true);
    settle();
    EXPECT_EQ(shownOptions(), 0);
    EXPECT_EQ(arrow->getParent(), nullptr);
}

// The ring is opened while its area is free, then the area fills underneath it. The press must
// look at the area as it is now, not as it was when the ring opened.
TEST_F(TowerRingTest, ARingLeftOpenOnAnAreaTheEngineerFillsBuildsNothingThere) {
    // 580 less the slow tower's 80 leaves the round 500 that later checks compare against.
    setCoins(580);
    tapArea(4, 2);
    settle();
    tap(option(1011));
    settle(200); // a slow tower built on (4, 2)
    ASSERT_EQ(hud->getCoins(), 500);
    tapArea(8, 2);
    settle();
    ASSERT_NE(option(1010), nullptr) << "the build ring of the free area stands open";
    // Takes up the engineer, then taps the tower to move and the area it goes to. The button's
    // position is in the HUD's space, so it is converted to world and then to screen coordinates
    // for the finger.
    finger.tap(director()->convertToUI(
        hud->convertToWorldSpace(hud->getItems().getItemButton(ITEM_ENGINEER)->getPosition())));
    tapArea(4, 2);
    tapArea(8, 2); // the slow tower moves onto the area under the ring
    ObjectTower* moved = liveTower(8, 2);
    ASSERT_NE(moved, nullptr);
    ASSERT_EQ(area(8, 2)->towerLevel, 1);
    ASSERT_NE(option(1010), nullptr) << "the ring is still up";

    tap(option(1010));
    EXPECT_EQ(hud->getCoins(), 500) << "nothing paid";
    int towers = 0;
    // Counts over the whole registry, because liveTower returns a single tower and could hide a
    // second one stacked on the same area. Towers marked for removal do not count.
    for (const auto& [id, object] : ObjectManager::instance()->getObjects())
        towers += dynamic_cast<ObjectTower*>(object) && !object->getDestroy();
    EXPECT_EQ(towers, 1) << "one tower per area";
    EXPECT_EQ(liveTower(8, 2), moved);
    EXPECT_EQ(area(8, 2)->shape, TOWER_SLOW);
    EXPECT_EQ(shownOptions(), 0) << "the stale ring closes";
}

} // namespace
