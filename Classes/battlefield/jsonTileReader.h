// Reads one battlefield map in the tile-map editor's JSON export form and answers questions
// about it; the tile map layer interprets the numbers. Numbers are the JSON integer value,
// truncated toward zero.
//
// A map that did not load (missing file, not JSON, not an object, or a form we do not read:
// infinite maps with chunked layers, base64 or compressed layer data) answers every question
// with nothing: sizes and counts 0, a default TileSetData, empty lists. isLoaded() tells it.
#pragma once

#include <string>
#include <vector>

struct cJSON;

struct TileSetData {
    int firstgid = 0;
    std::string image; // relative to the map file's folder
    int imagewidth = 0;
    int imageheight = 0;
    int tilewidth = 0;
    int tileheight = 0;
    int margin = 0;
    int spacing = 0;
    std::string name;
};

struct SLayerData {
    bool isNotTileLayer = false; // "type" is anything but "tilelayer"
    std::string name;
};

struct STilePoint {
    int x = 0;
    int y = 0;
};

enum ETileObjectShape { SHAPE_POLYLINE = 0, SHAPE_POLYGON = 1, SHAPE_RECTANGLE = 2 };

struct STileObject {
    int type = SHAPE_POLYGON; // ETileObjectShape
    int x = 0;
    int y = 0;
    std::vector<STilePoint> points; // relative to x, y
};

class jsonTileReader {
public:
    // `path` is already resolved by the caller.
    explicit jsonTileReader(const char* path);
    virtual ~jsonTileReader();
    jsonTileReader(const jsonTileReader&) = delete;
    jsonTileReader& operator=(const jsonTileReader&) = delete;

    bool isLoaded() const { return m_root != nullptr; }

    int getColumnsCount() const;
    int getRowsCount() const;
    int getTileWidth() const;
    int getTileHeight() const;

    std::vector<SLayerData> getLayerLayout() const;
    // The layer's global tile numbers, row-major, row 0 at the top; empty for a layer without
    // "data" or an index out of range.
    std::vector<int> getIndexArray(int layer) const;

    int getTileSetSize() const;
    TileSetData getTileSetData(int index) const;

    // The shapes of an object layer. A map with one layer or none has no shapes at all.
    std::vector<STileObject> getObjects(int layer) const;

private:
    cJSON* m_root = nullptr;
};
