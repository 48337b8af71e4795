// Where each part of a level stands in its GameLayer: the tag it is found by and the z it is
// drawn at. The battlefield, the effect layer over it, the HUD and the dialogs stack in this
// order; the wave-call button shares the HUD's height.
#pragma once

enum ELevelTag {
    // The dialogs opened from a button in play (pause, shop) carry no tag of their own.
    TAG_LEVEL_BUTTON_DIALOG = 0,
    TAG_BATTLEFIELD = 1,
    TAG_EFFECTS = 2,
    TAG_HUD = 3,
    // The dialogs the level opens by itself: the guide, the result and the game-over offer.
    TAG_DIALOG = 4,
    TAG_WAVE_CALL = 5,
};

enum ELevelZ {
    Z_PREVIEW = -2, // the wave previews, under everything else on the effect layer
    Z_BACKDROP = 0,
    Z_BATTLEFIELD = 1,
    Z_EFFECTS = 2,
    Z_HUD = 3,
    Z_WAVE_CALL = 3,
    Z_DIALOG = 4,
};
