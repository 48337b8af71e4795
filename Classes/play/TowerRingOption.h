// What one build or upgrade option of the tower ring tells the player: whether it can be
// bought now and, when not, why, in one line; the tower level's name; and its numbers, with
// the change from the tower standing there for an upgrade.
#pragma once

#include "data/TowerRecords.h"

#include <string>

struct SLevelData;

enum ERingOption {
    RING_OPTION_READY = 0,        // allowed and affordable
    RING_OPTION_SHORT = 1,        // allowed, but the coins do not cover it yet
    RING_OPTION_NOT_ON_LEVEL = 2, // the level's document leaves it out
    RING_OPTION_LOCKED = 3,       // not bought in the shop yet
};

// levelIndex 0-3 for tower levels 1-4. The level's own ban comes first: buying the tower in
// the shop would not help there.
ERingOption ringOptionState(const SLevelData* level, int levelIndex, ETowerType kind, int coins, int price);
// True for a lock badge: the coins alone will never make it buyable here.
inline bool isForbidden(ERingOption state) {
    return state == RING_OPTION_NOT_ON_LEVEL || state == RING_OPTION_LOCKED;
}
// The line a tap on an option that cannot be bought shows; empty for a ready one.
std::string ringOptionReason(ERingOption state, int levelIndex, ETowerType kind, int coins, int price);
// The skulls the shop asks for the tower level (-1 when the catalogue has no price).
int towerUnlockPrice(int levelIndex, ETowerType kind);

// The name the shop gives the tower level, else its catalogue name.
std::string towerLevelTitle(const STowerData* tower);
// "Damage 12  Range 130  Reload 1.2 s"; with `current`, each number that changes also shows
// the change ("Damage 18 (+6)"). Distances in design points, as the shop shows them.
std::string towerLevelFacts(const STowerData* tower, const STowerData* current);
