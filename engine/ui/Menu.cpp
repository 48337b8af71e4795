#include "engine/ui/Menu.h"

#include "engine/base/Log.h"
#include "engine/platform/Director.h"
#include "engine/platform/Touch.h"
#include "engine/platform/TouchDispatcher.h"

#include <cmath>

namespace engine {
namespace {

Size scaledSize(const Node* node) {
    const Size& size = node->getContentSize();
    return {size.width * std::fabs(node->getScaleX()), size.height * std::fabs(node->getScaleY())};
}

// Moves the node so that the centre of its box lands on `centre`, whatever its anchor.
void centreOn(Node* node, const Point& centre) {
    Rect box = node->boundingBox();
    Point offset = Point(box.getMidX(), box.getMidY()) - node->getPosition();
    node->setPosition(centre - offset);
}

} // namespace

Menu* Menu::create() {
    return create({});
}

Menu* Menu::create(std::vector<MenuItem*> items) {
    auto* menu = new Menu();
    for (MenuItem* item : items) {
        if (item) {
            menu->addChild(item);
        } else {
            log(LogLevel::Warning, "ui", "Menu: null item skipped");
        }
    }
    menu->autorelease();
    return menu;
}

Menu::Menu() {
    Size win = Director::instance()->getWinSize();
    setContentSize(win);
    // Scaling or rotating the menu pivots on its box's centre; positioning ignores it.
    setAnchorPoint(Point(0.5f, 0.5f));
    ignoreAnchorPointForPosition(true);
    setPosition(win.width / 2, win.height / 2);
    setTouchPriority(TouchDispatcher::MENU_PRIORITY);
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
}

void Menu::registerWithTouchDispatcher() {
    Director::instance()->touchDispatcher()->addTargetedDelegate(this, getTouchPriority(), true);
}

void Menu::onExit() {
    // The dispatcher forgets us, so the end of a press under way would never arrive.
    stopTracking();
    Layer::onExit();
}

bool Menu::isShownOnScreen() const {
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

MenuItem* Menu::itemForTouch(const Touch* touch) const {
    Point local = convertTouchToNodeSpace(touch);
    const std::vector<Node*>& children = getChildren();
    // Back to front: where items overlap, the one drawn on top takes the touch.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->rect().containsPoint(local)) return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    if (item == m_selectedItem.get()) return;
    if (m_selectedItem) m_selectedItem->unselected();
    m_selectedItem = item;
    if (m_selectedItem) m_selectedItem->selected();
}

void Menu::stopTracking() {
    select(nullptr);
    m_trackedTouch = nullptr;
}

bool Menu::onTouchBegan(Touch* touch) {
    // The tracked touch beginning again means its end was lost: that press is over.
    if (touch == m_trackedTouch) stopTracking();
    if (m_trackedTouch || !m_enabled || !isShownOnScreen()) return false;
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    m_trackedTouch = touch;
    select(item);
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    if (touch != m_trackedTouch) return;
    select(itemForTouch(touch));
}

void Menu::onTouchEnded(Touch* touch) {
    if (touch != m_trackedTouch) return;
    // The release point decides, as if the finger had moved there first.
    RefPtr<MenuItem> item = m_enabled ? itemForTouch(touch) : nullptr;
    stopTracking();
    if (!item) return;
    // The call-back may remove this menu from the scene; keep it alive until we return.
    RefPtr<Menu> self(this);
    item->activate();
}

void Menu::onTouchCancelled(Touch* touch) {
    if (touch != m_trackedTouch) return;
    stopTracking();
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    const std::vector<Node*>& children = getChildren();
    if (children.empty()) return;
    float height = padding * static_cast<float>(children.size() - 1);
    for (const Node* child : children) height += scaledSize(child).height;
    float top = height / 2;
    for (Node* child : children) {
        float h = scaledSize(child).height;
        centreOn(child, Point(0, top - h / 2));
        top -= h + padding;
    }
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    const std::vector<Node*>& children = getChildren();
    if (children.empty()) return;
    float width = padding * static_cast<float>(children.size() - 1);
    for (const Node* child : children) width += scaledSize(child).width;
    float left = -width / 2;
    for (Node* child : children) {
        float w = scaledSize(child).width;
        centreOn(child, Point(left + w / 2, 0));
        left += w + padding;
    }
}

} // namespace engine
