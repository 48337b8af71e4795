/*
 * Turns the shop's item document into two columns of item data, and answers what may be bought or
 * shown. Reading does not reject bad values; the purchase rules do that later. Those rules stack:
 * the coin rule adds a balance check to the gem rule, which joins sellable with not yet owned.
 * Balances and ownership are asked of GlobalVariable on every call, so answers follow each
 * purchase.
 */
#include "menus/ShopItemRows.h"

#include "data/iScriptDocument.h"
#include "engine/base/Log.h"
#include "progress/GlobalVariable.h"

namespace {
const char* const kRemoveAdLink = "_isRemoveAd";
} // namespace

ShopItemColumns readShopItems(const std::string& document) {
    ShopItemColumns columns;
    pugi::xml_document doc;
    pugi::xml_node root = iScriptDocument::load(document, doc);
    size_t column = 0;
    for (pugi::xml_node group : root.children()) {
        // Skipped before the count moves on, so a comment or stray text between groups uses up no
        // column.
        if (group.type() != pugi::node_element) continue;
        if (column >= columns.size()) {
            engine::log(engine::LogLevel::Warning, "menu",
                        "%s: group \"%s\" left out, the shop has two columns", document.c_str(),
                        group.name());
            continue;
        }
        for (pugi::xml_node node : group.children()) {
            if (node.type() != pugi::node_element) continue;
            SShopItemData item;
            // A missing attribute reads as an empty string or 0, so an item without an amount is
            // listed but not sellable.
            item.name = node.attribute("name").as_string();
            item.gems = node.attribute("gems").as_int();
            item.coins = node.attribute("coins").as_int();
            item.amount = node.attribute("amount").as_int();
            item.link = node.attribute("link").as_string();
            item.img = node.attribute("img").as_string();
            columns[column].push_back(std::move(item));
        }
        ++column;
    }
    return columns;
}

bool isShopItemSellable(const SShopItemData& item) {
    // A count of 0 passes, as only a negative one rules the link out.
    return getVariableCount(item.link) >= 0 && item.amount > 0 && item.gems >= 0 && item.coins >= 0;
}

bool isShopItemOwned(const SShopItemData& item) {
    return item.link == kRemoveAdLink && GlobalVariable::instance()->isRemoveAd();
}

bool mayBuyWithGems(const SShopItemData& item) {
    return isShopItemSellable(item) && !isShopItemOwned(item);
}

bool mayBuyWithCoins(const SShopItemData& item) {
    return mayBuyWithGems(item) && canAfford(item, false);
}

bool canAfford(const SShopItemData& item, bool withGems) {
    GlobalVariable* store = GlobalVariable::instance();
    // A balance equal to the price is enough: 50 coins cover a price of 50.
    return withGems ? store->getPlayersGems() >= item.gems : store->getPlayersCoins() >= item.coins;
}

bool isShopItemOffered(const SShopItemData& item, bool platformHasAds) {
    return platformHasAds || item.link != kRemoveAdLink;
}

engine::Color3B shopPriceColour(bool affordable) {
    return affordable ? engine::Color3B(255, 255, 0) : engine::Color3B(255, 90, 70);
}
