// The how-to-play pages that introduce the zombies: a card for every kind with its picture,
// its name and what it asks of the player, the first world's kinds on one page and the later
// worlds' on the next.
#pragma once

#include "Canvas.h"

namespace artgen {

constexpr int kZombiePages = 2;

// The cards of zombie page `page` (0 or 1) on a 760 × 480 sheet whose title row is already drawn.
// False when a caption could not be set.
bool drawZombieCards(Canvas& c, int page);
// The page's title.
const char* zombiePageTitle(int page);

} // namespace artgen
