// The shop's item tab: which buttons work when it opens, what every purchase spends and gives
// (never below zero, never one without the other, saved at once), the rows of one counter kept
// alike, drags that start on a button, and the columns' clip where the shop really puts them.
// With BRINDLECAST_SHOTS set to a folder, both tabs are also drawn there at 960 × 640 and
// 1280 × 720, for a new player and a rich one.
#include "menus/BuyItemLayer.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioEngine.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/data/RealResourcesTest.h"
#include "game/menus/ShopFixture.h"
#include "media/ScrollPanel.h"
#include "menus/BuyGemList.h"
#include "menus/BuyGemsLayer.h"
#include "menus/ShopLayer.h"
#include "program/GameApplication.h"
#include "shell/PlatformServices.h"
#include "shell/intScene.h"
#include "support/TestFinger.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

// Links as the item list writes them. getVariableCount looks a counter up by such a name; for the
// remove-ad link it gives 0 or 1.
const char* const kRemoveAd = "_isRemoveAd";
const char* const kHeal = "_itemHealCount";

// Prices that read well in a table; one counter in both columns, two rows that cannot give
// anything, and a group the shop has no column for.
const char* const kTestItems = R"(<iScript>
<group>
  <item name="Heal" gems="3" coins="300" amount="2" link="_itemHealCount" img="shopItemHeal.png" />
  <item name="Bogus" gems="1" coins="10" amount="1" link="_itemBogusCount" img="shopItemHeal.png" />
  <item name="Nothing" gems="1" coins="10" amount="0" link="_itemNapalmCount" img="shopItemNapalm.png" />
</group>
<group>
  <item name="No Ads" gems="60" coins="3000" amount="1" link="_isRemoveAd" img="shopItemRemoveAds.png" />
  <item name="Medic Crate" gems="12" coins="1200" amount="5" link="_itemHealCount" img="shopItemHeal.png" />
</group>
<group>
  <item name="Extra" gems="1" coins="1" amount="1" link="_itemFireworkCount" img="shopItemFirework.png" />
</group>
</iScript>)";

class ShopTabTest : public testing_support::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        pinPlatformStore(true); // the phone's shop, which sells the removal of its ads
    }
    void TearDown() override {
        unpinPlatformStore();
        ShopFixture::TearDown();
    }
    static BuyItemLayer* itemTab(ShopLayer* shop) { return dynamic_cast<BuyItemLayer*>(shop->getContent()); }

    static GlobalVariable* store() { return GlobalVariable::instance(); }
    static void setBalance(int coins, int gems) {
        // Adds the difference to the present balance: from 150 coins to 450 it adds 300. Saved at
        // once, so a later close() does not lose the starting balance.
        store()->addPlayerCoins(coins - store()->getPlayersCoins());
        store()->addPlayerGems(gems - store()->getPlayersGems());
        store()->save();
    }
    // Searches the left column, then the right, and returns the first row of that name. The
    // reference points into the layer's own list, so it lasts no longer than the layer.
    static const SShopItemData& find(BuyItemLayer* layer, const std::string& name) {
        for (int column : {0, 1})
            for (const SShopItemData& item : layer->getItems(column))
                if (item.name == name) return item;
        ADD_FAILURE() << "no item " << name;
        static SShopItemData none;
        return none;
    }
    // The finger works in UI coordinates, while nodes report world ones.
    void tapWorld(engine::Point world) { finger.tap(director()->convertToUI(world)); }
    // Gives the anchor point in world space, which is the middle for a node anchored at its
    // middle.
    static engine::Point centre(const engine::Node* node) {
        return node->convertToWorldSpaceAR(engine::Point());
    }
    bool logged(const std::string& text) const {
        return std::any_of(logLines().begin(), logLines().end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    testing_support::TestFinger finger;
};

class BuyItemLayerTest : public ShopTabTest {};

// Rows below the third are out of the view when a column opens.
constexpr size_t kRowsInView = 3;

// An unaffordable price looks the same in both currencies: greyed button, red price.
void expectFirstDisplay(BuyItemLayer* layer, int coins, int gems, bool removeAdOwned) {
    for (int column : {0, 1}) {
        const std::vector<SShopItemData>& items = layer->getItems(column);
        for (size_t row = 0; row < items.size(); ++row) {
            const SShopItemData& item = items[row];
            SCOPED_TRACE(item.name);
            const bool sold = !(item.link == kRemoveAd && removeAdOwned);
            const bool gem = sold && gems >= item.gems;
            const bool coin = sold && coins >= item.coins;
            const bool inView = row < kRowsInView;
            EXPECT_EQ(item.gemButton->getStatusEnable(), gem);
            EXPECT_EQ(item.coinButton->getStatusEnable(), coin);
            EXPECT_EQ(item.gemButton->isEnabled(), gem && inView);
            EXPECT_EQ(item.coinButton->isEnabled(), coin && inView);
            EXPECT_EQ(item.gemPrice->getColor().g == 255, gems >= item.gems);
            EXPECT_EQ(item.coinPrice->getColor().g == 255, coins >= item.coins);
        }
    }
}

TEST_F(BuyItemLayerTest, ButtonsThatCannotBuyAreOffFromTheFirstDisplayOnAndAfterReopening) {
    struct Case {
        int coins, gems;
        bool removeAdOwned;
    };
    // The packaged prices: Heal 300 coins or 3 skulls, Constructor 6 skulls, No Ads 30000 or 60.
    for (Case c : {Case{0, 0, false}, Case{299, 3, false}, Case{300, 5, false}, Case{29999, 59, false},
                   Case{30000, 60, false}, Case{30000, 60, true}, Case{99999, 999, true}}) {
        SCOPED_TRACE(testing::Message()
                     << c.coins << " coins, " << c.gems << " skulls, remove-ad owned " << c.removeAdOwned);
        setBalance(c.coins, c.gems);
        store()->setRemoveAd(c.removeAdOwned);
        ShopLayer* shop = openShop(SHOP_TAB_BUY_ITEMS);
        ASSERT_NE(itemTab(shop), nullptr);
        ASSERT_EQ(itemTab(shop)->getItems(0).size(), 5u);
        expectFirstDisplay(itemTab(shop), c.coins, c.gems, c.removeAdOwned);
        // Off and on again, as under a closing box, and the tab built anew.
        shop->setEnable(false);
        shop->setEnable(true);
        expectFirstDisplay(itemTab(shop), c.coins, c.gems, c.removeAdOwned);
        shop->openTab(SHOP_TAB_BUY_SKULLS);
        shop->openTab(SHOP_TAB_BUY_ITEMS);
        expectFirstDisplay(itemTab(shop), c.coins, c.gems, c.removeAdOwned);
    }
}

TEST_F(BuyItemLayerTest, APurchaseSpendsAndGivesTogetherOrNotAtAll) {
    overlay.write("items.xml", kTestItems);
    struct Case {
        const char* item;
        bool withGems;
        int balance;
        bool removeAdOwned;
        bool bought;
    };
    // Heal, at 3 gems or 300 coins, is tried one short, exact and with more. No Ads is tried
    // unowned and owned, and the last two items have balance enough but nothing to give.
    const Case cases[] = {
        {"Heal", true, 2, false, false},      {"Heal", true, 3, false, true},
        {"Heal", true, 8, false, true},       {"Heal", false, 299, false, false},
        {"Heal", false, 300, false, true},    {"Heal", false, 950, false, true},
        {"No Ads", true, 60, false, true},    {"No Ads", true, 99, true, false},
        {"No Ads", false, 3000, false, true}, {"No Ads", false, 9999, true, false},
        {"Bogus", true, 50, false, false},    {"Bogus", false, 500, false, false},
        {"Nothing", true, 50, false, false},  {"Nothing", false, 500, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.item << (c.withGems ? " for gems with " : " for coins with ")
                                        << c.balance << (c.removeAdOwned ? ", owned" : ""));
        // The other currency at zero: a purchase that charges the wrong one shows.
        setBalance(c.withGems ? 0 : c.balance, c.withGems ? c.balance : 0);
        // Set in each case, since a purchase in the case before may have left it owned.
        store()->setRemoveAd(c.removeAdOwned);
        store()->save();
        ShopLayer* shop = openShop(SHOP_TAB_BUY_ITEMS);
        BuyItemLayer* layer = itemTab(shop);
        const SShopItemData& item = find(layer, c.item);
        // The price and the link are copied before the press: too few gems makes the shop change
        // tabs, after which item may refer to a layer that is gone.
        const int price = c.withGems ? item.gems : item.coins;
        const int before = getVariableCount(item.link);
        // The bogus link has no counter of its own, so Heal's is watched instead, to see that a
        // refused purchase does not land there.
        const std::string link = item.link, counted = item.link == "_itemBogusCount" ? kHeal : item.link;
        const int healBefore = getVariableCount(kHeal);

        // Straight to the handler: a press that reaches a button whatever its state.
        layer->onPlusPress((c.withGems ? item.gemButton : item.coinButton).get());

        const int spent = c.bought ? price : 0;
        // 950 coins less 300 leave 650; a refused purchase leaves the balance whole.
        EXPECT_EQ(store()->getPlayersGems(), c.withGems ? c.balance - spent : 0);
        EXPECT_EQ(store()->getPlayersCoins(), c.withGems ? 0 : c.balance - spent);
        if (link == kRemoveAd) {
            EXPECT_EQ(getVariableCount(link), c.bought || c.removeAdOwned ? 1 : 0);
        } else {
            // Heal bought once adds its amount of 2. The row is looked up again only after a
            // purchase, when the item tab is still open; a refusal may have led to the exchange.
            EXPECT_EQ(getVariableCount(counted),
                      (counted == kHeal ? healBefore : before) + (c.bought ? find(layer, c.item).amount : 0));
        }
        // Too few gems leads to the exchange and says why.
        const bool toExchange = c.withGems && !c.bought && std::string(c.item) == "Heal";
        // Of these cases only Heal with 2 gems goes to the exchange. Bogus and Nothing are refused
        // with gems to spare, so the shop stays on the item tab and shows no note.
        EXPECT_EQ(shop->getOpenTab(), toExchange ? SHOP_TAB_BUY_SKULLS : SHOP_TAB_BUY_ITEMS);
        EXPECT_EQ(shop->getNote().empty(), !toExchange);
        if (!toExchange) {
            const SShopItemData& after = find(layer, c.item);
            EXPECT_EQ(after.countLabel->getString(), std::to_string(getVariableCount(link)));
            if (link == kRemoveAd || !c.bought) {
                // After these cases remove-ad is owned, bought just now or before, so neither of
                // its buttons may work.
                EXPECT_FALSE(after.gemButton->isEnabled() && link == kRemoveAd);
                EXPECT_FALSE(after.coinButton->isEnabled() && link == kRemoveAd);
            }
        }
        // On disk already: a crash now loses nothing.
        const int gems = store()->getPlayersGems(), coins = store()->getPlayersCoins();
        const int count = getVariableCount(link);
        GlobalVariable::close();
        EXPECT_EQ(store()->getPlayersGems(), gems);
        EXPECT_EQ(store()->getPlayersCoins(), coins);
        EXPECT_EQ(getVariableCount(link), count);
        EXPECT_GE(gems, 0);
        EXPECT_GE(coins, 0);
    }
}

TEST_F(BuyItemLayerTest, RowsThatCannotGiveAnythingAreOffAndAThirdGroupIsLeftOut) {
    overlay.write("items.xml", kTestItems);
    // Plenty of both currencies, so a button can only be off because its row gives nothing.
    setBalance(99999, 999);
    BuyItemLayer* layer = itemTab(openShop(SHOP_TAB_BUY_ITEMS));
    // The rows that give nothing are still listed; the third group's Extra is in neither column.
    EXPECT_EQ(layer->getItems(0).size(), 3u);
    EXPECT_EQ(layer->getItems(1).size(), 2u);
    EXPECT_TRUE(logged("left out"));
    for (const char* name : {"Bogus", "Nothing"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(find(layer, name).gemButton->isEnabled());
        EXPECT_FALSE(find(layer, name).coinButton->isEnabled());
    }
    EXPECT_TRUE(find(layer, "Heal").coinButton->isEnabled());
}

TEST_F(BuyItemLayerTest, WithoutAStoreThereAreNoAdsAndNoOfferToRemoveThem) {
    unpinPlatformStore(); // the desktop: no Java activity
    BuyItemLayer* layer = itemTab(openShop(SHOP_TAB_BUY_ITEMS));
    ASSERT_NE(layer, nullptr);
    for (int column : {0, 1})
        for (const SShopItemData& item : layer->getItems(column))
            EXPECT_NE(item.link, kRemoveAd) << item.name;
    EXPECT_EQ(layer->getItems(1).size(), 2u) << "the crates stay";
}

TEST_F(BuyItemLayerTest, EveryRowOfTheBoughtCounterShowsTheNewCount) {
    overlay.write("items.xml", kTestItems);
    for (bool withGems : {true, false}) {
        SCOPED_TRACE(withGems ? "gems" : "coins");
        setBalance(5000, 50);
        BuyItemLayer* layer = itemTab(openShop(SHOP_TAB_BUY_ITEMS));
        const SShopItemData& heal = find(layer, "Heal");
        layer->onPlusPress((withGems ? heal.gemButton : heal.coinButton).get());
        const std::string count = std::to_string(getVariableCount(kHeal));
        // Heal stands in the left column and Medic Crate in the right, so a purchase in one has to
        // reach a label in the other.
        EXPECT_EQ(find(layer, "Heal").countLabel->getString(), count);
        EXPECT_EQ(find(layer, "Medic Crate").countLabel->getString(), count);
    }
}

TEST_F(BuyItemLayerTest, AfterAPurchaseButtonsOfRowsOutOfViewStayOffAndCoinButtonsFollowTheBalance) {
    for (bool withGems : {true, false}) {
        SCOPED_TRACE(withGems ? "gems" : "coins");
        // Enough for one Heal (300) and no more; the Engineer (500) never.
        setBalance(450, 50);
        BuyItemLayer* layer = itemTab(openShop(SHOP_TAB_BUY_ITEMS));
        const SShopItemData& heal = find(layer, "Heal");
        layer->onPlusPress((withGems ? heal.gemButton : heal.coinButton).get());
        const std::vector<SShopItemData>& left = layer->getItems(0);
        for (size_t row = kRowsInView; row < left.size(); ++row) {
            EXPECT_FALSE(left[row].gemButton->isEnabled()) << left[row].name;
            EXPECT_FALSE(left[row].coinButton->isEnabled()) << left[row].name;
        }
        EXPECT_EQ(find(layer, "Heal").coinButton->isEnabled(), withGems) << "150 coins left after coins";
        EXPECT_TRUE(find(layer, "Heal").gemButton->isEnabled());
        // The prices follow the new balance as the buttons do.
        expectFirstDisplay(layer, store()->getPlayersCoins(), store()->getPlayersGems(), false);
    }
    // A purchase that spends the last coin turns the price it paid red.
    setBalance(300, 0);
    BuyItemLayer* layer = itemTab(openShop(SHOP_TAB_BUY_ITEMS));
    layer->onPlusPress(find(layer, "Heal").coinButton.get());
    ASSERT_EQ(store()->getPlayersCoins(), 0);
    EXPECT_EQ(find(layer, "Heal").coinPrice->getColor(), shopPriceColour(false));
    EXPECT_FALSE(find(layer, "Heal").coinButton->isEnabled());
}

TEST_F(BuyItemLayerTest, ADragThatStartsOnABuyButtonScrollsAndDoesNotBuy) {
    setBalance(5000, 0);
    BuyItemLayer* layer = itemTab(openShop(SHOP_TAB_BUY_ITEMS));
    ScrollPanel* panel = layer->getPanel(0);
    const float rest = panel->getContentLayer()->getPositionY();
    const engine::Point start = centre(find(layer, "Heal").coinButton.get());
    finger.press(director()->convertToUI(start));
    // Six steps of 10, 60 in all, so the finger travels in small moves as a real drag does.
    for (int step = 1; step <= 6; ++step)
        finger.dragTo(director()->convertToUI(engine::Point(start.x, start.y + 10.0f * step)));
    finger.release();
    EXPECT_EQ(store()->getPlayersCoins(), 5000);
    EXPECT_GT(panel->getContentLayer()->getPositionY(), rest);
    // A tap on the same button, now higher up, still buys.
    tapWorld(centre(find(layer, "Heal").coinButton.get()));
    // 5000 less the 300 for one Heal; the tap took the button's place afresh because it moved with
    // the rows.
    EXPECT_EQ(store()->getPlayersCoins(), 4700);
}

TEST_F(BuyItemLayerTest, ButtonsScrolledPastTheClipAreOffEvenWhileTheirRowShows) {
    setBalance(5000, 50);
    BuyItemLayer* layer = itemTab(openShop(SHOP_TAB_BUY_ITEMS));
    ScrollPanel* panel = layer->getPanel(0);
    // From the second row's picture, clear of any button, the rows up by most of a row.
    const engine::Point start = panel->convertToWorldSpace(engine::Point(80, 280));
    finger.press(director()->convertToUI(start));
    for (int step = 1; step <= 13; ++step)
        finger.dragTo(director()->convertToUI(engine::Point(start.x, start.y + 10.0f * step)));
    finger.release();
    frames(1);
    const SShopItemData& heal = find(layer, "Heal");
    const engine::Rect clip = layer->getColumnClip(0);
    // The first row still shows its bottom, but its buttons stand above the clip, on the tabs.
    ASSERT_GT(centre(heal.gemButton.get()).y, clip.getMaxY());
    // A row that is partly in view is not enough: each button's own place against the clip
    // decides.
    EXPECT_FALSE(heal.gemButton->isEnabled());
    EXPECT_FALSE(heal.coinButton->isEnabled());
    EXPECT_TRUE(find(layer, "Napalm").gemButton->isEnabled()) << "the second row is in view";
    // What stands there is the tab above the list: the tap may switch tabs (and let this one
    // go) but never buys.
    tapWorld(centre(heal.gemButton.get()));
    EXPECT_EQ(store()->getPlayersGems(), 50);
}

// --- where the tabs stand on screen ------------------------------------------------------

struct Window {
    int width, height;
    // True for a player with high balances, stocked counters and remove-ad owned, which changes
    // what the buttons allow.
    bool rich;
};

class ShopTabsOnScreenTest : public ShopTabTest, public ::testing::WithParamInterface<Window> {
protected:
    void SetUp() override {
        ShopTabTest::SetUp();
        const Window w = GetParam();
        useSoftwareRenderer(w.width, w.height);
        GameApplication::fitToFrame(static_cast<float>(w.width), static_cast<float>(w.height));
        if (w.rich) {
            setBalance(54321, 1234);
            for (const char* link : {kHeal, "_itemNapalmCount", "_itemFireworkCount", "_itemConstructorCount",
                                     "_itemEngineerCount"})
                addVariableCount(link, 12);
            store()->setRemoveAd(true);
            store()->save();
        }
        if (const char* shots = std::getenv("BRINDLECAST_SHOTS"))
            m_shots = std::string(shots) + "/" + std::to_string(w.width) + "x" + std::to_string(w.height) +
                      (w.rich ? "-rich-" : "-new-");
    }
    void shot(const std::string& name) {
        if (m_shots.empty()) return;
        director()->drawScene();
        EXPECT_TRUE(engine::saveScreenshot(*director()->renderer(), m_shots + name + ".png"));
    }
    static engine::Rect worldBox(const engine::Node* node) {
        const engine::Rect box = node->boundingBox();
        const engine::Point a = node->getParent()->convertToWorldSpace(box.origin);
        const engine::Point b =
            node->getParent()->convertToWorldSpace(engine::Point(box.getMaxX(), box.getMaxY()));
        return engine::Rect(a.x, a.y, b.x - a.x, b.y - a.y);
    }
    static bool holds(const engine::Rect& outer, const engine::Rect& inner) {
        const float slack = 0.5f;
        return inner.getMinX() >= outer.getMinX() - slack && inner.getMaxX() <= outer.getMaxX() + slack &&
               inner.getMinY() >= outer.getMinY() - slack && inner.getMaxY() <= outer.getMaxY() + slack;
    }

    std::string m_shots;
};

TEST_P(ShopTabsOnScreenTest, TheFirstRowsAreDrawnWholeAndThePackagesLieOnThePanel) {
    ShopLayer* shop = openShop(SHOP_TAB_BUY_ITEMS);
    BuyItemLayer* layer = itemTab(shop);
    ASSERT_NE(layer, nullptr);
    for (int column : {0, 1}) {
        SCOPED_TRACE(column);
        const engine::Rect clip = layer->getColumnClip(column);
        // The rows' bars, taken from the panel's children in the order the rows were added.
        std::vector<const engine::Node*> bars;
        for (engine::Node* child : layer->getPanel(column)->getChildren())
            if (child->getZOrder() == 0 && dynamic_cast<engine::Sprite*>(child)) bars.push_back(child);
        ASSERT_GE(bars.size(), 3u);
        // The first three boards show whole, none cut by the view's edges; a bar's picture
        // has a transparent gap of 24 of its 150 points above its board.
        for (size_t row = 0; row < 3; ++row) {
            engine::Rect board = worldBox(bars[row]);
            board.size.height *= 126.0f / 150;
            EXPECT_TRUE(holds(clip, board)) << "row " << row;
        }
        EXPECT_TRUE(holds(clip, worldBox(layer->getItems(column).front().countLabel.get())));
        // What one purchase gives stands clear of the row's picture.
        const engine::Rect amount = worldBox(layer->getItems(column).front().amountLabel.get());
        const engine::Rect picture = worldBox(layer->getItems(column).front().picture.get());
        EXPECT_GE(amount.getMinX(), picture.getMaxX());
    }
    shot("items");
    if (!m_shots.empty()) { // the left column half a row down its list, to see its edges cut
        const engine::Point start = layer->getPanel(0)->convertToWorldSpace(engine::Point(80, 280));
        finger.press(director()->convertToUI(start));
        finger.dragTo(director()->convertToUI(engine::Point(start.x, start.y + 75)));
        finger.release();
        frames(1);
        shot("items-scrolled");
    }

    if (GetParam().rich) {
        shop->openTab(SHOP_TAB_BUY_SKULLS);
    } else {
        // Too few gems for the remove-ad offer: the shop turns to the exchange and says why.
        layer->onPlusPress(find(layer, "No Ads").gemButton.get());
        EXPECT_FALSE(shop->getNote().empty());
    }
    auto* gems = dynamic_cast<BuyGemsLayer*>(shop->getContent());
    ASSERT_NE(gems, nullptr);
    const engine::Node* pad = gems->getChildren().front();
    for (int package = 0; package < gems->getList()->getPackageCount(); ++package)
        EXPECT_TRUE(holds(worldBox(pad), worldBox(gems->getList()->getBar(package)))) << package;
    shot("gems");
    if (!GetParam().rich) {
        gems->getList()->onPricePress(gems->getList()->getButton(0)); // 300 coins of 1000
        EXPECT_FALSE(shop->getEnable());
        shot("warning");
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, ShopTabsOnScreenTest,
                         ::testing::Values(Window{960, 640, false}, Window{960, 640, true},
                                           Window{1280, 720, false}, Window{1280, 720, true}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so this
                             // gives 960x640Rich, without the dashes used in picture names.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height) + (info.param.rich ? "Rich" : "New");
                         });

} // namespace
