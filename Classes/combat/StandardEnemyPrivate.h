// The state of one StandardEnemy, shared by its source files.
#pragma once

#include "battlefield/DirectionField.h"
#include "combat/StandardEnemy.h"
#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ProgressTimer.h"

#include <vector>

struct StandardEnemyPrivate {
    TileMapLayer* layer = nullptr; // the battlefield; it outlives its enemies
    EDirection** field = nullptr;  // owned by the layer
    EDirection direction = DIRECTION_NONE;
    bool arrived = true;
    engine::Point target;
    const SEnemyInfo* info = nullptr;
    engine::RefPtr<engine::Sprite> lifeTube;
    engine::RefPtr<engine::ProgressTimer> lifeGauge;
    std::vector<int> targeters; // towers and bullets aiming here, duplicates allowed
    std::vector<SHoldingEffectData> effects;
    engine::RefPtr<engine::Sprite> burnSprite;
    // Small marks beside the life bar while a burn or a slow holds the zombie.
    engine::RefPtr<engine::Sprite> burnMarker, slowMarker;
    engine::RefPtr<engine::Action> walkAction, walkUpAction, walkDownAction;
};
