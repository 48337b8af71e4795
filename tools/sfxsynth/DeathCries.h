// The death cries of the later worlds' zombies: each kind dies with a sound of its own, so a
// player hears what fell without looking.
#pragma once

#include "Effects.h"

#include <vector>

namespace sfxsynth {

const std::vector<EffectRecipe>& deathCryRecipes();

} // namespace sfxsynth
