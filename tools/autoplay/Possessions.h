// What a player owns on reaching a level, as far as play is concerned: the tower levels bought
// and the items in stock (coins and gems only matter to the shop). The campaign run writes one
// ledger line per level; every other run reads the line of its level, so each level is played
// with what a player who came through the campaign before it would own.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace autoplay {

struct Possessions {
    bool towers[4][4] = {}; // [tower level − 1][kind]
    int items[5] = {};      // heal, napalm, firework, constructor, engineer
    int coins = 0;
    int gems = 0;
};

// "level=12 towers=1111110011000000 items=2,2,1,1,0 coins=450 gems=8" (towers level-major, as
// the level documents write their flags).
std::string ledgerLine(int level, const Possessions& owned);
std::optional<std::pair<int, Possessions>> parseLedgerLine(std::string_view line);
// Every level's line of a ledger file; empty when there is none.
std::map<int, Possessions> readLedger(const std::string& path);

// What the progress store holds now, and the store set to hold `owned` (tower levels and
// items; coins and gems are left).
Possessions storePossessions();
void giveToStore(const Possessions& owned);

} // namespace autoplay
