// A clipped vertical list of rows (a background sprite per row, buttons, extra sprites and
// labels) that the player drags up and down. Buttons of rows outside the visible area are
// switched off so they cannot be tapped. The item shop shows its two columns in two panels.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/Menu.h"
#include "media/ScrollPressGuard.h"

#include <vector>

namespace engine {
class LabelBMFont;
class LabelTTF;
class MenuItem;
class Sprite;
} // namespace engine

class ScrollPanel : public engine::Layer {
public:
    // `view`: where the content area lies in the panel's space. `clip`: the window rectangle
    // (window pixels, origin bottom-left) outside which nothing of the panel is drawn.
    // Autoreleased, touch enabled.
    static ScrollPanel* createWithRects(const engine::Rect& view, const engine::Rect& clip);
    static ScrollPanel* createWithColorAndRects(const engine::Color4B& colour, const engine::Rect& view,
                                                const engine::Rect& clip);

    // Rows. Every element already stands where it belongs inside its row; the panel moves it
    // to the row's place below the rows before it. A row added with `focus` goes to the focus
    // elements instead and takes no room. The shop's form first:
    void addItemVertical(engine::Sprite* background, const std::vector<engine::Sprite*>& sprites,
                         const std::vector<engine::MenuItem*>& items,
                         const std::vector<engine::LabelBMFont*>& labels, bool focus);
    // A row that is one button, as tall as the button.
    void addItemVertical(engine::MenuItem* item, bool focus);
    void addItemVertical(engine::Sprite* background, bool focus);
    void addItemVertical(engine::Sprite* background, engine::MenuItem* item, bool focus);
    void addItemVertical(engine::Sprite* background, engine::MenuItem* item, engine::LabelBMFont* label,
                         bool focus);
    void addItemVertical(engine::Sprite* background, engine::MenuItem* item, engine::LabelTTF* label,
                         bool focus);
    void addItemVertical(engine::Sprite* background, engine::MenuItem* item, engine::LabelBMFont* label,
                         engine::LabelTTF* text, bool focus);
    void addItemVertical(engine::Sprite* background, engine::MenuItem* item, engine::LabelBMFont* first,
                         engine::LabelBMFont* second, engine::LabelTTF* text, bool focus);
    void addItemVertical(engine::Sprite* background, engine::MenuItem* item, engine::LabelBMFont* first,
                         engine::LabelBMFont* second, engine::LabelBMFont* third, bool focus);
    void addItemVertical(engine::Sprite* background, engine::MenuItem* first, engine::MenuItem* second,
                         bool focus);

    // Buttons of rows wholly outside the view are off, the others on (while touch is on).
    // The panel calls it after each row and each scroll step; call it after changing items.
    void checkEnableMenuItem();
    // Shows the focus elements when the focus row is in view.
    void checkForDisplayFocusIndex();
    engine::Size getContentLayerSize() const;
    void setContentLayerColor(const engine::Color4B& colour);

    virtual void addChildInContentLayer(engine::Node* node);
    virtual void addChildInContentLayer(engine::Node* node, int z);
    virtual void addChildInContentLayer(engine::Node* node, int z, int tag);
    virtual bool getIsTouchInContentLayer(const engine::Touch* touch) const;
    // Touch handling, and every button of the rows with it.
    virtual void setIsTouchEnabled(bool on);
    virtual engine::Menu* getItemMenu() const { return m_itemMenu.get(); }
    virtual void setItemMenu(engine::Menu* menu);
    virtual engine::LayerColor* getContentLayer() const { return m_contentLayer.get(); }
    virtual void setContentLayer(engine::LayerColor* layer);
    virtual bool getIsLockHorizontal() const { return m_lockHorizontal; }
    virtual void setIsLockHorizontal(bool lock) { m_lockHorizontal = lock; }
    virtual bool getIsLockVertical() const { return m_lockVertical; }
    virtual void setIsLockVertical(bool lock) { m_lockVertical = lock; }
    virtual bool getIsScrolling() const { return m_scrolling; }
    virtual void setIsScrolling(bool scrolling) { m_scrolling = scrolling; }
    virtual engine::Menu* getfocusMenu() const { return m_focusMenu.get(); }
    virtual void setfocusMenu(engine::Menu* menu);

    // The height of all rows so far, and how many rows (focus rows not counted).
    float getTotalHeight() const { return m_total; }
    int getRowCount() const { return m_rowCount; }
    const engine::Rect& getViewRect() const { return m_view; }
    const engine::Rect& getClipRect() const { return m_clip; }

    void visit(engine::RenderContext& context, const engine::AffineTransform& parentTransform) override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

private:
    ScrollPanel(const engine::Rect& view, const engine::Rect& clip);
    // One row: the buttons first, then the background (which takes the room), then the rest.
    // `advance` is what takes the room: the background, or else the first button.
    void addRow(engine::Sprite* background, const std::vector<engine::Sprite*>& sprites,
                const std::vector<engine::MenuItem*>& items, const std::vector<engine::Node*>& labels,
                bool focus);
    void moveRowsBy(float dy);

    engine::Rect m_view;
    engine::Rect m_clip;
    engine::RefPtr<engine::LayerColor> m_contentLayer;
    engine::RefPtr<engine::Menu> m_itemMenu;
    engine::RefPtr<engine::Menu> m_focusMenu;
    // The rows' sprites and labels, moved with the content.
    std::vector<engine::RefPtr<engine::Node>> m_rowNodes;
    std::vector<engine::RefPtr<engine::Node>> m_focusNodes;
    // How many buttons each row brought, in order: rows need not all have as many.
    std::vector<int> m_rowItems;
    engine::Point m_touchStart;
    engine::Point m_touchCurrent;
    bool m_lockHorizontal = true;
    bool m_lockVertical = false;
    bool m_scrolling = false;
    float m_total = 0;
    float m_rowHeight = 0;
    float m_scrolled = 0;
    int m_itemsPerRow = 0;
    int m_rowCount = 0;
    int m_focusIndex = -1;
    ScrollPressGuard m_guard{*this};
};
