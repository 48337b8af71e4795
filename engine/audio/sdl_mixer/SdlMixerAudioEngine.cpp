/*
 * Plays music and effects through SDL2_mixer, whose state is shared by the whole process; open()
 * is the only way to get an engine and a flag admits one at a time. Loading goes through
 * loadMusic(), which holds a single track, and loadEffect(), which caches chunks by full path.
 * Each effect play gets an id combining a serial with its channel, and liveChannel() turns it back
 * into a channel while that play lasts. Chunks and music must be freed before the mixer closes,
 * which the destructor sees to.
 */
#include "engine/audio/sdl_mixer/SdlMixerAudioEngine.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <SDL.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

// SDL2_mixer keeps one device, one channel table and one music stream per process, so two
// engines would fight over them.
bool s_mixerTaken = false;

// An id is serial × kChannels + channel. Serials start at 1 so that no id is 0.
constexpr unsigned kMaxSerial = std::numeric_limits<unsigned>::max() / SdlMixerAudioEngine::kChannels;

// Scales 0..1 to SDL2_mixer's 0..128, to the nearest step: 0.7 gives 89.6 and so 90, where a plain
// cast would give 89.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

std::string fullPath(const std::string& path) {
    return FileUtils::instance()->fullPathForFilename(path);
}

} // namespace

// Each failure return comes before s_mixerTaken is set, so a failed open does not block a later
// one. Missing decoders only log a warning.
std::unique_ptr<SdlMixerAudioEngine> SdlMixerAudioEngine::open(std::string* whyNot) {
    auto fail = [&](std::string reason) {
        if (whyNot) *whyNot = std::move(reason);
        return nullptr;
    };
    if (s_mixerTaken) return fail("another audio engine holds the mixer");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail(SDL_GetError());
    // SDL_mixer marks a paused channel with the tick count at the moment of pausing, so a pause
    // in SDL's first millisecond (tick 0) would not count as one. Wait that millisecond out.
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // The text is copied before the subsystem is shut down, because SDL's error buffer can be
        // overwritten by later calls.
        std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail(reason);
    }
    // The game's sounds are MP3; without the decoder it still runs, just silently.
    const int wanted = MIX_INIT_MP3 | MIX_INIT_OGG;
    const int loaded = Mix_Init(wanted);
    if (!(loaded & MIX_INIT_MP3))
        log(LogLevel::Warning, "audio", "SDL2_mixer can not decode MP3 here: %s", Mix_GetError());
    if (!(loaded & MIX_INIT_OGG))
        log(LogLevel::Warning, "audio", "SDL2_mixer can not decode OGG here: %s", Mix_GetError());
    s_mixerTaken = true;
    return std::unique_ptr<SdlMixerAudioEngine>(new SdlMixerAudioEngine());
}

SdlMixerAudioEngine::SdlMixerAudioEngine() {
    // The table takes the number of channels the mixer really allocated, which can be lower than
    // the number asked for.
    const int channels = Mix_AllocateChannels(kChannels);
    m_channels.resize(static_cast<size_t>(channels));
    Mix_Volume(-1, mixerVolume(getEffectsVolume()));
    Mix_VolumeMusic(mixerVolume(getBackgroundMusicVolume()));
}

// Undoes open() in reverse. end() goes first because chunks and music have to be freed while the
// mixer is still open, and the flag is released last so that the next engine finds everything
// closed.
SdlMixerAudioEngine::~SdlMixerAudioEngine() {
    end();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s_mixerTaken = false;
}

// Call it right after the failed load, since Mix_GetError() gives only the latest error. The key
// joins kind and full path, so one file failing both as music and as sound is logged twice.
void SdlMixerAudioEngine::reportOnce(const char* what, const std::string& path, const std::string& full) {
    // A missing click sound would otherwise fill the log once per click.
    if (!m_reported.insert(std::string(what) + ' ' + full).second) return;
    log(LogLevel::Warning, "audio", "can not load %s %s: %s", what, path.c_str(), Mix_GetError());
}

// --- music -------------------------------------------------------------------------------

Mix_Music* SdlMixerAudioEngine::loadMusic(const std::string& path) {
    const std::string full = fullPath(path);
    // The same file keeps its handle, so preloading a track that is already playing does not
    // interrupt it.
    if (m_music && m_musicPath == full) return m_music;
    // The old track goes before the new one is tried. An empty path or a failed load therefore
    // ends in silence with no track held, and m_musicPath is set only beside a valid m_music.
    releaseMusic();
    if (path.empty()) return nullptr;
    m_music = Mix_LoadMUS(full.c_str());
    if (!m_music) {
        reportOnce("music", path, full);
        return nullptr;
    }
    m_musicPath = full;
    return m_music;
}

// Halts before freeing, so the mixer is not reading the track when its memory goes.
void SdlMixerAudioEngine::releaseMusic() {
    if (!m_music) return;
    Mix_HaltMusic();
    Mix_FreeMusic(m_music);
    m_music = nullptr;
    m_musicPath.clear();
}

void SdlMixerAudioEngine::preloadBackgroundMusic(const std::string& path) {
    loadMusic(path);
}

void SdlMixerAudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    Mix_Music* music = loadMusic(path);
    if (!music) return;
    // -1 makes the mixer wrap around inside its callback, so the loop has no gap.
    if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) {
        log(LogLevel::Warning, "audio", "can not play music %s: %s", path.c_str(), Mix_GetError());
        return;
    }
    Mix_VolumeMusic(mixerVolume(getBackgroundMusicVolume()));
}

void SdlMixerAudioEngine::stopBackgroundMusic(bool releaseData) {
    Mix_HaltMusic();
    // Without releaseData the loaded track is kept, and playing the same path again needs no
    // reload.
    if (releaseData) releaseMusic();
}

void SdlMixerAudioEngine::pauseBackgroundMusic() {
    Mix_PauseMusic();
}

void SdlMixerAudioEngine::resumeBackgroundMusic() {
    Mix_ResumeMusic();
}

bool SdlMixerAudioEngine::isBackgroundMusicPlaying() const {
    // The mixer counts paused music as playing; the game asks whether it is audible.
    return Mix_PlayingMusic() && !Mix_PausedMusic();
}

void SdlMixerAudioEngine::applyMusicVolume(float volume) {
    Mix_VolumeMusic(mixerVolume(volume));
}

// --- effects -----------------------------------------------------------------------------

Mix_Chunk* SdlMixerAudioEngine::loadEffect(const std::string& path) {
    if (path.empty()) return nullptr;
    const std::string full = fullPath(path);
    if (auto found = m_effects.find(full); found != m_effects.end()) return found->second;
    Mix_Chunk* chunk = Mix_LoadWAV(full.c_str());
    if (!chunk) {
        reportOnce("sound", path, full);
        return nullptr;
    }
    m_effects.emplace(full, chunk);
    return chunk;
}

void SdlMixerAudioEngine::preloadEffect(const std::string& path) {
    loadEffect(path);
}

void SdlMixerAudioEngine::unloadEffect(const std::string& path) {
    auto found = m_effects.find(fullPath(path));
    if (found == m_effects.end()) return;
    Mix_Chunk* chunk = found->second;
    // The chunk's memory goes away, so no channel may still read from it.
    for (size_t channel = 0; channel < m_channels.size(); ++channel) {
        // Mix_GetChunk() also names the last chunk of a channel that has finished, so stale
        // entries pointing at this chunk are cleared too.
        if (Mix_GetChunk(static_cast<int>(channel)) != chunk) continue;
        Mix_HaltChannel(static_cast<int>(channel));
        m_channels[channel] = ChannelPlay{};
    }
    Mix_FreeChunk(chunk);
    m_effects.erase(found);
}

unsigned SdlMixerAudioEngine::playEffect(const std::string& path, bool loop) {
    Mix_Chunk* chunk = loadEffect(path);
    if (!chunk) return 0;
    // The loop argument counts repeats here, so 0 plays once; for Mix_PlayMusic it counts plays,
    // hence the 1 there.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(m_channels.size())) {
        // A channel beyond the table could not be tracked or stopped by id, so the play is halted
        // and reported as failed.
        if (channel >= 0) Mix_HaltChannel(channel);
        log(LogLevel::Warning, "audio", "no free sound channel for %s", path.c_str());
        return 0;
    }
    const unsigned serial = m_nextSerial;
    // At the top serial, 134217727, the highest channel gives 134217727 × 32 + 31 = 4294967295,
    // the largest 32-bit unsigned. Wrapping goes to 1, not 0, to keep 0 free as the failure value.
    m_nextSerial = serial == kMaxSerial ? 1 : serial + 1;
    m_channels[static_cast<size_t>(channel)] = ChannelPlay{serial, chunk};
    return serial * kChannels + static_cast<unsigned>(channel);
}

// Reverses the id made by playEffect(): serial 5 on channel 3 gives 163, and 163 % 32 = 3, 163 /
// 32 = 5. Ids below 32 have serial 0 and are refused. Mix_Playing() still counts a paused channel,
// so a paused effect can be found and resumed.
int SdlMixerAudioEngine::liveChannel(unsigned id) const {
    const unsigned channel = id % kChannels;
    const unsigned serial = id / kChannels;
    if (serial == 0 || channel >= m_channels.size()) return -1;
    const ChannelPlay& play = m_channels[channel];
    const int mixerChannel = static_cast<int>(channel);
    // A finished play leaves its serial behind; the mixer tells us the channel went quiet.
    if (play.serial != serial || !Mix_Playing(mixerChannel) || Mix_GetChunk(mixerChannel) != play.chunk)
        return -1;
    return mixerChannel;
}

bool SdlMixerAudioEngine::isEffectPlaying(unsigned id) const {
    return liveChannel(id) >= 0;
}

void SdlMixerAudioEngine::stopEffect(unsigned id) {
    const int channel = liveChannel(id);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    m_channels[static_cast<size_t>(channel)] = ChannelPlay{};
}

void SdlMixerAudioEngine::pauseEffect(unsigned id) {
    if (const int channel = liveChannel(id); channel >= 0) Mix_Pause(channel);
}

void SdlMixerAudioEngine::resumeEffect(unsigned id) {
    if (const int channel = liveChannel(id); channel >= 0) Mix_Resume(channel);
}

void SdlMixerAudioEngine::pauseAllEffects() {
    Mix_Pause(-1);
}

// Also wakes effects that were paused one by one through pauseEffect().
void SdlMixerAudioEngine::resumeAllEffects() {
    Mix_Resume(-1);
}

void SdlMixerAudioEngine::stopAllEffects() {
    Mix_HaltChannel(-1);
    for (ChannelPlay& play : m_channels) play = ChannelPlay{};
}

void SdlMixerAudioEngine::applyEffectsVolume(float volume) {
    Mix_Volume(-1, mixerVolume(volume));
}

// Channels are halted before the chunks they read are freed. The mixer itself stays open, so a
// later play simply loads its file again.
void SdlMixerAudioEngine::end() {
    stopAllEffects();
    releaseMusic();
    for (auto& [path, chunk] : m_effects) Mix_FreeChunk(chunk);
    m_effects.clear();
}

std::vector<std::string> SdlMixerAudioEngine::effectDecoders() const {
    std::vector<std::string> names;
    for (int i = 0; i < Mix_GetNumChunkDecoders(); ++i) names.emplace_back(Mix_GetChunkDecoder(i));
    return names;
}

std::vector<std::string> SdlMixerAudioEngine::musicDecoders() const {
    std::vector<std::string> names;
    for (int i = 0; i < Mix_GetNumMusicDecoders(); ++i) names.emplace_back(Mix_GetMusicDecoder(i));
    return names;
}

} // namespace engine
