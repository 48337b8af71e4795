#include "engine/audio/AudioEngine.h"

#include "engine/audio/NullAudioEngine.h"
#include "engine/audio/sdl_mixer/SdlMixerAudioEngine.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

// Never destroyed: game services may still stop sounds while static objects go at exit.
std::unique_ptr<AudioEngine>& holder() {
    static auto* engine = new std::unique_ptr<AudioEngine>();
    return *engine;
}

} // namespace

AudioEngine* AudioEngine::instance() {
    std::unique_ptr<AudioEngine>& engine = holder();
    if (!engine) engine = createDefaultAudioEngine();
    return engine.get();
}

AudioEngine* AudioEngine::existing() {
    return holder().get();
}

void AudioEngine::setInstance(std::unique_ptr<AudioEngine> engine) {
    // The old engine must let go of the mixer before a new one may open it.
    shutdown();
    holder() = std::move(engine);
}

void AudioEngine::shutdown() {
    std::unique_ptr<AudioEngine>& engine = holder();
    if (!engine) return;
    engine->end();
    engine.reset();
}

std::unique_ptr<AudioEngine> createDefaultAudioEngine() {
    std::string reason;
    if (std::unique_ptr<AudioEngine> mixer = SdlMixerAudioEngine::open(&reason)) return mixer;
    log(LogLevel::Warning, "audio", "no sound device (%s): sounds are off", reason.c_str());
    return std::make_unique<NullAudioEngine>();
}

} // namespace engine
