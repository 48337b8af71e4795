/*
 * Plays one-shot and looping effects through the audio engine and keeps a table of loops keyed by
 * file, with one record for each request. playLooping adds a record and starts the sound only for
 * the first; stopLooping takes an owner's records out and stops the sound when none remain,
 * leaving the entry for reuse. The table is a global rather than a member, so its heap entries and
 * records are freed by walking it in stopAll and clear.
 */
#include "media/soundFxService.h"

#include "data/iScriptDocument.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "iFunction.h"
#include "progress/GlobalVariable.h"

#include <algorithm>
#include <cstring>

std::map<std::string, SSoundFxControlData*> mapSoundService;

soundFxService* soundFxService::m_instance = nullptr;

// Its destructor closes the service at program exit. It is defined after mapSoundService, so it is
// destroyed first and clear() still finds the map whole.
static _soundFxService s_soundFxServiceHolder;

namespace {

bool effectsOn() {
    return GlobalVariable::instance()->isOnSfx();
}

engine::AudioEngine* audio() {
    return engine::AudioEngine::instance();
}

void forgetOwners(SSoundFxControlData* entry) {
    // Deletes the records only; the pointer inside each belongs to whoever asked.
    for (SSoundFxDatas* owner : entry->owners) delete owner;
    entry->owners.clear();
}

} // namespace

soundFxService* soundFxService::instance() {
    if (!m_instance) m_instance = new soundFxService();
    return m_instance;
}

void soundFxService::close() {
    if (!m_instance) return;
    // Must come before the delete: the service has no destructor that frees the global table.
    m_instance->clear();
    delete m_instance;
    m_instance = nullptr;
}

unsigned int soundFxService::playOnce(const char* file) {
    if (!file) {
        engine::log(engine::LogLevel::Warning, "audio", "playOnce: no effect file given");
        return 0;
    }
    if (!effectsOn()) return 0;
    return audio()->playEffect(file, false);
}

void soundFxService::playLooping(const char* file, void* owner) {
    if (!file) {
        engine::log(engine::LogLevel::Warning, "audio", "playLooping: no effect file given");
        return;
    }
    if (!effectsOn()) return;
    // A file not seen before gets a null pointer here, and the reference lets the next line fill
    // that slot in the map.
    SSoundFxControlData*& entry = mapSoundService[file];
    if (!entry) entry = new SSoundFxControlData();
    // Tested before the push, so owners A, A and B share one sound; stopping A removes two records
    // and B keeps the loop going.
    if (entry->owners.empty()) entry->soundId = audio()->playEffect(file, true);
    entry->owners.push_back(new SSoundFxDatas{owner});
}

void soundFxService::stopLooping(void* owner) {
    if (!effectsOn()) return;
    for (auto& [file, entry] : mapSoundService) {
        auto mine = [owner](const SSoundFxDatas* record) { return record->owner == owner; };
        // Moves the owner's records to the tail and keeps the others in order. std::remove_if
        // would not do, as it leaves the tail unspecified and the records there still have to be
        // deleted.
        auto removed = std::stable_partition(entry->owners.begin(), entry->owners.end(),
                                             [&mine](const SSoundFxDatas* record) { return !mine(record); });
        // Also skips entries that are already silent, which have no sound to stop.
        if (removed == entry->owners.end()) continue;
        for (auto it = removed; it != entry->owners.end(); ++it) delete *it;
        entry->owners.erase(removed, entry->owners.end());
        if (entry->owners.empty()) {
            audio()->stopEffect(entry->soundId);
            entry->soundId = 0;
        }
    }
}

void soundFxService::preload(const char* file) {
    if (!file) {
        engine::log(engine::LogLevel::Warning, "audio", "preload: no effect file given");
        return;
    }
    audio()->preloadEffect(file);
}

bool soundFxService::isLooping(const void* owner) const {
    for (const auto& [file, entry] : mapSoundService)
        for (const SSoundFxDatas* record : entry->owners)
            if (record->owner == owner) return true;
    return false;
}

void soundFxService::pauseAll() {
    audio()->pauseAllEffects();
}

void soundFxService::resumeAll() {
    if (!effectsOn()) return;
    for (auto& [file, entry] : mapSoundService)
        if (!entry->owners.empty()) audio()->resumeEffect(entry->soundId);
}

void soundFxService::stopAll() {
    audio()->stopAllEffects();
    for (auto& [file, entry] : mapSoundService) {
        forgetOwners(entry);
        delete entry;
    }
    mapSoundService.clear();
}

void soundFxService::clear() {
    for (auto& [file, entry] : mapSoundService) {
        // Only a loop that still plays needs stopping; at program exit this keeps the audio
        // engine out of it once every owner has let go.
        bool playing = !entry->owners.empty() && entry->soundId != 0;
        // Empties the owners, so `playing` has to be worked out before this call.
        forgetOwners(entry);
        // After the audio engine has shut down there is nothing left to stop.
        if (playing && engine::AudioEngine::existing())
            engine::AudioEngine::existing()->stopEffect(entry->soundId);
        delete entry;
    }
    mapSoundService.clear();
}

void soundFxService::preloadScript(const char* name) {
    if (!name || !*name) {
        engine::log(engine::LogLevel::Warning, "audio", "preloadScript: no script name given");
        return;
    }
    pugi::xml_document doc;
    pugi::xml_node root = iScriptDocument::load(getResourceFilePath(name), doc);
    for (pugi::xml_node child : root.children()) {
        if (std::strcmp(child.name(), "fx") != 0) continue;
        // A missing attribute reads as an empty string, so the test below catches both cases.
        const char* file = child.attribute("file").as_string();
        if (!*file) {
            engine::log(engine::LogLevel::Warning, "audio", "%s: an fx record without a file", name);
            continue;
        }
        audio()->preloadEffect(getResourceFilePath(file) + ".mp3");
    }
}
