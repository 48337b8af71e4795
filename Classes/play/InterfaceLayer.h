// The heads-up display of a level: the frame round the battlefield, hearts, the wave counter,
// coins, the speed and pause buttons and the row of usable items. It shows the level state
// (hearts, coins, wave, speed) and changes its counters, and it hears the touches on the
// battlefield: a tower area opens the build ring, and the items that need a target on the map
// (constructor, engineer, napalm) pick it here.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LabelBMFont.h"
#include "engine/ui/MenuItem.h"
#include "play/FieldLayout.h"
#include "shell/UserInterfaceLayer.h"

#include <memory>

struct SLevelData;
struct LevelState;
struct STileTypeData;
struct InterfaceLayerPrivate;
class ButtonItemLayer;
class GameLayer;
class TileMapLayer;
class EffectLayer;

// The items' button tags, in the order of the level's item flags.
enum EUsableItemType {
    ITEM_HEAL = 0,
    ITEM_NAPALM = 1,
    ITEM_FIREWORK = 2,
    ITEM_CONSTRUCTOR = 3,
    ITEM_ENGINEER = 4,
    ITEM_COUNT = 5,
};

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
    // The shop does not exist yet: the call-back it will close with.
    void onShopClosed(engine::Ref* sender);

    // --- items -----------------------------------------------------------------------
    // Every item button's call-back; the sender's tag is its EUsableItemType.
    void onUseableItemPress(engine::Ref* sender);
    // The row comes back to life (counts refreshed) when nothing keeps it off: the HUD is
    // enabled, no dialog is open over the level, no item mode or lock runs and the row shows.
    void cheackEnableAllItems();
    void setVisibleAllItems(bool visible);
    // Removes the constructor's and the engineer's markers and signs.
    void clearActiveSign();
    // Ends an engineer mode that has begun (steps 1 and 2); nothing otherwise.
    void clearEngineeringSignAndState();
    void pressTowerAreaOption(int column, int row);
    void pressDecorateAreaOption(int column, int row);
    void processRemoveDecorate(int column, int row);

    // Ends a napalm drag without dropping anything (a dialog opened, play stopped over it).
    void cancelNapalmDrag();

    void OnTouchBegin(engine::Point point) override;
    void OnTouchMoved(engine::Point point, float, float) override;
    void OnTouchEnd(engine::Point point) override;
    // Ends a napalm drag or a constructor or engineer mode without using the item.
    void OnTouchCancel(engine::Point point) override;
    // The item timers, then the plus icons.
    void loops(float dt) override;
    void setEnable(bool enable) override;

    // For the tests and the bot: the item in progress (ITEM_HEAL also means none), its
    // timer, and the row's buttons (null for an item the level does not offer).
    EUsableItemType getActiveItem() const;
    float getItemTimer() const;
    float getBurstTimer() const;
    int getEngineerStep() const;
    ButtonItemLayer* getItemButton(EUsableItemType item) const;
    engine::Node* getPlusIcon(EUsableItemType item) const;
    engine::LabelBMFont* getCountLabel(EUsableItemType item) const;
    size_t getMarkerCount() const;

private:
    void buildFrame(const FieldLayout& layout);
    void buildWalls(const FieldLayout& layout);
    void buildCounters(const FieldLayout& layout);
    void buildButtons(const FieldLayout& layout);
    void buildItemRow(const FieldLayout& layout);
    void refreshLabels();
    void showSpeed();
    void placeHearts();
    void refreshCountLabel(int item);
    void stepItemTimers(float dt);
    void endItemMode();
    void endItemModeNapalm();
    void cancelConstructor();
    // The touch being delivered is the one that drives the napalm.
    bool isNapalmFinger() const;
    void resumeFireworkSound();
    void useHeal(ButtonItemLayer* button);
    void useFirework(ButtonItemLayer* button);
    void startTargetMode(EUsableItemType item, ButtonItemLayer* button, const char* pressPicture);
    bool itemModeRunning() const;
    bool dialogOpen() const;

    GameLayer* game() const;
    TileMapLayer* map() const;
    EffectLayer* effects() const;
    // A view point on the battlefield, through the battlefield's own transform.
    engine::Point mapPointFromView(engine::Point view) const;
    // A battlefield point in this layer's space.
    engine::Point hudPointFromMap(engine::Point mapPoint) const;
    bool touchesItemButton(engine::Point view) const;

    std::unique_ptr<InterfaceLayerPrivate> d;
};
