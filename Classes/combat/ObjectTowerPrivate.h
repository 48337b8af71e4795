// The state of one ObjectTower, shared by its source files.
#pragma once

#include "combat/ObjectTower.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ProgressTimer.h"

struct ObjectTowerPrivate {
    const STowerData* towerData = nullptr;
    ETowerState state = TOWER_STATE_BUILD;
    bool stateSet = false;
    TileMapLayer* layer = nullptr;
    STileTypeData* cell = nullptr;
    engine::Rect attackRect;
    int radius = 0;
    float reload = 0;
    int targetId = -1;
    size_t shooterIndex = 0;
    std::vector<int> shooterIds; // the registry owns the shooters; each is looked up before use
    engine::RefPtr<engine::Sprite> buildTube;
    engine::RefPtr<engine::ProgressTimer> buildGauge;
    int ownAuraId = -1;
    engine::RefPtr<engine::Sprite> auraSprite;
    std::vector<int> auras;
};
