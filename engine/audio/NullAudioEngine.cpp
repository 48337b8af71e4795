/*
 * Stands in for a sound device by keeping a list of calls and a small model of what would be
 * sounding. Commands go through record() and, where they matter to it, update the model: one music
 * path with playing and paused flags, and a map of live effects keyed by id. The query methods
 * read the model or the call list without changing either, so asking does not disturb what a test
 * compares.
 */
#include "engine/audio/NullAudioEngine.h"

#include <iterator>

namespace engine {

// With a limit set, the list may grow to twice that size before the oldest calls go: at a limit of
// 100, the 201st call cuts it back to the newest 100. Live effects are trimmed only at that
// moment. The map is ordered by id, so walking from the front meets the oldest first; looping
// effects are stepped over and can keep the map above the limit.
void NullAudioEngine::record(const char* operation, const std::string& path, bool loop, unsigned id,
                             float volume) {
    m_calls.push_back(Call{operation, path, loop, id, volume});
    if (m_recordLimit == 0 || m_calls.size() <= 2 * m_recordLimit) return;
    // Dropping in halves keeps each call's cost constant on average.
    m_calls.erase(m_calls.begin(), m_calls.end() - static_cast<long>(m_recordLimit));
    for (auto it = m_effects.begin(); it != m_effects.end() && m_effects.size() > m_recordLimit;)
        it = it->second.loop ? std::next(it) : m_effects.erase(it);
}

void NullAudioEngine::preloadBackgroundMusic(const std::string& path) {
    record("preloadBackgroundMusic", path);
    // Preloading the track already held changes nothing, so music that is playing carries on.
    if (path == m_musicPath) return;
    // A real back end holds one track: loading another one stops the current.
    m_musicPath = path;
    m_musicPlaying = false;
    m_musicPaused = false;
}

void NullAudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    record("playBackgroundMusic", path, loop);
    m_musicPath = path;
    // An empty path leaves the model silent, though the call is still recorded.
    m_musicPlaying = !path.empty();
    m_musicPaused = false;
}

void NullAudioEngine::stopBackgroundMusic(bool releaseData) {
    record("stopBackgroundMusic", {}, releaseData);
    m_musicPlaying = false;
    m_musicPaused = false;
    // Without releaseData the path stays, so backgroundMusicPath() still names the stopped track.
    if (releaseData) m_musicPath.clear();
}

void NullAudioEngine::pauseBackgroundMusic() {
    record("pauseBackgroundMusic");
    if (m_musicPlaying) m_musicPaused = true;
}

void NullAudioEngine::resumeBackgroundMusic() {
    record("resumeBackgroundMusic");
    m_musicPaused = false;
}

bool NullAudioEngine::isBackgroundMusicPlaying() const {
    return m_musicPlaying && !m_musicPaused;
}

void NullAudioEngine::applyMusicVolume(float volume) {
    record("setBackgroundMusicVolume", {}, false, 0, volume);
}

void NullAudioEngine::preloadEffect(const std::string& path) {
    record("preloadEffect", path);
}

void NullAudioEngine::unloadEffect(const std::string& path) {
    record("unloadEffect", path);
    std::erase_if(m_effects, [&](const auto& entry) { return entry.second.path == path; });
}

unsigned NullAudioEngine::playEffect(const std::string& path, bool loop) {
    unsigned id = 0;
    // An empty path returns 0, which is never a first id because m_nextId starts at 1, and uses up
    // no number.
    if (!path.empty()) {
        id = m_nextId++;
        m_effects[id] = LiveEffect{path, false, loop};
    }
    // Recorded after the insert because the call has to carry the id just assigned.
    record("playEffect", path, loop, id);
    return id;
}

void NullAudioEngine::stopEffect(unsigned id) {
    record("stopEffect", {}, false, id);
    m_effects.erase(id);
}

void NullAudioEngine::pauseEffect(unsigned id) {
    record("pauseEffect", {}, false, id);
    // find() instead of [] matters here: indexing an unknown id would create a live effect.
    if (auto it = m_effects.find(id); it != m_effects.end()) it->second.paused = true;
}

void NullAudioEngine::resumeEffect(unsigned id) {
    record("resumeEffect", {}, false, id);
    if (auto it = m_effects.find(id); it != m_effects.end()) it->second.paused = false;
}

void NullAudioEngine::pauseAllEffects() {
    record("pauseAllEffects");
    for (auto& [id, effect] : m_effects) effect.paused = true;
}

void NullAudioEngine::resumeAllEffects() {
    record("resumeAllEffects");
    for (auto& [id, effect] : m_effects) effect.paused = false;
}

void NullAudioEngine::stopAllEffects() {
    record("stopAllEffects");
    m_effects.clear();
}

void NullAudioEngine::applyEffectsVolume(float volume) {
    record("setEffectsVolume", {}, false, 0, volume);
}

// The recorded calls and m_nextId survive, so a test can still read the whole run afterwards.
void NullAudioEngine::end() {
    record("end");
    m_effects.clear();
    m_musicPath.clear();
    m_musicPlaying = false;
    m_musicPaused = false;
}

std::vector<std::string> NullAudioEngine::playedEffects() const {
    std::vector<std::string> paths;
    for (const Call& call : m_calls)
        if (call.operation == "playEffect") paths.push_back(call.path);
    return paths;
}

bool NullAudioEngine::isEffectPlaying(unsigned id) const {
    auto it = m_effects.find(id);
    return it != m_effects.end() && !it->second.paused;
}

bool NullAudioEngine::isEffectPaused(unsigned id) const {
    auto it = m_effects.find(id);
    return it != m_effects.end() && it->second.paused;
}

} // namespace engine
