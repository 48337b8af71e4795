#include "EnemyKind.h"

namespace artgen {

const std::vector<EnemyKind>& enemyKinds() {
    using B = EnemyBody;
    using G = EnemyGear;
    static const std::vector<EnemyKind> kinds = {
        // the walker: the common shambler in a torn violet shirt
        {"zombie", B::Walker, 56, 64, 8, 110,  0x9db58a, 0x5f7a52, 0x6b5b8a, 0x4a5670,
         10,       18,        20, 16, 6, 0.45, 0.15,     0.1,      false,    G::None},
        // the runner: thin, long legs, leaning hard into the sprint
        {"runner", B::Walker, 56, 64, 6,   70,  0xb2c29a, 0x6f8560, 0xb0463a, 0x3e4a5e,
         8.5,      14,        18, 19, 4.5, 0.8, 0.45,     -0.5,     false,    G::None},
        // the brute: a barrel of a body on short legs, fists like hams
        {"brute", B::Walker, 72, 80, 8,  140, 0x8aa07a, 0x53684a, 0x8a6a3a, 0x5a4a3a,
         10,      32,        30, 16, 10, 0.3, 0.1,      0.0,      false,    G::None},
        // the crawler: small and quick, dragging itself on its arms; comes in swarms
        {"crawler", B::Crawler, 48, 40, 6, 80,  0xb0b89a, 0x6f7a5a, 0x5a6a4a, 0x4a4a3a,
         8,         22,         11, 8,  4, 0.7, 0,        0,        false,    G::None},
        // the bat zombie: a shrivelled body on leather wings, flying over everything
        {"batzombie", B::Flyer, 64, 60, 6, 80,  0x98a89a, 0x5e6e60, 0x4a3a5a, 0x3a2e48,
         9,           14,       14, 8,  4, 0.4, 0,        0,        false,    G::None},
        // the boss: a giant in scrap armour with a horned helm and glowing red eyes
        {"boss", B::Walker, 80, 96, 8,  160, 0x7f9a70, 0x4c6144, 0x6a6f78, 0x3a3f48,
         12,     36,        36, 22, 11, 0.3, 0.12,     0.05,     true,     G::None},
        // the bogling: a marsh imp the size of a dog, all head and scurrying legs, weed in its hair
        {"bogling", B::Walker, 44, 48, 6, 60,  0x9cc46a, 0x5a7a3a, 0x4e6e34, 0x3a4a28,
         8,         12,        11, 11, 4, 0.9, 0.35,     -0.3,     false,    G::Weeds},
        // the drowned: bloated and blue-grey, dripping fen water, pond weed over one eye
        {"drowned", B::Walker, 64, 72, 8, 130,  0x9ab4bc, 0x56707a, 0x3e5a6a, 0x2e3e4a,
         11,        30,        26, 15, 8, 0.35, 0.12,     0.05,     false,    G::Drips},
        // the mummy: wrapped head to foot in old linen, arms raised before it
        {"mummy", B::Walker, 64, 76, 8, 140, 0xe0d4b0, 0x9a8c68, 0xd8caa2, 0xc4b48c,
         10.5,    24,        26, 18, 7, 0.3, 0.05,     0.25,     false,    G::Bandages},
        // the outlaw: lanky in a long duster, a wide hat and a red bandana, sprinting
        {"outlaw", B::Walker, 56, 68, 6,   66,   0xa8b88a, 0x66785a, 0x8a5a32, 0x3e3a4a,
         8.5,      15,        20, 20, 4.5, 0.85, 0.5,      -0.5,     false,    G::Hat},
        // the wraith: a hooded shroud of frost gliding above the ground
        {"wraith", B::Ghost, 60, 72, 6, 90, 0xd8eef4, 0x8ab0c0, 0x9cc4d8, 0x3a5670,
         9,        26,       34, 0,  5, 0,  0,        0,        false,    G::None},
        // the ice knight: the city's old guard in a pot helm and a frosted breastplate
        {"knight", B::Walker, 60, 72, 8, 120,  0x8aa098, 0x52685e, 0x4a5a78, 0x3a4050,
         10,       24,        24, 18, 7, 0.35, 0.08,     0.05,     false,    G::Helm},
        // the frost giant: a hulk of blue ice, shards growing from its shoulders and crown
        {"frostgiant", B::Walker, 88, 104, 8,  170,  0x9ec8d8, 0x5a8aa0, 0x5a7890, 0x34445e,
         13,           40,        38, 24,  12, 0.28, 0.1,      0.0,      false,    G::Ice},
    };
    return kinds;
}

} // namespace artgen
