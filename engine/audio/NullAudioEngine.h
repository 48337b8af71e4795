// The silent back end: plays nothing, records every command in order (queries are not
// recorded) so tests can assert what the game played, and keeps just enough state (music playing, live effect
// ids) to answer the queries the way a real device would. Files are never opened, so names need not exist.
#pragma once

#include "engine/audio/AudioEngine.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

class NullAudioEngine : public AudioEngine {
public:
    // One call. Fields a call does not use keep their defaults.
    struct Call {
        std::string operation; // the method's name, e.g. "playEffect"
        std::string path;
        bool loop = false; // playEffect, playBackgroundMusic; releaseData for stopBackgroundMusic
        unsigned id = 0;   // the id returned (playEffect) or passed in
        float volume = 0;  // setters: the value after clamping
        bool operator==(const Call&) const = default;
    };

    void preloadBackgroundMusic(const std::string& path) override;
    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic(bool releaseData = false) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override;

    void preloadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;
    unsigned playEffect(const std::string& path, bool loop = false) override;
    void stopEffect(unsigned id) override;
    void pauseEffect(unsigned id) override;
    void resumeEffect(unsigned id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;

    void end() override;

    // Long unattended runs (the level runner, the bot) keep only the newest `limit` calls and
    // forget the oldest live one-shot effects beyond it, so the recorder does not grow for
    // ever. 0, the default, keeps everything, as tests want.
    void setRecordLimit(size_t limit) { m_recordLimit = limit; }

    const std::vector<Call>& calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }
    // The paths of every playEffect call so far, in order (including ones that returned 0).
    std::vector<std::string> playedEffects() const;
    // Simulated effects never finish by themselves: an id lives until it is stopped.
    bool isEffectPlaying(unsigned id) const;
    bool isEffectPaused(unsigned id) const;
    const std::string& backgroundMusicPath() const { return m_musicPath; }

protected:
    void applyMusicVolume(float volume) override;
    void applyEffectsVolume(float volume) override;

private:
    struct LiveEffect {
        std::string path;
        bool paused = false;
        bool loop = false;
    };

    void record(const char* operation, const std::string& path = {}, bool loop = false, unsigned id = 0,
                float volume = 0);

    std::vector<Call> m_calls;
    std::map<unsigned, LiveEffect> m_effects;
    unsigned m_nextId = 1;
    std::string m_musicPath;
    bool m_musicPlaying = false;
    bool m_musicPaused = false;
    size_t m_recordLimit = 0;
};

} // namespace engine
