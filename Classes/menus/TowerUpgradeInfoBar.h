// The bar under the upgrade tab's columns: one tower level's name, description, weapon,
// shooters, reload time and aura, and for a level not yet owned its gem price and the plus
// button that buys it.
#pragma once

#include "data/TowerRecords.h"
#include "shell/UserInterfaceLayer.h"

#include <memory>

class iMenuItem;
class TowerUpgradeLayer;
struct TowerUpgradeInfoBarPrivate;
namespace engine {
class LabelBMFont;
class Sprite;
} // namespace engine

class TowerUpgradeInfoBar : public UserInterfaceLayer {
public:
    // `selectedIndex` is the level button's look (0 owned): anything else draws the weapon and
    // the shooter as silhouettes. A level missing from the catalogue shows an empty bar. `tab`
    // is the tab that shows it, refreshed after a purchase (null: none).
    TowerUpgradeInfoBar(ETowerType kind, int levelIndex, int selectedIndex, TowerUpgradeLayer* tab = nullptr);
    ~TowerUpgradeInfoBar() override;

    // Buys the level when it is still for sale and the gems suffice, checked here and now
    // whatever the button showed; with too few gems the shop turns to its gem tab and says
    // why. The purchase is saved at once.
    void onPlusePress(engine::Ref* sender);

    int getSelectedIndex() const;
    iMenuItem* getPlusButton() const;
    // The pieces a player reads, null when not shown.
    engine::Sprite* getWeaponPicture() const;
    engine::Sprite* getShooterIcon() const;
    engine::LabelBMFont* getTitle() const;
    engine::LabelBMFont* getDescription() const;
    engine::LabelBMFont* getPriceLabel() const;

private:
    void build();
    void addPlusButton(float barWidth);

    std::unique_ptr<TowerUpgradeInfoBarPrivate> m_private;
};
