// Turns a map description into the four tile layers the battlefield reads, choosing road
// shapes from the neighbours and refusing roads that do not lead every start to its end.
#pragma once

#include "MapSource.h"

#include <string>
#include <vector>

namespace mapc {

struct CompiledLayer {
    std::string name;
    std::vector<int> data; // global tile numbers, row-major, 0 for none
};

struct CompiledMap {
    MapSource source;
    std::vector<int> firstGids; // per tile set
    std::vector<CompiledLayer> layers;
};

// Ground-set local numbers the battlefield gives a meaning to.
int roadLocalForShape(int shape);

// False with a message naming the tile (column, row) when the map cannot be played.
bool compileMap(const MapSource& source, CompiledMap& out, std::string& error);

// The tile-map editor's JSON export form.
std::string toJson(const CompiledMap& map);

} // namespace mapc
