#include "shell/UserInterfaceLayer.h"
#include "shell/TouchTargets.h"

#include "engine/base/Log.h"
#include "engine/platform/Director.h"
#include "shell/ButtonPictures.h"
#include "shell/iMenuItem.h"

#include <algorithm>

using shell_detail::buttonPictureName;
using shell_detail::makePicture;

// An open dialog's side of the dispatcher: claims every touch that gets this far and hands
// it to the dialog's own layers, the same ones from began to end, so a layer that heard a
// touch begin also hears it end even if others join the dialog meanwhile.
class UserInterfaceLayer::DialogTouches : public engine::TargetedTouchDelegate {
public:
    explicit DialogTouches(UserInterfaceLayer& dialog) : m_dialog(dialog) {}
    ~DialogTouches() override { stop(); }
    DialogTouches(const DialogTouches&) = delete;
    DialogTouches& operator=(const DialogTouches&) = delete;

    void start() { dispatcher()->addTargetedDelegate(this, DIALOG_TOUCH_PRIORITY, true); }
    void stop() {
        dispatcher()->removeDelegate(this);
        // The ends of these touches will not come here any more.
        m_listeners.clear();
    }
    bool isListening() const { return dispatcher()->hasDelegate(this); }

    bool onTouchBegan(engine::Touch* touch) override {
        Listeners listeners;
        collect(&m_dialog, listeners);
        // Front first, as the dispatcher orders layers that entered the stage together.
        std::reverse(listeners.begin(), listeners.end());
        m_listeners[touch] = listeners;
        deliver(listeners, touch, Phase::Began);
        return true;
    }
    void onTouchMoved(engine::Touch* touch) override { forward(touch, Phase::Moved); }
    void onTouchEnded(engine::Touch* touch) override { forward(touch, Phase::Ended); }
    void onTouchCancelled(engine::Touch* touch) override { forward(touch, Phase::Cancelled); }

private:
    enum class Phase { Began, Moved, Ended, Cancelled };
    using Listeners = std::vector<engine::RefPtr<engine::Layer>>;

    static engine::TouchDispatcher* dispatcher() { return engine::Director::instance()->touchDispatcher(); }

    static bool hearsTouchSets(const engine::Layer* layer) {
        return layer->isTouchEnabled() && layer->getTouchMode() == engine::Layer::TouchMode::AllAtOnce;
    }

    // The dialog and the layers inside it, in tree order; a dialog open on one of them takes
    // its own touches.
    static void collect(engine::Node* node, Listeners& out) {
        auto* layer = dynamic_cast<engine::Layer*>(node);
        if (layer && hearsTouchSets(layer)) out.emplace_back(layer);
        for (engine::Node* child : node->getChildren()) {
            auto* dialog = dynamic_cast<UserInterfaceLayer*>(child);
            if (dialog && dialog->m_dialogTouches && dialog->m_dialogTouches->isListening()) continue;
            collect(child, out);
        }
    }

    void forward(engine::Touch* touch, Phase phase) {
        auto found = m_listeners.find(touch);
        if (found == m_listeners.end()) return;
        const Listeners listeners = found->second;
        if (phase != Phase::Moved) m_listeners.erase(found);
        deliver(listeners, touch, phase);
    }

    void deliver(const Listeners& listeners, engine::Touch* touch, Phase phase) {
        // A hook may close the dialog; this object lives as long as the dialog does.
        engine::RefPtr<UserInterfaceLayer> keep(&m_dialog);
        const engine::TouchSet one = {touch};
        for (const auto& layer : listeners) {
            // Closed or switched off by an earlier hook: it hears no more.
            if (!layer->isRunning() || !hearsTouchSets(layer.get())) continue;
            switch (phase) {
            case Phase::Began:
                layer->onTouchesBegan(one);
                break;
            case Phase::Moved:
                layer->onTouchesMoved(one);
                break;
            case Phase::Ended:
                layer->onTouchesEnded(one);
                break;
            case Phase::Cancelled:
                layer->onTouchesCancelled(one);
                break;
            }
        }
    }

    UserInterfaceLayer& m_dialog;
    // Only compared, never dereferenced: the touch and who heard it begin.
    std::map<const engine::Touch*, Listeners> m_listeners;
};

UserInterfaceLayer::UserInterfaceLayer(float x, float y) : parentLayer(x, y) {}

UserInterfaceLayer::~UserInterfaceLayer() {
    // A dialog may outlive this layer (something else holds it): it must not call back here.
    for (const auto& dialog : m_modalStack) dialog->m_modalOwner = nullptr;
}

void UserInterfaceLayer::addMenuItem(engine::MenuItem* item, int index, int zOrder) {
    if (!item) {
        engine::log(engine::LogLevel::Warning, "ui", "UserInterfaceLayer: no menu item to add to menu %d",
                    index);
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
    if (toggle) toggle->setHitSize(fingerSize());
    return toggle;
}

void UserInterfaceLayer::addChildAsModal(UserInterfaceLayer* child, int zOrder, int tag) {
    if (!child) {
        engine::log(engine::LogLevel::Warning, "ui", "UserInterfaceLayer: no dialog to open");
        return;
    }
    setEnable(false);
    // On the stack first: entering the stage is when the dialog starts taking touches.
    m_modalStack.emplace_back(child);
    child->m_modalOwner = this;
    addChild(child, zOrder, tag);
}

void UserInterfaceLayer::removeChildModal(UserInterfaceLayer* child) {
    if (m_modalStack.empty()) return;
    if (m_modalStack.back().get() != child) {
        engine::log(engine::LogLevel::Warning, "ui", "remove modal not correct sequence!!!!");
        return;
    }
    // Usually called from the dialog's own button: it must outlive the call-back that asked.
    child->retain();
    child->autorelease();
    m_modalStack.pop_back();
    child->m_modalOwner = nullptr;
    removeChild(child, false);
    if (m_modalStack.empty()) setEnable(true);
}

UserInterfaceLayer* UserInterfaceLayer::getModalOwner() const {
    // Taken off its owner some other way (a scene change on its way), a dialog has no owner
    // to answer to any more.
    return m_modalOwner && getParent() == m_modalOwner ? m_modalOwner : nullptr;
}

void UserInterfaceLayer::closeAsDialog() {
    if (UserInterfaceLayer* owner = getModalOwner()) owner->removeChildModal(this);
}

bool UserInterfaceLayer::isOpenModal(const UserInterfaceLayer* child) const {
    return std::any_of(
        m_modalStack.begin(), m_modalStack.end(),
        [child](const engine::RefPtr<UserInterfaceLayer>& open) { return open.get() == child; });
}

void UserInterfaceLayer::onEnter() {
    // Before the children enter: a dialog opened on this one registers later, so it comes
    // first among equal priorities.
    if (UserInterfaceLayer* owner = getModalOwner(); owner && owner->isOpenModal(this)) listenAsDialog();
    parentLayer::onEnter();
}

void UserInterfaceLayer::onExit() {
    stopListeningAsDialog();
    parentLayer::onExit();
}

void UserInterfaceLayer::listenAsDialog() {
    if (!m_dialogTouches) m_dialogTouches = std::make_unique<DialogTouches>(*this);
    m_dialogTouches->start();
}

void UserInterfaceLayer::stopListeningAsDialog() {
    if (m_dialogTouches) m_dialogTouches->stop();
}

void UserInterfaceLayer::addChildAsUI(UserInterfaceLayer* child, int zOrder, int tag) {
    if (!child) {
        engine::log(engine::LogLevel::Warning, "ui", "UserInterfaceLayer: no UI layer to add");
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
