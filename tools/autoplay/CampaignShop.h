// The campaign player's shopping, between two levels, by one stated rule (docs/campaign.md):
//   1. a world's lock is bought with gems before its first level;
//   2. tower levels are bought with gems in the campaign's order (the second levels, then the
//      third, then the fourth; arrow, slow, bomb, machine within each) as soon as the gems
//      allow, keeping the next world's lock in hand from the world's 13th level on;
//   3. the items a level has shown by then are kept at 2 each (1 engineer), bought with coins,
//      the cheapest first, 1000 coins always kept for the exchange;
//   4. when gems fall short for 1 or 2, coins beyond those 1000 are exchanged, 1000 for 10.
// Prices are the catalogue's (gameProperty.xml, worlds.xml, items.xml), paid through the
// progress store as the shop pays them.
#pragma once

#include <string>
#include <vector>

namespace autoplay {

// Shops for the campaign level `level` (1 = the first) about to be played. Returns one line
// per purchase ("bought arrow 2 for 10 gems").
std::vector<std::string> shopBeforeLevel(int level);

} // namespace autoplay
