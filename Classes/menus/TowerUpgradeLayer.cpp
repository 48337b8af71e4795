/*
 * Builds one column of level buttons per tower kind on a shared panel and keeps a single info bar
 * beneath them. A column's press arrives with its button as sender, whose tag gives kind and
 * level, and refresh then replaces the bar and brings the columns up to date. The bar calls the
 * same refresh after a purchase, so pressing and buying end in one path.
 */
#include "menus/TowerUpgradeLayer.h"

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "iFunction.h"
#include "media/iFunctionSprites.h"
#include "media/soundFxService.h"
#include "menus/TowerUpgradeColumn.h"
#include "menus/TowerUpgradeInfoBar.h"
#include "progress/GlobalVariable.h"
#include "shell/ButtonItemLayer.h"

#include <array>

struct TowerUpgradeLayerPrivate {
    std::array<engine::RefPtr<TowerUpgradeColumn>, kTowerKinds> columns;
    engine::RefPtr<TowerUpgradeInfoBar> infoBar;
};

TowerUpgradeLayer::TowerUpgradeLayer()
    : UserInterfaceLayer(0, 0), m_private(std::make_unique<TowerUpgradeLayerPrivate>()) {
    const float r = getRetinaRatio();
    engine::Sprite* panel = createAnimationSprite("UI/menu/padShop.png");
    addChild(panel, 0);
    for (int kind = 0; kind < kTowerKinds; ++kind) {
        auto* column = new TowerUpgradeColumn(static_cast<ETowerType>(TOWER_ARROW + kind), this,
                                              engine::menuSelector(&TowerUpgradeLayer::onTowerItemPress));
        m_private->columns[kind] = column;
        // Raised a little and the info bar lowered, so that the bar leaves the bottom rings whole.
        column->setPosition(engine::Point(20 * r + kind * 224 * r, 188 * r));
        panel->addChild(column, 0);
    }
    // Acts as a press, so it calls back into onTowerItemPress and builds the first info bar. It
    // has to follow the loop, because refresh walks the whole columns array and would meet null
    // entries earlier.
    m_private->columns[0]->setArrowToLevel(0);
}

TowerUpgradeLayer::~TowerUpgradeLayer() = default;

void TowerUpgradeLayer::onTowerItemPress(engine::Ref* sender) {
    auto* button = dynamic_cast<ButtonItemLayer*>(sender);
    if (!button) return;
    const int tag = button->getTag();
    // Tag 2003 gives kind 2 and level index 3.
    refresh(tag / 1000, tag % 1000, button->getSelectedIndex());
    soundFxService::instance()->playOnce("sound/sfx/click.mp3");
}

void TowerUpgradeLayer::refresh(int kindIndex, int levelIndex, int selectedIndex) {
    TowerUpgradeLayerPrivate& d = *m_private;
    for (int kind = 0; kind < kTowerKinds; ++kind)
        if (kind != kindIndex) d.columns[kind]->clearArrow();
    // After a purchase this runs inside the old bar's own button handler; the bar retains itself
    // there, so letting go here does not destroy it mid-call.
    if (d.infoBar) {
        d.infoBar->removeFromParentAndCleanup(true);
        d.infoBar.reset();
    }
    d.infoBar = new TowerUpgradeInfoBar(static_cast<ETowerType>(TOWER_ARROW + kindIndex), levelIndex,
                                        selectedIndex, this);
    d.infoBar->setPosition(engine::Point(0, -206 * getRetinaRatio()));
    // Not a UI child: that list would keep every bar ever shown alive with the tab.
    addChild(d.infoBar.get(), 0, 0);
    // A bar built while the tab is disabled must start disabled too, since setEnable reaches only
    // the bar open at that moment.
    d.infoBar->setEnable(getEnable());
    for (const auto& column : d.columns) column->checkUnlockItems();
}

void TowerUpgradeLayer::setEnable(bool enable) {
    UserInterfaceLayer::setEnable(enable);
    if (m_private->infoBar) m_private->infoBar->setEnable(enable);
}

TowerUpgradeColumn* TowerUpgradeLayer::getColumn(int kindIndex) const {
    return kindIndex >= 0 && kindIndex < kTowerKinds ? m_private->columns[kindIndex].get() : nullptr;
}

TowerUpgradeInfoBar* TowerUpgradeLayer::getInfoBar() const {
    return m_private->infoBar.get();
}
