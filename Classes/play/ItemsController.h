// The row of usable items on the HUD and what each does: the heal and its short lock, the
// napalm dragged onto the map, the firework's bursts, and the constructor and the engineer,
// whose targets the player picks on the battlefield. It draws into the HUD that owns it and
// hears the battlefield's touches through it.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LabelBMFont.h"

#include <array>
#include <vector>

struct SLevelData;
struct STileTypeData;
struct FieldLayout;
class ButtonItemLayer;
class EffectLayer;
class GameLayer;
class InterfaceLayer;
class TileMapLayer;
class iMenuItem;

// The items' button tags, in the order of the level's item flags.
enum EUsableItemType {
    ITEM_HEAL = 0,
    ITEM_NAPALM = 1,
    ITEM_FIREWORK = 2,
    ITEM_CONSTRUCTOR = 3,
    ITEM_ENGINEER = 4,
    ITEM_COUNT = 5,
};

class ItemsController : public engine::Ref {
public:
    // hud: where the row, its markers and its sparks are drawn, and whose enable flag and
    // hearts the items follow; owner: the level (its battlefield, effect layer and dialogs),
    // null for a HUD on its own; pause: the HUD's pause button, off while a firework bursts;
    // heart: where a heal sparkles.
    ItemsController(InterfaceLayer& hud, SLevelData* level, GameLayer* owner, iMenuItem* pause,
                    engine::Node* heart);
    ~ItemsController() override;

    // Up the right column from the pause button, the highest item first, one finger apart.
    void buildRow(const FieldLayout& layout);

    // Every item button's call-back; the sender's tag is its EUsableItemType.
    void onUseableItemPress(engine::Ref* sender);
    // The shop opened for an item the player has none of is leaving.
    void onShopClosed(engine::Ref* sender);
    // The row comes back to life (counts refreshed) when nothing keeps it off: the HUD is
    // enabled, no dialog is open over the level, no item mode or lock runs and the row shows.
    void cheackEnableAllItems();
    // Ends a napalm drag without dropping anything (a dialog opened, play stopped over it).
    void cancelNapalmDrag();
    // The item timers, then the plus icons.
    void loops(float dt);
    // Follows the HUD's enable flag.
    void setEnable(bool enable);

    // --- the battlefield's touches, as the HUD hears them (ItemTargets.cpp) ---------------
    // A finger came down: the napalm takes the first one after a key press.
    void touchBegan(int finger);
    // The touch at `view` is on one of the item buttons (hidden ones too).
    bool touchesItemButton(engine::Point view) const;
    // The constructor or the engineer is choosing its target: a tower area is theirs, not
    // the ring's.
    bool picksTowerAreas() const;
    // The engineer's choice of a tower to move, then of the free area it goes to.
    void pressTowerArea(int column, int row);
    // A touch on the map outside every tower area.
    void touchedOutsideTowerAreas();
    // After the tower areas: a touch on a decoration (onDecoration) or elsewhere.
    void touchedMap(bool onDecoration, int column, int row);
    void touchMoved();
    void touchEnded();
    void touchCancelled();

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
    void refreshCountLabel(int item);
    void setVisibleAllItems(bool visible);
    void stepItemTimers(float dt);
    void burstFirework();
    void endItemMode();
    void resumeFireworkSound();
    void useHeal(ButtonItemLayer* button);
    void useFirework(ButtonItemLayer* button);
    void startTargetMode(EUsableItemType item, ButtonItemLayer* button, const char* pressPicture);
    void markTargets(EUsableItemType item);
    bool itemModeRunning() const;
    bool dialogOpen() const;

    // --- the targets on the map (ItemTargets.cpp) -----------------------------------------
    void chooseEngineerSource(STileTypeData* area, int column, int row);
    void moveEngineerTower(STileTypeData* target);
    // Removes the constructor's and the engineer's markers and signs.
    void clearActiveSign();
    // Ends an engineer mode that has begun (steps 1 and 2); nothing otherwise.
    void clearEngineeringSignAndState();
    void pressDecorateAreaOption(int column, int row);
    void processRemoveDecorate(int column, int row);
    void cancelConstructor();
    void endItemModeNapalm();
    // The touch being delivered is the one that drives the napalm.
    bool isNapalmFinger() const;
    void addMarker(engine::Point mapPoint, const char* picture);
    void removeFromHud(engine::RefPtr<engine::Sprite>& sprite);

    TileMapLayer* map() const;
    EffectLayer* effects() const;
    // A view point on the battlefield, through the battlefield's own transform.
    engine::Point mapPointFromView(engine::Point view) const;
    // A battlefield point in the HUD's space.
    engine::Point hudPointFromMap(engine::Point mapPoint) const;

    // Not held: the HUD holds this controller, and the level holds the HUD.
    InterfaceLayer& m_hud;
    GameLayer* m_owner;
    SLevelData* m_level;
    engine::RefPtr<iMenuItem> m_pause;
    engine::RefPtr<engine::Node> m_heart;

    // Indexed by EUsableItemType; null where the level does not offer the item.
    std::array<engine::RefPtr<ButtonItemLayer>, ITEM_COUNT> m_buttons;
    std::array<engine::RefPtr<engine::LabelBMFont>, ITEM_COUNT> m_countLabels;
    std::array<engine::RefPtr<engine::Sprite>, ITEM_COUNT> m_plusIcons;
    // ITEM_HEAL doubles as "none": the heal acts at once and only locks the row for a moment.
    EUsableItemType m_activeItem = ITEM_HEAL;
    float m_itemTimer = 0;
    // Kept between fireworks, so a level's first firework bursts on its first frame.
    float m_burstTimer = 0;
    engine::RefPtr<engine::Sprite> m_pressSprite;
    std::vector<engine::RefPtr<engine::Sprite>> m_markers;
    int m_engineerStep = 0;
    STileTypeData* m_engineerSource = nullptr;
    engine::RefPtr<engine::Sprite> m_decorateSign;
    int m_constructorArmed = 0;
    // The napalm item's drag has begun (its cursor exists); one drag, one cursor.
    bool m_napalmDragging = false;
    // The touch that drives the napalm: the one that pressed its button, or, after a key
    // press, the next one to come down. -1 until then. Other fingers never move or drop it.
    int m_napalmFinger = -1;
};
