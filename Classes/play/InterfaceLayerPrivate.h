// The state of an InterfaceLayer, shared by its source files (counters, frame, touches).
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LabelBMFont.h"
#include "play/InterfaceLayer.h"
#include "play/ItemsController.h"
#include "play/LevelState.h"
#include "shell/iMenuItem.h"

#include <memory>

struct SLevelData;
class GameLayer;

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
    engine::RefPtr<ItemsController> items;
};
