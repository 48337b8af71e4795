#include "program/GameApplication.h"

#include "engine/audio/AudioEngine.h"
#include "engine/platform/Director.h"
#include "engine/platform/Scheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TextureCache.h"
#include "media/musicPlayerService.h"
#include "media/soundFxService.h"
#include "play/GameLayer.h"
#include "program/Doors.h"
#include "program/GameScene.h"
#include "program/SplashScene.h"
#include "progress/AchievementsCenter.h"
#include "progress/GlobalVariable.h"
#include "shell/PlatformServices.h"
#include "shell/UserInterfaceLayer.h"

namespace {

// A plain Ref, not a node: it stays on the global clock whatever scene runs and whatever play
// clock is frozen, so counting from menus and dialogs is written too.
class AchievementsFlush : public engine::Ref {
public:
    void onFrame(float seconds) {
        if (AchievementsCenter* centre = AchievementsCenter::existing()) centre->frameFlush(seconds);
    }
};

engine::SEL_SCHEDULE achievementsFlushSelector() {
    return engine::scheduleSelector(&AchievementsFlush::onFrame);
}

} // namespace

GameApplication::GameApplication() {
    fitDoors();
}

GameApplication::~GameApplication() {
    if (m_achievementsFlush)
        engine::Director::instance()->scheduler()->unschedule(m_achievementsFlush.get(),
                                                              achievementsFlushSelector());
    engine::TextureCache::instance()->removeAllTextures();
    engine::AudioEngine::shutdown();
}

float GameApplication::contentScaleForFrame(float width, float height) {
    if (width <= 0 || height <= 0) return 1.0f;
    float scale = 960.0f / width;
    // Integer comparison of the aspect ratios, as the layout tests do: wider than 3:2 means
    // the height limits the design area.
    int aspect = static_cast<int>(1000.0f * height / width);
    const int design = 1000 * 640 / 960;
    if (aspect < design) scale = 640.0f / height;
    return scale;
}

void GameApplication::fitToFrame(float width, float height) {
    const float scale = contentScaleForFrame(width, height);
    engine::Director::instance()->setContentScaleFactor(scale);
    // Pictures drawn for the design look soft beyond one and a half times their size.
    engine::TextureCache::instance()->setDoubleSetFolder(1.0f / scale > 1.5f ? "hd/" : "");
}

bool GameApplication::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::instance();
    engine::Size frame = director->getWinSize();
    fitToFrame(frame.width, frame.height);
    director->setAnimationInterval(1.0 / 60.0);
    scheduleAchievementsFlush();

    SplashScene* splash = new SplashScene();
    splash->Run();
    splash->autorelease();
    director->runWithScene(splash);
    return true;
}

void GameApplication::scheduleAchievementsFlush() {
    if (!m_achievementsFlush) {
        auto* hook = new AchievementsFlush();
        m_achievementsFlush = hook;
        hook->release();
    }
    // Scheduling again is harmless, and brings the hook back after Director::purge().
    engine::Director::instance()->scheduler()->schedule(m_achievementsFlush.get(),
                                                        achievementsFlushSelector(), 0,
                                                        engine::Scheduler::REPEAT_FOREVER, 0, false);
}

void GameApplication::applicationDidEnterBackground() {
    // A level in play pauses first: the player comes back to the pause dialog, not to a
    // battle already running. Its dialog stops the effects that were playing.
    if (auto* game = dynamic_cast<GameScene*>(engine::Director::instance()->getRunningScene()))
        if (GameLayer* layer = game->getGameLayer()) layer->onEnterBackground();
    engine::Director::instance()->stopAnimation();
    musicPlayerService::instance()->pauseMusic();
    // The guns' loops hold with the game and come back with it.
    soundFxService::instance()->pauseAll();
    // No frame runs in the background, and the system may end the app there without warning.
    if (AchievementsCenter* centre = AchievementsCenter::existing()) centre->flush();
}

void GameApplication::applicationWillEnterForeground() {
    engine::Director::instance()->startAnimation();
    // The first frame back measures the time away: a level must not race through it.
    if (auto* game = dynamic_cast<GameScene*>(engine::Director::instance()->getRunningScene()))
        game->discardNextFrame();
    scheduleAchievementsFlush();
    // Pausing for the background does not ask the switch, so the way back must: music the
    // player switched off stays off.
    if (GlobalVariable::instance()->isOnMusic()) musicPlayerService::instance()->resumeMusic();
    soundFxService::instance()->resumeAll();
    connect();
}

void GameApplication::applicationBackPressed() {
    pressBack();
}

void GameApplication::pressBack() {
    engine::Scene* scene = engine::Director::instance()->getRunningScene();
    if (!scene) return;
    UserInterfaceLayer* target = nullptr;
    for (engine::Node* child : scene->getChildren()) {
        target = dynamic_cast<UserInterfaceLayer*>(child);
        if (target) break;
    }
    if (!target) return;
    // A dialog may have opened its own (a question over the pause dialog): the newest answers.
    while (UserInterfaceLayer* top = target->getTopModal()) target = top;
    // A screen that has already asked for the next scene switches itself off: a second press
    // in the same frame must not leave twice.
    if (!target->getEnable()) return;
    engine::RefPtr<UserInterfaceLayer> keep(target);
    target->onBackPressed();
}
