/*
 * Passes background music requests on to the audio engine through one shared object, made on first
 * use. The music switch is consulted only when a track is about to start; volume, stop, pause,
 * resume and preload go through regardless. A static holder closes the service at exit.
 */
#include "media/musicPlayerService.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "progress/GlobalVariable.h"

musicPlayerService* musicPlayerService::m_instance = nullptr;

static _musicPlayerService s_musicPlayerServiceHolder;

musicPlayerService* musicPlayerService::instance() {
    if (!m_instance) m_instance = new musicPlayerService();
    return m_instance;
}

void musicPlayerService::close() {
    // Deleting a null pointer does nothing, so the holder may call this even if the service was
    // never used. Clearing the pointer lets a later instance() make a new one.
    delete m_instance;
    m_instance = nullptr;
}

void musicPlayerService::playMusic(const char* file, bool loop, float, float, float, float) {
    if (!file) {
        engine::log(engine::LogLevel::Warning, "audio", "playMusic: no music file given");
        return;
    }
    // With the switch off the call ends here, and music already playing is left alone.
    if (!GlobalVariable::instance()->isOnMusic()) return;
    engine::AudioEngine::instance()->playBackgroundMusic(file, loop);
}

void musicPlayerService::setVolume(float volume) {
    engine::AudioEngine::instance()->setBackgroundMusicVolume(volume);
}

void musicPlayerService::stopMusic() {
    engine::AudioEngine::instance()->stopBackgroundMusic();
}

void musicPlayerService::pauseMusic() {
    engine::AudioEngine::instance()->pauseBackgroundMusic();
}

void musicPlayerService::resumeMusic() {
    engine::AudioEngine::instance()->resumeBackgroundMusic();
}

bool musicPlayerService::isMusicPlaying() {
    return engine::AudioEngine::instance()->isBackgroundMusicPlaying();
}

void musicPlayerService::preloadMusic(const char* file) {
    if (!file) {
        engine::log(engine::LogLevel::Warning, "audio", "preloadMusic: no music file given");
        return;
    }
    engine::AudioEngine::instance()->preloadBackgroundMusic(file);
}
