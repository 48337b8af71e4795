// The state of an EffectLayer's tower rings, shared by its source files.
#pragma once

#include "data/TowerRecords.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LabelBMFont.h"
#include "play/EffectLayer.h"
#include "play/TowerRingOption.h"
#include "shell/iMenuItem.h"

#include <array>
#include <memory>
#include <vector>

// One ring round a tower area, from its opening to the end of its closing animation.
struct STowerRingData {
    static constexpr int kOptions = 4;
    // On a built tower the last option is the sell button.
    static constexpr int kSellOption = 3;

    engine::RefPtr<engine::Sprite> ringSprite;
    engine::RefPtr<engine::Sprite> rangeSprite; // built towers only, from the reveal on
    bool open = true;
    int column = 0, row = 0;
    // The area's towerLevel when the ring opened: 0 free, 1-4 the tower's level.
    int level = 0;
    // Held, so that a ring outliving its menus (emptied by the next ring) never points at
    // freed items.
    std::array<engine::RefPtr<iMenuItem>, kOptions> options;
    std::array<engine::RefPtr<engine::LabelBMFont>, kOptions> labels;
    // The lock on an option the coins alone cannot buy, and the names under the two tops.
    std::array<engine::RefPtr<engine::Sprite>, kOptions> badges;
    std::array<engine::RefPtr<engine::LabelBMFont>, kOptions> names;
    std::array<ERingOption, kOptions> states{};
    // The price of each option (0: none there); for the sell button, the refund.
    std::array<int, kOptions> amounts{};
    ETowerType kind = TOWER_ARROW;
    // The options are made hidden at the opening and shown once the ring has grown.
    bool revealed = false;

    bool isSell(int option) const { return level > 0 && option == kSellOption; }
    // The tower level an option leads to (1-4), and its kind.
    int targetLevel(int option) const { return level == 0 ? 1 : level + 1 + option; }
    ETowerType targetKind(int option) const {
        return level == 0 ? static_cast<ETowerType>(TOWER_ARROW + option) : kind;
    }
};

// What the ring's options (with the names beside the tops) cover, relative to its centre; the
// centre itself is always inside.
engine::Rect ringOptionsBox(const STowerRingData& ring);

// The catalogue's record of a tower level (1-4), or null.
const STowerData* towerLevel(ETowerType kind, int level);

struct EffectLayerPrivate {
    // Open and closing rings, the newest last.
    std::vector<std::unique_ptr<STowerRingData>> rings;

    // --- what the open ring explains (EffectLayerRingInfo.cpp) -----------------------
    // The panel over the ring: a button, so that a tap on it neither falls through to the map
    // nor is lost, and so that the shop reason can open the shop.
    engine::RefPtr<iMenuItem> panel;
    engine::RefPtr<engine::LayerColor> panelBack;
    engine::RefPtr<engine::LabelBMFont> panelTitle, panelFacts, panelReason;
    // The option whose name and numbers the panel shows (-1: none), and the one whose reason
    // it shows after a tap, with the real time left for it.
    int focused = -1;
    int reasonOption = -1;
    ERingOption reasonState = RING_OPTION_READY;
    float reasonTime = 0;
    // The reach of the tower under the finger while choosing what to build.
    engine::RefPtr<engine::Sprite> previewRange;
    int previewOption = -1;
};
