/*
 * Builds a level's battlefield from its map file, then answers tile questions and runs the
 * collision pass for it. The constructor reads the map, allocates one record per tile, loads the
 * tile-set pictures and has drawTileMap turn them into sprites; a map that fails a check leaves
 * the grid empty, which the lookups test before touching a record. Objects join at once but leave
 * through a pending set, which is swept before the list is handed out, filed into the quadtree or
 * torn down. The list of live battlefields and its generation counter are shared by all instances.
 */
#include "battlefield/TileMapLayer.h"

#include "battlefield/CollisionPass.h"
#include "battlefield/TileMapLayerPrivate.h"
#include "battlefield/TileObject.h"
#include "battlefield/jsonTileReader.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"
#include "iFunction.h"
#include "iRandom.h"

#include <algorithm>
#include <ctime>

namespace {

// Larger maps are not laid out by our tools and would only cost memory.
constexpr int kMaxTilesPerSide = 4096;

// Live battlefields, usually one: object boxes ask whether a picture's parent is one of them
// many thousand times a frame, which a pointer comparison answers faster than a cast.
std::vector<const engine::Node*>& liveBattlefields() {
    static std::vector<const engine::Node*> layers;
    return layers;
}

unsigned g_battlefieldGeneration = 0;

} // namespace

// The constructor and the destructor both raise the number, so an answer cached under an older one
// must be asked for again.
unsigned TileMapLayer::battlefieldGeneration() {
    return g_battlefieldGeneration;
}

bool TileMapLayer::isBattlefield(const engine::Node* node) {
    for (const engine::Node* layer : liveBattlefields())
        if (layer == node) return true;
    return false;
}

TileMapLayer::TileMapLayer(std::string mapPath, int width, int height)
    : parentLayer(0, 0), PathEngine::QuadTree(width, height, 0, 0, 0, nullptr), d(new TileMapLayerPrivate) {
    // Done before the map is read, so a battlefield whose map fails to load still counts as live
    // and the destructor finds its entry.
    liveBattlefields().push_back(this);
    ++g_battlefieldGeneration;
    d->mapPath = mapPath;
    const std::string resolved = getResourceFilePath(mapPath);
    jsonTileReader reader(resolved.c_str());
    const float ratio = getRetinaRatio();
    const int columns = reader.getColumnsCount(), rows = reader.getRowsCount();
    const int tileWidth = static_cast<int>(static_cast<float>(reader.getTileWidth()) * ratio);
    const int tileHeight = static_cast<int>(static_cast<float>(reader.getTileHeight()) * ratio);
    if (!reader.isLoaded()) {
        engine::log(engine::LogLevel::Warning, "map", "can not open map file %s", mapPath.c_str());
        return;
    }
    // Tile sizes are tested after scaling, because a small tile can truncate to 0 and the sizes
    // are divisors later on.
    if (columns <= 0 || rows <= 0 || columns > kMaxTilesPerSide || rows > kMaxTilesPerSide ||
        tileWidth <= 0 || tileHeight <= 0) {
        engine::log(engine::LogLevel::Warning, "map",
                    "map file %s has no usable size (%d x %d tiles of %d x %d)", mapPath.c_str(), columns,
                    rows, tileWidth, tileHeight);
        return;
    }
    d->columns = columns;
    d->rows = rows;
    d->tileWidth = tileWidth;
    d->tileHeight = tileHeight;
    // Makes up for the truncated step: a 25-pixel tile at ratio 0.5 would be 12.5 wide but steps
    // by 12, so its sprite is scaled by 12 / 12.5 = 0.96. The size check above rules out a zero
    // divisor.
    d->gridScaleX = static_cast<float>(tileWidth) / (static_cast<float>(reader.getTileWidth()) * ratio);
    d->gridScaleY = static_cast<float>(tileHeight) / (static_cast<float>(reader.getTileHeight()) * ratio);
    d->tiles = new STileTypeData**[static_cast<size_t>(columns)];
    for (int c = 0; c < columns; ++c) {
        d->tiles[c] = new STileTypeData*[static_cast<size_t>(rows)];
        for (int r = 0; r < rows; ++r) {
            d->tiles[c][r] = new STileTypeData;
            d->tiles[c][r]->column = c;
            d->tiles[c][r]->row = r;
        }
    }
    // Keeps the trailing slash. Without any slash rfind gives npos, npos + 1 wraps to 0 and the
    // folder is empty.
    const std::string folder = mapPath.substr(0, mapPath.rfind('/') + 1);
    for (int k = 0; k < reader.getTileSetSize(); ++k) {
        TileSetDataTexture set;
        static_cast<TileSetData&>(set) = reader.getTileSetData(k);
        set.texture = engine::TextureCache::instance()->addImage(folder + set.image);
        d->tileSets.push_back(set);
    }
    iRandom::instance()->seedFromClock();
    // Comes last because it writes into the tile records and reads the tile sets filled above.
    drawTileMap(reader);
}

TileMapLayer::~TileMapLayer() {
    // Objects that outlive the battlefield must not call back into it from their destructors.
    d->dropLeaving();
    // Reads every remaining object, which is why the leavers, possibly deleted by now, had to be
    // dropped first.
    for (TileObject* object : d->activeObjects)
        if (object->m_collisionLayer == this) object->m_collisionLayer = nullptr;
    auto& live = liveBattlefields();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    ++g_battlefieldGeneration;
    // The column and row counts needed for freeing both grids live in d, so d itself is deleted
    // after them.
    for (auto& [id, field] : d->directions) {
        for (int c = 0; c < d->columns; ++c) delete[] field[c];
        delete[] field;
    }
    if (d->tiles) {
        for (int c = 0; c < d->columns; ++c) {
            for (int r = 0; r < d->rows; ++r) delete d->tiles[c][r];
            delete[] d->tiles[c];
        }
        delete[] d->tiles;
    }
    delete d;
    Clear();
}

int TileMapLayer::getColumnCount() const {
    return d->columns;
}
int TileMapLayer::getRowCount() const {
    return d->rows;
}
int TileMapLayer::getTileWidth() const {
    return d->tileWidth;
}
int TileMapLayer::getTileHeight() const {
    return d->tileHeight;
}

engine::Size TileMapLayer::getSize() const {
    return engine::Size(static_cast<float>(d->tileWidth * d->columns),
                        static_cast<float>(d->tileHeight * d->rows));
}

engine::Point TileMapLayer::getTilePosition(int column, int row) const {
    // The map's bottom edge is the layer's origin, so every tile edge is a whole multiple of
    // the tile size: rows meet exactly at any scale.
    return engine::Point(static_cast<float>(column * d->tileWidth),
                         static_cast<float>((d->rows - row - 1) * d->tileHeight));
}

// With 64-wide tiles x = 130.7 gives 130 / 64 = column 2. Nothing is clamped, so an x beyond the
// right edge gives a column past the last one.
int TileMapLayer::getColumnIndex(float x) const {
    if (d->tileWidth <= 0) return -1;
    return static_cast<int>(x) / d->tileWidth;
}

// Flips y, since rows count down from the top. With 10 rows of 64, y = 600 gives 40 / 64, row 0; y
// = 576, the edge shared by rows 0 and 1, gives row 1; y = 0 gives 10, one past the last row.
int TileMapLayer::getRowIndex(float y) const {
    if (d->tileHeight <= 0) return -1;
    return static_cast<int>(static_cast<float>(d->rows * d->tileHeight - static_cast<int>(y)) /
                            static_cast<float>(d->tileHeight));
}

STileTypeData* TileMapLayer::getTileTypeData(int column, int row) const {
    if (column < 0 || row < 0 || column >= d->columns || row >= d->rows) return nullptr;
    return d->tiles[column][row];
}

std::vector<STileTypeData*> TileMapLayer::getTileDatasByType(ETileType type) const {
    std::vector<STileTypeData*> found;
    for (int c = 0; c < d->columns; ++c)
        for (int r = 0; r < d->rows; ++r)
            if (d->tiles[c][r]->function == type) found.push_back(d->tiles[c][r]);
    return found;
}

STileTypeData* TileMapLayer::getEndPointData(int id) const {
    for (int c = 0; c < d->columns; ++c)
        for (int r = 0; r < d->rows; ++r)
            if (d->tiles[c][r]->function == TILE_END_POINT && d->tiles[c][r]->value == id)
                return d->tiles[c][r];
    return nullptr;
}

bool TileMapLayer::isTileTypeArea2x2(ETileType type, engine::Point point, int* column, int* row) const {
    const int c = getColumnIndex(point.x), r = getRowIndex(point.y);
    // The candidates below reach one column left and one row up, so both indices must be at least
    // 1. This also turns away the -1 of an empty battlefield.
    if (c < 1 || r < 1 || c >= d->columns || r >= d->rows) return false;
    // Only an area's top-left tile carries the type, so the point may be on any of four tiles. For
    // an area at (4, 2) and a point on tile (5, 3), the last candidate, (4, 2), matches.
    const int candidates[4][2] = {{c, r}, {c - 1, r}, {c, r - 1}, {c - 1, r - 1}};
    for (const auto& candidate : candidates) {
        if (d->tiles[candidate[0]][candidate[1]]->function != type) continue;
        if (column) *column = candidate[0];
        if (row) *row = candidate[1];
        return true;
    }
    // *column and *row keep their old values when no area is found.
    return false;
}

std::string TileMapLayer::getNameFormTowerType(ETowerType kind, int level) {
    const char* stem = nullptr;
    switch (kind) {
    case TOWER_ARROW:
        stem = "arrow";
        break;
    case TOWER_SLOW:
        stem = "slow";
        break;
    case TOWER_BOMB:
        stem = "bomb";
        break;
    case TOWER_MACHINE:
        stem = "machine";
        break;
    default:
        return "";
    }
    return stem + std::to_string(level);
}

void TileMapLayer::addSprite(engine::Sprite* sprite, int column, int row, int layer, int z) {
    if (!sprite) return;
    // Lower rows get a higher z: on a map 15 columns wide, tile (4, 2) gets 2 * 15 + 4 = 34, and
    // on layer 1 the tag 2034.
    if (z == -1) z = getSpriteId(column, row, d->columns);
    addChild(sprite, z, getLayerTag(layer) + z);
    sprite->setPosition(getTilePosition(column, row));
}

// Removes all leavers in one sweep and keeps the others in registration order. Objects are
// compared by address only and never read, as a leaver may already be deleted.
void TileMapLayerPrivate::dropLeaving() {
    if (leaving.empty()) return;
    std::erase_if(activeObjects, [this](const TileObject* object) { return leaving.count(object) > 0; });
    leaving.clear();
}

void TileMapLayer::registerActiveObject(TileObject* object) {
    if (!object) return;
    // A new object may sit where a departed one was: the old entries must go before it joins.
    if (d->leaving.count(object)) d->dropLeaving();
    // An object belongs to one battlefield's list; joining another leaves the first.
    if (object->m_collisionLayer && object->m_collisionLayer != this)
        object->m_collisionLayer->unRegisterActiveObject(object);
    object->m_collisionLayer = this;
    // Duplicates are not filtered: an object registered twice has two entries, and one
    // unregistering removes both.
    d->activeObjects.push_back(object);
}

void TileMapLayer::unRegisterActiveObject(TileObject* object) {
    if (!object) return;
    // Only noted here, so the list does not shift under a loop that is walking it; dropLeaving
    // removes the entries later.
    d->leaving.insert(object);
    if (object->m_collisionLayer == this) object->m_collisionLayer = nullptr;
}

// Sweeps first, so no departed object is handed out. The reference shows the live list, which
// later registrations and sweeps change.
const std::vector<TileObject*>& TileMapLayer::getActiveObjects() const {
    d->dropLeaving();
    return d->activeObjects;
}

void TileMapLayer::checkCollision() {
    d->dropLeaving();
    // Starts from an empty root, so each object is filed by its present box and not by last
    // step's.
    Clear();
    for (TileObject* object : d->activeObjects) Insert(object);
    collisionDetectFast(this);
    // Nothing may hold this step's pointers: an object deleted before the next pass would
    // otherwise still sit in the tree.
    Clear();
}
