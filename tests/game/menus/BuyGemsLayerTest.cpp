// The shop's gem tab: an exchange short of coins, with exactly enough and with more (the bar of
// a surrounding shop shows the new balances at once), where the warning box stands, the shop
// stilled under it without the list and the shop enabling each other for ever, and the
// packages the property lists give and how they are laid out.
#include "menus/BuyGemsLayer.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioEngine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LabelBMFont.h"
#include "engine/ui/MenuItemToggle.h"
#include "game/data/RealResourcesTest.h"
#include "game/menus/ShopFixture.h"
#include "menus/BuyGemList.h"
#include "menus/GemsCoinsLayer.h"
#include "menus/MessageBox.h"
#include "menus/ShopLayer.h"
#include "program/GameApplication.h"
#include "shell/intScene.h"
#include "support/TestFinger.h"

#include <climits>
#include <map>
#include <set>
#include <string>

namespace {

class BuyGemsLayerTest : public testing_support::ShopFixture {
protected:
    // Hides the fixture's version, which takes the tab, so every test here starts with the gem tab
    // open.
    ShopLayer* openShop() { return ShopFixture::openShop(SHOP_TAB_BUY_SKULLS); }
    // Gives null if the open tab is not the gem tab, so the tests can check for that before they
    // press anything.
    static BuyGemList* list(ShopLayer* shop) {
        auto* tab = dynamic_cast<BuyGemsLayer*>(shop->getContent());
        return tab ? tab->getList() : nullptr;
    }
    // Searches only the shop's direct children, where a warning raised inside a shop is placed.
    // Null means that no warning is open.
    static messageBoxLayer* box(ShopLayer* shop) {
        for (engine::Node* child : shop->getChildren())
            if (auto* found = dynamic_cast<messageBoxLayer*>(child)) return found;
        return nullptr;
    }
    // The three exchange properties in place of the packaged ones.
    void writeExchange(const std::string& gems, const std::string& coins, const std::string& cash) {
        // Replaces the whole property file with just these three lists, whose values are split at
        // commas. Write it before the properties are read, or the packaged lists stay in use.
        overlay.write("gameProperty.xml", "<iScript><property name=\"exchangeGem\" value=\"" + gems +
                                              "\" /><property name=\"exchangeCoin\" value=\"" + coins +
                                              "\" /><property name=\"exchangeCash\" value=\"" + cash +
                                              "\" /></iScript>");
    }
    // Asks for the instance on each use and keeps no pointer, because some tests close it and the
    // next call must reach the new one.
    static GlobalVariable* store() { return GlobalVariable::instance(); }
    // Balances can only be added to here, so the difference is added: going from 1000 coins to 999
    // adds -1. Saving makes the amounts outlast a close of the store.
    static void setBalance(int coins, int gems) {
        store()->addPlayerCoins(coins - store()->getPlayersCoins());
        store()->addPlayerGems(gems - store()->getPlayersGems());
        store()->save();
    }

    testing_support::TestFinger finger;
};

TEST_F(BuyGemsLayerTest, AnExchangeTradesTheCoinsForTheGemsOrWarnsAndChangesNothing) {
    struct Case {
        int coins;
        bool exchanged;
    };
    // The packaged first package: 10 gems for 1000 coins.
    for (Case c : {Case{999, false}, Case{1000, true}, Case{4321, true}}) {
        SCOPED_TRACE(c.coins);
        setBalance(c.coins, 7);
        ShopLayer* shop = openShop();
        BuyGemList* gems = list(shop);
        ASSERT_NE(gems, nullptr);
        // The expected amounts below are worked out from this price, so the test stops here if the
        // packaged price is another.
        ASSERT_EQ(gems->getCoins(0), 1000);
        gems->onPricePress(gems->getButton(0));

        // With exactly 1000 coins the exchange leaves 0 coins and 17 gems, and with 4321 it leaves
        // 3321. With 999 both balances stay as they were.
        const int coins = c.exchanged ? c.coins - 1000 : c.coins, gemCount = c.exchanged ? 17 : 7;
        EXPECT_EQ(store()->getPlayersCoins(), coins);
        EXPECT_EQ(store()->getPlayersGems(), gemCount);
        // No frame runs between the press and these checks, so the press itself has to refresh the
        // labels of the shop's bar.
        EXPECT_EQ(shop->getCurrencyBar()->getCoinsLabel()->getString(), std::to_string(coins));
        EXPECT_EQ(shop->getCurrencyBar()->getGemsLabel()->getString(), std::to_string(gemCount));
        GlobalVariable::close(); // saved at once
        EXPECT_EQ(store()->getPlayersCoins(), coins);
        EXPECT_EQ(store()->getPlayersGems(), gemCount);
        EXPECT_EQ(box(shop) != nullptr, !c.exchanged);
    }
}

// Near the largest balance the exchange used to take the coins and add only part of the gems.
TEST_F(BuyGemsLayerTest, AnExchangePastTheLargestBalanceIsRefusedBeforeAnythingIsTaken) {
    struct Case {
        int gems;
        bool exchanged;
    };
    // The package gives 10 gems: INT_MAX - 10 ends exactly at INT_MAX and is allowed, while
    // INT_MAX - 9 would pass it by one and is refused.
    for (Case c : {Case{INT_MAX - 10, true}, Case{INT_MAX - 9, false}, Case{INT_MAX, false}}) {
        SCOPED_TRACE(c.gems);
        // 5000 coins are far more than the price, so a refusal here can only come from the gem
        // balance.
        setBalance(5000, c.gems);
        ShopLayer* shop = openShop();
        BuyGemList* gems = list(shop);
        ASSERT_NE(gems, nullptr);
        ASSERT_EQ(gems->getGems(0), 10);
        // A finger tap and not a direct call, so the button must be enabled and reachable at its
        // place for the exchange to happen.
        finger.tap(director()->convertToUI(gems->getButton(0)->convertToWorldSpaceAR(engine::Point())));
        EXPECT_EQ(store()->getPlayersCoins(), c.exchanged ? 4000 : 5000);
        EXPECT_EQ(store()->getPlayersGems(), c.exchanged ? INT_MAX : c.gems);
        EXPECT_EQ(box(shop) != nullptr, !c.exchanged) << "a refusal says why";
        director()->purge();
    }
}

TEST_F(BuyGemsLayerTest, TheWarningCoversTheWindowAndStillsTheShopUntilItCloses) {
    for (engine::Size window : {engine::Size(960, 640), engine::Size(1280, 720), engine::Size(1024, 768)}) {
        SCOPED_TRACE(testing::Message() << window.width << "x" << window.height);
        // Size and scale are set before the shop opens, because the shop is laid out for the
        // window it finds then.
        director()->setWinSize(window);
        director()->setContentScaleFactor(GameApplication::contentScaleForFrame(window.width, window.height));
        setBalance(0, 0);
        ShopLayer* shop = openShop();
        BuyGemList* gems = list(shop);
        gems->onPricePress(gems->getButton(0));
        messageBoxLayer* warning = box(shop);
        ASSERT_NE(warning, nullptr);
        // Where every dialog of the screen stands, whatever the list's own offset.
        const engine::Point origin = warning->convertToWorldSpace(engine::Point());
        // The shop's parent is the screen's layer. Equal origins mean that the warning does not
        // take on the position of the list or its tab.
        const engine::Point screen = shop->getParent()->convertToWorldSpace(engine::Point());
        EXPECT_FLOAT_EQ(origin.x, screen.x);
        EXPECT_FLOAT_EQ(origin.y, screen.y);
        EXPECT_FALSE(shop->getEnable());
        EXPECT_FALSE(gems->getButton(0)->isEnabled());
        EXPECT_FALSE(shop->getExitButton()->isEnabled());

        // Presses the first button of the box's own menu, which closes it. The shop must be
        // enabled again within that call, as no frame runs before the checks.
        warning->buttonPress(warning->getMenu(0, 1)->getChildren().front());
        EXPECT_EQ(box(shop), nullptr);
        EXPECT_TRUE(shop->getEnable());
        EXPECT_TRUE(gems->getButton(0)->isEnabled());
        // Enabling the shop again must not simply switch every button on: the tab already open
        // stays disabled, while the others come back.
        EXPECT_FALSE(shop->getTab(SHOP_TAB_BUY_SKULLS)->isEnabled()) << "the open tab";
        EXPECT_TRUE(shop->getTab(SHOP_TAB_BUY_ITEMS)->isEnabled());
    }
}

TEST_F(BuyGemsLayerTest, WithoutAShopTheListHoldsTheWarningItselfWhereTheScreenIs) {
    director()->setWinSize(engine::Size(1024, 768)); // a window with a band below the design area
    director()->setContentScaleFactor(GameApplication::contentScaleForFrame(1024, 768));
    setBalance(0, 0);
    engine::Scene* scene = engine::Scene::create();
    auto* screen = new UserInterfaceLayer(0, 0);
    intScene::ResizeLayerForRetina(screen);
    scene->addChild(screen, 0);
    // The scene is put together by hand in place of a shop, and the one frame lets it become the
    // running scene before the tab is added.
    director()->replaceScene(scene);
    frames(1);
    // The three null arguments leave the tab without a shop, so the list has nobody to pass the
    // warning to and must hold it itself.
    auto* tab = new BuyGemsLayer(nullptr, nullptr, nullptr);
    // Set away from the origin on purpose: a box that merely followed its parent would then stand
    // in the wrong place and fail the comparison below.
    tab->setPosition(engine::Point(512, 300));
    screen->addChildAsUI(tab, 0, 0);
    BuyGemList* gems = tab->getList();
    gems->onPricePress(gems->getButton(0));
    messageBoxLayer* warning = nullptr;
    for (engine::Node* child : gems->getChildren())
        if (auto* found = dynamic_cast<messageBoxLayer*>(child)) warning = found;
    ASSERT_NE(warning, nullptr);
    const engine::Point origin = warning->convertToWorldSpace(engine::Point());
    const engine::Point expected = screen->convertToWorldSpace(engine::Point());
    EXPECT_FLOAT_EQ(origin.x, expected.x);
    EXPECT_FLOAT_EQ(origin.y, expected.y);
    EXPECT_FALSE(gems->getEnable());
    EXPECT_EQ(store()->getPlayersGems(), 0);
}

TEST_F(BuyGemsLayerTest, OnlyThePackagesAllThreeListsHaveAreShown) {
    struct Case {
        const char *gems, *coins, *cash;
        int packages;
    };
    // The shortest list sets the number of packages: lengths 2, 3 and 4 give 2, and 3, 1 and 3
    // give 1. A comma after the last value doesn't add an empty package, as the first two rows
    // show.
    for (Case c :
         {Case{"10,25,60,", "1000,2400,5500,", "1,2,3,", 3}, Case{"10,25,60", "1000,2400,5500", "1,2,3", 3},
          Case{"10,25,", "1000,2400,5500,", "1,2,3,4,", 2}, Case{"10,25,60,", "1000,", "1,2,3,", 1},
          Case{"10,25,60,", "1000,2400,5500,", "1,2,", 2}, Case{"", "", "", 0}}) {
        SCOPED_TRACE(testing::Message() << c.gems << " / " << c.coins << " / " << c.cash);
        // Everything read from the earlier property file is dropped first, so that opening the
        // shop reads the lists written next.
        RealResourcesTest::closeAll();
        writeExchange(c.gems, c.coins, c.cash);
        BuyGemList* gems = list(openShop());
        ASSERT_NE(gems, nullptr);
        EXPECT_EQ(gems->getPackageCount(), c.packages);
        // The last package trades its own values.
        if (c.packages > 0) {
            const int last = c.packages - 1;
            // Holding exactly the last package's price and no gems, the player must end with 0
            // coins and that package's gems. Values taken from another row of the lists would show
            // here.
            setBalance(gems->getCoins(last), 0);
            gems->onPricePress(gems->getButton(last));
            EXPECT_EQ(store()->getPlayersCoins(), 0);
            EXPECT_EQ(store()->getPlayersGems(), gems->getGems(last));
        }
    }
}

TEST_F(BuyGemsLayerTest, SevenPackagesRunDownInColumnsOfThreeThreeAndOne) {
    writeExchange("1,2,3,4,5,6,7,", "10,20,30,40,50,60,70,", "1,2,3,4,5,6,1,");
    BuyGemList* gems = list(openShop());
    ASSERT_EQ(gems->getPackageCount(), 7);
    // Keyed by the bar's x, so the map runs from the leftmost column to the right. Bars of one
    // column must have the very same x, or they would count as separate columns.
    std::map<float, int> perColumn;
    std::set<float> rows;
    for (int package = 0; package < 7; ++package) {
        const engine::Point at = gems->getBar(package)->getPosition();
        ++perColumn[at.x];
        rows.insert(at.y);
        // Each package's button sits on its own bar.
        const engine::Point button = gems->getButton(package)->convertToWorldSpaceAR(engine::Point());
        // The bounding box is in the list's coordinates, so the button's world position is
        // converted into those before the two are compared.
        const engine::Rect bar = gems->getBar(package)->boundingBox();
        EXPECT_TRUE(bar.containsPoint(gems->convertToNodeSpace(button))) << package;
    }
    ASSERT_EQ(perColumn.size(), 3u);
    auto column = perColumn.begin();
    EXPECT_EQ((column++)->second, 3);
    EXPECT_EQ((column++)->second, 3);
    EXPECT_EQ(column->second, 1);
    // Three different heights in all, so the bars of the second and third columns line up with
    // those of the first.
    EXPECT_EQ(rows.size(), 3u);
}

TEST_F(BuyGemsLayerTest, APackageThatGivesNoGemsCannotBeBought) {
    // The first two packages give 0 and -5 gems. The third gives 10 but has a price of -100, which
    // would add coins to the balance if it were traded.
    writeExchange("0,-5,10,", "100,100,-100,", "1,2,3,");
    setBalance(500, 0);
    BuyGemList* gems = list(openShop());
    for (int package = 0; package < 3; ++package) {
        SCOPED_TRACE(package);
        EXPECT_FALSE(gems->getButton(package)->isEnabled());
        // The call goes straight to the handler, past the disabled button, so the handler has to
        // refuse by itself for the balances to stay at 500 and 0.
        gems->onPricePress(gems->getButton(package));
    }
    EXPECT_EQ(store()->getPlayersCoins(), 500);
    EXPECT_EQ(store()->getPlayersGems(), 0);
}

} // namespace
