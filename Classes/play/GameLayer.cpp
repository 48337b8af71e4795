#include "play/GameLayer.h"
#include "play/FieldLayout.h"

#include "battlefield/LevelCheck.h"
#include "battlefield/ObjectManager.h"
#include "combat/ObjectTower.h"
#include "combat/StartPointCreator.h"
#include "data/WorldLevelMatching.h"
#include "engine/base/Log.h"
#include "engine/platform/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/MenuItem.h"
#include "iFunction.h"
#include "play/CoinPopup.h"
#include "play/GameLayerPrivate.h"
#include "play/LevelTags.h"
#include "play/PauseDialogLayer.h"
#include "progress/AchievementsCenter.h"
#include "progress/GlobalVariable.h"
#include "shell/AchievementToast.h"
#include "shell/PlatformAchievements.h"
#include "shell/PlatformServices.h"

#include <algorithm>
#include <cassert>
#include <string>

namespace {
SLevelData* findLevel(int world, int level) {
    WorldLevelMatching* catalogue = WorldLevelMatching::instance();
    if (world < 0 || world >= catalogue->getWorldSize() || level < 0 || level >= kLevelsPerWorld)
        return nullptr;
    SWorldData* data = catalogue->getWorldData(world);
    return data ? data->levels[level] : nullptr;
}
} // namespace

GameLayer::GameLayer(int world, int level)
    : UserInterfaceLayer(0, 0), d(std::make_unique<GameLayerPrivate>()) {
    d->world = world;
    d->level = level;
    ObjectManager* registry = ObjectManager::instance();
    // One level at a time: objects of an earlier level would run, count and hash in this one.
    assert(registry->getObjectCount() == 0 && "a level starts with an empty registry");
    if (registry->getObjectCount() != 0) {
        engine::log(engine::LogLevel::Warning, "level",
                    "the registry still holds %zu objects of an earlier level: cleared",
                    registry->getObjectCount());
        registry->clear();
    }
    GlobalVariable::instance()->save();
    d->lvl = findLevel(world, level);
    if (!d->lvl)
        engine::log(engine::LogLevel::Warning, "level", "Can't find level data : world %d level %d", world,
                    level);
    d->levelState = LevelState::start(d->lvl);
    d->refusal = levelRefusal(d->lvl);
    if (!d->refusal.empty())
        engine::log(engine::LogLevel::Warning, "level", "level %d of world %d is refused: %s", level + 1,
                    world + 1, d->refusal.c_str());
    buildLevel();
}

GameLayer::~GameLayer() {
    // Actors point into the battlefield and the layers above it: they go first.
    ObjectManager::instance()->clear();
}

void GameLayer::buildLevel() {
    SLevelData* lvl = d->levelRecord();
    const engine::Size win = engine::Director::instance()->getWinSize();
    d->tileMap = new TileMapLayer("worlds/maps/" + lvl->map, static_cast<int>(win.width),
                                  static_cast<int>(win.height));
    d->tileMap->setClockRoot(true);
    addChild(d->tileMap.get(), Z_BATTLEFIELD, TAG_BATTLEFIELD);
    const FieldLayout layout = layoutField(playArea(), getRetinaRatio(), d->tileMap->getColumnCount(),
                                           d->tileMap->getRowCount(), d->tileMap->getTileWidth());
    // The ring and the range circles live in the battlefield's own units, so the layer above
    // the map takes the same place and scale.
    d->tileMap->setPosition(layout.field.origin);
    // Behind the map, where neither it nor a wall reaches: the first world's outline colour.
    addChild(
        engine::LayerColor::create(engine::Color4B(42, 26, 18, 255), layout.area.width, layout.area.height),
        Z_BACKDROP);
    d->tileMap->setScale(layout.scale);

    d->effectLayer = new EffectLayer(lvl, this);
    addChildAsUI(d->effectLayer.get(), Z_EFFECTS, TAG_EFFECTS);
    d->effectLayer->setPosition(layout.field.origin);
    d->effectLayer->setScale(layout.scale);

    ObjectManager* registry = ObjectManager::instance();
    for (SStartPointData* start : lvl->startPoints) {
        auto* spawner = new StartPointCreator(start, d->tileMap.get());
        spawner->setStartLoop(d->levelState->wave);
        registry->addTileObject(spawner);
        d->spawnerIds.push_back(spawner->getTileObjectId());
        d->hasSpawners = true;
    }
    const int worldIndex = GlobalVariable::instance()->getCurrentLevel() / kLevelsPerWorld;
    // The map's own towers stand finished on their areas; the other areas show their free base.
    for (STileTypeData* area : d->tileMap->getTileDatasByType(TILE_TOWER_AREA)) {
        const std::string name = TileMapLayer::getNameFormTowerType(static_cast<ETowerType>(area->value), 1);
        if (!name.empty())
            registry->addTileObject(new ObjectTower(name.c_str(), area, d->tileMap.get(), true));
        else
            d->tileMap->setEmptyTower(area->column, area->row, worldIndex);
    }
    for (STileTypeData* decoration : d->tileMap->getTileDatasByType(TILE_DECORATE))
        d->tileMap->setDecorate(decoration->column, decoration->row, d->world);

    d->hud = new InterfaceLayer(d->levelState, lvl, layout, this);
    addChildAsUI(d->hud.get(), Z_HUD, TAG_HUD);
    buildWaveCalls(layout);
}

void GameLayer::loops(float dt) {
    ++d->steps;
    d->played += dt;
    switch (d->levelState->play) {
    case GAME_STATE_INTRO:
        processIntro(dt);
        break;
    case GAME_STATE_INTRO_WAVE:
        processIntroWave(dt);
        break;
    case GAME_STATE_PLAYING:
        processGamePlay(dt);
        break;
    case GAME_STATE_WON:
        processGameWin(dt);
        break;
    case GAME_STATE_LOST:
        processGameLose(dt);
        break;
    default:
        break; // disabled or waiting: nothing on the battlefield moves or counts down
    }
    // The play clock: animations and effects of the battle advance with the step that moved
    // the actors, and stand still whenever play does.
    if (d->levelState->play == GAME_STATE_PLAYING || d->levelState->play == GAME_STATE_INTRO_WAVE) {
        engine::Director* director = engine::Director::instance();
        director->stepClockRoot(d->tileMap.get(), dt);
        director->stepClockRoot(d->effectLayer->getPlayNode(), dt);
    }
    d->effectLayer->loops(dt);
    d->hud->loops(dt);
    refreshWaveCalls();
}

void GameLayer::presentationLoops(float realDt) {
    // The result's counting and stars keep the player's time, whatever speed the level ran at.
    if (d->resultLayer && d->resultLayer->getParent() == this) d->resultLayer->loops(realDt);
}

void GameLayer::setEnable(bool enable) {
    const bool wasEnabled = getEnable();
    UserInterfaceLayer::setEnable(enable);
    // A second dialog over the first must not save "disabled" as the state to return to.
    if (enable && !wasEnabled) {
        d->levelState->play = d->savedState;
    } else if (!enable && wasEnabled) {
        d->savedState = d->levelState->play;
        if (d->levelState->play == GAME_STATE_INTRO_WAVE || d->levelState->play == GAME_STATE_PLAYING)
            d->levelState->play = GAME_STATE_DISABLED;
    }
}

bool GameLayer::isInPlay() const {
    return d->levelState->play == GAME_STATE_INTRO_WAVE || d->levelState->play == GAME_STATE_PLAYING ||
           d->levelState->play == GAME_STATE_WAITING;
}

void GameLayer::onBackPressed() {
    // Before the first wave or after the last there is nothing to resume into. The back key
    // is the pause button's: where that is off (a firework bursting), so is the key.
    if (!isInPlay() || !d->hud) return;
    engine::MenuItem* pause = d->hud->getPauseButton();
    if (pause && !pause->isEnabled()) return;
    d->hud->onPausePress(nullptr);
}

void GameLayer::onEnterBackground() {
    // A dialog already holds play, and coming back must find the level as it was left: no
    // second dialog, and no click on the way out.
    if (!isInPlay() || getModalCount() > 0) return;
    addChildAsModal(new PauseDialogLayer(), Z_DIALOG, TAG_LEVEL_BUTTON_DIALOG);
}

void GameLayer::setGameWaiting() {
    if (d->levelState->play == GAME_STATE_PLAYING) d->levelState->play = GAME_STATE_WAITING;
}

void GameLayer::setGameResumeWaiting() {
    // Only what setGameWaiting held goes on: an item used between waves must not cut the
    // countdown to the next wave short.
    if (d->levelState->play == GAME_STATE_WAITING) d->levelState->play = GAME_STATE_PLAYING;
}

void GameLayer::onAchievementsActive(SAchievementData* achievement) {
    if (!achievement) return;
    engine::log(engine::LogLevel::Info, "level", "%s Complete!!!", achievement->name.c_str());
    // Achievements past the platform's table are counted here only.
    const std::string id = PlatformAchievements::identifier(achievement->position);
    if (!id.empty()) updateAchievement(id.c_str(), 100);
    // The player hears of it at once, wherever they are.
    showAchievementToast(*achievement);
}

// --- BattleHost ------------------------------------------------------------------------------

void GameLayer::addHearts(int amount) {
    d->hud->addHP(amount); // the HUD counts them into the level state and pulses the heart
}

int GameLayer::getHearts() const {
    return d->levelState->hearts;
}

void GameLayer::addCoins(int amount) {
    d->hud->addCoins(amount);
}

void GameLayer::createBloodFx(engine::Point point) {
    d->effectLayer->createBloodFx(point);
}

void GameLayer::createCoinFx(engine::Point point, float scale) {
    d->effectLayer->createCoinFx(point, scale);
}

void GameLayer::createCoinPopup(engine::Point point, int amount) {
    ::createCoinPopup(d->effectLayer->getPlayNode(), point, amount);
}

engine::Node* GameLayer::getEffectNode() {
    return d->effectLayer->getPlayNode();
}

const LevelState& GameLayer::getLevelState() const {
    return *d->levelState;
}

void GameLayer::setSpeed(int multiple) {
    d->levelState->speed = multiple;
    d->hud->showLevelState();
}

int GameLayer::getWorld() const {
    return d->world;
}
int GameLayer::getLevel() const {
    return d->level;
}
int GameLayer::getState() const {
    return d->levelState->play;
}
int GameLayer::getWave() const {
    return d->levelState->wave;
}
int GameLayer::getWaveCount() const {
    return d->levelState->waveCount;
}
int GameLayer::getStepCount() const {
    return d->steps;
}
float GameLayer::getPlayedTime() const {
    return d->played;
}
const std::string& GameLayer::getRefusal() const {
    return d->refusal;
}

TileMapLayer* GameLayer::getTileMap() const {
    return d->tileMap.get();
}
InterfaceLayer* GameLayer::getHud() const {
    return d->hud.get();
}
EffectLayer* GameLayer::getEffectLayer() const {
    return d->effectLayer.get();
}
const SLevelData* GameLayer::getLevelData() const {
    return d->lvl;
}

UserInterfaceLayer* GameLayer::getGuideDialog() const {
    return d->guideDialog && d->guideDialog->getParent() == this ? d->guideDialog.get() : nullptr;
}
