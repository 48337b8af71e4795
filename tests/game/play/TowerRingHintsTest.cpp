// The tower ring explaining itself: why an option cannot be bought, the numbers and reach of
// the option under the pointer, and what it draws over and under.
#include "game/play/TowerRingFixture.h"

namespace {

using namespace tower_ring_test;

// A tap on an option that cannot be bought takes nothing and says why, in one line that stays
// a few seconds; the shop's reason opens the shop's tower tab, and what was bought there
// shows on the ring at once.
TEST_F(TowerRingTest, ATapOnAnOptionThatCannotBeBoughtSaysWhy) {
    struct Case {
        const char* what;
        int towerLevel, tag;
        bool levelFlag, unlocked;
        int coins;
        std::string reason;
    };
    const Case cases[] = {
        {"build, not on the level", 0, 1011, false, true, 500, "Not on this level"},
        {"build, locked", 0, 1011, true, false, 500, "Unlock it in the shop: 6 skulls"},
        {"build, short", 0, 1011, true, true, 50, "30 more coins needed"},
        {"upgrade, not on the level", 1, 2011, false, true, 500, "Not on this level"},
        {"upgrade, locked", 1, 2011, true, false, 500, "Unlock it in the shop: 21 skulls"},
        {"upgrade, short", 1, 2011, true, true, 94, "1 more coin needed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freeArea(4, 2);
        if (c.towerLevel) standTower(TOWER_SLOW, c.towerLevel, 4, 2);
        allowEverything(true);
        const int levelIndex = c.tag / 1000 - 1;
        effects->getLevel()->towers[levelIndex][1] = c.levelFlag;
        GlobalVariable::instance()->setTowerUnlocked(levelIndex, 1, c.unlocked);
        setCoins(c.coins);
        open(4, 2);
        ASSERT_NE(option(c.tag), nullptr);
        tap(option(c.tag));
        settle(1);
        EXPECT_EQ(hud->getCoins(), c.coins);
        EXPECT_EQ(area(4, 2)->towerLevel, c.towerLevel);
        EXPECT_EQ(effects->getRingPanelText().reason, c.reason);
        EXPECT_EQ(shownOptions(), c.towerLevel ? 2 : 4) << "the ring stays";
        settle(60 * 3 + 5);
        EXPECT_EQ(effects->getRingPanel(), nullptr) << "the line goes after a while";
    }

    // The shop's reason is a way into the shop.
    freeArea(4, 2);
    allowEverything(true);
    GlobalVariable::instance()->setTowerUnlocked(0, 2, false);
    setCoins(500);
    open(4, 2);
    tap(option(1012));
    settle(1);
    ASSERT_NE(effects->getRingPanel(), nullptr);
    tap(effects->getRingPanel());
    auto* shop = dynamic_cast<ShopLayer*>(game->getTopModal());
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getOpenTab(), SHOP_TAB_UPGRADE_TOWER);
    GlobalVariable::instance()->setTowerUnlocked(0, 2, true); // bought there
    game->removeChildModal(shop);
    settle(1);
    EXPECT_EQ(effects->getOptionState(1012), RING_OPTION_READY);
    tap(option(1012));
    EXPECT_EQ(hud->getCoins(), 500 - 120);
}

// A dialog over the level takes the ring's panel with it, reason and all: under the pause
// dialog it would speak for buttons out of reach.
TEST_F(TowerRingTest, ADialogOverTheLevelHidesTheRingsPanel) {
    allowEverything(true);
    GlobalVariable::instance()->setTowerUnlocked(0, 2, false);
    setCoins(500);
    open(4, 2);
    tap(option(1012));
    settle(1);
    ASSERT_NE(effects->getRingPanel(), nullptr);
    auto* pause = new PauseDialogLayer();
    game->addChildAsModal(pause, 4, 0);
    EXPECT_EQ(effects->getRingPanel(), nullptr);
    hover(option(1010));
    EXPECT_EQ(effects->getRingPanel(), nullptr) << "not even for the option under the mouse";
    game->removeChildModal(pause);
    settle(1);
    EXPECT_NE(effects->getRingPanel(), nullptr) << "back in play, the mouse is heard again";
    hover(nullptr);
}

// The option under the mouse (or a finger held on it) shows its name and numbers, an upgrade
// with the change from the tower standing there; on a free area its reach is drawn too.
TEST_F(TowerRingTest, TheOptionUnderThePointerShowsItsNumbersAndItsReach) {
    setCoins(500);
    open(4, 2);
    EXPECT_EQ(effects->getRingPanel(), nullptr);
    hover(option(1012));
    EXPECT_EQ(effects->getRingPanelText().title, "bomb1") << "the catalogue name without the shop's text";
    EXPECT_EQ(effects->getRingPanelText().facts, "Damage 10  Range 110  Reload 1.0 s");
    EXPECT_EQ(effects->getRingPanelText().reason, "");
    ASSERT_NE(effects->getPreviewRange(), nullptr);
    EXPECT_FLOAT_EQ(effects->getPreviewRange()->getScale() * kRangeWidth / 2, 110);
    EXPECT_EQ(effects->getPreviewRange()->getPosition(), game->getTileMap()->getTilePosition(5, 2));
    hover(option(1013));
    EXPECT_FLOAT_EQ(effects->getPreviewRange()->getScale() * kRangeWidth / 2, 115);
    hover(nullptr);
    EXPECT_EQ(effects->getRingPanel(), nullptr);
    EXPECT_EQ(effects->getPreviewRange(), nullptr);

    // A finger held on an option does the same; lifted, it builds.
    finger.press(director()->convertToUI(
        engine::Point(worldBox(option(1011)).getMidX(), worldBox(option(1011)).getMidY())));
    settle(1);
    EXPECT_EQ(effects->getRingPanelText().title, "slow1");
    finger.release();
    settle(1);
    EXPECT_EQ(area(4, 2)->towerLevel, 1);
    EXPECT_EQ(effects->getRingPanel(), nullptr);

    // An upgrade and the two tops: the change from the level standing there, the tops named.
    for (int level : {1, 2}) {
        freeArea(8, 2);
        standTower(TOWER_ARROW, level, 8, 2);
        open(8, 2);
        hover(option((level + 1) * 1000 + TOWER_ARROW));
        EXPECT_EQ(effects->getRingPanelText().facts,
                  level == 1 ? "Damage 14 (+4)  Range 110 (+10)  Reload 0.8 s (-0.2)"
                             : "Damage 14  Range 120 (+10)  Reload 0.8 s");
        EXPECT_EQ(effects->getPreviewRange(), nullptr) << "a built tower shows its own reach";
    }
    for (int tag : {3010, 4010}) {
        std::vector<std::string> names;
        for (engine::Node* child : option(tag)->getChildren())
            if (auto* label = dynamic_cast<engine::LabelBMFont*>(child);
                label && label != priceLabel(option(tag)))
                names.push_back(label->getString());
        EXPECT_EQ(names, std::vector<std::string>{tag == 3010 ? "arrow3" : "arrow4"});
    }
    hover(nullptr);
}

// The ring, its options and the panel draw after every zombie and its life bar, whichever
// layer either lives in.
TEST_F(TowerRingTest, TheRingDrawsAboveTheZombiesAndTheirLifeBars) {
    auto* zombie = new StandardEnemy("shambler", game->getTileMap(), 4, 5);
    ObjectManager::instance()->addTileObject(zombie);
    setCoins(500);
    open(4, 2);
    hover(option(1010));
    std::vector<const engine::Node*> order;
    std::function<void(const engine::Node*)> visit = [&](const engine::Node* node) {
        const auto& children = node->getChildren();
        size_t i = 0;
        for (; i < children.size() && children[i]->getZOrder() < 0; ++i) visit(children[i]);
        order.push_back(node);
        for (; i < children.size(); ++i) visit(children[i]);
    };
    visit(game.get());
    auto place = [&](const engine::Node* node) {
        return std::find(order.begin(), order.end(), node) - order.begin();
    };
    const engine::Sprite* body = zombie->getSprite();
    ASSERT_NE(body, nullptr);
    ASSERT_FALSE(body->getChildren().empty()) << "the life bar";
    std::vector<const engine::Node*> ring = {pictures(kRingWidth).at(0), option(1010), option(1013),
                                             effects->getRingPanel()};
    for (const engine::Node* part : ring) {
        ASSERT_NE(part, nullptr);
        EXPECT_GT(place(part), place(body));
        for (const engine::Node* bar : body->getChildren()) EXPECT_GT(place(part), place(bar));
    }
    hover(nullptr);
}

} // namespace
