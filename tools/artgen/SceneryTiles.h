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

// The two sets of each world, drawn in their own files.
std::vector<ScenerySet> ashenScenery();
std::vector<ScenerySet> fenScenery();
std::vector<ScenerySet> desertScenery();
std::vector<ScenerySet> frostScenery();

} // namespace artgen
