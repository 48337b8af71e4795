// The game's four calls into the Java activity: game-service sign-in, the achievements screen,
// reporting an achievement, and the store page. A missing class or method on the Java side
// is not an error: the call simply does nothing.
#pragma once

// The activity's class, as JNI names it.
inline constexpr const char* kJavaActivityClass = "com/velto/game/brindlecast/Brindlecast";

// Whether the game runs inside the Android activity (a Java VM is there): only there are the
// store page, the ads and the game service's achievements screen. On the desktop, the
// game shows its own achievements and offers neither rating nor the removal of ads.
bool hasPlatformStore();
// Tests of the Android screens on a desktop: the answer above, pinned until unpinned.
void pinPlatformStore(bool present);
void unpinPlatformStore();

// gameServiceSignIn()V
void connect();
// showAchievements()V
void showAchievement();
// updateAchievement(Ljava/lang/String;I)V; a null id sends nothing.
void updateAchievement(const char* id, int value);
// launchMarket()V
void launchMarket();
