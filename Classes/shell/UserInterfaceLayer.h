// The base of screens and dialogs: numbered menus, picture buttons built from one stem, a
// stack of modal dialogs, child UI layers, and one enable flag that switches them all.
#pragma once

#include "base/parentLayer.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/TouchDispatcher.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemToggle.h"

#include <map>
#include <memory>
#include <vector>

class iMenuItem;

class UserInterfaceLayer : public parentLayer {
public:
    // An open dialog takes every touch no menu claims, whole (began to end), and keeps it from
    // the layers under it: earlier than every layer, later than the menus so that its own
    // buttons still work. Its own touch-enabled layers (itself included) get those touches.
    static constexpr int DIALOG_TOUCH_PRIORITY = engine::TouchDispatcher::MENU_PRIORITY + 1;

    UserInterfaceLayer(float, float);
    ~UserInterfaceLayer() override;

    // Adds the item to menu `index`, creating that menu at `zOrder` when there is none yet
    // (`zOrder` is ignored otherwise). The item then follows setEnable.
    void addMenuItem(engine::MenuItem* item, int index, int zOrder);
    // The menu for `index`, created and added at `zOrder` when missing.
    engine::Menu* getMenu(int index, int zOrder);
    // Empties menu `index` (items leave setEnable's list too); the menu itself stays.
    void clearMenu(int index);

    // A button from "stem.png", "stemPress.png" and "stemDisable.png", calling `callback` on
    // this layer. Tag -1 leaves the item's tag alone. Not added to any menu.
    iMenuItem* createMenuItem(const char* stem, engine::SEL_MenuHandler callback, int tag);
    // Three looks that each tap cycles through: normal, pressed, disabled, then normal again.
    engine::MenuItemToggle* createMenuItemToggle(const char* stem, engine::SEL_MenuHandler callback, int tag);

    // Disables this layer and opens `child` on top of it; the layers under the dialog hear
    // no touches until it is gone (closed, removed some other way, or destroyed).
    void addChildAsModal(UserInterfaceLayer* child, int zOrder, int tag);
    // Closes the newest dialog; anything else is refused with a log line. The layer is enabled
    // again when the last dialog is gone. The child is let go at the end of the frame, so a
    // dialog may close itself from its own call-back.
    void removeChildModal(UserInterfaceLayer* child);
    // Adds `child` so that it follows this layer's setEnable.
    void addChildAsUI(UserInterfaceLayer* child, int zOrder, int tag);

    // Enables or disables the registered menu items, then the UI children, in the order they
    // were added. Does not look at the modal stack.
    virtual void setEnable(bool enable);
    bool getEnable() const { return m_enable; }
    // A hook for subclasses; nothing calls it.
    virtual void onCreateModalChild() {}

    void loops(float) override {}

    // The layer this one is open on as a dialog (addChildAsModal), while it still sits on it;
    // null otherwise.
    UserInterfaceLayer* getModalOwner() const;
    // Closes this dialog on the layer it is open on (removeChildModal); nothing when it is not
    // open as a dialog.
    void closeAsDialog();

    // How many dialogs are open on this layer.
    size_t getModalCount() const { return m_modalStack.size(); }
    bool isOpenModal(const UserInterfaceLayer* child) const;
    // The newest dialog still open on this layer, or null: one taken off some other way (a
    // scene change on its way) has nothing left to answer.
    UserInterfaceLayer* getTopModal() const {
        if (m_modalStack.empty()) return nullptr;
        UserInterfaceLayer* top = m_modalStack.back().get();
        return top->getParent() == this ? top : nullptr;
    }

    // The back key reached this layer: it is the newest dialog, or a screen with none open.
    // A dialog closes by default; a screen stays where it is.
    virtual void onBackPressed() {
        UserInterfaceLayer* owner = getModalOwner();
        if (owner && owner->isOpenModal(this)) owner->removeChildModal(this);
    }

    void onEnter() override;
    void onExit() override;

private:
    class DialogTouches;
    void listenAsDialog();
    void stopListeningAsDialog();

    // Held, not just pointed at: a subclass may remove a menu or an item on its own, and
    // setEnable must not reach a destroyed one.
    std::vector<engine::RefPtr<engine::MenuItem>> m_menuItems;
    std::map<int, engine::RefPtr<engine::Menu>> m_menus;
    bool m_enable = true;
    std::vector<engine::RefPtr<UserInterfaceLayer>> m_modalStack; // back = newest
    // Not held: the owner holds this dialog on its stack, and clears this when it lets go.
    UserInterfaceLayer* m_modalOwner = nullptr;
    std::vector<engine::RefPtr<UserInterfaceLayer>> m_uiChildren;
    // Made when this layer first opens as a dialog; registered only while open and on stage.
    std::unique_ptr<DialogTouches> m_dialogTouches;
};
