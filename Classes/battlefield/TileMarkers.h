// The meaning of the ground tile set's local numbers: road shapes, one-way roads, end points,
// areas, and the invisible markers that give end-point ids and pre-built towers.
#pragma once

#include "battlefield/STileTypeData.h"

// Applies local number t of tile set 0 to the tile. Function and value are set independently,
// so two layers over one cell can give it both a road and an end-point id.
void applyGroundTileNumber(STileTypeData* tile, int localNumber);
