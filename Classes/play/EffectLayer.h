// The layer between the battlefield and the HUD, exactly over the map: the coin and blood
// effects of the fight. It runs on the play clock (a clock root the game layer steps), so
// its effects freeze with the battle and run faster at the double speed. The tower ring comes
// to live here too.
#pragma once

#include "engine/base/Geometry.h"
#include "shell/UserInterfaceLayer.h"

struct SLevelData;

class EffectLayer : public UserInterfaceLayer {
public:
    explicit EffectLayer(SLevelData* level);

    // A coin that jumps twice over 1.5 s at `point` and is gone; registered with the registry.
    void createCoinFx(engine::Point point, float scale);
    // One of the two blood splashes, a point or two off `point`; registered with the registry.
    void createBloodFx(engine::Point point);

private:
    SLevelData* m_level;
};
