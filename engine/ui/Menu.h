// A layer of menu items that turns touches into presses. While on stage it is a targeted,
// swallowing touch delegate at the menu priority, so it sees touches before the game's
// layers and keeps the ones that land on its items.
//
// A new menu stands at the window centre, ignores its anchor for positioning and covers the
// window: an item at (0, 0) shows at the centre of the screen.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/ui/MenuItem.h"

#include <vector>

namespace engine {

class Menu : public Layer {
public:
    static constexpr float DEFAULT_PADDING = 5.0f;

    static Menu* create();
    // Null entries are skipped with a log line.
    static Menu* create(std::vector<MenuItem*> items);

    Menu();

    // A disabled menu claims no touches; a press under way is let go without a call-back.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    // Stacks the children top to bottom (first child on top) with `padding` points between
    // their scaled boxes, the column centred on the menu's origin.
    void alignItemsVertically() { alignItemsVerticallyWithPadding(DEFAULT_PADDING); }
    void alignItemsVerticallyWithPadding(float padding);
    // Left to right (first child leftmost), the row centred on the menu's origin.
    void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(DEFAULT_PADDING); }
    void alignItemsHorizontallyWithPadding(float padding);

    // The item being pressed right now, or nullptr.
    MenuItem* getSelectedItem() const { return m_selectedItem.get(); }

    // Targeted and swallowing, at getTouchPriority() (the menu priority unless changed).
    void registerWithTouchDispatcher() override;
    void onExit() override;

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

protected:
    // The topmost visible, enabled item under the touch, or nullptr.
    MenuItem* itemForTouch(const Touch* touch) const;

private:
    bool isShownOnScreen() const;
    void select(MenuItem* item);
    void stopTracking();

    bool m_enabled = true;
    // Only compared, never dereferenced: the touch being tracked, or nullptr.
    const Touch* m_trackedTouch = nullptr;
    // Retained: an item removed while pressed must stay valid until the press ends.
    RefPtr<MenuItem> m_selectedItem;
};

} // namespace engine
