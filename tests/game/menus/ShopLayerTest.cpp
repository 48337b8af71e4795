// The shop's frame on the packaged art: which tab opens and can be pressed, switching and
// keeping a tab, the way out (exit, back key) with the opener told once, the note that says
// why the shop switched, and each tab's panel whole above the coin bar.
#include "menus/ShopLayer.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioEngine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LabelBMFont.h"
#include "engine/ui/MenuItemToggle.h"
#include "game/data/RealResourcesTest.h"
#include "media/iFunctionSprites.h"
#include "menus/BuyGemsLayer.h"
#include "menus/BuyItemLayer.h"
#include "menus/GemsCoinsLayer.h"
#include "menus/TowerUpgradeLayer.h"
#include "tools/PicturePixels.h"

#include <typeinfo>

namespace {

// Counts the shop's call-backs, as an opening screen would hear them.
class Opener : public UserInterfaceLayer {
public:
    // Has no size or content of its own; it serves as the host for the modal shop and as the
    // target of its closing call.
    Opener() : UserInterfaceLayer(0, 0) {}
    void onShopClosed(engine::Ref* sender) {
        ++closed;
        lastSender = sender;
        // Has to be asked inside the call-back, because once the shop has gone the answer would be
        // false whatever the order had been.
        stillOpenWhenTold = isOpenModal(dynamic_cast<UserInterfaceLayer*>(sender));
    }
    int closed = 0;
    // Not retained, so it may only be compared by address unless the test holds the shop itself.
    engine::Ref* lastSender = nullptr;
    bool stillOpenWhenTold = false;
};

// Opens the shop as a modal on an Opener in a running scene, then calls the shop's handlers
// directly instead of tapping. A direct call also reaches a handler whose button is disabled.
class ShopLayerTest : public testing_support::RealResourcesTest {
protected:
    void SetUp() override {
        RealResourcesTest::SetUp();
        engine::AudioEngine::setInstance(std::make_unique<engine::NullAudioEngine>());
        engine::Scene* scene = engine::Scene::create();
        opener = new Opener();
        scene->addChild(opener, 0);
        director()->runWithScene(scene);
        frames(1);
    }
    void TearDown() override {
        // The scene and its layers are taken down while the audio engine still exists.
        director()->purge();
        engine::AudioEngine::shutdown();
        RealResourcesTest::TearDown();
    }
    // With told false both the target and the selector are null, the case of a screen that doesn't
    // want to hear of the closing. No frame is run here, so callers that need one run it
    // themselves.
    ShopLayer* open(EShopTab tab, bool told = true) {
        auto* shop = new ShopLayer(tab, false, told ? opener : nullptr,
                                   told ? engine::menuSelector(&Opener::onShopClosed) : nullptr);
        opener->addChildAsModal(shop, 10, 10);
        return shop;
    }
    // Recognises the content by its class, so a tab that is marked open but shows another tab's
    // layer fails. A null content gives false too.
    static bool contentIs(ShopLayer* shop, EShopTab tab) {
        UserInterfaceLayer* c = shop->getContent();
        switch (tab) {
        case SHOP_TAB_UPGRADE_TOWER:
            return dynamic_cast<TowerUpgradeLayer*>(c) != nullptr;
        case SHOP_TAB_BUY_ITEMS:
            return dynamic_cast<BuyItemLayer*>(c) != nullptr;
        case SHOP_TAB_BUY_SKULLS:
            return dynamic_cast<BuyGemsLayer*>(c) != nullptr;
        }
        return false;
    }
    // The open tab shows index 1 and is disabled whatever othersEnabled says; the flag applies to
    // the other two. Pass false while the shop itself is disabled.
    static void expectTabs(ShopLayer* shop, EShopTab open, bool othersEnabled) {
        for (int t = 0; t < 3; ++t) {
            SCOPED_TRACE(testing::Message() << "tab " << t);
            engine::MenuItemToggle* toggle = shop->getTab(static_cast<EShopTab>(t));
            // A failed assertion leaves this helper only; the calling test goes on.
            ASSERT_NE(toggle, nullptr);
            EXPECT_EQ(toggle->getSelectedIndex(), t == open ? 1u : 0u);
            EXPECT_EQ(toggle->isEnabled(), t != open && othersEnabled);
        }
    }

    Opener* opener = nullptr;
};

TEST_F(ShopLayerTest, EachTabOpensSelectedAndOffWithTheOthersPressable) {
    for (EShopTab tab : {SHOP_TAB_UPGRADE_TOWER, SHOP_TAB_BUY_ITEMS, SHOP_TAB_BUY_SKULLS}) {
        SCOPED_TRACE(testing::Message() << "opened on " << tab);
        ShopLayer* shop = open(tab);
        EXPECT_EQ(shop->getOpenTab(), tab);
        EXPECT_TRUE(contentIs(shop, tab));
        expectTabs(shop, tab, true);
        ASSERT_NE(shop->getCurrencyBar(), nullptr);
        EXPECT_FALSE(opener->getEnable()) << "the opener waits under the shop";
        // Each round closes its shop and runs a frame, so the next one opens on an opener without
        // modals.
        shop->onExitPress(shop->getExitButton());
        frames(1);
        EXPECT_EQ(opener->getModalCount(), 0u);
    }
}

TEST_F(ShopLayerTest, AnotherTabReplacesTheContentWhileTheOpenTabKeepsIt) {
    ShopLayer* shop = open(SHOP_TAB_UPGRADE_TOWER);
    // Holding the old content keeps it alive after the switch, so its parent can still be read.
    engine::RefPtr<UserInterfaceLayer> towers(shop->getContent());
    shop->onTabPress(shop->getTab(SHOP_TAB_BUY_ITEMS));
    EXPECT_TRUE(contentIs(shop, SHOP_TAB_BUY_ITEMS));
    EXPECT_EQ(towers->getParent(), nullptr) << "one content at a time";
    expectTabs(shop, SHOP_TAB_BUY_ITEMS, true);

    // Asking for the open tab again (a press that slips through, or openTab) keeps what the
    // player scrolled to.
    UserInterfaceLayer* items = shop->getContent();
    // Both ways in are tried, since the direct call to onTabPress gets past the disabled toggle.
    // The same pointer afterwards shows that the layer was not rebuilt.
    shop->openTab(SHOP_TAB_BUY_ITEMS);
    shop->onTabPress(shop->getTab(SHOP_TAB_BUY_ITEMS));
    EXPECT_EQ(shop->getContent(), items);

    // Under a message box and after it the open tab stays off, the others follow the shop.
    shop->setEnable(false);
    expectTabs(shop, SHOP_TAB_BUY_ITEMS, false);
    // Enabling the shop again must not simply enable every toggle, or the open tab would become
    // pressable.
    shop->setEnable(true);
    expectTabs(shop, SHOP_TAB_BUY_ITEMS, true);
    EXPECT_EQ(shop->getContent(), items);
}

TEST_F(ShopLayerTest, LeavingTellsTheOpenerOnceThenGivesItBack) {
    struct Case {
        const char* name;
        bool told;
        bool byBackKey;
    };
    for (const Case& c :
         {Case{"exit", true, false}, Case{"back key", true, true}, Case{"untold", false, false}}) {
        SCOPED_TRACE(c.name);
        // One opener serves all three cases, so its count starts again at zero for each.
        opener->closed = 0;
        ShopLayer* shop = open(SHOP_TAB_BUY_SKULLS, c.told);
        // Keeps the shop alive through the second exit press and the parent check after it has
        // been removed.
        engine::RefPtr<ShopLayer> held(shop);
        if (c.byBackKey) {
            shop->onBackPressed();
        } else {
            shop->onExitPress(shop->getExitButton());
            shop->onExitPress(shop->getExitButton()); // a second press in the same frame
        }
        frames(1);
        // The exit case presses twice and still expects one call; the untold case expects none,
        // and has to close without a target.
        EXPECT_EQ(opener->closed, c.told ? 1 : 0);
        if (c.told) {
            EXPECT_EQ(opener->lastSender, shop);
            EXPECT_TRUE(opener->stillOpenWhenTold) << "told before the shop goes";
        }
        EXPECT_EQ(held->getParent(), nullptr);
        EXPECT_EQ(opener->getModalCount(), 0u);
        EXPECT_TRUE(opener->getEnable());
    }
}

TEST_F(ShopLayerTest, ANoteSaysWhyTheShopSwitchedUntilTheNextTab) {
    ShopLayer* shop = open(SHOP_TAB_UPGRADE_TOWER);
    EXPECT_EQ(shop->getNote(), "");
    // The note comes in with openTab, while a press on a tab carries none and so clears it.
    shop->openTab(SHOP_TAB_BUY_SKULLS, "Not enough skulls for this");
    EXPECT_TRUE(contentIs(shop, SHOP_TAB_BUY_SKULLS));
    EXPECT_EQ(shop->getNote(), "Not enough skulls for this");
    shop->onTabPress(shop->getTab(SHOP_TAB_BUY_ITEMS));
    EXPECT_EQ(shop->getNote(), "");
}

TEST_F(ShopLayerTest, TheBarShowsTheBalancesAfterAPurchaseRefresh) {
    GlobalVariable* progress = GlobalVariable::instance();
    ShopLayer* shop = open(SHOP_TAB_BUY_SKULLS);
    // The balance is changed by a difference: with 100 coins this adds 12245 and ends at 12345,
    // whatever the player started with.
    progress->addPlayerCoins(12345 - progress->getPlayersCoins());
    progress->addPlayerGems(321 - progress->getPlayersGems());
    // Called directly and without a sender; the labels must take the new balances from the stored
    // progress.
    shop->onBuyFinish(nullptr);
    EXPECT_EQ(shop->getCurrencyBar()->getCoinsLabel()->getString(), "12345");
    EXPECT_EQ(shop->getCurrencyBar()->getGemsLabel()->getString(), "321");
    EXPECT_EQ(ShopLayer::findShop(shop->getContent()), shop);
    // The search goes upwards from the node it is given, so the opener finds nothing even though
    // the shop is open on it.
    EXPECT_EQ(ShopLayer::findShop(opener), nullptr);
}

// The coin bar stands over the shop's lowest strip: every tab's panel must end above it, or its
// bottom edge hides behind the planks.
TEST_F(ShopLayerTest, EveryTabsPanelEndsAboveTheCoinBar) {
    const tool_tests::Picture pad =
        tool_tests::loadPicture(std::string(BRINDLECAST_SOURCE_RESOURCES) + "/UI/menu/padShop.png");
    ASSERT_TRUE(pad.loaded());
    // Picture rows count from the top, so the search starts at the last row and moves up past the
    // transparent ones.
    int lowest = pad.h - 1; // the frame's lowest opaque row down the panel's middle
    while (lowest > 0 && pad.alphaAt(pad.w / 2, lowest) == 0) --lowest;
    // Looks at direct children only and takes the first sprite among them, so the panel and the
    // bar's picture must come before any other sprite there.
    const auto firstSprite = [](engine::Node* node) -> engine::Sprite* {
        for (engine::Node* child : node->getChildren())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) return sprite;
        return nullptr;
    };
    // A bounding box is in the parent's coordinates, so its corner is converted through the
    // parent. The size is taken over unchanged, which fits as long as no ancestor is scaled.
    const auto worldBox = [](const engine::Node* node) {
        const engine::Rect box = node->boundingBox();
        const engine::Point low = node->getParent()->convertToWorldSpace(box.origin);
        return engine::Rect(low.x, low.y, box.size.width, box.size.height);
    };
    ShopLayer* shop = open(SHOP_TAB_UPGRADE_TOWER);
    for (EShopTab tab : {SHOP_TAB_UPGRADE_TOWER, SHOP_TAB_BUY_ITEMS, SHOP_TAB_BUY_SKULLS}) {
        SCOPED_TRACE(tab);
        shop->openTab(tab);
        frames(1);
        engine::Sprite* panel = firstSprite(shop->getContent());
        engine::Sprite* bar = firstSprite(shop->getCurrencyBar());
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(bar, nullptr);
        // Makes sure the sprite found uses the texture of the picture measured above; otherwise
        // the row count would say nothing about it.
        EXPECT_EQ(panel->getTexture(), getSpriteSingle("UI/menu/padShop.png", false)->getTexture());
        const engine::Rect box = worldBox(panel);
        // Lifts the box's bottom by the share of empty rows below the frame. With a picture 500
        // rows high and the lowest opaque row at 489, 10 rows are empty, so the frame ends 2% of
        // the box height above the box's bottom.
        const float frameBottom = box.getMinY() + box.size.height * float(pad.h - 1 - lowest) / float(pad.h);
        // Half a unit of overlap is allowed for rounding.
        EXPECT_GE(frameBottom, worldBox(bar).getMaxY() - 0.5f);
    }
}

} // namespace
