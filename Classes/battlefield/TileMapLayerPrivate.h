// The battlefield's own data, shared by the files that implement TileMapLayer.
#pragma once

#include "battlefield/DirectionField.h"
#include "battlefield/STileTypeData.h"
#include "battlefield/jsonTileReader.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Texture2D.h"

#include <map>
#include <string>
#include <unordered_set>
#include <vector>

class TileObject;

struct TileSetDataTexture : TileSetData {
    engine::RefPtr<engine::Texture2D> texture; // null when the picture is missing
};

struct TileMapLayerPrivate {
    std::string mapPath;
    int columns = 0;
    int rows = 0;
    int tileWidth = 0;
    int tileHeight = 0;
    // The truncated tile over the tile at the retina ratio: how much every map picture is
    // drawn smaller so that it keeps to the whole-point grid.
    float gridScaleX = 1, gridScaleY = 1;
    STileTypeData*** tiles = nullptr;       // [column][row], owned
    std::map<int, EDirection**> directions; // by end-point id, owned
    std::vector<TileObject*> activeObjects; // not owned
    // Objects that left since the list was last read: taken out of it all at once, because a
    // crowded step loses hundreds of bullets and each removal would otherwise move the list.
    std::unordered_set<const TileObject*> leaving;
    void dropLeaving();
    std::vector<TileSetDataTexture> tileSets;
};
