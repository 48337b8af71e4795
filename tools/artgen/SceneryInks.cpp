// Each world's scenery colours. A world with nothing of a kind (no iron in the fen, no snow in
// the town) leaves that ink black: none of its pieces asks for it.
#include "SceneryKit.h"

namespace artgen {

namespace {
const Colour kNone = rgb(0x000000);
} // namespace

const SceneryInk& ashenInk() {
    static const SceneryInk ink{
        .outline = rgb(0x2a1a12),
        .stone = rgb(0xa8a4b0),
        .stoneDark = rgb(0x5a5664),
        .rock = rgb(0xb0a898),
        .rockDark = rgb(0x5e5850),
        .wood = rgb(0x8a5a32),
        .woodDark = rgb(0x4e3018),
        .iron = rgb(0x4a4650),
        .cap = rgb(0xc09062), // the churchyard's dug earth
        .capDark = rgb(0x8a5e38),
        .water = kNone,
        .waterDark = kNone,
        .lamp = rgb(0xffb74d),
        .boulderCap = {0, 0, 0},
    };
    return ink;
}

const SceneryInk& fenInk() {
    static const SceneryInk ink{
        .outline = rgb(0x1c1f14),
        .stone = kNone,
        .stoneDark = kNone,
        .rock = rgb(0x8a9488),
        .rockDark = rgb(0x464e44),
        .wood = rgb(0x6a5438),
        .woodDark = rgb(0x33261a),
        .iron = kNone,
        .cap = rgb(0x8aa452), // moss
        .capDark = rgb(0x3e5424),
        .water = rgb(0x4f7f70),
        .waterDark = rgb(0x24403a),
        .lamp = rgb(0xe8ff9a),
        .boulderCap = {0.15, 0.85, 0.6},
    };
    return ink;
}

const SceneryInk& desertInk() {
    static const SceneryInk ink{
        .outline = rgb(0x2e1c10),
        .stone = rgb(0xf0cfa0), // sun-dried clay
        .stoneDark = rgb(0xb07a4a),
        .rock = rgb(0xd8a070),
        .rockDark = rgb(0x8a5a3a),
        .wood = rgb(0xb07a48),
        .woodDark = rgb(0x5a3a1c),
        .iron = rgb(0x4a4a52),
        .cap = kNone,
        .capDark = kNone,
        .water = rgb(0x8ad0f0), // a barrel's water, all the town has
        .waterDark = rgb(0x3a7aa0),
        .lamp = rgb(0xffca28),
        .boulderCap = {0, 0, 0},
    };
    return ink;
}

const SceneryInk& frostInk() {
    static const SceneryInk ink{
        .outline = rgb(0x1a2230),
        .stone = rgb(0xa8b4c8),
        .stoneDark = rgb(0x4e5a72),
        .rock = rgb(0x8898b0),
        .rockDark = rgb(0x404c64),
        .wood = rgb(0x7a5a42),
        .woodDark = rgb(0x3e2c20),
        .iron = rgb(0x4a5468),
        .cap = rgb(0xffffff), // snow
        .capDark = rgb(0xb8cce0),
        .water = rgb(0xe8f6ff), // ice
        .waterDark = rgb(0x1e63b5),
        .lamp = rgb(0xffd27a),
        .boulderCap = {0.1, 0.82, 0.7},
    };
    return ink;
}

} // namespace artgen
