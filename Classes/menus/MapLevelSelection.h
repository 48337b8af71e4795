// One world's page of the world selection: its background, name and day, the grid of 18
// level buttons (3 rows of 6) with their stars and locks, and, over a world the player has
// not opened yet, a dark cover with a lock to buy it with gems.
#pragma once

#include "engine/base/RefPtr.h"
#include "shell/UserInterfaceLayer.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class LabelBMFont;
class Sprite;
} // namespace engine

struct SLevelItemData {
    engine::RefPtr<iMenuItem> button;      // tagged with the global level index
    engine::LabelBMFont* number = nullptr; // child of the button
    std::vector<engine::Sprite*> stars;    // children of the button
    // Held so that it is taken off the button once, however often the playable rule is
    // applied again; null when the level was playable when the page was built, or since.
    engine::RefPtr<engine::Sprite> lock;
    // Why the level's data can not be played ("" when it can): such a level stays locked
    // whatever the player has reached.
    std::string refusal;
};

struct MapLevelSelectionPrivate;
struct SWorldData;
struct SLevelData;

class MapLevelSelection : public UserInterfaceLayer {
public:
    static constexpr int LEVELS_PER_WORLD = 18;
    static constexpr int COLUMNS = 6;
    static constexpr int TAG_DARK_LAYER = 2000;
    static constexpr int Z_RAY = 2001;
    static constexpr int MENU_LOCK = 3423;
    static constexpr int TAG_HOSTED_DIALOG = 3424;

    // `host` is the screen that the unlock questions open on (the world selection) and that is
    // switched off while a level starts; it outlives the page. Null: the page itself.
    MapLevelSelection(int world, UserInterfaceLayer* host);
    ~MapLevelSelection() override;

    // A level can be started when its world is open and it has been reached (a score of 0 or
    // more) or is the player's current level.
    static bool isLevelPlayable(int level);
    // Why a level's data can not be played, "" when it can. The map reading it takes lives
    // below the battlefield, out of the menus' sight: the program hands the check in (none:
    // every level is taken as sound).
    using LevelRefusalCheck = std::string (*)(const SLevelData*);
    static void setLevelRefusalCheck(LevelRefusalCheck check);
    // Every tower level of every tower kind has been bought.
    static bool isUnlockAllTower();
    // "Day One" .. "Day Four"; later worlds by their number.
    static std::string dayTitle(int world);

    void checkEnableItems();
    void onLevelPress(engine::Ref* sender);
    void onLockWorldPress(engine::Ref* sender);
    void onMessageBoxResult(engine::Ref* sender);

    void setEnable(bool enable) override;
    void loops(float) override {}

    int getWorld() const;
    // The dark cover and its lock are still up.
    bool isShownLocked() const;
    const std::vector<SLevelItemData>& getItems() const;
    iMenuItem* getLockButton() const;
    // The one line under the grid that says why a level is locked by its broken data; null
    // when every level of the page can be played.
    engine::LabelBMFont* getRefusalLabel() const;

private:
    void addLevelGrid(const SWorldData* data);
    void addWorldLock();
    void unlockWorld(int cost);
    void showRefusals();

    std::unique_ptr<MapLevelSelectionPrivate> d;
};
