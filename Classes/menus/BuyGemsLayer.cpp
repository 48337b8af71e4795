/*
 * Builds the panel sprite first, then places the package list by that panel's bounds and passes it
 * the caller's target, callback and host.
 */
#include "menus/BuyGemsLayer.h"

#include "engine/scene/Sprite.h"
#include "iFunction.h"
#include "media/iFunctionSprites.h"
#include "menus/BuyGemList.h"

BuyGemsLayer::BuyGemsLayer(engine::Ref* target, engine::SEL_MenuHandler callback, UserInterfaceLayer* host)
    : UserInterfaceLayer(0, 0) {
    const float r = getRetinaRatio();
    // If the panel picture fails to load, the list is placed from this default rectangle.
    engine::Rect pad;
    if (engine::Sprite* panel = createAnimationSprite("UI/menu/padShop.png", false, -1)) {
        addChild(panel, 0);
        pad = panel->boundingBox();
    }
    m_list = new BuyGemList(target, callback, host);
    m_list->setPosition(engine::Point(pad.origin.x + 32 * r, pad.origin.y + pad.size.height - 180 * r));
    // A UI child: the shop's enabling reaches the packages' buttons through this tab.
    addChildAsUI(m_list.get(), 1, 0);
}
