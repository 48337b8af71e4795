#include "menus/ShopLayer.h"

#include "engine/base/Log.h"
#include "engine/platform/Director.h"
#include "engine/ui/LabelBMFont.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemToggle.h"
#include "iFunction.h"
#include "media/soundFxService.h"
#include "menus/BuyGemsLayer.h"
#include "menus/BuyItemLayer.h"
#include "menus/GemsCoinsLayer.h"
#include "menus/TowerUpgradeLayer.h"
#include "shell/DialogKit.h"
#include "shell/iMenuItem.h"

namespace {
const char* const kTabStems[3] = {"UI/menu/upgradeTabUpgradeTower", "UI/menu/upgradeTabBuyItems",
                                  "UI/menu/upgradeTabBuySkulls"};
enum { MENU_TABS = 0, MENU_EXIT = 1 };
enum { Z_CONTENT = 0, Z_BAR = 1, Z_NOTE = 2 };
} // namespace

UserInterfaceLayer* ShopLayer::make(EShopTab firstTab, bool tabsLocked, engine::Ref* target,
                                    engine::SEL_MenuHandler callback) {
    return new ShopLayer(firstTab, tabsLocked, target, callback);
}

ShopLayer::ShopLayer(EShopTab firstTab, bool tabsLocked, engine::Ref* target,
                     engine::SEL_MenuHandler callback)
    : UserInterfaceLayer(0, 0), m_openTab(firstTab), m_tabsLocked(tabsLocked), m_target(target),
      m_callback(callback) {
    soundFxService::instance()->stopAll();
    const engine::Size win = engine::Director::instance()->getWinSize();
    const float r = getRetinaRatio(), b = getBottomY(), top = getTopY();
    DialogKit::addDimOverlay(this, engine::Point(win.width / 2, win.height / 2 - b));

    const auto onTab = engine::menuSelector(&ShopLayer::onTabPress);
    for (int tab = 0; tab < 3; ++tab) {
        m_tabs[tab] = createMenuItemToggle(kTabStems[tab], onTab, tab);
        addMenuItem(m_tabs[tab].get(), MENU_TABS, Z_BAR);
    }
    engine::Menu* tabs = getMenu(MENU_TABS, Z_BAR);
    tabs->alignItemsHorizontallyWithPadding(0);
    const float tabHeight = m_tabs[SHOP_TAB_BUY_SKULLS]->getContentSize().height;
    tabs->setPosition(engine::Point(win.width / 2, top - tabHeight / 2 - 24 * r - b));
    m_contentY = top - 356 * r - b;

    // No content yet, so this builds the first tab (and plays the opening click).
    openTab(firstTab);

    m_currencyBar = new GemsCoinsLayer(); // layers hand themselves to the autorelease pool
    addChildAsUI(m_currencyBar.get(), Z_BAR, 0);

    m_exit = createMenuItem("UI/menu/buttonExit", engine::menuSelector(&ShopLayer::onExitPress), 0);
    if (m_exit) {
        addMenuItem(m_exit.get(), MENU_EXIT, Z_BAR);
        getMenu(MENU_EXIT, Z_BAR)->setPosition(engine::Point(94 * r, 40 * r));
    }
}

ShopLayer::~ShopLayer() = default;

ShopLayer* ShopLayer::findShop(engine::Node* node) {
    for (; node; node = node->getParent())
        if (auto* shop = dynamic_cast<ShopLayer*>(node)) return shop;
    return nullptr;
}

engine::MenuItemToggle* ShopLayer::getTab(EShopTab tab) const {
    return tab >= 0 && tab < 3 ? m_tabs[tab].get() : nullptr;
}

void ShopLayer::openTab(EShopTab tab, const std::string& note) {
    if (tab >= 0 && tab < 3 && m_tabs[tab]) {
        onTabPress(m_tabs[tab].get());
        showNote(note);
    }
}

void ShopLayer::onTabPress(engine::Ref* sender) {
    auto* toggle = dynamic_cast<engine::Node*>(sender);
    if (!toggle) return;
    const int tab = toggle->getTag();
    // The open tab's toggle is off; a press reaching it anyway (or an openTab on the open
    // tab) must not rebuild the tab and lose what the player scrolled to.
    if (tab == m_openTab && m_content) {
        applyTabStates();
        return;
    }
    m_openTab = static_cast<EShopTab>(tab);
    applyTabStates();
    showNote({});
    if (m_content) {
        m_content->removeFromParentAndCleanup(true);
        m_content.reset();
    }
    UserInterfaceLayer* content = nullptr;
    switch (tab) {
    case SHOP_TAB_UPGRADE_TOWER:
        content = new TowerUpgradeLayer();
        break;
    case SHOP_TAB_BUY_ITEMS:
        content = new BuyItemLayer();
        break;
    case SHOP_TAB_BUY_SKULLS:
        content = new BuyGemsLayer(this, engine::menuSelector(&ShopLayer::onBuyFinish), this);
        break;
    default:
        engine::log(engine::LogLevel::Warning, "menu", "ShopLayer: no tab %d", tab);
        break;
    }
    if (content) {
        m_content = content; // layers hand themselves to the autorelease pool
        content->setPosition(engine::Point(engine::Director::instance()->getWinSize().width / 2, m_contentY));
        // A plain child, enabled with the shop by setEnable: the shop's list of UI children
        // would keep every tab ever opened alive.
        addChild(content, Z_CONTENT, 0);
        // A tab built while the shop is disabled (under a message box) starts disabled too.
        if (!getEnable()) content->setEnable(false);
    }
    soundFxService::instance()->playOnce("sound/sfx/click.mp3");
}

void ShopLayer::applyTabStates() {
    for (int tab = 0; tab < 3; ++tab) {
        if (!m_tabs[tab]) continue;
        m_tabs[tab]->setSelectedIndex(tab == m_openTab ? 1 : 0);
        m_tabs[tab]->setEnabled(getEnable() && tab != m_openTab && !m_tabsLocked);
    }
}

void ShopLayer::showNote(const std::string& note) {
    if (note.empty()) {
        if (m_note) m_note->setVisible(false);
        return;
    }
    const float r = getRetinaRatio();
    if (!m_note) {
        m_note = engine::LabelBMFont::create(note, "fonts/Font_Yellow_45.fnt");
        m_note->setScale(0.8f);
        m_note->setColor(engine::Color3B(255, 255, 0));
        // In the panel's top strip, above the gem packages and clear of the tabs.
        m_note->setPosition(
            engine::Point(engine::Director::instance()->getWinSize().width / 2, m_contentY + 246 * r));
        addChild(m_note.get(), Z_NOTE);
    } else {
        m_note->setString(note);
    }
    m_note->setVisible(true);
}

std::string ShopLayer::getNote() const {
    return m_note && m_note->isVisible() ? m_note->getString() : std::string();
}

void ShopLayer::onExitPress(engine::Ref*) {
    if (m_left) return; // one way out, however many presses reach it in one frame
    m_left = true;
    engine::RefPtr<ShopLayer> self(this); // the owner lets go of the shop below
    if (m_target && m_callback) (m_target->*m_callback)(this);
    closeAsDialog();
    soundFxService::instance()->playOnce("sound/sfx/click.mp3");
}

void ShopLayer::onBuyFinish(engine::Ref*) {
    loops(0);
}

void ShopLayer::loops(float dt) {
    if (m_currencyBar) m_currencyBar->loops(dt);
}

void ShopLayer::setEnable(bool enable) {
    UserInterfaceLayer::setEnable(enable);
    applyTabStates();
    if (m_content) m_content->setEnable(enable);
}

void ShopLayer::onBackPressed() {
    onExitPress(this);
}
