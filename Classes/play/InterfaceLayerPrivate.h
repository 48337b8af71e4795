// The state of an InterfaceLayer, shared by its source files (counters, touches, items).
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LabelBMFont.h"
#include "play/InterfaceLayer.h"
#include "play/LevelState.h"
#include "shell/ButtonItemLayer.h"
#include "shell/iMenuItem.h"

#include <array>
#include <memory>
#include <vector>

struct SLevelData;
struct STileTypeData;
class GameLayer;
class TileMapLayer;
class EffectLayer;

struct InterfaceLayerPrivate {
    SLevelData* level = nullptr;
    std::shared_ptr<LevelState> state;
    // Not held: the level holds this HUD.
    GameLayer* owner = nullptr;
    engine::RefPtr<engine::Sprite> heart;
    engine::RefPtr<engine::LabelBMFont> heartsLabel, waveWord, waveLabel, coinsLabel;
    InterfaceLayer::WaveBanner banner;
    engine::RefPtr<iMenuItem> speedX1, speedX2, pause;
    // The HUD's left column.
    engine::Rect leftColumn;
    // The middle of the left column, where the heart and its number stand side by side.
    float heartsX = 0;
    float heartScale = 1;

    // --- the item row ------------------------------------------------------------------
    // Indexed by EUsableItemType; null where the level does not offer the item.
    std::array<engine::RefPtr<ButtonItemLayer>, ITEM_COUNT> itemButtons;
    std::array<engine::RefPtr<engine::LabelBMFont>, ITEM_COUNT> countLabels;
    std::array<engine::RefPtr<engine::Sprite>, ITEM_COUNT> plusIcons;
    // ITEM_HEAL doubles as "none": the heal acts at once and only locks the row for a moment.
    EUsableItemType activeItem = ITEM_HEAL;
    float itemTimer = 0;
    // Kept between fireworks, so a level's first firework bursts on its first frame.
    float burstTimer = 0;
    engine::RefPtr<engine::Sprite> pressSprite;
    std::vector<engine::RefPtr<engine::Sprite>> markers;
    int engineerStep = 0;
    STileTypeData* engineerSource = nullptr;
    engine::RefPtr<engine::Sprite> decorateSign;
    int constructorArmed = 0;
    // The napalm item's drag has begun (its cursor exists); one drag, one cursor.
    bool napalmDragging = false;
    // The touch that drives the napalm: the one that pressed its button, or, after a key
    // press, the next one to come down. -1 until then. Other fingers never move or drop it.
    int napalmFinger = -1;
};

// The button shows its normal picture when enabled and its disabled one otherwise.
void setEnableMenuItemToggle(bool enable, ButtonItemLayer* button);
// The count label of a button, which also starts the button disabled when the stock is empty.
engine::LabelBMFont* createLabelItemCount(int count, ButtonItemLayer* button);
void addConstructionCount(int n, engine::LabelBMFont* label);
void addHealItemCount(int n, engine::LabelBMFont* label);
void addFireworkCount(int n, engine::LabelBMFont* label);
// The item's stock is above 0; false for anything that is not an item.
bool enoughItemCout(int item);
int itemCount(int item);
void removeSpriteAndSetNull(engine::RefPtr<engine::Sprite>& sprite, engine::Node* layer);

// A tower stands finished on the area: the engineer may move it.
bool isFinishedTower(const STileTypeData* area);
// Nothing stands or is being built on the area: the engineer may move a tower there.
bool isFreeArea(const STileTypeData* area);
