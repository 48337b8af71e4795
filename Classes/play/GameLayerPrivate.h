// The state of a GameLayer, shared by its source files.
#pragma once

#include "battlefield/TileMapLayer.h"
#include "data/WorldLevelRecords.h"
#include "engine/base/RefPtr.h"
#include "play/EffectLayer.h"
#include "play/GameLayer.h"
#include "play/InterfaceLayer.h"

struct GameLayerPrivate {
    engine::RefPtr<TileMapLayer> tileMap;
    int state = GAME_STATE_INTRO;
    int savedState = GAME_STATE_PLAYING;
    int waveCount = 0;
    int wave = 0;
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
    // The level record, or an empty one for a level the catalogue does not hold.
    SLevelData* levelRecord() const {
        static SLevelData empty;
        return lvl ? lvl : &empty;
    }
    bool hasSpawners = false;
    int steps = 0;
    float played = 0;
};
