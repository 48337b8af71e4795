// The layer between the battlefield and the HUD, exactly over the map: the tower ring (menus
// and dialogs run on real time, so it does too), the napalm cursor while the player drags one,
// and, on a child that runs on the play clock (a clock root the game layer steps), the effects
// of the fight: coins, blood and the towers' building sites, which freeze with the battle and
// run faster at the double speed.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "shell/UserInterfaceLayer.h"

#include <memory>

struct SLevelData;
struct EffectLayerPrivate;
struct STowerRingData;
class parentLayer;

class EffectLayer : public UserInterfaceLayer {
public:
    explicit EffectLayer(SLevelData* level);
    ~EffectLayer() override;

    void loops(float dt) override;
    // Enabling refreshes the ring's options.
    void setEnable(bool enable) override;

    // --- the tower ring --------------------------------------------------------------
    // Opens the ring of the tower area whose top-left tile is (column, row); level is the
    // area's towerLevel (0: free). Opening one closes the others.
    void createTowerSelection(int level, int column, int row);
    void clearTowerSelection();
    void loopsForCreateTowerRing();
    // Which options of the open ring the coins, the level and the player's unlocks allow.
    void updateRingStatus();
    void onTowerOptionPress(engine::Ref* sender);
    void onSellTowerPress(engine::Ref* sender);

    // --- the napalm cursor -----------------------------------------------------------
    // finger: the touch id the cursor follows; other fingers neither move nor drop it.
    void createNapalmSelection(int finger);
    void removeNapalmSelection();
    parentLayer* getNapalmCursor() const { return m_napalmCursor.get(); }

    // --- effects -----------------------------------------------------------------------
    // A coin that jumps twice over 1.5 s at `point` and is gone; registered with the registry.
    void createCoinFx(engine::Point point, float scale);
    // One of the two blood splashes, a point or two off `point`; registered with the registry.
    void createBloodFx(engine::Point point);
    // The play-clock child carrying the fight's effects; the game layer steps it with the battle.
    engine::Node* getPlayNode() const { return m_play.get(); }
    SLevelData* getLevel() const { return m_level; }

private:
    // The ring's own steps (EffectLayerRing.cpp).
    STowerRingData* newestOpenRing() const;
    void makeOptions(STowerRingData& ring);
    void revealOptions(STowerRingData& ring);
    void emptyRingMenus();

    SLevelData* m_level;
    engine::RefPtr<engine::Node> m_play;
    std::unique_ptr<EffectLayerPrivate> d; // the rings
    engine::RefPtr<parentLayer> m_napalmCursor;
};
