// The next wave as the player sees it and calls it: each start point's preview of the coming
// wave, and the button (and the Enter key) that starts it at once for coins.
#include "battlefield/ObjectManager.h"
#include "combat/StartPointCreator.h"
#include "data/GameProperty.h"
#include "engine/platform/Director.h"
#include "iFunction.h"
#include "media/soundFxService.h"
#include "play/FieldLayout.h"
#include "play/GameLayerPrivate.h"
#include "play/LevelTags.h"
#include "shell/iMenuItem.h"

#include <algorithm>
#include <cmath>

namespace {

// Everything here hangs on getComingWave, which turns the level's state into a wave index or -1
// for none. That index selects the start points' waits, whose shortest, plus any pause still to
// run, gives the seconds left and so the coin bonus. The previews and the button are drawn from
// the same index and bonus. Calling a wave changes the state these figures are derived from, so
// the bonus is taken first and the display refreshed last. buildWaveCalls needs the effect layer
// and the HUD to exist already.
StartPointCreator* spawnerOf(int id) {
    return ObjectManager::instance()->getLive<StartPointCreator>(id, OBJECT_START_POINT);
}

// A negative or too large wave, a null loop and an empty enemy list all count as bringing nothing;
// the sign is checked before the cast to size_t.
bool bringsZombies(const StartPointCreator& spawner, int wave) {
    const SStartPointData* point = spawner.getStartPoint();
    return point && wave >= 0 && static_cast<size_t>(wave) < point->loops.size() &&
           point->loops[static_cast<size_t>(wave)] &&
           !point->loops[static_cast<size_t>(wave)]->enemys.empty();
}

} // namespace

void GameLayer::buildWaveCalls(const FieldLayout&) {
    const float r = getRetinaRatio();
    // One preview per start point, in the order of spawnerIds: refreshWaveCalls and getWavePreview
    // pair the two lists by index.
    for (size_t i = 0; i < d->spawnerIds.size(); ++i) {
        WavePreview* preview = WavePreview::create();
        d->effectLayer->addChild(preview, Z_PREVIEW);
        d->previews.emplace_back(preview);
    }
    // Under the banner that carries the wave counter, clear of its points and its emblem.
    const engine::Rect banner = d->hud->getWaveBanner().body;
    d->callButton = new WaveCallButton(engine::Point(banner.getMidX(), banner.getMinY() - 38 * r), this,
                                       engine::menuSelector(&GameLayer::onCallWavePress));
    addChildAsUI(d->callButton.get(), Z_WAVE_CALL, TAG_WAVE_CALL);
}

int GameLayer::getComingWave() const {
    int state = d->levelState->play;
    // While play is disabled, the answer comes from the state it was in before.
    if (state == GAME_STATE_DISABLED) state = d->savedState;
    if (state == GAME_STATE_WAITING) state = GAME_STATE_PLAYING;
    // Indices count from 0: with 10 waves, wave 8 gives 9, and wave 9 gives -1.
    const int next = d->levelState->wave + 1 < d->levelState->waveCount ? d->levelState->wave + 1 : -1;
    switch (state) {
    case GAME_STATE_INTRO:
        return d->levelState->waveCount > 0 ? d->levelState->wave : -1;
    case GAME_STATE_INTRO_WAVE:
        return next;
    case GAME_STATE_PLAYING:
        if (d->waveCleared) return next;
        // The current wave is still to come until one start point has begun it.
        for (int id : d->spawnerIds)
            if (const StartPointCreator* spawner = spawnerOf(id); spawner && spawner->hasBegun()) return -1;
        return d->levelState->waveCount > 0 ? d->levelState->wave : -1;
    default:
        return -1;
    }
}

float GameLayer::getSecondsToComingWave() const {
    const int wave = getComingWave();
    if (wave < 0) return 0;
    // The first zombie comes out at the start point whose wait is the shortest.
    float firstOut = -1;
    for (int id : d->spawnerIds) {
        const StartPointCreator* spawner = spawnerOf(id);
        if (!spawner || !bringsZombies(*spawner, wave)) continue;
        // A start point already on this wave reports its own remaining wait; one still on another
        // wave has only the beginTime of its data.
        const float wait =
            spawner->getWave() == wave ? spawner->getBeginWait() : spawner->getStartPoint()->beginTime;
        firstOut = firstOut < 0 ? wait : std::min(firstOut, wait);
    }
    // With no start point bringing zombies firstOut is still -1, which counts as no wait.
    float seconds = std::max(0.0f, firstOut);
    if (wave != d->levelState->wave) {
        // The wave is still to be started: the rest of the pause after the last one first.
        const bool paused =
            d->levelState->play == GAME_STATE_INTRO_WAVE ||
            (d->levelState->play == GAME_STATE_DISABLED && d->savedState == GAME_STATE_INTRO_WAVE);
        // With a first wait of 3 and 2 left of the pause, the result is 5. Before the pause has
        // begun, the rest of clearWait and the whole kIntroWaveWait are added instead.
        seconds += paused ? std::max(0.0f, d->introWaveWait) : std::max(0.0f, d->clearWait) + kIntroWaveWait;
    }
    return seconds;
}

int GameLayer::getCallWaveBonus() const {
    if (getComingWave() < 0) return 0;
    const float rate = GameProperty::instance()->getPropertyNumber("callWaveCoinsPerSecond");
    // The small addition keeps float error from costing a coin: 5.99995 gives 6, not 5.
    return std::max(0, static_cast<int>(std::floor(getSecondsToComingWave() * rate + 1e-4f)));
}

bool GameLayer::callNextWave() {
    const int wave = getComingWave();
    // A coming wave is also reported during the intro and while disabled or waiting, but it can be
    // called only in these two states.
    if (wave < 0 ||
        (d->levelState->play != GAME_STATE_PLAYING && d->levelState->play != GAME_STATE_INTRO_WAVE))
        return false;
    // Taken before the waits are cut short below, since it is worked out from them.
    const int bonus = getCallWaveBonus();
    if (wave != d->levelState->wave) {
        d->levelState->play = GAME_STATE_PLAYING;
        d->clearWait = kClearWait;
        d->introWaveWait = 0;
        // Comes before callNow, so that the start points are called for the new wave and not the
        // last one.
        startWave(wave);
    }
    for (int id : d->spawnerIds)
        if (StartPointCreator* spawner = spawnerOf(id)) spawner->callNow();
    if (bonus > 0) d->hud->addCoins(bonus);
    refreshWaveCalls();
    return true;
}

void GameLayer::onCallWavePress(engine::Ref*) {
    if (callNextWave()) soundFxService::instance()->playOnce("sound/sfx/click.mp3");
}

void GameLayer::refreshWaveCalls() {
    const int wave = getComingWave();
    const float tileW = static_cast<float>(d->tileMap->getTileWidth()),
                tileH = static_cast<float>(d->tileMap->getTileHeight());
    const engine::Size field = d->tileMap->getSize();
    for (size_t i = 0; i < d->previews.size() && i < d->spawnerIds.size(); ++i) {
        WavePreview* preview = d->previews[i].get();
        // Once any zombie of the wave is out, the wave is under way (wave -1): all go.
        const StartPointCreator* spawner = spawnerOf(d->spawnerIds[i]);
        if (wave < 0 || !spawner || !spawner->getStartPoint()) {
            preview->hide();
            continue;
        }
        const SStartPointData& point = *spawner->getStartPoint();
        // Filled before its size is read, as the placing below depends on that size.
        preview->showWave(point, wave);
        // Beside the start point, pulled into the field so that all of it shows.
        const engine::Size size = preview->getContentSize();
        const engine::Point at =
            d->tileMap->getTilePosition(point.indexX, point.indexY) + engine::Point(tileW / 2, tileH / 2);
        const float halfW = size.width / 2, halfH = size.height / 2;
        // std::clamp needs a low bound no higher than the high one, hence the max: a preview 120
        // wide in a field of 100 gets 60 for both and stays at 60.
        preview->setPosition(std::clamp(at.x, halfW, std::max(halfW, field.width - halfW)),
                             std::clamp(at.y, halfH, std::max(halfH, field.height - halfH)));
    }
    // A bonus of 0 still means a wave is coming; -1 means there is none.
    if (d->callButton) d->callButton->showBonus(wave >= 0 ? getCallWaveBonus() : -1);
}

WaveCallButton* GameLayer::getWaveCallButton() const {
    return d->callButton.get();
}

WavePreview* GameLayer::getWavePreview(size_t startPoint) const {
    return startPoint < d->previews.size() ? d->previews[startPoint].get() : nullptr;
}
