// Turning the map's layers into sprites and tile records.
#include "battlefield/TileMapLayer.h"
#include "battlefield/TileMapLayerPrivate.h"
#include "battlefield/TileMarkers.h"
#include "battlefield/jsonTileReader.h"
#include "engine/scene/Sprite.h"
#include "iFunction.h"
#include "media/iFunctionSprites.h"

#include <algorithm>
#include <cstdio>

namespace {

// How many tile numbers a set spans: a 768 x 512 picture with 64 x 64 tiles gives 12 * 512 / 64 =
// 96. A set without a tile size counts 0, so no number matches it.
int tileCount(const TileSetData& set) {
    if (set.tilewidth <= 0 || set.tileheight <= 0) return 0;
    return ((set.imagewidth / set.tilewidth) * set.imageheight) / set.tileheight;
}

} // namespace

void TileMapLayer::drawTileMap(const jsonTileReader& reader) {
    const int layers = static_cast<int>(reader.getLayerLayout().size());
    const size_t cells = static_cast<size_t>(d->columns) * static_cast<size_t>(d->rows);
    for (int i = 0; i < layers; ++i) {
        const std::vector<int> data = reader.getIndexArray(i);
        // Numbers past the map's last cell would land outside it.
        const size_t count = std::min(data.size(), cells);
        for (size_t index = 0; index < count; ++index) {
            const int g = data[index];
            if (g == 0) continue;
            const int j = static_cast<int>(index);
            // Cells run row by row: with 20 columns, index 25 is column 5, row 1.
            const int column = j % d->columns, row = j / d->columns;
            for (int k = 0; k < static_cast<int>(d->tileSets.size()); ++k) {
                const TileSetDataTexture& set = d->tileSets[static_cast<size_t>(k)];
                // Map numbers are global across sets. A set with firstgid 97 and 96 tiles owns 97
                // to 192, so 100 becomes its local tile 3.
                if (g < set.firstgid || g >= set.firstgid + tileCount(set)) continue;
                const int t = g - set.firstgid;
                // This comes before the drawing test, so ground-set markers on upper layers still
                // reach the tile record although they get no sprite.
                if (k == 0) applyGroundTileNumber(d->tiles[column][row], t);
                if (!drawsTileSprite(i, k)) continue;
                engine::Sprite* sprite = getSpriteFromTileSet(k, t);
                sprite->setPosition(getTilePosition(column, row));
                // The tag equals getSpriteTag(column, row, i, columns), while z is the cell index
                // alone, the same on each layer.
                addChild(sprite, j, j + 1000 * i + 1000);
            }
        }
    }
}

// Layer 0 shows the ground set; layers 1 and 2 show scenery. Ground-set tiles above layer 0
// are markers nobody should see.
bool TileMapLayer::drawsTileSprite(int layer, int tileSet) {
    if (layer > 2) return false;
    return (layer == 0 && tileSet == 0) || tileSet == 1 || tileSet == 2;
}

std::string TileMapLayer::getTilePictureName(const TileSetData& set, int t) {
    // Turns the local number into a one-based picture name: with 12 tiles per row, tile 14 of a
    // set named "ground" ends in "ground15_C3_R2.png".
    int perRow = set.tilewidth + set.spacing > 0
                     ? (set.imagewidth - 2 * set.margin) / (set.tilewidth + set.spacing)
                     : 0;
    if (perRow <= 0) perRow = 1; // a picture narrower than one tile still has its first column
    char name[512];
    std::snprintf(name, sizeof name, "worlds/maps/%s/%s%d_C%d_R%d.png", set.name.c_str(), set.name.c_str(),
                  t + 1, t % perRow + 1, t / perRow + 1);
    return name;
}

engine::Sprite* TileMapLayer::getSpriteFromTileSet(int tileSet, int t) {
    engine::Sprite* sprite =
        createAnimationSprite(getTilePictureName(d->tileSets[static_cast<size_t>(tileSet)], t), false, -1);
    sprite->setAnchorPoint(engine::Point(0, 0));
    // A tile covers exactly one step of the grid: drawn at the retina ratio it would be a
    // fraction of a point larger than the truncated step, and the rows would not meet cleanly.
    sprite->setScaleX(d->gridScaleX);
    sprite->setScaleY(d->gridScaleY);
    return sprite;
}
