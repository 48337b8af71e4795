#include "shell/PlatformServices.h"

#include "engine/base/Log.h"
#include "engine/platform/JavaBridge.h"

// The bridge reports failures itself; whether the activity managed is none of the game's
// business, so every result is dropped.

void connect() {
    engine::JavaBridge::callStaticVoidMethod(kJavaActivityClass, "gameServiceSignIn");
}

void showAchievement() {
    engine::JavaBridge::callStaticVoidMethod(kJavaActivityClass, "showAchievements");
}

void updateAchievement(const char* id, int value) {
    if (!id) {
        engine::log("updateAchievement: no achievement id, nothing reported");
        return;
    }
    engine::JavaBridge::callStaticVoidMethod(kJavaActivityClass, "updateAchievement", id, value);
}

void launchMarket() {
    engine::JavaBridge::callStaticVoidMethod(kJavaActivityClass, "launchMarket");
}
