// Stands in for the game's audio class (app/android/java/, MediaPlayer and SoundPool): the same
// static methods, each writing down the call, so the test can check what the native side asked
// for. Effect streams are numbered from 1, as SoundPool's are never 0.
package com.velto.game.brindlecast;

import java.util.ArrayList;
import java.util.List;

public final class BrindlecastAudio {
    private static final List<String> calls = new ArrayList<>();
    private static int nextStream = 1;
    private static boolean musicPlaying;

    private BrindlecastAudio() {}

    public static synchronized List<String> takeCalls() {
        List<String> taken = new ArrayList<>(calls);
        calls.clear();
        return taken;
    }

    private static synchronized void note(String call) {
        calls.add(call);
    }

    static void preloadMusic(String path) {
        note("preloadMusic " + path);
    }

    static void playMusic(String path, boolean loop) {
        note("playMusic " + path + (loop ? " loop" : ""));
        musicPlaying = true;
    }

    static void stopMusic(boolean release) {
        note("stopMusic" + (release ? " release" : ""));
        musicPlaying = false;
    }

    static void pauseMusic() {
        note("pauseMusic");
        musicPlaying = false;
    }

    static void resumeMusic() {
        note("resumeMusic");
        musicPlaying = true;
    }

    static boolean isMusicPlaying() {
        return musicPlaying;
    }

    static void setMusicVolume(float volume) {
        note("setMusicVolume " + volume);
    }

    static void preloadEffect(String path) {
        note("preloadEffect " + path);
    }

    static void unloadEffect(String path) {
        note("unloadEffect " + path);
    }

    static synchronized int playEffect(String path, boolean loop) {
        int stream = nextStream++;
        calls.add("playEffect " + path + (loop ? " loop" : "") + " -> " + stream);
        return stream;
    }

    static void stopEffect(int stream) {
        note("stopEffect " + stream);
    }

    static void pauseEffect(int stream) {
        note("pauseEffect " + stream);
    }

    static void resumeEffect(int stream) {
        note("resumeEffect " + stream);
    }

    static void pauseAllEffects() {
        note("pauseAllEffects");
    }

    static void resumeAllEffects() {
        note("resumeAllEffects");
    }

    static void stopAllEffects() {
        note("stopAllEffects");
    }

    static void setEffectsVolume(float volume) {
        note("setEffectsVolume " + volume);
    }

    static void end() {
        note("end");
    }
}
