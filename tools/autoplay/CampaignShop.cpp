/*
 * Spends the player's gems and coins directly in the GlobalVariable store and returns a log line
 * for each exchange and purchase. shopBeforeLevel works in order of priority: the lock of the
 * level's world, then tower levels, then items. The first two are paid in gems, which gemsInHand
 * tops up from coins, so the items get the coins that remain. Balances are read from the store
 * again before each decision, and the store is saved once at the end.
 */
#include "CampaignShop.h"

#include "ItemStock.h"

#include "data/GameProperty.h"
#include "data/WorldLevelMatching.h"
#include "data/WorldLevelRecords.h"
#include "menus/ShopItemRows.h"
#include "progress/GlobalVariable.h"

#include <algorithm>

namespace autoplay {
namespace {

constexpr int kCoinsKept = 1000;
constexpr int kExchangeCoins = 1000, kExchangeGems = 10;
constexpr int kWorldReserveFrom = 13; // level of the world from which the next lock is kept
const char* const kKinds[4] = {"arrow", "slow", "bomb", "machine"};
const char* const kItemLinks[5] = {"_itemHealCount", "_itemNapalmCount", "_itemFireworkCount",
                                   "_itemConstructorCount", "_itemEngineerCount"};
const char* const kItemNames[5] = {"heal", "napalm", "firework", "constructor", "engineer"};

// Exchanges coins beyond the reserve until `gems` are in hand, if they can be.
bool gemsInHand(int gems, std::vector<std::string>& log) {
    GlobalVariable* store = GlobalVariable::instance();
    // With 2500 coins and 5 gems, a call for 20 gems makes one exchange, leaving 1500 coins and 15
    // gems, and returns false: a second would go below the 1000 kept. The exchange already made
    // stands.
    while (store->getPlayersGems() < gems && store->getPlayersCoins() - kExchangeCoins >= kCoinsKept) {
        store->addPlayerCoins(-kExchangeCoins);
        store->addPlayerGems(kExchangeGems);
        log.push_back("exchanged 1000 coins for 10 gems");
    }
    return store->getPlayersGems() >= gems;
}

// Gives 0 for a world past the last one or without data.
int worldCost(int world) {
    const SWorldData* data = world < WorldLevelMatching::instance()->getWorldSize()
                                 ? WorldLevelMatching::instance()->getWorldData(world)
                                 : nullptr;
    return data ? data->cost : 0;
}

// Has any level up to this one offered the item?
bool itemShown(int item, int level) {
    // n counts levels from 0, so the last one looked at is the level about to be played. Levels
    // without a map do not count as having shown anything.
    for (int n = 0; n < level; ++n) {
        const SWorldData* world = WorldLevelMatching::instance()->getWorldData(n / kLevelsPerWorld);
        const SLevelData* data = world ? world->levels[n % kLevelsPerWorld] : nullptr;
        if (data && !data->map.empty() && data->items[item]) return true;
    }
    return false;
}

} // namespace

std::vector<std::string> shopBeforeLevel(int level) {
    std::vector<std::string> log;
    GlobalVariable* store = GlobalVariable::instance();
    // world counts from 0 and inWorld from 1: level 1 gives world 0 and inWorld 1.
    const int world = (level - 1) / kLevelsPerWorld, inWorld = (level - 1) % kLevelsPerWorld + 1;
    if (!store->isUnlockWorld(world) && gemsInHand(worldCost(world), log)) {
        store->addPlayerGems(-worldCost(world));
        store->setUnlockWorld(world, true);
        log.push_back("opened world " + std::to_string(world + 1) + " for " +
                      std::to_string(worldCost(world)) + " gems");
    }
    const bool nextWorld = world + 1 < WorldLevelMatching::instance()->getWorldSize();
    // Gems held back from the tower purchases below. It falls to 0 when the next world is already
    // open.
    const int reserve = nextWorld && inWorld >= kWorldReserveFrom && !store->isUnlockWorld(world + 1)
                            ? worldCost(world + 1)
                            : 0;
    // Tower levels count from 0 here, so towerLevel 1 is logged as level 2. A tower that is too
    // dear is passed over, and a cheaper one later in the order may still be bought.
    for (int towerLevel = 1; towerLevel < 4; ++towerLevel)
        for (int kind = 0; kind < 4; ++kind) {
            if (store->isTowerUnlocked(towerLevel, kind)) continue;
            const int price = GameProperty::instance()->getUnlockTowerGemValue(kind, towerLevel);
            const int spare = store->getPlayersGems() - reserve;
            if (price <= 0) continue;
            // The shortfall may be at most 20 gems, two exchanges. With 65 gems, a reserve of 50
            // and a price of 30, spare is 15 and the shortfall 15; gemsInHand(80) exchanges twice
            // to reach 85, and the purchase leaves 55, still above the reserve.
            if (spare < price && !(price - spare <= 2 * kExchangeGems && gemsInHand(price + reserve, log)))
                continue;
            store->addPlayerGems(-price);
            store->setTowerUnlocked(towerLevel, kind, true);
            log.push_back(std::string("bought ") + kKinds[kind] + " " + std::to_string(towerLevel + 1) +
                          " for " + std::to_string(price) + " gems");
        }
    const ShopItemColumns columns = readShopItems("items.xml");
    // Each pass buys one piece, then looks at stock and coins again. Offers must cost more than 0
    // coins, so every purchase lowers the balance and the loop ends.
    for (bool bought = true; bought;) {
        bought = false;
        // The item furthest below its stock first, then the cheapest.
        const SShopItemData* pick = nullptr;
        for (const SShopItemData& offer : columns[0]) {
            const int item = static_cast<int>(
                std::find(std::begin(kItemLinks), std::end(kItemLinks), offer.link) - std::begin(kItemLinks));
            // A link that is not in kItemLinks gives index 5, which must be rejected before
            // itemShown uses it as an array index.
            if (item >= 5 || !itemShown(item, level) || offer.amount != 1 || offer.coins <= 0) continue;
            const int want = item == 4 ? 1 : 2;
            // With 1150 coins an offer at 200 is passed over, since 950 would be left.
            if (itemStock(item) >= want || store->getPlayersCoins() - offer.coins < kCoinsKept) continue;
            if (!pick || offer.coins < pick->coins) pick = &offer;
        }
        if (!pick) break;
        store->addPlayerCoins(-pick->coins);
        addVariableCount(pick->link, pick->amount);
        const size_t item = static_cast<size_t>(
            std::find(std::begin(kItemLinks), std::end(kItemLinks), pick->link) - std::begin(kItemLinks));
        log.push_back(std::string("bought a ") + kItemNames[item] + " for " + std::to_string(pick->coins) +
                      " coins");
        bought = true;
    }
    store->save();
    return log;
}

} // namespace autoplay
