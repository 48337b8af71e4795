// The state of a GameLayer, shared by its source files.
#pragma once

#include "battlefield/TileMapLayer.h"
#include "data/WorldLevelRecords.h"
#include "engine/base/RefPtr.h"
#include "play/EffectLayer.h"
#include "play/GameLayer.h"
#include "play/InterfaceLayer.h"
#include "play/LevelState.h"
#include "play/WaveCallButton.h"
#include "play/WavePreview.h"

#include <memory>
#include <string>
#include <vector>

// After the last zombie of a wave: a second, then two more before the next wave starts.
constexpr float kClearWait = 1;
constexpr float kIntroWaveWait = 2;

struct GameLayerPrivate {
    engine::RefPtr<TileMapLayer> tileMap;
    // Hearts, coins, the wave, the speed and the state of play: shared with the HUD and the
    // dialogs of this level.
    std::shared_ptr<LevelState> levelState;
    // The state of play a dialog interrupted, to go back to when the last one closes.
    int savedState = GAME_STATE_PLAYING;
    float introWaveWait = 0;
    float clearWait = 1;
    engine::RefPtr<InterfaceLayer> hud;
    engine::RefPtr<EffectLayer> effectLayer;
    // The dialogs this layer opened; each is checked to still be a child before use.
    engine::RefPtr<UserInterfaceLayer> resultLayer, gameOverDialog, guideDialog;
    int world = 0;
    int level = 0;
    bool healAllowed = true;
    SLevelData* lvl = nullptr;
    // Why the level can not be played ("" when it can): a refused level never starts.
    std::string refusal;
    // The level record, or an empty one for a level the catalogue does not hold.
    SLevelData* levelRecord() const {
        static SLevelData empty;
        return lvl ? lvl : &empty;
    }
    bool hasSpawners = false;
    // The spawners, one a start point in the level's order, and what each shows of the next
    // wave; the button that calls it (GameLayerWaves.cpp).
    std::vector<int> spawnerIds;
    std::vector<engine::RefPtr<WavePreview>> previews;
    engine::RefPtr<WaveCallButton> callButton;
    // No zombie of the current wave is left, alive or to come.
    bool waveCleared = false;
    int steps = 0;
    float played = 0;
};
