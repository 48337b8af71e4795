// What the actors ask of the level around them; what they ask of one another is in
// battlefield/ObjectInterfaces.h, below the registry that finds them.
#pragma once

#include "battlefield/ObjectInterfaces.h"
#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

// The level around the battlefield, as the actors see it: the hearts and coins of the HUD and
// the effects of the layer above the map. The game layer implements it; tests pass a recorder.
class BattleHost {
public:
    virtual ~BattleHost() = default;
    // Hearts lost (negative) or won; the HUD clamps them at 0.
    virtual void addHearts(int amount) = 0;
    virtual int getHearts() const = 0;
    virtual void addCoins(int amount) = 0;
    // Points in battlefield coordinates; the effect layer stands exactly over the battlefield.
    virtual void createBloodFx(engine::Point point) = 0;
    virtual void createCoinFx(engine::Point point, float scale) = 0;
    // "+amount" where a kill's coins fell; a host without one shows nothing.
    virtual void createCoinPopup(engine::Point point, int amount) {
        (void)point;
        (void)amount;
    }
    // The layer over the battlefield that carries the towers' building sites; may be null.
    virtual engine::Node* getEffectNode() = 0;
};

// The host of the battlefield `node` (its parent), or null when it has none: actors then do
// without hearts, coins and effects.
BattleHost* findBattleHost(const engine::Node* battlefield);
