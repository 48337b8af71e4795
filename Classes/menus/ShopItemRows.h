// The items the shop sells for gems or coins, as "items.xml" lists them, and the rules that
// decide which of them a player may buy right now.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LabelBMFont.h"
#include "shell/iMenuItem.h"

#include <array>
#include <string>
#include <vector>

struct SShopItemData {
    std::string name;
    int gems = 0;
    int coins = 0;
    // What one purchase adds to the counter named by `link`.
    int amount = 0;
    std::string link;
    // The row picture, "UI/menu/" + img.
    std::string img;
    // Built with the row.
    engine::RefPtr<iMenuItem> gemButton;
    engine::RefPtr<iMenuItem> coinButton;
    engine::RefPtr<engine::LabelBMFont> countLabel, amountLabel;
    engine::RefPtr<engine::Sprite> picture;
    engine::RefPtr<engine::LabelBMFont> gemPrice, coinPrice;
};

// The left column and the right column.
using ShopItemColumns = std::array<std::vector<SShopItemData>, 2>;

// Every group of the document fills one column in order; a group past the second has no
// column and is left out with a log line.
ShopItemColumns readShopItems(const std::string& document);

// Whether a purchase can give anything: a counter the progress store knows, a positive amount
// and no negative price (which would pay the player for buying).
bool isShopItemSellable(const SShopItemData& item);
// The remove-ad offer, once bought, is owned for good.
bool isShopItemOwned(const SShopItemData& item);
// Gem prices are not checked here: a press without enough gems leads to the gem exchange.
bool mayBuyWithGems(const SShopItemData& item);
bool mayBuyWithCoins(const SShopItemData& item);
// The balance covers the price. An unaffordable price looks the same in both currencies: a
// red price and a greyed button.
bool canAfford(const SShopItemData& item, bool withGems);
// The colour of a price in the shop, in either currency and on either tab: yellow when the
// balance covers it, red when it does not.
engine::Color3B shopPriceColour(bool affordable);
// The offers a platform without ads has no use for (the remove-ad item) are left out there.
bool isShopItemOffered(const SShopItemData& item, bool platformHasAds);
