// What a hit leaves on an enemy; weapons name 1–4 in their "fx" attribute, the firework item
// alone gives 5.
#pragma once

enum EBulletEffect {
    EFFECT_NONE = 0,
    EFFECT_BURN = 1,
    EFFECT_SLOW = 2,
    EFFECT_STICKY = 3,
    EFFECT_OIL = 4,
    EFFECT_FIREWORK = 5,
};
