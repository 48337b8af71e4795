// Sound effects, played only while the player's effect switch is on, with looping effects
// shared by several owners: one loop plays however many ask for it, and it stops when the
// last of them stops.
#pragma once

#include <map>
#include <string>
#include <vector>

// One owner of a loop: whoever asked (a shooter, the HUD). Never dereferenced.
struct SSoundFxDatas {
    void* owner = nullptr;
};

// One looping effect: its owners in the order they asked (an owner may appear more than
// once) and the audio engine's id of the loop; an entry without owners is silent.
struct SSoundFxControlData {
    std::vector<SSoundFxDatas*> owners;
    unsigned int soundId = 0;
};

// Effect file name → its loop entry (owned by soundFxService).
extern std::map<std::string, SSoundFxControlData*> mapSoundService;

class soundFxService {
public:
    static soundFxService* instance();
    // clear(), then deletes the service.
    static void close();

    // Plays `file` once when effects are on; returns the audio engine's id, else 0.
    unsigned int playOnce(const char* file);
    // Adds `owner` to the loop of `file`, starting the loop when it has no owners yet.
    void playLooping(const char* file, void* owner);
    // Removes every record of `owner`; a loop left without owners stops (its entry stays).
    void stopLooping(void* owner);
    // `owner` is among the owners of a loop (stopAll forgets them all, say for a pause dialog).
    bool isLooping(const void* owner) const;
    void preload(const char* file);
    void pauseAll();
    // Resumes the loops that still have owners, when effects are on.
    void resumeAll();
    // Stops every effect and forgets every loop entry with its owners.
    void stopAll();
    // Forgets every owner, stops every loop and deletes the entries.
    void clear();
    // Preloads every "fx" record's `file` (a resource name without ".mp3") of the script.
    void preloadScript(const char* name);

private:
    soundFxService() = default;
    static soundFxService* m_instance;
};

class _soundFxService {
public:
    ~_soundFxService() { soundFxService::close(); }
};
