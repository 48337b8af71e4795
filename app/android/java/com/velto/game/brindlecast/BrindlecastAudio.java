// The game's sound on a phone: the native library's audio engine calls these static methods on
// the renderer's thread (method table in docs/android.md). One MediaPlayer plays the music
// track, one SoundPool the effects. Paths are resource names; the files sit in the package's
// assets under "resources/" (stored uncompressed: openFd cannot read deflated entries).
package com.velto.game.brindlecast;

import android.content.Context;
import android.content.res.AssetFileDescriptor;
import android.media.AudioAttributes;
import android.media.MediaPlayer;
import android.media.SoundPool;
import android.util.Log;
import java.io.IOException;
import java.util.HashMap;
import java.util.Map;

public final class BrindlecastAudio {
    private static final String TAG = "BrindlecastAudio";
    private static final String ASSET_FOLDER = "resources/";
    private static final int MAX_STREAMS = 16;

    private static Context context;
    private static MediaPlayer music;
    private static String musicPath;
    private static boolean musicPaused;
    private static float musicVolume = 1.0f;
    private static SoundPool effects;
    private static final Map<String, Integer> effectSounds = new HashMap<>();
    private static float effectsVolume = 1.0f;

    private BrindlecastAudio() {}

    // From the activity's onCreate, before the renderer starts the library.
    public static synchronized void init(Context appContext) {
        context = appContext.getApplicationContext();
        AudioAttributes attributes = new AudioAttributes.Builder()
                .setUsage(AudioAttributes.USAGE_GAME)
                .setContentType(AudioAttributes.CONTENT_TYPE_SONIFICATION)
                .build();
        effects = new SoundPool.Builder().setMaxStreams(MAX_STREAMS).setAudioAttributes(attributes).build();
    }

    private static MediaPlayer openMusic(String path) {
        if (context == null) return null;
        try (AssetFileDescriptor file = context.getAssets().openFd(ASSET_FOLDER + path)) {
            MediaPlayer player = new MediaPlayer();
            player.setDataSource(file.getFileDescriptor(), file.getStartOffset(), file.getLength());
            player.prepare();
            player.setVolume(musicVolume, musicVolume);
            return player;
        } catch (IOException | RuntimeException e) {
            Log.w(TAG, "cannot play music " + path, e);
            return null;
        }
    }

    private static void releaseMusic() {
        if (music != null) music.release();
        music = null;
        musicPath = null;
        musicPaused = false;
    }

    static synchronized void preloadMusic(String path) {
        if (path.equals(musicPath)) return;
        releaseMusic();
        music = openMusic(path);
        if (music != null) musicPath = path;
    }

    static synchronized void playMusic(String path, boolean loop) {
        preloadMusic(path);
        if (music == null) return;
        music.setLooping(loop);
        music.seekTo(0);
        music.start();
        musicPaused = false;
    }

    static synchronized void stopMusic(boolean release) {
        if (music == null) return;
        if (release) {
            releaseMusic();
            return;
        }
        music.pause();
        music.seekTo(0);
        musicPaused = false;
    }

    static synchronized void pauseMusic() {
        if (music != null && music.isPlaying()) {
            music.pause();
            musicPaused = true;
        }
    }

    static synchronized void resumeMusic() {
        if (music != null && musicPaused) {
            music.start();
            musicPaused = false;
        }
    }

    static synchronized boolean isMusicPlaying() {
        return music != null && music.isPlaying();
    }

    static synchronized void setMusicVolume(float volume) {
        musicVolume = volume;
        if (music != null) music.setVolume(volume, volume);
    }

    private static int soundFor(String path) {
        Integer known = effectSounds.get(path);
        if (known != null) return known;
        if (context == null || effects == null) return 0;
        try (AssetFileDescriptor file = context.getAssets().openFd(ASSET_FOLDER + path)) {
            int sound = effects.load(file, 1);
            effectSounds.put(path, sound);
            return sound;
        } catch (IOException | RuntimeException e) {
            Log.w(TAG, "cannot load effect " + path, e);
            return 0;
        }
    }

    static synchronized void preloadEffect(String path) {
        soundFor(path);
    }

    static synchronized void unloadEffect(String path) {
        Integer sound = effectSounds.remove(path);
        if (sound != null && effects != null) effects.unload(sound);
    }

    // The stream id (never 0), or 0 when nothing plays. A sound still loading on its first
    // use does not play that once: SoundPool loads in the background.
    static synchronized int playEffect(String path, boolean loop) {
        int sound = soundFor(path);
        if (sound == 0) return 0;
        return effects.play(sound, effectsVolume, effectsVolume, 1, loop ? -1 : 0, 1.0f);
    }

    static synchronized void stopEffect(int stream) {
        if (effects != null) effects.stop(stream);
    }

    static synchronized void pauseEffect(int stream) {
        if (effects != null) effects.pause(stream);
    }

    static synchronized void resumeEffect(int stream) {
        if (effects != null) effects.resume(stream);
    }

    static synchronized void pauseAllEffects() {
        if (effects != null) effects.autoPause();
    }

    static synchronized void resumeAllEffects() {
        if (effects != null) effects.autoResume();
    }

    // SoundPool has no "stop everything": its streams are released with their sounds.
    static synchronized void stopAllEffects() {
        if (effects == null) return;
        for (int sound : effectSounds.values()) effects.unload(sound);
        effectSounds.clear();
    }

    static synchronized void setEffectsVolume(float volume) {
        effectsVolume = volume;
    }

    static synchronized void end() {
        releaseMusic();
        stopAllEffects();
    }
}
