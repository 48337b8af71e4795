// The shop's tower-upgrade tab: a column of level buttons for each tower kind and, under them,
// the info bar of the level last pressed, where a level is bought with gems.
#pragma once

#include "shell/UserInterfaceLayer.h"

#include <memory>

class TowerUpgradeColumn;
class TowerUpgradeInfoBar;
struct TowerUpgradeLayerPrivate;

class TowerUpgradeLayer : public UserInterfaceLayer {
public:
    // Opens on level 1 of the arrow tower. The shop places the tab.
    TowerUpgradeLayer();
    ~TowerUpgradeLayer() override;

    // Every column's call-back: shows the pressed level (the sender's tag) as it now looks.
    void onTowerItemPress(engine::Ref* sender);
    // A new info bar for that level; the other columns lose their arrows and every column's
    // looks are read again from the progress store.
    void refresh(int kindIndex, int levelIndex, int selectedIndex);
    // The base behaviour, then the open info bar (its plus button is a menu item, which a
    // dialog over the shop does not keep from touches).
    void setEnable(bool enable) override;

    // Kind index 0..3 (ETowerType − 10); null outside.
    TowerUpgradeColumn* getColumn(int kindIndex) const;
    TowerUpgradeInfoBar* getInfoBar() const;

private:
    std::unique_ptr<TowerUpgradeLayerPrivate> m_private;
};
