/*
 * Holds one function pointer, set by fitShopDoor, and opens the shop through it. An unfitted door
 * fails the assertion, and yields null if execution goes on.
 */
#include "shell/ShopDoor.h"

#include "gameAssert.h"

namespace {
ShopMaker& fitted() {
    static ShopMaker maker = nullptr;
    return maker;
}
} // namespace

void fitShopDoor(ShopMaker maker) {
    fitted() = maker;
}

UserInterfaceLayer* createShopLayer(EShopTab firstTab, bool tabsLocked, engine::Ref* target,
                                    engine::SEL_MenuHandler callback) {
    gameAssert(fitted() != nullptr, "the shop door is fitted");
    return fitted() ? fitted()(firstTab, tabsLocked, target, callback) : nullptr;
}
