/*
 * A menu item that holds up to three child nodes as pictures and shows the one that fits its
 * state. The enabled and selected flags live in MenuItem; the overrides here change them through
 * the base first, then call updateImagesVisibility, which reads them. Setting a picture ends in
 * the same call.
 */
#include "engine/ui/MenuItemSprite.h"

#include "engine/base/Log.h"

namespace engine {

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Ref* target, SEL_MenuHandler selector) {
    return create(normal, selected, nullptr, target, selector);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Ref* target,
                                       SEL_MenuHandler selector) {
    auto* item = new MenuItemSprite();
    if (!item->initWithNormalSprite(normal, selected, disabled, target, selector)) {
        // The item is not autoreleased yet, so it is deleted directly; init fails before an image
        // is attached.
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Ref* target,
                                          SEL_MenuHandler selector) {
    if (!normal) {
        log(LogLevel::Warning, "ui", "MenuItemSprite: no normal image, item not created");
        return false;
    }
    initWithTarget(target, selector);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void MenuItemSprite::replaceImage(Node*& slot, Node* image) {
    if (slot == image) return;
    if (image) {
        // A node already shown elsewhere cannot become one of our images as well.
        if (image->getParent()) {
            log(LogLevel::Warning, "ui", "MenuItemSprite: image already has a parent, ignored");
            return;
        }
        image->setAnchorPoint(Point(0, 0));
        image->setPosition(0, 0);
        addChild(image);
    }
    // The old image leaves only once the new one is accepted, so a refused image changes nothing.
    // A null image just empties the slot.
    if (slot) removeChild(slot, true);
    slot = image;
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(m_normalImage, image);
    // Only the normal image sets the size, so the touch area stays the same when another picture
    // is shown.
    setContentSize(m_normalImage ? m_normalImage->getContentSize() : Size());
    updateImagesVisibility();
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(m_selectedImage, image);
    updateImagesVisibility();
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(m_disabledImage, image);
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility() {
    // Disabled outranks selected, and a missing picture falls back to the normal one: a disabled
    // item without a disabled image shows the normal one even while selected.
    Node* shown = m_normalImage;
    if (!m_enabled) {
        if (m_disabledImage) shown = m_disabledImage;
    } else if (m_selected && m_selectedImage) {
        shown = m_selectedImage;
    }
    for (Node* image : {m_normalImage, m_selectedImage, m_disabledImage}) {
        if (image) image->setVisible(image == shown);
    }
}

} // namespace engine
