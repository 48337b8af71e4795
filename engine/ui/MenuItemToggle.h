// A menu item that cycles through sub-items (sound on / sound off): it shows one of them,
// and each tap moves to the next, wrapping, before the call-back runs.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/ui/MenuItem.h"

#include <vector>

namespace engine {

class MenuItemToggle : public MenuItem {
public:
    // Null entries are skipped with a log line. The first item is shown.
    static MenuItemToggle* createWithTarget(Ref* target, SEL_MenuHandler selector,
                                            std::vector<MenuItem*> items);

    bool initWithTarget(Ref* target, SEL_MenuHandler selector, std::vector<MenuItem*> items);
    // Appends a sub-item (retained); the first one added becomes the shown one.
    void addSubItem(MenuItem* item);
    const std::vector<RefPtr<MenuItem>>& getSubItems() const { return m_subItems; }

    // Out of range: a log line, and the selection stays.
    void setSelectedIndex(unsigned int index);
    unsigned int getSelectedIndex() const { return m_selectedIndex; }
    // The shown sub-item, or nullptr when there are none.
    MenuItem* selectedItem() const;

    // Advances to the next sub-item, then calls back (which can read the new index).
    void activate() override;
    void selected() override;
    void unselected() override;
    // Passed on to every sub-item, so each shows its disabled look.
    void setEnabled(bool enabled) override;

protected:
    MenuItemToggle();

private:
    void showSelected();

    std::vector<RefPtr<MenuItem>> m_subItems;
    unsigned int m_selectedIndex = 0;
    // The sub-item currently our child; only that one is in the scene graph.
    MenuItem* m_shown = nullptr;
};

} // namespace engine
