// The game's four calls into the Java activity: game-service sign-in, the achievements screen,
// reporting an achievement, and the store page. A missing class or method on the Java side
// is not an error: the call simply does nothing.
#pragma once

// The activity's class, as JNI names it.
inline constexpr const char* kJavaActivityClass = "com/velto/game/brindlecast/Brindlecast";

// gameServiceSignIn()V
void connect();
// showAchievements()V
void showAchievement();
// updateAchievement(Ljava/lang/String;I)V; a null id sends nothing.
void updateAchievement(const char* id, int value);
// launchMarket()V
void launchMarket();
