/*
 * Decides whether a tower can be bought or upgraded from the ring, and words the reason and the
 * figures the player reads. ringOptionState gives the state, which ringOptionReason turns into
 * text, so both need the same level index, kind, coins and price. The title and facts come from
 * the tower's own record, with changes shown against a current tower when there is one.
 */
#include "play/TowerRingOption.h"

#include "data/GameProperty.h"
#include "data/InformationCenter.h"
#include "data/WorldLevelRecords.h"
#include "iFunction.h"
#include "progress/GlobalVariable.h"

#include <cmath>
#include <cstdio>

namespace {

// The catalogue keeps distances in window points (design points × r, truncated); the player
// reads design points, the same on every screen and in the shop.
int designPoints(int points) {
    // Rounding up undoes the truncation: at a ratio of 1.5, 101 design points were stored as 151,
    // and 151 / 1.5 = 100.67 gives 101 again. The small subtraction keeps float noise just above a
    // whole number from adding a point.
    return static_cast<int>(std::ceil(static_cast<float>(points) / getRetinaRatio() - 1e-3f));
}

int damageOf(const STowerData* tower) {
    return tower && tower->bulletData ? tower->bulletData->atk : 0;
}

std::string signedChange(float change, const char* format) {
    char text[32];
    std::snprintf(text, sizeof text, format, static_cast<double>(change));
    // Only a plus sign has to be added, since a negative number prints its own minus: 5 gives "
    // (+5)" and -5 gives " (-5)".
    return change > 0 ? std::string(" (+") + text + ")" : std::string(" (") + text + ")";
}

} // namespace

ERingOption ringOptionState(const SLevelData* level, int levelIndex, ETowerType kind, int coins, int price) {
    const int kindIndex = kind - TOWER_ARROW;
    // The range checks must come before the table lookup, which has no bounds check of its own.
    if (!level || levelIndex < 0 || levelIndex > 3 || kindIndex < 0 || kindIndex > 3 ||
        !level->towers[levelIndex][kindIndex])
        return RING_OPTION_NOT_ON_LEVEL;
    // Asked before the price, so a locked tower reads as locked even when the coins would do.
    if (!GlobalVariable::instance()->isTowerUnlocked(levelIndex, kindIndex)) return RING_OPTION_LOCKED;
    return coins >= price ? RING_OPTION_READY : RING_OPTION_SHORT;
}

int towerUnlockPrice(int levelIndex, ETowerType kind) {
    // The kind comes first here and the level second, the reverse of isTowerUnlocked.
    return GameProperty::instance()->getUnlockTowerGemValue(kind - TOWER_ARROW, levelIndex);
}

std::string ringOptionReason(ERingOption state, int levelIndex, ETowerType kind, int coins, int price) {
    switch (state) {
    case RING_OPTION_NOT_ON_LEVEL:
        return "Not on this level";
    case RING_OPTION_LOCKED: {
        const int skulls = towerUnlockPrice(levelIndex, kind);
        return skulls > 0 ? "Unlock it in the shop: " + std::to_string(skulls) + " skulls"
                          : "Unlock it in the shop";
    }
    case RING_OPTION_SHORT: {
        // Positive whenever the state is short: 70 coins against a price of 100 leave 30.
        const int missing = price - coins;
        return std::to_string(missing) + (missing == 1 ? " more coin needed" : " more coins needed");
    }
    default:
        return "";
    }
}

std::string towerLevelTitle(const STowerData* tower) {
    if (!tower) return "";
    const SInformationData* info = InformationCenter::instance()->getInformation("towerBar", tower->name);
    return info && !info->title.empty() ? info->title : tower->name;
}

std::string towerLevelFacts(const STowerData* tower, const STowerData* current) {
    if (!tower) return "";
    const int damage = damageOf(tower), range = designPoints(tower->atkRang);
    char reload[16];
    std::snprintf(reload, sizeof reload, "%.1f", static_cast<double>(tower->tReload));
    std::string text = "Damage " + std::to_string(damage);
    if (current && damage != damageOf(current))
        text += signedChange(static_cast<float>(damage - damageOf(current)), "%.0f");
    text += "  Range " + std::to_string(range);
    // Compares the rounded figures, not the stored ones, so a difference the player cannot see
    // adds no "(+0)".
    if (current && range != designPoints(current->atkRang))
        text += signedChange(static_cast<float>(range - designPoints(current->atkRang)), "%.0f");
    text += std::string("  Reload ") + reload + " s";
    // A smaller difference would round to 0.0 at one decimal. Going from 1.2 to 1.0 seconds adds "
    // (-0.2)".
    if (current && std::fabs(tower->tReload - current->tReload) >= 0.05f)
        text += signedChange(tower->tReload - current->tReload, "%.1f");
    return text;
}
