// The pictures that stand on a 2 × 2 area: empty tower base, decoration, construction.
#include "battlefield/TileMapLayer.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "iFunction.h"
#include "media/iFunctionSprites.h"

#include <cstdio>

// Returns the new sprite, held by the layer as a child, or null after a log line when the layer is
// null or the tile lies outside the map.
engine::Sprite* createInstanceTower(TileMapLayer* layer, int column, int row, const std::string& picture) {
    STileTypeData* tile = layer ? layer->getTileTypeData(column, row) : nullptr;
    if (!tile) {
        engine::log(engine::LogLevel::Warning, "map", "no tile at column %d, row %d for picture %s", column,
                    row, picture.c_str());
        return nullptr;
    }
    if (tile->sprite) {
        layer->removeChild(tile->sprite, true);
        tile->sprite = nullptr;
    }
    engine::Sprite* sprite = createAnimationSprite(picture, false, -1);
    sprite->setAnchorPoint(engine::Point(0, 0));
    tile->sprite = sprite;
    // Drawn with the area's bottom-right tile so it covers all four ground tiles.
    layer->addSprite(sprite, column + 1, row + 1, 1, -1);
    // Must follow addSprite, which has just placed the sprite on tile (column + 1, row + 1). With
    // a lower-left anchor the picture has to start at the area's bottom-left tile, (column, row +
    // 1).
    sprite->setPosition(layer->getTilePosition(column, row + 1));
    return sprite;
}

void TileMapLayer::setEmptyTower(int column, int row, int world) {
    char name[64];
    std::snprintf(name, sizeof name, "towers/towerbase%d.png", world + 1);
    createInstanceTower(this, column, row, name);
}

void TileMapLayer::setDecorate(int column, int row, int world) {
    STileTypeData* tile = getTileTypeData(column, row);
    char name[64];
    // World counts from 0 and the file names from 1: world 0 with shape 1 gives buildableW1_2.png.
    // A null tile falls back to shape 0 here and is then refused by createInstanceTower.
    std::snprintf(name, sizeof name, "UI/game/buildableW%d_%d.png", world + 1, (tile ? tile->shape : 0) + 1);
    createInstanceTower(this, column, row, name);
}

void TileMapLayer::setProgressTower(int column, int row) {
    engine::Sprite* base = createInstanceTower(this, column, row, "towers/buildingProcess.png");
    if (!base) return;
    // Added to the base and not to the layer, so removing the base takes the smoke along.
    engine::Sprite* smoke = createAnimationSprite("effects/smokeBuild__000.png", false, -1);
    const engine::Size size = base->getContentSize();
    smoke->setPosition(size.width / 2, size.height / 2 - 16.0f * getRetinaRatio());
    base->addChild(smoke);
}

void TileMapLayer::removeInTileSprite(int column, int row) {
    STileTypeData* tile = getTileTypeData(column, row);
    if (!tile || !tile->sprite) return;
    removeChild(tile->sprite, true);
    // Cleared so that the next createInstanceTower does not remove the same sprite again.
    tile->sprite = nullptr;
}
