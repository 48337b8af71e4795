/*
 * Builds a menu item in two steps, so a failed init gives null instead of a half-made item, and
 * filters enable requests through the item's own flag.
 */
#include "shell/iMenuItem.h"

#include "shell/TouchTargets.h"

iMenuItem* iMenuItem::create(engine::Node* normal, engine::Node* pressed, engine::Node* disabled,
                             engine::Ref* target, engine::SEL_MenuHandler callback) {
    iMenuItem* item = new iMenuItem();
    if (!item->initWithNormalSprite(normal, pressed, disabled, target, callback)) {
        // Not autoreleased yet, so it is deleted directly.
        delete item;
        return nullptr;
    }
    item->autorelease();
    item->setHitSize(fingerSize());
    return item;
}

void iMenuItem::setEnabled(bool enable) {
    engine::MenuItemSprite::setEnabled(enable && m_statusEnable);
}
