// One tower kind on the upgrade tab: its four level buttons drawn owned, buyable or locked,
// their "LV." labels, and the arrow over the level being looked at.
#pragma once

#include "data/TowerRecords.h"
#include "shell/UserInterfaceLayer.h"

#include <memory>

class ButtonItemLayer;
struct TowerUpgradeColumnPrivate;
namespace engine {
class LabelBMFont;
class Sprite;
} // namespace engine

// The level button looks, as ButtonItemLayer selected indices.
enum ETowerLevelLook {
    TOWER_LEVEL_OWNED = 0,
    TOWER_LEVEL_BUYABLE = 1,
    TOWER_LEVEL_LOCKED = 2,
};

// The one rule for what the player may buy, read from the progress store: level 1 always,
// level 2 once any level of the kind is owned, either top level (3 or 4) once level 2 or a
// higher one is owned. An owned level is never buyable. The column's looks, the info bar's
// plus button and the purchase itself all ask this.
bool isTowerLevelBuyable(int kindIndex, int levelIndex);
// Owned, buyable or locked, by the rule above; locked for indices outside 0..3.
ETowerLevelLook towerLevelLook(int kindIndex, int levelIndex);

class TowerUpgradeColumn : public UserInterfaceLayer {
public:
    // Level buttons tagged kind index × 1000 + level index; a press calls `callback` on
    // `target` (when set) with the button as sender, after the looks are brought up to date.
    TowerUpgradeColumn(ETowerType kind, engine::Ref* target, engine::SEL_MenuHandler callback);
    ~TowerUpgradeColumn() override;

    void onTowerPress(engine::Ref* sender);
    // Every button's look from the unlock flags.
    void checkUnlockItems();
    // Hides the arrow and shows every level label unselected.
    void clearArrow();
    // As a press on that level's button; nothing for a level the catalogue lacks.
    void setArrowToLevel(int levelIndex);

    ETowerType getKind() const;
    // Null for a level the catalogue lacks.
    ButtonItemLayer* getButton(int levelIndex) const;
    engine::LabelBMFont* getLevelLabel(int levelIndex) const;
    engine::Sprite* getArrow() const;
    engine::LabelBMFont* getTitle() const;

private:
    std::unique_ptr<TowerUpgradeColumnPrivate> m_private;
};
