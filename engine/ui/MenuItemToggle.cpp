/*
 * Keeps a retained list of sub-items and puts the one at the selected index on stage as a child.
 * Adding the first item or changing the index ends in showSelected, which swaps the child and
 * refits the content size. Pressed state goes to the shown item alone, while enabled state goes to
 * the whole list.
 */
#include "engine/ui/MenuItemToggle.h"

#include "engine/base/Log.h"

namespace engine {

MenuItemToggle* MenuItemToggle::createWithTarget(Ref* target, SEL_MenuHandler selector,
                                                 std::vector<MenuItem*> items) {
    auto* toggle = new MenuItemToggle();
    toggle->initWithTarget(target, selector, std::move(items));
    toggle->autorelease();
    return toggle;
}

MenuItemToggle::MenuItemToggle() {
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

bool MenuItemToggle::initWithTarget(Ref* target, SEL_MenuHandler selector, std::vector<MenuItem*> items) {
    MenuItem::initWithTarget(target, selector);
    for (MenuItem* item : items) addSubItem(item);
    return true;
}

void MenuItemToggle::addSubItem(MenuItem* item) {
    if (!item) {
        log(LogLevel::Warning, "ui", "MenuItemToggle: null sub-item skipped");
        return;
    }
    m_subItems.emplace_back(item);
    // A late addition takes the toggle's present state, because setEnabled reaches only items
    // already listed.
    item->setEnabled(m_enabled);
    if (m_subItems.size() == 1) showSelected();
}

void MenuItemToggle::setSelectedIndex(unsigned int index) {
    if (index >= m_subItems.size()) {
        log(LogLevel::Warning, "ui", "MenuItemToggle: index %u out of range (%zu sub-items), kept %u", index,
            m_subItems.size(), m_selectedIndex);
        return;
    }
    if (index == m_selectedIndex && m_shown) return;
    m_selectedIndex = index;
    showSelected();
}

MenuItem* MenuItemToggle::selectedItem() const {
    return m_selectedIndex < m_subItems.size() ? m_subItems[m_selectedIndex].get() : nullptr;
}

void MenuItemToggle::showSelected() {
    MenuItem* next = selectedItem();
    if (m_shown == next) return;
    if (m_shown) {
        // A pressed look must not stick to a sub-item that goes off stage.
        m_shown->unselected();
        // The list still holds a reference, so detaching does not destroy the item.
        removeChild(m_shown, false);
    }
    m_shown = next;
    if (!m_shown) {
        setContentSize(Size());
        return;
    }
    if (m_shown->getParent()) m_shown->removeFromParentAndCleanup(false);
    addChild(m_shown);
    Size size = m_shown->getContentSize();
    // The box follows the shown item: one of 100 by 40 anchored at (0.5, 0.5) is placed at (50,
    // 20).
    setContentSize(size);
    // Centred in our box whatever the sub-item's anchor, so the toggle's anchor governs.
    m_shown->setPosition(size.width * m_shown->getAnchorPoint().x, size.height * m_shown->getAnchorPoint().y);
    if (m_selected) m_shown->selected();
}

void MenuItemToggle::activate() {
    // Checked before advancing, so a disabled toggle keeps its index.
    if (!m_enabled) return;
    // An empty list would mean modulo zero. With three items, index 2 gives (2 + 1) % 3 = 0.
    if (!m_subItems.empty())
        setSelectedIndex((m_selectedIndex + 1) % static_cast<unsigned int>(m_subItems.size()));
    MenuItem::activate();
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    if (m_shown) m_shown->selected();
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    if (m_shown) m_shown->unselected();
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    for (const RefPtr<MenuItem>& item : m_subItems) item->setEnabled(enabled);
}

} // namespace engine
