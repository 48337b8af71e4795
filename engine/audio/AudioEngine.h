// What every sound back end implements: one background music track and any number of short
// effects. The game reaches it through AudioEngine::instance().
//
// Paths are resource names, resolved with FileUtils::fullPathForFilename. Volumes are 0..1;
// values outside are clamped (NaN counts as 0). A file that is missing or cannot be decoded
// gives one log line naming it and plays nothing; the game goes on without the sound.
//
// Effect ids: playEffect returns a handle that stays valid only while that one play lasts.
// Once the effect has finished (or was stopped) its id is dead, and stop/pause/resume with it
// do nothing, even when a later effect happens to use the same mixer channel. 0 is never a
// valid id: it means "nothing played".
#pragma once

#include <memory>
#include <string>

namespace engine {

// The two volumes the game sets, kept once for every back end: 0..1, clamped on the way in,
// full until set.
class AudioVolumes {
public:
    float music() const { return m_music; }
    float effects() const { return m_effects; }
    // Each returns the volume kept.
    float setMusic(float volume) { return m_music = clamp(volume); }
    float setEffects(float volume) { return m_effects = clamp(volume); }

    static float clamp(float volume) {
        if (!(volume > 0.0f)) return 0.0f; // also catches NaN
        return volume < 1.0f ? volume : 1.0f;
    }

private:
    float m_music = 1.0f;
    float m_effects = 1.0f;
};

class AudioEngine {
public:
    virtual ~AudioEngine() = default;

    // The process-wide engine; the first call without setInstance creates the default back end.
    static AudioEngine* instance();
    // Chooses the back end (tests, the desktop launcher). The previous engine is ended and
    // destroyed. nullptr means the next instance() creates the default again.
    // The current engine, or nullptr when none has been made (or after shutdown); never
    // opens a sound device.
    static AudioEngine* existing();
    static void setInstance(std::unique_ptr<AudioEngine> engine);
    // Ends and destroys the engine; a later instance() starts afresh.
    static void shutdown();

    // --- background music: one track at a time -----------------------------------------
    // Loads the track so the first play starts without a decoding pause. Replaces (and stops)
    // a different preloaded or playing track.
    virtual void preloadBackgroundMusic(const std::string& path) = 0;
    // Starts the track from the beginning; loop repeats it without a gap until stopped.
    virtual void playBackgroundMusic(const std::string& path, bool loop) = 0;
    // releaseData also frees the decoded track, so the next play loads it again.
    virtual void stopBackgroundMusic(bool releaseData = false) = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    // True while music is audible: false when stopped, paused or finished.
    virtual bool isBackgroundMusicPlaying() const = 0;
    float getBackgroundMusicVolume() const { return m_volumes.music(); }
    void setBackgroundMusicVolume(float volume) { applyMusicVolume(m_volumes.setMusic(volume)); }

    // --- effects --------------------------------------------------------------------
    // Decodes the effect into the cache so its first play is instant.
    virtual void preloadEffect(const std::string& path) = 0;
    // Stops the effect's plays and frees its decoded data.
    virtual void unloadEffect(const std::string& path) = 0;
    // Returns the play's id, or 0 when nothing could be played.
    virtual unsigned playEffect(const std::string& path, bool loop = false) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void pauseEffect(unsigned id) = 0;
    virtual void resumeEffect(unsigned id) = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void stopAllEffects() = 0;
    float getEffectsVolume() const { return m_volumes.effects(); }
    void setEffectsVolume(float volume) { applyEffectsVolume(m_volumes.setEffects(volume)); }

    // Stops everything and frees every decoded sound; the engine stays usable.
    virtual void end() = 0;

protected:
    // The back end passes a volume just set (already clamped) on to its device.
    virtual void applyMusicVolume(float volume) = 0;
    virtual void applyEffectsVolume(float volume) = 0;

private:
    AudioVolumes m_volumes;
};

// SDL2_mixer when a sound device opens; otherwise the recording null engine, with one log
// line saying why the game is silent.
std::unique_ptr<AudioEngine> createDefaultAudioEngine();

} // namespace engine
