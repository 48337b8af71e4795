// The state of an EffectLayer's tower rings, shared by its source files.
#pragma once

#include "data/TowerRecords.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LabelBMFont.h"
#include "play/EffectLayer.h"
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
    // The price of each option (0: none there); for the sell button, the refund.
    std::array<int, kOptions> amounts{};
    ETowerType kind = TOWER_ARROW;
    // The options are made hidden at the opening and shown once the ring has grown.
    bool revealed = false;

    bool isSell(int option) const { return level > 0 && option == kSellOption; }
};

struct EffectLayerPrivate {
    // Open and closing rings, the newest last.
    std::vector<std::unique_ptr<STowerRingData>> rings;
};
