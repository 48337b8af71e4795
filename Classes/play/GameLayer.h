// The screen of a level being played. It builds the level (battlefield, effect layer, HUD,
// spawners, the map's areas and decorations) and runs a small state machine: intro with the
// optional new-zombie guide, play, the pause between waves, won and lost. It is the battle
// host the actors reach for hearts, coins and effects, and it steps the play clock: the
// battlefield and the effect layer advance only in the states that run play.
#pragma once

#include "combat/CombatInterfaces.h"
#include "play/LevelState.h"
#include "shell/UserInterfaceLayer.h"

#include <memory>
#include <string>

struct SAchievementData;
struct SLevelData;
struct GameLayerPrivate;
class TileMapLayer;
class InterfaceLayer;
class EffectLayer;
class WaveCallButton;
class WavePreview;
struct FieldLayout;

class GameLayer : public UserInterfaceLayer, public BattleHost {
public:
    // world 0.., level 0..17 within it. A level the catalogue does not hold gives an empty
    // battlefield that ends at once (nothing to spawn) with one log line.
    GameLayer(int world, int level);
    ~GameLayer() override;

    // The battlefield's touches are the HUD's business.
    void OnTouchBegin(engine::Point) override {}
    void OnTouchEnd(engine::Point) override {}
    void OnTouchMoved(engine::Point, float, float) override {}
    // One play step of dt seconds (the speed multiple already applied).
    void loops(float dt) override;
    // Once a frame with the frame's real time: what is shown rather than played (the result).
    void presentationLoops(float realDt);
    void setEnable(bool enable) override;
    // Pauses, as the HUD's pause button does, while there is play to hold.
    void onBackPressed() override;
    // The app goes to the background: a level in play, with no dialog open, pauses, and stays
    // paused when the app comes back.
    void onEnterBackground();

    void processIntro(float dt);
    void processIntroWave(float dt);
    void processGamePlay(float dt);
    void processGameWin(float dt);
    void processGameLose(float dt);

    void onGuideDialogClose(engine::Ref* dialog);
    // The game-over dialog refilled the hearts: it goes and play resumes.
    void setAfterRefillHeart();
    // Item targeting: playing → waiting, and back.
    void setGameWaiting();
    void setGameResumeWaiting();

    // Reports a completed achievement (registered with the achievements by the menus).
    static void onAchievementsActive(SAchievementData* achievement);

    // --- BattleHost ----------------------------------------------------------------------
    void addHearts(int amount) override;
    int getHearts() const override;
    void addCoins(int amount) override;
    void createBloodFx(engine::Point point) override;
    void createCoinFx(engine::Point point, float scale) override;
    void createCoinPopup(engine::Point point, int amount) override;
    engine::Node* getEffectNode() override;

    // Hearts, coins, the wave, the speed multiple and the state of play.
    const LevelState& getLevelState() const;
    // The speed multiple play runs at: the scene steps play that many times per step of real
    // time. The HUD's speed buttons show it.
    void setSpeed(int multiple);

    int getWorld() const;
    int getLevel() const;
    int getState() const;
    // The current wave, from 0, and the level's number of waves.
    int getWave() const;
    int getWaveCount() const;
    int getStepCount() const;
    float getPlayedTime() const;
    TileMapLayer* getTileMap() const;
    InterfaceLayer* getHud() const;
    EffectLayer* getEffectLayer() const;
    const SLevelData* getLevelData() const;
    // Why this level can not be played, "" when it can. A refused level stays in its intro: no
    // zombie comes, nothing is won or paid.
    const std::string& getRefusal() const;
    // The new-zombie guide while it is open, else null.
    UserInterfaceLayer* getGuideDialog() const;

    // --- the next wave (GameLayerWaves.cpp) ----------------------------------------------
    // The wave none of whose zombies has come out yet, that each start point previews and the
    // player may call: the next one between waves, the current one before its first zombie
    // (the first wave too); -1 while a wave is under way or after the last.
    int getComingWave() const;
    // The play time until the coming wave's first zombie would come out by itself.
    float getSecondsToComingWave() const;
    // What calling it now pays: the seconds saved times the game property
    // "callWaveCoinsPerSecond", truncated.
    int getCallWaveBonus() const;
    // Starts the coming wave at once (its first zombies on the next step) and pays the bonus;
    // false, doing nothing, when there is none or play is not running.
    bool callNextWave();
    void onCallWavePress(engine::Ref* sender);
    WaveCallButton* getWaveCallButton() const;
    // What the start point at that place in the level's list shows, or null.
    WavePreview* getWavePreview(size_t startPoint) const;

private:
    void buildLevel();
    void buildWaveCalls(const FieldLayout& layout);
    void refreshWaveCalls();
    void startWave(int wave);
    // Between waves, playing, or choosing an item's target: play a pause can hold.
    bool isInPlay() const;
    // One log line per ending, for whoever reads the log after a level.
    void logEnding(const char* how) const;

    std::unique_ptr<GameLayerPrivate> d;
};
