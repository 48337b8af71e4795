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
#include <string>

struct SLevelData;
struct EffectLayerPrivate;
struct STowerRingData;
class parentLayer;
class GameLayer;
class TileMapLayer;
class InterfaceLayer;
class iMenuItem;
namespace engine {
class Sprite;
}

class EffectLayer : public UserInterfaceLayer {
public:
    // owner: the level this layer stands on (its battlefield, HUD and dialogs); null for the
    // layer on its own, whose ring then knows no map, coins or shop.
    explicit EffectLayer(SLevelData* level, GameLayer* owner = nullptr);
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
    // The panel over the ring: after a tap on a tower level still to be bought in the shop,
    // a tap on the panel opens the shop's tower tab.
    void onRingPanelPress(engine::Ref* sender);

    // What the open ring tells the player, for the tests and the screenshots: the state of
    // the option with that tag (RING_OPTION_READY for the sell button; -1 when not shown),
    // and the panel's three lines (empty strings while it is hidden).
    int getOptionState(int tag) const;
    struct RingPanelText {
        std::string title, facts, reason;
    };
    RingPanelText getRingPanelText() const;
    engine::Node* getRingPanel() const;
    // The reach of the tower level under the finger on a free area's ring, while shown.
    engine::Sprite* getPreviewRange() const;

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
    // What the open ring explains (EffectLayerRingInfo.cpp).
    void addOptionMarks(STowerRingData& ring, int option, iMenuItem* item);
    void showOptionState(STowerRingData& ring, int option);
    void showRingReason(int option, int state);
    void loopsForRingInfo();
    int optionUnderPointer(const STowerRingData& ring) const;
    void showPanel(const STowerRingData& ring, int option);
    void hideRingInfo();
    void showPreviewRange(const STowerRingData& ring, int option);
    // The part of the window over the map, in this layer's space: what the HUD leaves showing.
    void visibleField(engine::Point* low, engine::Point* high) const;

    TileMapLayer* battlefield() const;
    InterfaceLayer* levelHud() const;

    SLevelData* m_level;
    // Not held: the level holds this layer.
    GameLayer* m_owner;
    engine::RefPtr<engine::Node> m_play;
    std::unique_ptr<EffectLayerPrivate> d; // the rings
    engine::RefPtr<parentLayer> m_napalmCursor;
};
