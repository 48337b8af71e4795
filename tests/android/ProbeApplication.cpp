// The test library's application object: it signs in at launch and on coming back, like the
// game, and shows one layer that writes down the frames and touches that reach it. The Java
// test reads those notes through Probe's natives.
#include "GameApplicationFactory.h"
#include "base/parentLayer.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Director.h"
#include "engine/platform/JniStrings.h"
#include "engine/scene/Scene.h"
#include "shell/PlatformServices.h"

#include <cstdio>
#include <jni.h>
#include <string>

namespace {

struct Notes {
    int frames = 0;
    float time = 0;
    std::string touches;
};
Notes g_notes;

class ProbeLayer : public parentLayer {
public:
    ProbeLayer() : parentLayer(0, 0) { scheduleUpdate(); }
    void update(float dt) override {
        ++g_notes.frames;
        g_notes.time += dt;
    }
    void OnTouchBegin(engine::Point p) override { note("begin", p); }
    void OnTouchMoved(engine::Point p, float, float) override { note("moved", p); }
    void OnTouchEnd(engine::Point p) override { note("end", p); }

private:
    static void note(const char* what, engine::Point p) {
        char line[64];
        std::snprintf(line, sizeof line, "%s %g,%g;", what, static_cast<double>(p.x),
                      static_cast<double>(p.y));
        g_notes.touches += line;
    }
};

class ProbeApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(new ProbeLayer());
        engine::Director::instance()->runWithScene(scene);
        connect();
        return true;
    }
    void applicationDidEnterBackground() override { engine::Director::instance()->stopAnimation(); }
    void applicationWillEnterForeground() override {
        engine::Director::instance()->startAnimation();
        connect();
    }
};

} // namespace

engine::Application* createGameApplication() {
    return new ProbeApplication();
}

extern "C" {

JNIEXPORT jint JNICALL Java_brindlecast_androidtest_Probe_frames(JNIEnv*, jclass) {
    return g_notes.frames;
}

JNIEXPORT jfloat JNICALL Java_brindlecast_androidtest_Probe_time(JNIEnv*, jclass) {
    return g_notes.time;
}

JNIEXPORT jstring JNICALL Java_brindlecast_androidtest_Probe_touches(JNIEnv* env, jclass) {
    return engine::stringToJava(env, g_notes.touches);
}

JNIEXPORT jfloat JNICALL Java_brindlecast_androidtest_Probe_windowWidth(JNIEnv*, jclass) {
    return engine::Director::instance()->getWinSize().width;
}

// The three services the launch does not use, so the VM checks their names and signatures too.
JNIEXPORT void JNICALL Java_brindlecast_androidtest_Probe_callOtherServices(JNIEnv*, jclass) {
    showAchievement();
    updateAchievement("zombie-slayer \xE2\x98\xA0", 100);
    launchMarket();
}

} // extern "C"

// Music on and off and an effect by id, through whatever audio engine the runtime installed;
// the Java audio class's stand-in writes the calls down. Returns the effect's id.
extern "C" JNIEXPORT jint JNICALL Java_brindlecast_androidtest_Probe_playSounds(JNIEnv*, jclass) {
    engine::AudioEngine* audio = engine::AudioEngine::instance();
    audio->playBackgroundMusic("music/menu.mp3", true);
    const bool playing = audio->isBackgroundMusicPlaying();
    audio->stopBackgroundMusic(false);
    const unsigned id = audio->playEffect("sounds/click.wav", false);
    audio->pauseEffect(id);
    audio->resumeEffect(id);
    audio->stopEffect(id);
    audio->stopEffect(id);         // dead now: not passed on
    audio->setEffectsVolume(2.0f); // clamped
    return playing ? static_cast<jint>(id) : -1;
}
