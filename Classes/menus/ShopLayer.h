// The shop every screen opens the same way: a dimmed screen, three tabs (tower upgrades, items,
// gems), the open tab's content below them, an exit button and the currency bar. Leaving tells
// whoever opened it (when asked to) and takes the shop off its parent.
#pragma once

#include "engine/base/RefPtr.h"
#include "shell/ShopDoor.h"
#include "shell/UserInterfaceLayer.h"

#include <memory>
#include <string>

class GemsCoinsLayer;
namespace engine {
class LabelBMFont;
class MenuItemToggle;
} // namespace engine

class ShopLayer : public UserInterfaceLayer {
public:
    ShopLayer(EShopTab firstTab, bool tabsLocked, engine::Ref* target, engine::SEL_MenuHandler callback);
    ~ShopLayer() override;
    // The shop door's maker (shell/ShopDoor.h): a new shop, not yet added anywhere.
    static UserInterfaceLayer* make(EShopTab firstTab, bool tabsLocked, engine::Ref* target,
                                    engine::SEL_MenuHandler callback);

    // The shop `node` is part of (itself or its nearest ShopLayer ancestor), or null: a tab
    // built on its own, as tests do, buys without a shop to refresh.
    static ShopLayer* findShop(engine::Node* node);

    // As a press on that tab's toggle. A tab already open stays as it is (its scroll position
    // too); `note`, when given, is one line telling the player why the shop switched.
    void openTab(EShopTab tab, const std::string& note = {});
    void onTabPress(engine::Ref* sender);
    void onExitPress(engine::Ref* sender);
    // The gem tab's call-back after an exchange: the bar shows the new balances at once.
    void onBuyFinish(engine::Ref* sender);
    // Refreshes the currency bar.
    void loops(float dt) override;
    // The base behaviour, then the open content; the open tab's toggle stays off.
    void setEnable(bool enable) override;
    // Leaves as the exit button does.
    void onBackPressed() override;

    EShopTab getOpenTab() const { return m_openTab; }
    UserInterfaceLayer* getContent() const { return m_content.get(); }
    GemsCoinsLayer* getCurrencyBar() const { return m_currencyBar.get(); }
    engine::MenuItemToggle* getTab(EShopTab tab) const;
    engine::MenuItem* getExitButton() const { return m_exit.get(); }
    // The line shown by the last openTab with a note; empty when none.
    std::string getNote() const;

private:
    void applyTabStates();
    void showNote(const std::string& note);

    EShopTab m_openTab;
    bool m_tabsLocked;
    engine::Ref* m_target;
    engine::SEL_MenuHandler m_callback;
    bool m_left = false;
    engine::RefPtr<engine::MenuItemToggle> m_tabs[3];
    engine::RefPtr<UserInterfaceLayer> m_content;
    engine::RefPtr<GemsCoinsLayer> m_currencyBar;
    engine::RefPtr<engine::MenuItem> m_exit;
    engine::RefPtr<engine::LabelBMFont> m_note;
    float m_contentY = 0;
};
