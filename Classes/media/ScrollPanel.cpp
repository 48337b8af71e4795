/*
 * Shows rows of sprites, labels and buttons inside a clipped view and scrolls them vertically.
 * addRow stacks the rows by m_total, the height used so far, which is also the distance from the
 * content's top to the next row. The content layer is the reference for scrolling: the row parts
 * are not its children, but moveRowsBy shifts them by the same amount. After a row is added or a
 * drag moves the content, the buttons are switched by which rows are in view. Focus elements are
 * kept apart, in their own menu and list, and do not scroll.
 */
#include "media/ScrollPanel.h"

#include "engine/base/Log.h"
#include "engine/platform/Director.h"
#include "engine/platform/Touch.h"
#include "engine/render/RenderContext.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LabelBMFont.h"
#include "engine/ui/LabelTTF.h"
#include "engine/ui/MenuItem.h"

#include <algorithm>

namespace {

// A menu whose space is the panel's: it covers the window and stands on its centre, by its
// anchor, so an item's position in the menu is its position in the panel.
engine::Menu* panelMenu() {
    engine::Menu* menu = engine::Menu::create();
    const engine::Size win = engine::Director::instance()->getWinSize();
    menu->ignoreAnchorPointForPosition(false);
    menu->setPosition(engine::Point(win.width / 2, win.height / 2));
    return menu;
}

} // namespace

ScrollPanel::ScrollPanel(const engine::Rect& view, const engine::Rect& clip) : m_view(view), m_clip(clip) {
    const engine::Size design(960, 640);
    const float scale = engine::Director::instance()->getContentScaleFactor();
    setContentSize(engine::Size(design.width * scale, design.height * scale));

    // Alpha 0 keeps the layer unseen until a colour is set, yet its size and position carry the
    // scroll calculations.
    m_contentLayer =
        engine::LayerColor::create(engine::Color4B(120, 120, 120, 0), view.size.width, view.size.height);
    m_contentLayer->ignoreAnchorPointForPosition(false);
    // Anchored in its middle and placed on the view's middle, so its position is the centre of the
    // content. addRow, checkEnableMenuItem and onTouchMoved add or subtract h / 2 on that
    // assumption.
    m_contentLayer->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_contentLayer->setPosition(engine::Point(view.getMidX(), view.getMidY()));
    addChild(m_contentLayer.get(), 0);

    m_itemMenu = panelMenu();
    addChild(m_itemMenu.get(), 1);
    // Stands at z 11, over the rows at 0 and 1 and the focus sprites at 10.
    m_focusMenu = panelMenu();
    addChild(m_focusMenu.get(), 11);

    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(0);
    setTouchEnabled(true);
}

ScrollPanel* ScrollPanel::createWithRects(const engine::Rect& view, const engine::Rect& clip) {
    auto* panel = new ScrollPanel(view, clip);
    panel->autorelease();
    return panel;
}

ScrollPanel* ScrollPanel::createWithColorAndRects(const engine::Color4B& colour, const engine::Rect& view,
                                                  const engine::Rect& clip) {
    ScrollPanel* panel = createWithRects(view, clip);
    panel->setContentLayerColor(colour);
    return panel;
}

void ScrollPanel::setContentLayerColor(const engine::Color4B& colour) {
    m_contentLayer->setColor(engine::Color3B(colour.r, colour.g, colour.b));
    m_contentLayer->setOpacity(colour.a);
}

engine::Size ScrollPanel::getContentLayerSize() const {
    return m_contentLayer->getContentSize();
}

// --- rows ------------------------------------------------------------------------------

void ScrollPanel::addRow(engine::Sprite* background, const std::vector<engine::Sprite*>& sprites,
                         const std::vector<engine::MenuItem*>& items,
                         const std::vector<engine::Node*>& labels, bool focus) {
    // Read again for each row: after a scroll c already holds the shift, so a row added then lands
    // in line with the earlier ones.
    const engine::Point c = m_contentLayer->getPosition();
    const float h = getContentLayerSize().height;
    // Without a background the first button takes the room.
    engine::Node* advancing = background;
    if (!advancing && !items.empty()) advancing = items.front();

    for (engine::MenuItem* item : items) {
        if (!item) continue;
        const engine::Point at = item->getPosition();
        if (focus) {
            m_focusMenu->addChild(item);
            item->setPosition(engine::Point(at.x, at.y + m_rowHeight));
        } else {
            m_itemMenu->addChild(item);
            // c.y is left out because moveRowsBy shifts the whole menu; adding it here would count
            // the scroll twice.
            item->setPosition(engine::Point(at.x + c.x, at.y + h - m_total));
        }
    }
    // Puts a sprite or label straight on the panel. An ordinary one is measured from the content's
    // top edge, c.y + h / 2, lowered by m_total; a focus one from the bottom edge, c.y - h / 2,
    // raised by focusLift.
    auto place = [&](engine::Node* node, int z, int focusZ, float focusLift) {
        const engine::Point at = node->getPosition();
        if (focus) {
            node->setPosition(engine::Point(c.x + at.x, c.y + at.y - h / 2 + focusLift));
            addChild(node, focusZ);
            m_focusNodes.emplace_back(node);
        } else {
            node->setPosition(engine::Point(c.x + at.x, c.y + at.y + h / 2 - m_total));
            addChild(node, z);
            m_rowNodes.emplace_back(node);
        }
    };
    // Must come before m_total grows: the background is measured from the row's top edge, the
    // sprites and labels after it from the bottom edge. With h = 400, c.y = 200 and rows 100 high,
    // the second row's background is raised by 300 and its sprites by 200.
    if (background) place(background, 0, 10, m_rowHeight);
    if (advancing && !focus) {
        // A focus row uses m_rowHeight, the height left by the last ordinary row, but changes
        // neither it nor m_total.
        m_rowHeight = advancing->boundingBox().size.height;
        m_total += m_rowHeight;
    }
    for (engine::Sprite* sprite : sprites)
        if (sprite) place(sprite, 1, 10, m_rowHeight);
    for (engine::Node* label : labels)
        if (label) place(label, 1, 11, 0);

    const int itemCount =
        static_cast<int>(std::count_if(items.begin(), items.end(), [](auto* i) { return i; }));
    m_itemsPerRow = itemCount;
    if (!focus) {
        ++m_rowCount;
        // checkEnableMenuItem pairs these counts with the item menu's children in order. So a null
        // button is not counted, and focus buttons, which sit in the other menu, get no entry.
        m_rowItems.push_back(itemCount);
    }
    // Comes last because it needs the new row count and total to judge the row just added.
    checkEnableMenuItem();
    if (focus) checkForDisplayFocusIndex();
}

void ScrollPanel::addItemVertical(engine::Sprite* background, const std::vector<engine::Sprite*>& sprites,
                                  const std::vector<engine::MenuItem*>& items,
                                  const std::vector<engine::LabelBMFont*>& labels, bool focus) {
    addRow(background, sprites, items, std::vector<engine::Node*>(labels.begin(), labels.end()), focus);
}

void ScrollPanel::addItemVertical(engine::MenuItem* item, bool focus) {
    addRow(nullptr, {}, {item}, {}, focus);
}

void ScrollPanel::addItemVertical(engine::Sprite* background, bool focus) {
    addRow(background, {}, {}, {}, focus);
}

// The button may be null here, and so may the labels in the forms below: addRow skips them and
// leaves a null button out of the count.
void ScrollPanel::addItemVertical(engine::Sprite* background, engine::MenuItem* item, bool focus) {
    addRow(background, {}, {item}, {}, focus);
}

void ScrollPanel::addItemVertical(engine::Sprite* background, engine::MenuItem* item,
                                  engine::LabelBMFont* label, bool focus) {
    addRow(background, {}, {item}, {label}, focus);
}

void ScrollPanel::addItemVertical(engine::Sprite* background, engine::MenuItem* item, engine::LabelTTF* label,
                                  bool focus) {
    addRow(background, {}, {item}, {label}, focus);
}

// The text goes in before the label, against the order of the parameters, so it is added to the
// panel first.
void ScrollPanel::addItemVertical(engine::Sprite* background, engine::MenuItem* item,
                                  engine::LabelBMFont* label, engine::LabelTTF* text, bool focus) {
    addRow(background, {}, {item}, {text, label}, focus);
}

void ScrollPanel::addItemVertical(engine::Sprite* background, engine::MenuItem* item,
                                  engine::LabelBMFont* first, engine::LabelBMFont* second,
                                  engine::LabelTTF* text, bool focus) {
    addRow(background, {}, {item}, {first, second, text}, focus);
}

void ScrollPanel::addItemVertical(engine::Sprite* background, engine::MenuItem* item,
                                  engine::LabelBMFont* first, engine::LabelBMFont* second,
                                  engine::LabelBMFont* third, bool focus) {
    addRow(background, {}, {item}, {first, second, third}, focus);
}

void ScrollPanel::addItemVertical(engine::Sprite* background, engine::MenuItem* first,
                                  engine::MenuItem* second, bool focus) {
    addRow(background, {}, {first, second}, {}, focus);
}

// --- enabling --------------------------------------------------------------------------

void ScrollPanel::checkEnableMenuItem() {
    // No rows yet: there is no row height to average, and no button to switch.
    if (m_rowCount == 0) return;
    const float a = m_contentLayer->getPositionY();
    const float h = getContentLayerSize().height;
    // Rows are taken as equally tall, each with the average height.
    const float rowHeight = m_total / static_cast<float>(m_rowCount);
    const float bottom = m_view.origin.y, top = m_view.origin.y + m_view.size.height;
    // Copied: a button's setEnabled is not ours, and the menu is the one list of buttons.
    const std::vector<engine::Node*> children = m_itemMenu->getChildren();
    size_t next = 0;
    for (size_t i = 0; i < m_rowItems.size() && next < children.size(); ++i) {
        // d is the top edge of row i. With a view from 0 to 400 and rows of 100, scrolling up by
        // 150 makes a = 350. Row 0 then spans 450 to 550, over the top, and is off; row 1 spans
        // 350 to 450 and stays on.
        const float d = h / 2 + a - static_cast<float>(i) * rowHeight;
        // A row that just touches the lower edge still counts as in view: d = 0 with bottom = 0 is
        // not hidden.
        const bool hidden = (d > top && d - rowHeight > top) || d < bottom;
        // Bounded by the menu's real children, which may be fewer than the rows brought once a
        // button has been taken off.
        const size_t end = std::min(children.size(), next + static_cast<size_t>(m_rowItems[i]));
        // next runs on from row to row. A child that is not a button is left alone but uses up a
        // place in the count.
        for (; next < end; ++next)
            if (auto* item = dynamic_cast<engine::MenuItem*>(children[next]))
                item->setEnabled(!hidden && isTouchEnabled());
    }
}

void ScrollPanel::checkForDisplayFocusIndex() {
    const float h = getContentLayerSize().height;
    const bool show = static_cast<float>(m_focusIndex) * m_rowHeight - (m_scrolled + h - m_rowHeight) >= 0;
    // Focus buttons live in their menu and the other focus elements straight on the panel, so both
    // get the same state.
    for (const auto& node : m_focusNodes) node->setVisible(show);
    m_focusMenu->setVisible(show);
}

void ScrollPanel::setIsTouchEnabled(bool on) {
    // Set before the buttons, since checkEnableMenuItem reads it.
    setTouchEnabled(on);
    const std::vector<engine::Node*> children = m_itemMenu->getChildren();
    for (engine::Node* child : children)
        if (auto* item = dynamic_cast<engine::MenuItem*>(child)) item->setEnabled(on);
    // The loop has also switched on buttons of rows out of view; this puts them off again.
    if (on) checkEnableMenuItem();
}

// --- members ---------------------------------------------------------------------------

void ScrollPanel::addChildInContentLayer(engine::Node* node) {
    // A child of the content layer moves with it, so it gets no entry in m_rowNodes, and it adds
    // nothing to m_total.
    m_contentLayer->addChild(node);
}

void ScrollPanel::addChildInContentLayer(engine::Node* node, int z) {
    m_contentLayer->addChild(node, z);
}

void ScrollPanel::addChildInContentLayer(engine::Node* node, int z, int tag) {
    m_contentLayer->addChild(node, z, tag);
}

bool ScrollPanel::getIsTouchInContentLayer(const engine::Touch* touch) const {
    // Built from the fixed view origin, not the layer's position, so the area that takes touches
    // stays put while the content scrolls.
    const engine::Rect area(m_view.origin, getContentLayerSize());
    return area.containsPoint(convertTouchToNodeSpace(touch));
}

// Replacing a part takes the old one off the panel and puts the new one where it stood.
void ScrollPanel::setItemMenu(engine::Menu* menu) {
    if (!menu || menu == m_itemMenu.get()) return;
    m_itemMenu->removeFromParentAndCleanup(true);
    // m_rowItems is kept, so the new menu has to hold its buttons in the same row order for
    // checkEnableMenuItem.
    m_itemMenu = menu;
    addChild(menu, 1);
}

void ScrollPanel::setContentLayer(engine::LayerColor* layer) {
    if (!layer || layer == m_contentLayer.get()) return;
    m_contentLayer->removeFromParentAndCleanup(true);
    // The new layer is not repositioned: its position has to be its centre already, as the scroll
    // limits are worked out from that.
    m_contentLayer = layer;
    addChild(layer, 0);
}

void ScrollPanel::setfocusMenu(engine::Menu* menu) {
    if (!menu || menu == m_focusMenu.get()) return;
    m_focusMenu->removeFromParentAndCleanup(true);
    m_focusMenu = menu;
    addChild(menu, 11);
}

// --- drawing and touches ---------------------------------------------------------------

void ScrollPanel::visit(engine::RenderContext& context, const engine::AffineTransform& parentTransform) {
    if (!isVisible()) return;
    // Pushed, not set: inside the scene's own clip, and the scene's clip is back afterwards.
    const engine::Rect clip(static_cast<float>(static_cast<int>(m_clip.origin.x)),
                            static_cast<float>(static_cast<int>(m_clip.origin.y)),
                            static_cast<float>(static_cast<int>(m_clip.size.width)),
                            static_cast<float>(static_cast<int>(m_clip.size.height)));
    // The casts cut the clip to whole pixels, 10.7 becoming 10. The push needs its pop, so nothing
    // may return between the two.
    context.pushClip(clip);
    engine::Layer::visit(context, parentTransform);
    context.popClip();
}

void ScrollPanel::onEnter() {
    engine::Layer::onEnter();
    m_guard.start();
}

void ScrollPanel::onExit() {
    m_guard.stop();
    // A drag cut short by leaving would otherwise still count as scrolling when the panel comes
    // back.
    m_scrolling = false;
    engine::Layer::onExit();
}

bool ScrollPanel::onTouchBegan(engine::Touch* touch) {
    if (!isTouchEnabled()) return false;
    m_touchStart = touch->getLocation();
    m_touchCurrent = m_touchStart;
    // A touch outside the view is refused; for one inside, this flag lets the later moves through.
    m_scrolling = getIsTouchInContentLayer(touch);
    return m_scrolling;
}

void ScrollPanel::onTouchMoved(engine::Touch* touch) {
    const float h = getContentLayerSize().height;
    // Content no taller than the view has nowhere to go. The clamp below relies on this too: with
    // m_total less than h its lower limit would pass its upper one.
    if (!isTouchEnabled() || !m_scrolling || h >= m_total) return;
    m_touchCurrent = touch->getLocation();
    engine::Point delta = m_touchCurrent - m_touchStart;
    // With both locks set only x is held, as the vertical lock is not looked at.
    if (m_lockHorizontal) {
        delta.x = 0;
    } else if (m_lockVertical) {
        delta.y = 0;
    }
    const engine::Point old = m_contentLayer->getPosition();
    engine::Point moved = old + delta;
    // The limits are the centre with the first row at the view's top and with the last row at its
    // bottom. An origin of 0, h = 400 and m_total = 1000 give 200 to 800.
    moved.y = std::clamp(moved.y, m_view.origin.y + h / 2, m_view.origin.y + m_total - h / 2);
    // Taken after the clamp, so the rows move just as far as the layer did: from 780, with the
    // finger 50 up and a limit of 800, dy is 20.
    const float dy = moved.y - old.y;
    m_contentLayer->setPosition(moved);
    m_scrolled += dy;
    // Each step is measured from the last one, so a finger that ran past a limit scrolls back as
    // soon as it turns.
    m_touchStart = m_touchCurrent;
    moveRowsBy(dy);
    checkForDisplayFocusIndex();
    checkEnableMenuItem();
}

void ScrollPanel::moveRowsBy(float dy) {
    // Buttons move with their menu, while sprites and labels sit straight on the panel and are
    // shifted one by one.
    const engine::Point menu = m_itemMenu->getPosition();
    m_itemMenu->setPosition(engine::Point(menu.x, menu.y + dy));
    for (const auto& node : m_rowNodes) {
        const engine::Point at = node->getPosition();
        node->setPosition(engine::Point(at.x, at.y + dy));
    }
}

void ScrollPanel::onTouchEnded(engine::Touch*) {
    m_scrolling = false;
}

void ScrollPanel::onTouchCancelled(engine::Touch*) {
    m_scrolling = false;
}
