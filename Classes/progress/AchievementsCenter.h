// The player's achievements: goals counted over thirteen kinds of game event, kept in
// "achievements.xml" in the writable directory and reported through one completion call-back.
// Counting only marks the list unsaved (a hundred kills in one frame must not write it a hundred
// times); the application flushes once a frame, and a completion is written at once.
#pragma once

#include "progress/SaveDocumentFile.h"

#include <string>
#include <vector>

// Fixed underlying type: a record whose document names no known target keeps an
// out-of-range value, which must be representable.
enum EAchievementsTargetType : int {
    TARGET_KILL_ZOMBIE = 0,
    TARGET_COLLECT_GEM,
    TARGET_COLLECT_COIN,
    TARGET_GEM_USED,
    TARGET_COIN_USED,
    TARGET_UNLOCK_TOWER,
    TARGET_WORLDPASS,
    TARGET_WORLDCLEAR,
    TARGET_UNLOCK_WORLD,
    TARGET_USEITEM_MEDIC,
    TARGET_USEITEM_NAPALM,
    TARGET_USEITEM_REMOVEAD,
    TARGET_RATEUS,
};

// Number of targets; also the value of a record whose target text names none of them.
constexpr int kAchievementsTargetCount = 13;

// The document's name of a target ("TARGET_KILL_ZOMBIE"); nullptr outside 0..12.
const char* achievementsTargetName(int target);
// The target a document text names; -1 when it names none.
int achievementsTargetFromName(const char* name);
// Adding targets sum their reports; the others (tower unlocks, world pass and clear, world
// unlock, rate us) complete when a report equals the goal exactly.
bool isAddingAchievementsTarget(int target);

struct SAchievementData {
    EAchievementsTargetType target = TARGET_KILL_ZOMBIE;
    int value = 0; // the goal
    int count = 0; // the progress
    std::string name;
    // 0-based place among the document's records at load; picks the platform's identifier.
    int position = 0;
    // The document's target text when it names no known target: such a record never
    // counts, and is written back as it was read so fixed data is not lost by a save.
    std::string unknownTargetText;
};

// Owned by AchievementsCenter: created at load, deleted by close().
extern std::vector<SAchievementData*> achievements;

class AchievementsCenter {
public:
    using CallBack = void (*)(SAchievementData*);

    static AchievementsCenter* instance();
    // The centre when it exists, else null: for per-frame and shutdown work that must not
    // create it (and read the document) as a side effect.
    static AchievementsCenter* existing() { return m_instance; }
    // Flushes unsaved progress, then deletes every record and the centre.
    static void close();

    // Replaces the completion call-back (the game layer reports completions to the platform).
    void registerCallBackFunction(CallBack fn) { m_callBack = fn; }
    // Counts one event for every record of `target`, in list order, calling the call-back for
    // each record that completes. An event that completes records saves the list once, at once
    // (after the call-backs); any other count leaves it unsaved until the next flush().
    // Targets outside 0..12 change nothing.
    void registerAchievements(EAchievementsTargetType target, int amount);
    // Writes every record to the document; false (and a log line) when the write failed.
    // Only a successful write leaves nothing unsaved.
    bool save();
    // Saves when something counted since the last successful save. A failed write keeps the
    // progress unsaved, so the next flush tries again.
    void flush();
    // The once-a-frame flush, given the frame's real time: counting is written at most once a
    // second. A save waits for the disk (it survives a power cut), and a battle that kills a
    // zombie every frame must not wait for it every frame; a kill of the game then costs at
    // most a second of counting, never a completion (those are written at once).
    void frameFlush(float seconds);
    static constexpr float kCountingSaveSeconds = 1.0f;
    bool hasUnsavedProgress() const { return m_unsaved; }

    // While the player's progress holds changes it has not saved yet (a purchase, a win being
    // settled), completions and flushes do not write this list: an achievement on the disk must
    // never be ahead of the progress that earned it, whenever the game dies. The progress store
    // holds the saves when it changes and releases them once it has saved, and the held save
    // is written then. Explicit save() calls are not held.
    static void holdSaves();
    static void releaseSaves();

private:
    AchievementsCenter();
    void load();

    static AchievementsCenter* m_instance;
    CallBack m_callBack = nullptr;
    SaveDocumentFile m_file;
    bool m_unsaved = false;
    float m_sinceSave = 0;
    static bool s_savesHeld;
};

class _AchievementsCenter {
public:
    ~_AchievementsCenter() { AchievementsCenter::close(); }
};
