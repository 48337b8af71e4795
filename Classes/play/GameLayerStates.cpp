// The play states of a GameLayer: intro, the pause before a wave, playing, won and lost.
#include "battlefield/ObjectManager.h"
#include "combat/Countdown.h"
#include "data/WorldLevelRecords.h"
#include "engine/base/Log.h"
#include "media/soundFxService.h"
#include "play/EnemyGuideDialog.h"
#include "play/GameLayerPrivate.h"
#include "play/GameOverDialog.h"
#include "play/LevelTags.h"
#include "play/ResultLayer.h"

void GameLayer::processIntro(float) {
    if (!d->refusal.empty()) return; // a broken level is never played, so never won
    if (d->guideDialog && d->guideDialog->getParent() == this) return;
    if (d->lvl && !d->lvl->guideEnemy.empty()) {
        if (d->guideDialog) return; // shown once; closing it starts play
        d->guideDialog = new EnemyGuideDialog(d->lvl->guideEnemy.c_str(), this,
                                              engine::menuSelector(&GameLayer::onGuideDialogClose));
        addChildAsModal(d->guideDialog.get(), Z_DIALOG, TAG_DIALOG);
        return;
    }
    d->levelState->play = GAME_STATE_PLAYING;
}

void GameLayer::onGuideDialogClose(engine::Ref* dialog) {
    // Only the guide this layer has open starts play: a late call must not override whatever
    // state the level has reached since.
    if (!dialog || dialog != d->guideDialog.get() || getTopModal() != d->guideDialog.get()) return;
    removeChildModal(d->guideDialog.get());
    d->guideDialog.reset();
    d->levelState->play = GAME_STATE_PLAYING;
    soundFxService::instance()->playOnce("sound/sfx/click.mp3");
}

void GameLayer::processGamePlay(float dt) {
    bool allSpawnersEmpty = false;
    int enemyCount = 0;
    ObjectManager::instance()->playLoop(dt, &allSpawnersEmpty, &enemyCount);
    d->tileMap->checkCollision();
    // A level without start points has nothing to wait for.
    if (!d->hasSpawners) allSpawnersEmpty = true;
    // Losing comes first: the last zombie taking the last heart loses the level, never wins it.
    if (d->levelState->hearts <= 0) {
        d->levelState->play = GAME_STATE_LOST;
        d->hud->getItems().cancelNapalmDrag(); // the level is over: a finger still down drops nothing
        return;
    }
    if (enemyCount != 0 || !allSpawnersEmpty) return;
    d->waveCleared = true;
    d->clearWait -= dt;
    if (!isCountdownOver(d->clearWait)) return;
    d->clearWait = kClearWait;
    // Also true for a level of 0 waves.
    if (d->levelState->wave >= d->levelState->waveCount - 1) {
        d->levelState->play = GAME_STATE_WON;
        d->hud->getItems().cancelNapalmDrag();
    } else {
        d->levelState->play = GAME_STATE_INTRO_WAVE;
        d->introWaveWait = kIntroWaveWait;
    }
}

void GameLayer::processIntroWave(float dt) {
    if (!isCountdownOver(d->introWaveWait)) {
        d->introWaveWait -= dt;
        return;
    }
    d->levelState->play = GAME_STATE_PLAYING;
    startWave(d->levelState->wave + 1);
}

void GameLayer::startWave(int wave) {
    d->levelState->wave = wave;
    d->waveCleared = false;
    if (wave + 1 == d->levelState->waveCount) soundFxService::instance()->playOnce("sound/sfx/finalWave.mp3");
    ObjectManager::instance()->introWaveLoop(0, wave);
    d->hud->showLevelState();
}

void GameLayer::processGameWin(float) {
    if (d->resultLayer) return; // one ending, one dialog
    logEnding("won");
    d->resultLayer = new ResultLayer(d->levelRecord(), d->levelState);
    addChildAsModal(d->resultLayer.get(), Z_DIALOG, TAG_DIALOG);
}

void GameLayer::processGameLose(float) {
    if (d->gameOverDialog) return;
    logEnding("lost");
    d->gameOverDialog = new GameOverDialog(this, d->healAllowed);
    addChildAsModal(d->gameOverDialog.get(), Z_DIALOG, TAG_DIALOG);
    // The heal offer is for the level's first loss only.
    d->healAllowed = false;
}

void GameLayer::logEnding(const char* how) const {
    engine::log(engine::LogLevel::Info, "level", "level %d of world %d %s with %d hearts", d->level + 1,
                d->world + 1, how, d->levelState->hearts);
}

void GameLayer::setAfterRefillHeart() {
    if (d->gameOverDialog && d->gameOverDialog->getParent() == this)
        removeChildModal(d->gameOverDialog.get());
    d->gameOverDialog.reset();
    d->levelState->play = GAME_STATE_PLAYING;
}
