/*
 * Converts what a player owns between three forms: the Possessions struct, a line of key=value
 * words in a ledger file, and the game's progress store. ledgerLine and parseLedgerLine are
 * counterparts, and readLedger gathers the parsed lines by level. storePossessions reads the tower
 * flags, item counts, coins and gems out of the one GlobalVariable instance; giveToStore puts only
 * the towers and items back.
 */
#include "Possessions.h"

#include "ItemStock.h"

#include "progress/GlobalVariable.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace autoplay {

std::string ledgerLine(int level, const Possessions& owned) {
    std::string towers;
    for (const auto& row : owned.towers)
        for (bool cell : row) towers += cell ? '1' : '0';
    char line[200];
    std::snprintf(line, sizeof line, "level=%d towers=%s items=%d,%d,%d,%d,%d coins=%d gems=%d", level,
                  towers.c_str(), owned.items[0], owned.items[1], owned.items[2], owned.items[3],
                  owned.items[4], owned.coins, owned.gems);
    return line;
}

// Takes the words in any order and skips unknown ones. A line counts only with a positive level
// and sixteen tower flags; items, coins and gems that are missing stay 0.
std::optional<std::pair<int, Possessions>> parseLedgerLine(std::string_view line) {
    Possessions owned;
    int level = 0;
    bool haveTowers = false;
    std::istringstream words{std::string(line)};
    std::string word;
    while (words >> word) {
        const size_t equals = word.find('=');
        if (equals == std::string::npos) continue;
        const std::string key = word.substr(0, equals), value = word.substr(equals + 1);
        if (key == "level") {
            level = std::atoi(value.c_str());
        } else if (key == "towers" && value.size() == 16) {
            // Four flags a tower level: the digit at i = 6 is towers[1][2], level 2 of kind 2.
            for (size_t i = 0; i < 16; ++i) owned.towers[i / 4][i % 4] = value[i] == '1';
            haveTowers = true;
        } else if (key == "items") {
            std::istringstream counts(value);
            std::string count;
            for (int& n : owned.items)
                if (std::getline(counts, count, ',')) n = std::max(0, std::atoi(count.c_str()));
        } else if (key == "coins") {
            owned.coins = std::atoi(value.c_str());
        } else if (key == "gems") {
            owned.gems = std::atoi(value.c_str());
        }
    }
    if (level <= 0 || !haveTowers) return std::nullopt;
    return std::pair(level, owned);
}

std::map<int, Possessions> readLedger(const std::string& path) {
    std::map<int, Possessions> ledger;
    std::ifstream in(path);
    std::string line;
    // A parsed entry means the line is not empty, so line[0] exists; a later line for the same
    // level replaces the earlier.
    while (std::getline(in, line))
        if (auto entry = parseLedgerLine(line); entry && line[0] != '#') ledger[entry->first] = entry->second;
    return ledger;
}

Possessions storePossessions() {
    GlobalVariable* store = GlobalVariable::instance();
    Possessions owned;
    for (int level = 0; level < 4; ++level)
        for (int kind = 0; kind < 4; ++kind) owned.towers[level][kind] = store->isTowerUnlocked(level, kind);
    for (int item = 0; item < kItemKinds; ++item) owned.items[item] = itemStock(item);
    owned.coins = store->getPlayersCoins();
    owned.gems = store->getPlayersGems();
    return owned;
}

void giveToStore(const Possessions& owned) {
    GlobalVariable* store = GlobalVariable::instance();
    for (int level = 0; level < 4; ++level)
        for (int kind = 0; kind < 4; ++kind) store->setTowerUnlocked(level, kind, owned.towers[level][kind]);
    // The counts are set by adding the difference: 2 owned with 5 in stock adds -3.
    store->addHealItemCount(owned.items[0] - itemStock(0));
    store->addNapalmItemCount(owned.items[1] - itemStock(1));
    store->addFireworkItemCount(owned.items[2] - itemStock(2));
    store->addConstructorItemCount(owned.items[3] - itemStock(3));
    store->addEngineerItemCount(owned.items[4] - itemStock(4));
}

} // namespace autoplay
