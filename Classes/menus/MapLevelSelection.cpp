/*
 * Builds one world's page and runs its level buttons and the sale of the world. The constructor
 * draws the backdrop and the grid, covers a world that is still shut, then writes out refusals and
 * sets which buttons can be pressed. A level press is checked again, switches the host off,
 * records the level and asks for the loading scene. A press on the world's lock opens a dialog on
 * the host; a message box answers to onMessageBoxResult, which may sell the world through
 * unlockWorld. Scores, gems and open worlds are read from GlobalVariable when needed, not kept
 * here.
 */
#include "menus/MapLevelSelection.h"

#include "data/WorldLevelMatching.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/base/Log.h"
#include "engine/platform/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LabelBMFont.h"
#include "iFunction.h"
#include "media/iFunctionSprites.h"
#include "media/musicPlayerService.h"
#include "media/soundFxService.h"
#include "menus/MessageBox.h"
#include "menus/ShopLayer.h"
#include "progress/AchievementsCenter.h"
#include "progress/GlobalVariable.h"
#include "shell/Backdrop.h"
#include "shell/LabelFit.h"
#include "shell/SceneDoors.h"
#include "shell/ScreenKit.h"
#include "shell/iMenuItem.h"

#include <cstdio>

namespace {
// Indexed by world from 0; dayTitle takes its limit from the array's size, so a name added here is
// used without another change.
const char* const kDayNames[] = {"One", "Two", "Three", "Four"};
const engine::Color3B kPlayableColour(255, 255, 0);
const engine::Color3B kLockedColour(255, 255, 255);

// Shared by all pages and read only while a page builds its grid: it has to be set before the page
// is made, and a later change leaves the refusals of pages already built as they are.
MapLevelSelection::LevelRefusalCheck s_levelRefusal = nullptr;

// A world without data costs 0, so callers need no null check of their own.
int worldCost(int world) {
    const SWorldData* data = WorldLevelMatching::instance()->getWorldData(world);
    return data ? data->cost : 0;
}
} // namespace

// The page's state. The references keep the ray, the price, the lock button and the refusal line
// valid here even after they leave the scene; unlockWorld resets those it takes down.
struct MapLevelSelectionPrivate {
    // One entry per grid place, in level order, so an entry's index is its level less the world's
    // first level.
    std::vector<SLevelItemData> items;
    int world = 0;
    // Not owned. It is the page itself when the constructor was given no host, so it can be used
    // without a null check.
    UserInterfaceLayer* host = nullptr;
    engine::RefPtr<engine::Sprite> ray;
    engine::RefPtr<engine::LabelBMFont> costLabel;
    engine::RefPtr<iMenuItem> lockButton;
    engine::RefPtr<engine::LabelBMFont> refusalLabel;
};

namespace {

// The world's own backdrop, its name and its day over the level grid.
void addBackdropAndTitles(engine::Node* page, int world, const SWorldData* data) {
    const float r = getRetinaRatio();
    char name[64], wide[64], extraWide[64];
    // Picture files count worlds from 1 with two digits: world 0 takes bgEachMapW01.png, world 11
    // bgEachMapW12.png.
    std::snprintf(name, sizeof name, "worlds/maps/bgEachMapW%02d.png", world + 1);
    std::snprintf(wide, sizeof wide, "worlds/maps/bgEachMapW%02d_iPhone5.png", world + 1);
    std::snprintf(extraWide, sizeof extraWide, "worlds/maps/bgEachMapW%02d_extraWide.png", world + 1);
    page->addChild(createBackdrop(backdropShapes(name, wide, extraWide), backdropArea()), -1,
                   ScreenKit::kBackdropTag);

    // A world without data still gets its page, with an empty title.
    engine::LabelBMFont* title =
        engine::LabelBMFont::create(data ? data->name : std::string(), "fonts/fontTallow70.fnt");
    title->setPosition(engine::Point(0, 258 * r));
    page->addChild(title, 1);
    engine::LabelBMFont* day =
        engine::LabelBMFont::create(MapLevelSelection::dayTitle(world), "fonts/fontTallow55.fnt");
    day->setPosition(engine::Point(0, 200 * r));
    day->setColor(kPlayableColour);
    page->addChild(day, 1);
    page->addChild(createAnimationSprite("UI/menu/mapLevelDialog.png"), 0);
}

// A level's number, its stars won so far, and a lock while it cannot be played.
void decorateLevelButton(SLevelItemData& item, int level) {
    const float r = getRetinaRatio();
    const engine::Size size = item.button->getContentSize();
    const int w = static_cast<int>(size.width);
    const int h = static_cast<int>(size.height);
    // The number sits on whole points, as the button's own halves round down.
    const int halfW = w / 2, halfH = h / 2;

    char number[16];
    // The number shown starts again at 1 in each world: level 33 is 33 % 18 + 1 = 16.
    std::snprintf(number, sizeof number, "%d", level % MapLevelSelection::LEVELS_PER_WORLD + 1);
    item.number = engine::LabelBMFont::create(number, "fonts/fontTallow55.fnt");
    item.number->setAnchorPoint(engine::Point(0.5f, 0.5f));
    item.number->setPosition(engine::Point(static_cast<float>(halfW), halfH + 26 * r));
    item.button->addChild(item.number, 1);

    const int stars = GlobalVariable::instance()->getLevelStars(level);
    // All three stars are created and the ones not won are only hidden. Each stands one star width
    // plus 3 * r after the last: with a width of 30 and r = 1 they are at x = 33, 66 and 99.
    for (int k = 0; k < 3; ++k) {
        engine::Sprite* star = createAnimationSprite("UI/menu/levelStar.png");
        const float s = star->getContentSize().width;
        star->setPosition(engine::Point(s + k * (s + 3 * r) + 3 * r, 34 * r));
        star->setVisible(k < stars);
        item.button->addChild(star, 1);
        item.stars.push_back(star);
    }
    // A refused level gets its lock even when the player has reached it. In a world still shut no
    // level is playable, so each button starts with one.
    if (!MapLevelSelection::isLevelPlayable(level) || !item.refusal.empty()) {
        item.lock = createAnimationSprite("UI/menu/lockLevel.png");
        item.lock->setPosition(
            engine::Point(static_cast<float>(w) / 2, item.lock->getContentSize().height / 2 + 5 * r));
        item.button->addChild(item.lock.get(), 2);
    }
}

} // namespace

// The order matters: addLevelGrid fills the items that showRefusals and checkEnableItems go
// through. A world without data is allowed and leaves the data pointer null.
MapLevelSelection::MapLevelSelection(int world, UserInterfaceLayer* host)
    : UserInterfaceLayer(0, 0), d(std::make_unique<MapLevelSelectionPrivate>()) {
    d->world = world;
    d->host = host ? host : this;
    const SWorldData* data = WorldLevelMatching::instance()->getWorldData(world);
    addBackdropAndTitles(this, world, data);
    addLevelGrid(data);
    if (!GlobalVariable::instance()->isUnlockWorld(world)) addWorldLock();
    showRefusals();
    checkEnableItems();
}

// One menu a row of level buttons, rows stacked down from the titles.
void MapLevelSelection::addLevelGrid(const SWorldData* data) {
    const float r = getRetinaRatio();
    const auto press = engine::menuSelector(&MapLevelSelection::onLevelPress);
    // Height of the last button made, used to space the rows. A place without a button leaves it
    // as it was, so one missing button does not move its row.
    int h = 0;
    for (int row = 0; row < LEVELS_PER_WORLD / COLUMNS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            // The level index is global, across worlds: world 1, row 2, column 3 is 18 + 12 + 3 =
            // 33. It becomes the button's tag, from which the press handler and the playable rule
            // learn the level.
            const int level = d->world * LEVELS_PER_WORLD + row * COLUMNS + column;
            SLevelItemData item;
            if (s_levelRefusal)
                item.refusal = s_levelRefusal(data ? data->levels[row * COLUMNS + column] : nullptr);
            item.button = createMenuItem("UI/menu/mapLevelButton", press, level);
            if (item.button) {
                addMenuItem(item.button.get(), row, 0);
                h = static_cast<int>(item.button->getContentSize().height);
                decorateLevelButton(item, level);
            }
            // Added even without a button, since onLevelPress finds an item by its place; skipping
            // one would shift the items after it. Loops over the items therefore check the button
            // for null.
            d->items.push_back(item);
        }
        engine::Menu* menu = getMenu(row, 0);
        menu->alignItemsHorizontallyWithPadding(20 * r);
        // Whole points, as the grid always stood.
        const int t = static_cast<int>(3 * h + 20 * r);
        // With h = 100 and r = 1, t is 320 and its half 160, so the rows stand at y = 80, -30 and
        // -140: a step of one button height plus a gap of 10.
        const int halfT = t / 2;
        menu->setPosition(engine::Point(0, halfT - row * (h + 10 * r) - 80 * r));
    }
}

// A world not yet bought: dimmed under a turning ray, with the lock that buys it and its price.
void MapLevelSelection::addWorldLock() {
    const float r = getRetinaRatio();
    const engine::Size win = engine::Director::instance()->getWinSize();
    engine::LayerColor* dark =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 112), win.width, win.height);
    // The cover is placed by its middle, on the page's origin, the point the titles and the grid
    // are laid out around too. Without this call the anchor set next would not count for its
    // position.
    dark->ignoreAnchorPointForPosition(false);
    dark->setAnchorPoint(engine::Point(0.5f, 0.5f));
    dark->setPosition(engine::Point(0, 0));
    // The tag is what isShownLocked and unlockWorld find the cover by. As z-order it lies above
    // the grid and below the ray (2001) and the lock (3423).
    addChild(dark, TAG_DARK_LAYER, TAG_DARK_LAYER);

    d->ray = createAnimationSprite("effects/FXRayLight03.png");
    d->ray->runAction(engine::RepeatForever::create(engine::RotateBy::create(4, 360)));
    addChild(d->ray.get(), Z_RAY);

    // The tag -1 can not be taken for a level, as levels count from 0; the handler does not read
    // it.
    iMenuItem* lock =
        createMenuItem("UI/menu/lockWorld", engine::menuSelector(&MapLevelSelection::onLockWorldPress), -1);
    // With no lock button there is nothing to put a price under; the cover and the ray stay up,
    // and the world still shows as locked.
    if (!lock) return;
    d->lockButton = lock;
    addMenuItem(lock, MENU_LOCK, MENU_LOCK);
    getMenu(MENU_LOCK, MENU_LOCK)->setPosition(engine::Point(0, 0));
    char cost[16];
    std::snprintf(cost, sizeof cost, "%d", worldCost(d->world));
    d->costLabel = engine::LabelBMFont::create(cost, "fonts/Font_Yellow_45.fnt");
    // Just under the lock, which is centred on the origin: a lock 120 high with r = 1 puts the
    // price at y = -70.
    d->costLabel->setPosition(engine::Point(0, -lock->getContentSize().height / 2 - 10 * r));
    addChild(d->costLabel.get(), MENU_LOCK);
}

// Defined here and not in the header because the unique_ptr can delete MapLevelSelectionPrivate
// only where that type is complete.
MapLevelSelection::~MapLevelSelection() = default;

void MapLevelSelection::setLevelRefusalCheck(LevelRefusalCheck check) {
    s_levelRefusal = check;
}

// Only the first refused level is named with its reason and the rest are counted: with levels 5, 9
// and 12 refused the line speaks of level 5 and ends in "(and 2 more)". With none refused no label
// is made.
void MapLevelSelection::showRefusals() {
    int refused = 0;
    std::string line;
    for (const SLevelItemData& item : d->items) {
        if (item.refusal.empty() || !item.button) continue;
        if (refused++ == 0)
            line = "Level " + std::to_string(item.button->getTag() % LEVELS_PER_WORLD + 1) +
                   " is locked: " + item.refusal;
    }
    if (refused == 0) return;
    if (refused > 1) line += " (and " + std::to_string(refused - 1) + " more)";
    engine::log(engine::LogLevel::Warning, "menu", "world %d: %s", d->world + 1, line.c_str());
    const float r = getRetinaRatio();
    d->refusalLabel = engine::LabelBMFont::create(line, "fonts/fontTallow30.fnt");
    d->refusalLabel->setPosition(engine::Point(0, -234 * r));
    // The reason can be of any length, so the line is fitted to a width of 860 * r.
    fitLabel(d->refusalLabel.get(), 1.0f, 860 * r);
    addChild(d->refusalLabel.get(), 1);
}

engine::LabelBMFont* MapLevelSelection::getRefusalLabel() const {
    return d->refusalLabel.get();
}

bool MapLevelSelection::isLevelPlayable(int level) {
    GlobalVariable* progress = GlobalVariable::instance();
    // This check comes first so that the progress is not asked about a level outside the campaign:
    // with 4 worlds the valid levels are 0 to 71.
    if (level < 0 || level >= progress->getWorldCount() * LEVELS_PER_WORLD) return false;
    // A level reached before its world was locked again (an edited save) stays shut with it.
    if (!progress->isUnlockWorld(level / LEVELS_PER_WORLD)) return false;
    // A negative score means not reached yet; 0 means reached, which is how unlockWorld opens a
    // world's first level.
    return progress->getLevelScore(level) >= 0 || progress->getCurrentLevel() == level;
}

bool MapLevelSelection::isUnlockAllTower() {
    GlobalVariable* progress = GlobalVariable::instance();
    for (int level = 0; level < kTowerLevels; ++level)
        for (int kind = 0; kind < kTowerKinds; ++kind)
            if (!progress->isTowerUnlocked(level, kind)) return false;
    return true;
}

// World 3 gives "Day Four" and world 4, past the names, "Day 5".
std::string MapLevelSelection::dayTitle(int world) {
    const int names = static_cast<int>(sizeof kDayNames / sizeof kDayNames[0]);
    if (world >= 0 && world < names) return std::string("Day ") + kDayNames[world];
    return "Day " + std::to_string(world + 1);
}

// Brings buttons, number colours and locks in line with the present progress, and may be called
// again at any time. Locks are only taken off here: a level that stops being playable is disabled
// and recoloured but gets no new lock.
void MapLevelSelection::checkEnableItems() {
    for (SLevelItemData& item : d->items) {
        if (!item.button) continue;
        const bool playable = isLevelPlayable(item.button->getTag()) && item.refusal.empty();
        item.button->setEnabled(playable);
        if (item.number) item.number->setColor(playable ? kPlayableColour : kLockedColour);
        if (playable && item.lock) {
            // The item's own reference keeps the sprite alive through the removal; the reset then
            // marks it as gone for the next call.
            item.lock->removeFromParentAndCleanup(true);
            item.lock.reset();
        }
    }
}

void MapLevelSelection::onLevelPress(engine::Ref* sender) {
    const int level = static_cast<engine::Node*>(sender)->getTag();
    const int index = level - d->world * LEVELS_PER_WORLD;
    // Asked apart from isLevelPlayable, which is static and knows the player's progress but not
    // the refusals held by this page.
    const bool refused =
        index >= 0 && index < static_cast<int>(d->items.size()) && !d->items[index].refusal.empty();
    if (!isLevelPlayable(level) || refused) {
        engine::log(engine::LogLevel::Warning, "menu", "MapLevelSelection: level %d is not playable", level);
        return;
    }
    // The loading scene takes over only with the next frame: a second tap in this one must
    // not start a second load.
    d->host->setEnable(false);
    GlobalVariable::instance()->setCurrentLevel(level);
    musicPlayerService::instance()->playMusic("sound/music/Ashen_Rampart_Ingame.mp3", true);
    goThroughLoading(LOADING_GAME, "MapLevelSelection");
    soundFxService::instance()->playOnce("sound/sfx/click.mp3");
}

// Gems are checked first, then towers, and only a player who passes both is asked to buy, so one
// press opens just one dialog. The player's texts call the gems skulls.
void MapLevelSelection::onLockWorldPress(engine::Ref*) {
    const int cost = worldCost(d->world);
    GlobalVariable* progress = GlobalVariable::instance();
    if (progress->getPlayersGems() < cost) {
        // Too few gems: straight to the exchange, saying why.
        auto* shop = new ShopLayer(SHOP_TAB_BUY_SKULLS, false, nullptr, nullptr);
        shop->openTab(SHOP_TAB_BUY_SKULLS, "Not enough skulls to open this world");
        d->host->addChildAsModal(shop, TAG_HOSTED_DIALOG, TAG_HOSTED_DIALOG);
    } else if (!isUnlockAllTower()) {
        // The box opens on the host but answers to this page, which knows the world being sold.
        d->host->addChildAsModal(
            new messageBoxLayer("Unlocking World", "You must unlock all towers\nbefore play this world!!",
                                MSG_BUTTON_OK, this,
                                engine::menuSelector(&MapLevelSelection::onMessageBoxResult)),
            TAG_HOSTED_DIALOG, TAG_HOSTED_DIALOG);
    } else {
        // The ending follows the price: 1 gives "1 skull", 25 gives "25 skulls".
        char question[96];
        std::snprintf(question, sizeof question, "You want to use %d skull%s for unlock this world.", cost,
                      cost < 2 ? "" : "s");
        d->host->addChildAsModal(
            new messageBoxLayer("Unlocking World", question, MSG_BUTTON_YES_NO, this,
                                engine::menuSelector(&MapLevelSelection::onMessageBoxResult)),
            TAG_HOSTED_DIALOG, TAG_HOSTED_DIALOG);
    }
    soundFxService::instance()->playOnce("sound/sfx/click.mp3");
}

// Both boxes of onLockWorldPress answer here, so the button type tells them apart. Any result but
// 1 leaves the page as it was.
void MapLevelSelection::onMessageBoxResult(engine::Ref* sender) {
    auto* box = dynamic_cast<messageBoxLayer*>(sender);
    if (!box || box->result() != 1) return;
    // Only the question buys; the OK of the towers' notice only closes it.
    if (box->getButtonType() == MSG_BUTTON_YES_NO) unlockWorld(worldCost(d->world));
    // After a sale the world's first level has become playable; this enables its button and takes
    // its lock off.
    checkEnableItems();
}

// Checks the sale, takes down the cover with all that lies on it, then books the price and the
// world. A sale that no longer holds returns before anything is changed.
void MapLevelSelection::unlockWorld(int cost) {
    GlobalVariable* progress = GlobalVariable::instance();
    // Between the question and the answer the balance, the towers or the world may have
    // changed (another box, a purchase): the price is paid only for a sale that still holds.
    if (progress->isUnlockWorld(d->world) || !isShownLocked()) {
        engine::log(engine::LogLevel::Warning, "menu", "MapLevelSelection: world %d is open already",
                    d->world);
        return;
    }
    if (progress->getPlayersGems() < cost || !isUnlockAllTower()) {
        engine::log(engine::LogLevel::Warning, "menu", "MapLevelSelection: world %d cannot be bought now",
                    d->world);
        return;
    }
    // From here isShownLocked is false, so a second answer is stopped by the first check and can
    // not charge again.
    removeChildByTag(TAG_DARK_LAYER, true);
    if (d->ray) d->ray->removeFromParentAndCleanup(true);
    d->ray.reset();
    if (d->costLabel) d->costLabel->removeFromParentAndCleanup(true);
    d->costLabel.reset();
    clearMenu(MENU_LOCK);
    d->lockButton.reset();

    progress->addPlayerGems(-cost);
    progress->setUnlockWorld(d->world, true);
    // A level that was won before (an edited or older save) keeps its score.
    const int first = d->world * LEVELS_PER_WORLD;
    // A score of 0 makes the first level playable: for world 2 that is level 36. The other levels
    // keep their scores.
    if (progress->getLevelScore(first) < 0) progress->setLevelScore(first, 0);
    // Saved once, after the price, the world and the score are all set, so the three go into the
    // save together.
    progress->save();
    AchievementsCenter::instance()->registerAchievements(TARGET_UNLOCK_WORLD, d->world);
}

void MapLevelSelection::setEnable(bool enable) {
    UserInterfaceLayer::setEnable(enable);
    if (!enable) return;
    for (SLevelItemData& item : d->items)
        if (item.button) item.button->setEnabled(isLevelPlayable(item.button->getTag()));
}

int MapLevelSelection::getWorld() const {
    return d->world;
}

// Asks the page and not the progress: it tells whether the cover is still drawn, which unlockWorld
// compares with what the progress says.
bool MapLevelSelection::isShownLocked() const {
    return getChildByTag(TAG_DARK_LAYER) != nullptr;
}

const std::vector<SLevelItemData>& MapLevelSelection::getItems() const {
    return d->items;
}

// Null for a world that was open when the page was built, and again after the sale.
iMenuItem* MapLevelSelection::getLockButton() const {
    return d->lockButton.get();
}
