// The desktop sound back end on SDL2_mixer: music streams through Mix_Music, effects are
// decoded once into Mix_Chunks and each play takes a free mixer channel.
#pragma once

#include "engine/audio/AudioEngine.h"

#include <SDL_mixer.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class SdlMixerAudioEngine : public AudioEngine {
public:
    // Enough for a busy battle; a play that finds every channel taken is dropped.
    static constexpr int kChannels = 32;

    // Opens the default sound device (SDL_AUDIODRIVER picks the driver, "dummy" gives one that
    // plays nothing). nullptr when there is none, or when another engine holds the mixer
    // (SDL2_mixer's state is process-wide); whyNot then gets the reason.
    static std::unique_ptr<SdlMixerAudioEngine> open(std::string* whyNot = nullptr);
    ~SdlMixerAudioEngine() override;
    SdlMixerAudioEngine(const SdlMixerAudioEngine&) = delete;
    SdlMixerAudioEngine& operator=(const SdlMixerAudioEngine&) = delete;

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

    // True while the id's play is sounding or paused; false once it finished or was stopped.
    bool isEffectPlaying(unsigned id) const;
    // The formats this SDL2_mixer build decodes ("WAVE", "OGG", "MP3", ...).
    std::vector<std::string> effectDecoders() const;
    std::vector<std::string> musicDecoders() const;

protected:
    void applyMusicVolume(float volume) override;
    void applyEffectsVolume(float volume) override;

private:
    // What we last started on a channel. The serial tells an id of this play from an id of
    // an earlier play that happened to use the same channel.
    struct ChannelPlay {
        unsigned serial = 0;
        Mix_Chunk* chunk = nullptr;
    };

    SdlMixerAudioEngine();
    Mix_Chunk* loadEffect(const std::string& path);
    Mix_Music* loadMusic(const std::string& path);
    void releaseMusic();
    // The channel the id's play still runs on, or -1.
    int liveChannel(unsigned id) const;
    void reportOnce(const char* what, const std::string& path, const std::string& fullPath);

    std::unordered_map<std::string, Mix_Chunk*> m_effects; // by full path
    std::vector<ChannelPlay> m_channels;
    unsigned m_nextSerial = 1;
    Mix_Music* m_music = nullptr;
    std::string m_musicPath;                    // full path of m_music
    std::unordered_set<std::string> m_reported; // kind and full path of every failure logged
};

} // namespace engine
