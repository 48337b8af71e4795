#include "shell/UserInterfaceLayer.h"

#include "engine/base/Log.h"
#include "shell/ButtonPictures.h"
#include "shell/iMenuItem.h"

#include <algorithm>

using shell_detail::buttonPictureName;
using shell_detail::makePicture;

UserInterfaceLayer::UserInterfaceLayer(float x, float y) : parentLayer(x, y) {}

void UserInterfaceLayer::addMenuItem(engine::MenuItem* item, int index, int zOrder) {
    if (!item) {
        engine::log("UserInterfaceLayer: no menu item to add to menu %d", index);
        return;
    }
    getMenu(index, zOrder)->addChild(item);
    m_menuItems.emplace_back(item);
}

engine::Menu* UserInterfaceLayer::getMenu(int index, int zOrder) {
    auto found = m_menus.find(index);
    // A menu a subclass took off this layer is not ours any more: make a fresh one.
    if (found != m_menus.end() && found->second->getParent() == this) return found->second.get();
    engine::Menu* menu = engine::Menu::create();
    addChild(menu, zOrder);
    m_menus[index] = menu;
    return menu;
}

void UserInterfaceLayer::clearMenu(int index) {
    auto found = m_menus.find(index);
    if (found == m_menus.end()) return;
    engine::Menu* menu = found->second.get();
    for (engine::Node* child : menu->getChildren()) {
        std::erase_if(m_menuItems, [child](const engine::RefPtr<engine::MenuItem>& item) {
            return static_cast<engine::Node*>(item.get()) == child;
        });
    }
    menu->removeAllChildrenWithCleanup(true);
}

iMenuItem* UserInterfaceLayer::createMenuItem(const char* stem, engine::SEL_MenuHandler callback, int tag) {
    iMenuItem* item = iMenuItem::create(
        makePicture(buttonPictureName("%s.png", stem)), makePicture(buttonPictureName("%sPress.png", stem)),
        makePicture(buttonPictureName("%sDisable.png", stem)), this, callback);
    if (item && tag != -1) item->setTag(tag);
    return item;
}

engine::MenuItemToggle* UserInterfaceLayer::createMenuItemToggle(const char* stem,
                                                                 engine::SEL_MenuHandler callback, int tag) {
    const std::string normal = buttonPictureName("%s.png", stem);
    const std::string pressed = buttonPictureName("%sPress.png", stem);
    const std::string disabled = buttonPictureName("%sDisable.png", stem);
    // A picture can sit in one place only, so every look gets its own sprites.
    engine::MenuItem* a =
        engine::MenuItemSprite::create(makePicture(normal), makePicture(normal), nullptr, nullptr);
    engine::MenuItem* b =
        engine::MenuItemSprite::create(makePicture(pressed), makePicture(pressed), nullptr, nullptr);
    engine::MenuItem* c =
        engine::MenuItemSprite::create(makePicture(disabled), makePicture(pressed), nullptr, nullptr);
    engine::MenuItemToggle* toggle = engine::MenuItemToggle::createWithTarget(this, callback, {a, b, c});
    if (toggle && tag != -1) toggle->setTag(tag);
    return toggle;
}

void UserInterfaceLayer::addChildAsModal(UserInterfaceLayer* child, int zOrder, int tag) {
    if (!child) {
        engine::log("UserInterfaceLayer: no dialog to open");
        return;
    }
    setEnable(false);
    addChild(child, zOrder, tag);
    m_modalStack.emplace_back(child);
}

void UserInterfaceLayer::removeChildModal(UserInterfaceLayer* child) {
    if (m_modalStack.empty()) return;
    if (m_modalStack.back().get() != child) {
        engine::log("remove modal not correct sequence!!!!");
        return;
    }
    // Usually called from the dialog's own button: it must outlive the call-back that asked.
    child->retain();
    child->autorelease();
    m_modalStack.pop_back();
    removeChild(child, false);
    if (m_modalStack.empty()) setEnable(true);
}

void UserInterfaceLayer::addChildAsUI(UserInterfaceLayer* child, int zOrder, int tag) {
    if (!child) {
        engine::log("UserInterfaceLayer: no UI layer to add");
        return;
    }
    addChild(child, zOrder, tag);
    m_uiChildren.emplace_back(child);
}

void UserInterfaceLayer::setEnable(bool enable) {
    // Copies: an override reached from here may add or clear items while we walk them.
    const auto items = m_menuItems;
    for (const auto& item : items) item->setEnabled(enable);
    const auto children = m_uiChildren;
    for (const auto& child : children) child->setEnable(enable);
    m_enable = enable;
}
