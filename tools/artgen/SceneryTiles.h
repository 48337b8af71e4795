// The battlefield's scenery sets: two per world, sixteen pieces each, that stand on any ground
// tile of their world (transparent round the object, a soft shadow, lit from the top left).
#pragma once

#include "TileKit.h"

#include <string>
#include <vector>

namespace artgen {

struct ScenerySet {
    std::string name;
    int world; // 1-based
    std::vector<SceneryTile> tiles;
};

// Every set, in world order; two per world.
const std::vector<ScenerySet>& scenerySets();

// The sixteen cells of each set, drawn in its own file with the one scenery kit.
std::vector<SceneryTile> treeSet();      // Ashen Fields: the fields round the roads
std::vector<SceneryTile> graveSet();     // Ashen Fields: the churchyard
std::vector<SceneryTile> reedSet();      // Mirewater Fen: what grows in and round the water
std::vector<SceneryTile> swampwoodSet(); // Mirewater Fen: cypress, snags, posts and boats
std::vector<SceneryTile> cactusSet();    // Sunscorch Town: the desert round the town
std::vector<SceneryTile> adobeSet();     // Sunscorch Town: the town's own things
std::vector<SceneryTile> icerockSet();   // Frostgate City: ice and snow round the city
std::vector<SceneryTile> ruinSet();      // Frostgate City: the broken city

} // namespace artgen
