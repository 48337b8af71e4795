#include "shell/PlatformServices.h"

#include "engine/base/Log.h"
#include "engine/platform/JavaBridge.h"

// The bridge reports failures itself; whether the activity managed is none of the game's
// business, so every result is dropped.

namespace {
// -1: not pinned, 0 or 1: the pinned answer.
int g_pinnedStore = -1;
} // namespace

bool hasPlatformStore() {
    if (g_pinnedStore >= 0) return g_pinnedStore == 1;
    return engine::JavaBridge::getJavaVM() != nullptr;
}

void pinPlatformStore(bool present) {
    g_pinnedStore = present ? 1 : 0;
}

void unpinPlatformStore() {
    g_pinnedStore = -1;
}

void connect() {
    engine::JavaBridge::callStaticVoidMethod(kJavaActivityClass, "gameServiceSignIn");
}

void showAchievement() {
    engine::JavaBridge::callStaticVoidMethod(kJavaActivityClass, "showAchievements");
}

void updateAchievement(const char* id, int value) {
    if (!id) {
        engine::log(engine::LogLevel::Warning, "ui",
                    "updateAchievement: no achievement id, nothing reported");
        return;
    }
    engine::JavaBridge::callStaticVoidMethod(kJavaActivityClass, "updateAchievement", id, value);
}

void launchMarket() {
    engine::JavaBridge::callStaticVoidMethod(kJavaActivityClass, "launchMarket");
}
