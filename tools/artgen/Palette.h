// The colours of each world, so every picture of one world shares its light and mood.
#pragma once

#include "Canvas.h"

namespace artgen {

struct Palette {
    Colour outline;            // the one dark line round everything
    Colour skyTop, skyBottom;  // backgrounds
    Colour ground, groundDark; // fields and roads
    Colour accent, accentDark; // buttons, banners, highlights
    Colour zombie, zombieDark; // skin of the walkers
    Colour glow;               // eyes, lamps, the moon
};

// World 0 is the ashen fields at dusk, 1 the fen, 2 the desert town, 3 the frozen city; other
// numbers wrap.
const Palette& worldPalette(int world);

} // namespace artgen
