// The shop as every screen opens it. The game-over dialog, the result and the HUD (play/) open
// the shop (menus/) without including it: the program fits the door with the shop's maker.
#pragma once

#include "engine/base/Selectors.h"

class UserInterfaceLayer;

// The value is also the tab toggle's tag.
enum EShopTab {
    SHOP_TAB_UPGRADE_TOWER = 0,
    SHOP_TAB_BUY_ITEMS = 1,
    SHOP_TAB_BUY_SKULLS = 2,
};

// A new shop open on `firstTab`, not yet added anywhere: the caller adds it with
// addChildAsModal. On leaving, `callback` is called on `target` (when both are set) with the
// shop as sender, before the shop takes itself off its parent.
UserInterfaceLayer* createShopLayer(EShopTab firstTab, bool tabsLocked, engine::Ref* target,
                                    engine::SEL_MenuHandler callback);

using ShopMaker = UserInterfaceLayer* (*)(EShopTab firstTab, bool tabsLocked, engine::Ref* target,
                                          engine::SEL_MenuHandler callback);
void fitShopDoor(ShopMaker maker);
