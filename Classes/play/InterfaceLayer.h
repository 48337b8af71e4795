// The heads-up display of a level: the frame round the battlefield, hearts, the wave counter,
// coins, the speed and pause buttons, and the row of usable items (its ItemsController). It
// shows the level state (hearts, coins, wave, speed) and changes its counters, and it hears
// the touches on the battlefield: a tower area opens the build ring, and the items that need a
// target on the map (constructor, engineer, napalm) pick it through the items.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/MenuItem.h"
#include "play/FieldLayout.h"
#include "play/ItemsController.h"
#include "shell/UserInterfaceLayer.h"

#include <memory>

struct SLevelData;
struct LevelState;
struct InterfaceLayerPrivate;
class GameLayer;
class TileMapLayer;
class EffectLayer;

class InterfaceLayer : public UserInterfaceLayer {
public:
    // state: what it shows and counts; layout: where the battlefield lies, the HUD keeps to
    // the strips and columns round it; owner: the level it stands on (its battlefield, effect
    // layer and dialogs), null for a HUD on its own.
    InterfaceLayer(std::shared_ptr<LevelState> state, SLevelData* level, const FieldLayout& layout,
                   GameLayer* owner);
    ~InterfaceLayer() override;

    // Shows the level state anew: the level has moved to another wave or speed.
    void showLevelState();
    // Hearts never go below 0; a change pulses the heart with its sound.
    void addHP(int n);
    int getHP() const;
    // No clamping: a balance may go negative.
    void addCoins(int n);
    int getCoins() const;
    // The wave shown, counting from 1, of the level's wave count.
    int getWaveId() const;

    // The speed buttons: the sender's tag t sets the level's multiple to t + 1 and shows the
    // other button.
    void onMultipleSpeedPress(engine::Ref* sender);
    // Pauses the battle; pressed again, resumes it.
    void onPausePress(engine::Ref* sender);

    // The "n/m" of the wave counter; its word "Wave" stands above the banner's emblem, the
    // count below it.
    engine::Node* getWaveLabel() const;
    engine::Node* getWaveWord() const;
    // The banner of the nearest left wall, which carries the wave counter, and its emblem.
    struct WaveBanner {
        engine::Rect body;
        engine::Point emblem;
        float emblemRadius = 0;
        // Where the banner's two points end (body's foot) and its notch between them.
        float notchY = 0;
        // The iron bar it hangs from, a little wider than the banner.
        engine::Rect bar;
    };
    const WaveBanner& getWaveBanner() const;
    // The speed the buttons show, 1 or 2.
    int getSpeedShown() const;
    // The buttons themselves, for the desktop keys that press them (null when missing).
    engine::MenuItem* getPauseButton() const;
    // The speed button on show: the one that changes the multiple when pressed.
    engine::MenuItem* getShownSpeedButton() const;
    // The row of items and what they do.
    ItemsController& getItems() const;

    void OnTouchBegin(engine::Point point) override;
    void OnTouchMoved(engine::Point point, float, float) override;
    void OnTouchEnd(engine::Point point) override;
    // Ends a napalm drag or a constructor or engineer mode without using the item.
    void OnTouchCancel(engine::Point point) override;
    // The item timers, then the plus icons.
    void loops(float dt) override;
    void setEnable(bool enable) override;

private:
    void buildFrame(const FieldLayout& layout);
    void buildWalls(const FieldLayout& layout);
    void buildCounters(const FieldLayout& layout);
    void buildButtons(const FieldLayout& layout);
    void refreshLabels();
    void showSpeed();
    void placeHearts();
    void pressTowerAreaOption(int column, int row);
    bool dialogOpen() const;

    TileMapLayer* map() const;
    EffectLayer* effects() const;
    // A view point on the battlefield, through the battlefield's own transform.
    engine::Point mapPointFromView(engine::Point view) const;

    std::unique_ptr<InterfaceLayerPrivate> d;
};
