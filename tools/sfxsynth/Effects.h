// The game's sound effects as recipes: each names its file ("sound/sfx/NAME.mp3") and says
// whether the game loops it.
#pragma once

#include "Synth.h"

#include <vector>

namespace sfxsynth {

struct EffectRecipe {
    const char* name;
    bool loop; // loops wrap their own tail round, so they repeat without a seam
    Buffer (*make)();
};

const std::vector<EffectRecipe>& effectRecipes();

} // namespace sfxsynth
