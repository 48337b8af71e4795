// Stands in for the game's activity: the four static methods the native side calls, each
// keeping what it received.
package com.velto.game.brindlecast;

public final class Brindlecast {
    public static int signIns;
    public static int achievementScreens;
    public static int achievementUpdates;
    public static String updatedId;
    public static int updatedValue;
    public static int marketLaunches;

    private Brindlecast() {}

    static synchronized void gameServiceSignIn() {
        signIns++;
    }

    static synchronized void showAchievements() {
        achievementScreens++;
    }

    static synchronized void updateAchievement(String id, int value) {
        achievementUpdates++;
        updatedId = id;
        updatedValue = value;
    }

    static synchronized void launchMarket() {
        marketLaunches++;
    }
}
