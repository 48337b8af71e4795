#include "Palette.h"

namespace artgen {

const Palette& worldPalette(int world) {
    static const Palette palettes[4] = {
        {rgb(0x2a1a12), rgb(0x2b2050), rgb(0xc8643c), rgb(0x6b8f3a), rgb(0x3f5a22), rgb(0xffb74d),
         rgb(0xe65100), rgb(0x9ccc65), rgb(0x5f8f3a), rgb(0xfff3b0)},
        {rgb(0x1c1f14), rgb(0x203a3a), rgb(0x6f9a6a), rgb(0x55703a), rgb(0x30401f), rgb(0x8bd3c7),
         rgb(0x2e7d6b), rgb(0xb5c96a), rgb(0x6d7f36), rgb(0xe8ff9a)},
        // Bleached by the sun: a pale sky going hazy at the horizon, sand, terracotta and gold.
        {rgb(0x2e1c10), rgb(0x5fa8dc), rgb(0xf4e2b4), rgb(0xe2c27e), rgb(0xb08448), rgb(0xffca28),
         rgb(0xc2541a), rgb(0xbdb872), rgb(0x7d7a3c), rgb(0xfff6d0)},
        {rgb(0x1a2230), rgb(0x2e4a78), rgb(0xb8d4ea), rgb(0xdfe9f2), rgb(0x9fb3c8), rgb(0x90caf9),
         rgb(0x1e63b5), rgb(0x9fc7a8), rgb(0x5c8a6e), rgb(0xffffff)},
    };
    return palettes[((world % 4) + 4) % 4];
}

} // namespace artgen
