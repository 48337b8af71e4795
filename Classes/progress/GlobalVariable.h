// The player progress store: coins, gems, item counts, switches, per-level results, world and
// tower unlocks, loaded from "variable.xml" in the writable directory and saved as a whole.
//
// A level index L is world · 18 + level in world. Index arguments outside the store (L outside
// [0, worlds · 18), a world outside [0, worlds), tower level or kind outside [0, 3]) read as the
// default and are not written, with a log line: a caller's slip costs nothing but that value.
#pragma once

#include "data/WorldLevelRecords.h"
#include "progress/SaveDocumentFile.h"

#include <string>
#include <vector>

constexpr int kTowerLevels = 4;
constexpr int kTowerKinds = 4;
constexpr int kMaxLevelStars = 3;
// The score of a level the player has not reached yet (0: open, not won; 1 or more: won).
constexpr int kLevelNotReached = -1;

class GlobalVariable {
public:
    // Creates the store on first use: the document is read (a near-empty one is written when
    // it is missing) and the world count of that moment sizes the per-level lists.
    static GlobalVariable* instance();
    // Frees the store without saving: unsaved changes are lost, the next instance() reads the
    // document again.
    static void close();

    // Where the number of worlds comes from. The world catalogue is not part of this library
    // yet; until it is, an unset source means one world. Tests set their own count.
    using WorldCountSource = int (*)();
    static void setWorldCountSource(WorldCountSource source);

    void clear();
    // Writes every field; false (and a log line) when the write failed, the old document kept.
    bool save();

    int getCurrentLevel() const { return m_currentLevel; }
    void setCurrentLevel(int level) {
        m_currentLevel = level;
        changed();
    }

    // Spending reports TARGET_COIN_USED with the amount spent, gaining TARGET_COLLECT_COIN.
    int getPlayersCoins() const { return m_playersCoins; }
    void addPlayerCoins(int n);
    // Spending reports TARGET_GEM_USED; gains are reported by the level result itself.
    int getPlayersGems() const { return m_playersGems; }
    void addPlayerGems(int n);

    int getItemHealCount() const { return m_itemHealCount; }
    void addHealItemCount(int n);
    int getItemNapalmCount() const { return m_itemNapalmCount; }
    void addNapalmItemCount(int n);
    int getItemFireworkCount() const { return m_itemFireworkCount; }
    void addFireworkItemCount(int n);
    int getItemConstuctorCount() const { return m_itemConstructorCount; }
    void addConstructorItemCount(int n);
    int getItemEngineerCount() const { return m_itemEngineerCount; }
    void addEngineerItemCount(int n);

    bool isRemoveAd() const { return m_isRemoveAd; }
    void setRemoveAd(bool on);
    bool isOnMusic() const { return m_isOnMusic; }
    void setOnMusic(bool on) {
        m_isOnMusic = on;
        changed();
    }
    bool isOnSfx() const { return m_isOnSfx; }
    void setOnSfx(bool on) {
        m_isOnSfx = on;
        changed();
    }

    // [tower level 0–3][tower kind 0–3]; setting reports the number of unlocked cells.
    bool isTowerUnlocked(int level, int kind) const;
    void setTowerUnlocked(int level, int kind, bool unlocked);

    int getLevelScore(int level) const;
    void setLevelScore(int level, int score);
    int getLevelStars(int level) const;
    void setLevelStars(int level, int stars);
    bool isReceiveLevelBonus(int level) const;
    void setReceiveLevelBonus(int level, bool received);
    bool isUnlockWorld(int world) const;
    void setUnlockWorld(int world, bool unlocked);

    // The number of worlds of the catalogue when the store was loaded. The lists may hold
    // more: entries the document stored beyond them are kept and saved again, not played.
    int getWorldCount() const { return m_worldCount; }

private:
    GlobalVariable();
    // A value changed and is not saved yet: the achievements wait for the save (their saves
    // must not reach the disk ahead of the progress that earned them).
    static void changed();
    void load();
    // The packaged new player's values ("variableMaster.xml"), for a first start and for a
    // damaged save that has no backup.
    void readNewPlayer();
    void readRecords(pugi::xml_node root, const class ProgressFieldReader& reader);
    // Values no game could have written (below-zero counts, stars past three, a level that
    // does not exist) read as the nearest sensible one, each with a log line.
    void checkRanges();
    bool levelInRange(int level, const char* operation) const;

    static GlobalVariable* m_instance;

    int m_itemHealCount = 0;
    int m_itemNapalmCount = 0;
    int m_itemFireworkCount = 0;
    int m_itemConstructorCount = 0;
    int m_itemEngineerCount = 0;
    bool m_towersUnlocked[kTowerLevels][kTowerKinds] = {};
    int m_currentLevel = 0;
    int m_playersCoins = 0;
    int m_playersGems = 0;
    bool m_isRemoveAd = false;
    bool m_isOnMusic = true;
    bool m_isOnSfx = true;
    std::vector<int> m_levelsScore;
    std::vector<bool> m_getLevelBonus;
    std::vector<int> m_levelsStar;
    std::vector<bool> m_worldsUnlock;
    int m_worldCount = 0;

    SaveDocumentFile m_file;
};

class _GlobalVariable {
public:
    ~_GlobalVariable() { GlobalVariable::close(); }
};

// By document attribute name, for the item shop: the five item counts and "_isRemoveAd"
// (as 0 or 1); any other name gives -1.
int getVariableCount(std::string name);
// The matching add for the five item names; "_isRemoveAd" is set to n != 0; others: nothing.
void addVariableCount(std::string name, int n);
