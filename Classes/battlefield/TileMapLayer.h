// The battlefield of the level being played: the map's tiles drawn as sprites, one record per
// tile, tile geometry, the in-tile pictures of 2 × 2 areas, the cached direction fields, and
// the active objects whose collisions it passes each frame (it is the quadtree's root).
//
// A map file that is missing, does not parse, or has no positive size gives an empty
// battlefield: no tiles (every tile lookup is null), no sprites, tile size 0 (column and row
// lookups then answer -1) and one log line naming the file.
#pragma once

#include "base/parentLayer.h"
#include "battlefield/DirectionField.h"
#include "battlefield/PathEngineQuadTree.h"
#include "battlefield/STileTypeData.h"
#include "data/TowerRecords.h"
#include "engine/base/Geometry.h"

#include <string>
#include <vector>

namespace engine {
class Sprite;
}

class TileObject;
class jsonTileReader;
struct TileMapLayerPrivate;
struct TileSetData;

class TileMapLayer : public parentLayer, public PathEngine::QuadTree {
public:
    // mapPath: "worlds/maps/" + the level's map name, resolved here; tile-set pictures are
    // looked up in its folder. width, height: the window size the quadtree root covers.
    TileMapLayer(std::string mapPath, int width, int height);
    ~TileMapLayer() override;

    int getColumnCount() const;
    int getRowCount() const;
    // Map pixels × the retina ratio, truncated.
    int getTileWidth() const;
    int getTileHeight() const;
    engine::Size getSize() const;

    // Bottom-left corner of the tile in layer coordinates; row 0 is the top row, laid out
    // from the top of the 640-point design screen.
    engine::Point getTilePosition(int column, int row) const;
    int getColumnIndex(float x) const;
    int getRowIndex(float y) const;

    // Null outside the map.
    STileTypeData* getTileTypeData(int column, int row) const;
    // Column by column: all rows of column 0 first.
    std::vector<STileTypeData*> getTileDatasByType(ETileType type) const;
    // The first end point (column by column) carrying that id; null when none does.
    STileTypeData* getEndPointData(int id) const;
    // The 2 × 2 area of that type under a layer point; its top-left tile goes to *column and
    // *row. Points over column 0 or row 0 never find one.
    bool isTileTypeArea2x2(ETileType type, engine::Point point, int* column, int* row) const;
    // "arrow2" for (TOWER_ARROW, 2); empty for an unknown kind.
    static std::string getNameFormTowerType(ETowerType kind, int level);
    // The picture of local tile t of a tile set, and whether a tile of that set on that map
    // layer is drawn at all (the ground set above layer 0 holds invisible markers).
    static std::string getTilePictureName(const TileSetData& set, int localNumber);
    static bool drawsTileSprite(int layer, int tileSet);

    // --- sprites --------------------------------------------------------------------
    static int getLayerTag(int layer) { return 1000 * layer + 1000; }
    static int getSpriteId(int column, int row, int columns) { return row * columns + column; }
    static int getSpriteTag(int column, int row, int layer, int columns) {
        return getLayerTag(layer) + getSpriteId(column, row, columns);
    }
    // z -1 stands for the tile's sprite id; the tag is getLayerTag(layer) + z.
    void addSprite(engine::Sprite* sprite, int column, int row, int layer, int z);

    // In-tile pictures of the 2 × 2 area whose top-left tile is (column, row); each replaces
    // the area's previous picture.
    void setEmptyTower(int column, int row, int world);
    void setDecorate(int column, int row, int world);
    void setProgressTower(int column, int row);
    void removeInTileSprite(int column, int row);

    // --- objects and collisions -----------------------------------------------------
    void registerActiveObject(TileObject* object);
    // Removes every entry of the object.
    void unRegisterActiveObject(TileObject* object);
    const std::vector<TileObject*>& getActiveObjects() const;

    // The field towards the end point with that id, built on the first request and kept. An
    // id no end point carries gives a field without any direction (enemies stand still) and
    // one log line.
    EDirection** processDirection(int endPointId);

    // Refills the quadtree with the active objects in registration order and runs the
    // collision pass over it.
    void checkCollision();

    // The node is a live battlefield. Cheap enough for every box refresh of the pass.
    static bool isBattlefield(const engine::Node* node);
    // Changes whenever a battlefield is made or destroyed, so a cached answer of isBattlefield
    // can be trusted while it stays the same.
    static unsigned battlefieldGeneration();

private:
    void drawTileMap(const jsonTileReader& reader);
    engine::Sprite* getSpriteFromTileSet(int tileSet, int localNumber);

    TileMapLayerPrivate* d;
};

// The shared step of the in-tile pictures: replaces the area's picture with `picture`.
engine::Sprite* createInstanceTower(TileMapLayer* layer, int column, int row, const std::string& picture);
