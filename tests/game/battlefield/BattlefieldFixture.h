// Fixture for battlefield tests: maps written as small JSON files into a temporary resource
// folder, and recording battlefield objects.
#pragma once

#include "battlefield/TileMapLayer.h"
#include "battlefield/TileObject.h"
#include "engine/base/RefPtr.h"
#include "game/support/GameResourceTest.h"

#include <functional>
#include <string>
#include <vector>

namespace testing_support {

// Ground set: 480 × 400 in 40-pixel tiles (120 tiles, firstgid 1, so global = local + 1).
// Scenery set: 160 × 160 (16 tiles) from firstgid 121.
class BattlefieldTest : public GameResourceTest {
protected:
    // Has to stay one above the ground set's tile count: 480 / 40 · 400 / 40 = 120. Changing the
    // ground picture's size in loadMap moves it.
    static constexpr int kScenery = 121;

    // layers[i] holds global numbers, row-major, columns × rows each.
    engine::RefPtr<TileMapLayer> loadMap(int columns, int rows, const std::vector<std::vector<int>>& layers,
                                         const std::string& extraTileSets = "") {
        // Text is joined without escaping, so names must need none. extraTileSets is pasted
        // straight after the scenery set and must bring its own leading comma; the scenery fills
        // 121 to 136, so the next free firstgid is 137.
        std::string json = "{\"width\":" + std::to_string(columns) + ",\"height\":" + std::to_string(rows) +
                           ",\"tilewidth\":40,\"tileheight\":40,\"layers\":[";
        for (size_t i = 0; i < layers.size(); ++i) {
            // The std::string wrapper is needed because two plain character pointers cannot be
            // added.
            json += (i ? "," : "") + std::string("{\"type\":\"tilelayer\",\"name\":\"l") + std::to_string(i) +
                    "\",\"data\":[";
            for (size_t j = 0; j < layers[i].size(); ++j)
                json += (j ? "," : "") + std::to_string(layers[i][j]);
            json += "]}";
        }
        json += "],\"tilesets\":[" + tileSet(1, "ground", 480, 400) + "," +
                tileSet(kScenery, "trees", 160, 160) + extraTileSets + "]}";
        // Must be written before the layer is constructed from the same path. Each load overwrites
        // the map of the one before.
        resources.write("worlds/maps/test.json", json);
        return engine::RefPtr<TileMapLayer>(new TileMapLayer("worlds/maps/test.json", 960, 640));
    }

    static std::string tileSet(int firstgid, const std::string& name, int width, int height) {
        return "{\"firstgid\":" + std::to_string(firstgid) + ",\"image\":\"" + name +
               ".png\",\"imagewidth\":" + std::to_string(width) +
               ",\"imageheight\":" + std::to_string(height) +
               ",\"tilewidth\":40,\"tileheight\":40,\"margin\":0,\"spacing\":0,\"name\":\"" + name + "\"}";
    }

    // A road grid, cells separated by spaces: '.' nothing, 'A'..'I' end points 1..9, '0'..'9'
    // and 'x' road shapes 0..10, '<' '>' '^' 'v' one-way roads. Layer 0 gets the ground
    // numbers, layer 1 the end-point ids.
    engine::RefPtr<TileMapLayer> loadRoads(const std::vector<std::string>& grid) {
        // Local numbers in a sheet 12 tiles wide: the shapes take the first four columns of rows 0
        // to 2, except that the last place, 27, is the end-point tile.
        static const int roadLocal[11] = {0, 1, 2, 3, 12, 13, 14, 15, 24, 25, 26};
        std::vector<std::vector<std::string>> cells;
        for (const std::string& line : grid) {
            std::vector<std::string> row;
            size_t start = 0;
            while (start < line.size()) {
                size_t end = line.find(' ', start);
                if (end == std::string::npos) end = line.size();
                // A run of spaces gives an empty stretch with end equal to start, which is
                // skipped, so columns may be padded for alignment.
                if (end > start) row.push_back(line.substr(start, end - start));
                start = end + 1;
            }
            cells.push_back(row);
        }
        // The first line sets the width. The grid must not be empty, and every line needs at least
        // that many cells; further ones are ignored.
        const int rows = static_cast<int>(cells.size()), columns = static_cast<int>(cells[0].size());
        // Zero means no tile, so '.' needs no branch below. The ids start as a copy of the zeros.
        std::vector<int> ground(static_cast<size_t>(columns * rows), 0), ids = ground;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                const char ch = cells[static_cast<size_t>(r)][static_cast<size_t>(c)][0];
                int& g = ground[static_cast<size_t>(r * columns + c)];
                // The added 1 turns a local number into a global one: '5' is local 13, stored as
                // 14.
                if (ch >= '0' && ch <= '9') g = 1 + roadLocal[ch - '0'];
                if (ch == 'x') g = 1 + roadLocal[10];
                if (ch == '>') g = 1 + 36;
                if (ch == '<') g = 1 + 37;
                if (ch == 'v') g = 1 + 38;
                if (ch == '^') g = 1 + 39;
                if (ch >= 'A' && ch <= 'I') {
                    g = 1 + 27;
                    const int id = ch - 'A' + 1;
                    // The id tiles are the last three columns of rows 0 to 2: local 9 to 11, 21 to
                    // 23 and 33 to 35. 'E' is id 5, so 17 + 5 = 22, stored as 23.
                    ids[static_cast<size_t>(r * columns + c)] = 1 + (id <= 3   ? 8 + id
                                                                     : id <= 6 ? 17 + id
                                                                               : 26 + id);
                }
            }
        return loadMap(columns, rows, {ground, ids});
    }
};

// A battlefield object that runs given hooks and records what it was told.
class RecordingObject : public TileObject {
public:
    // Several objects may share one journal, which then shows the order of collisions across them.
    // It is not owned and must outlive them.
    RecordingObject(ETileObjectFunction function, int minX, int minY, int maxX, int maxY,
                    std::vector<std::string>* journal = nullptr)
        : TileObject(function, function == OBJECT_BULLET), journal(journal) {
        SetBoundingBox(minX, minY, maxX, maxY);
    }
    ~RecordingObject() override {
        // Lets a test see the deletion after the object is gone; the counter it points to must
        // still exist then.
        if (deletions) ++*deletions;
    }
    void loops(float) override {
        // Counted before the hook runs, so the hook reads 1 on the first step. The elapsed time is
        // ignored.
        ++steps;
        if (onLoop) onLoop(*this);
    }
    void setDestroy() override {
        // Counts every call, repeated ones included, before passing it on to the base.
        ++destroyCalls;
        TileObject::setDestroy();
    }
    void onCollideWithTileObject(int otherId) override {
        // The receiver comes first: "3<7" means object 3 was told about object 7. The entry is
        // written before the hook, so it precedes whatever the hook sets off.
        if (journal) journal->push_back(std::to_string(getTileObjectId()) + "<" + std::to_string(otherId));
        if (onCollide) onCollide(*this, otherId);
    }
    // Calls markDestroyed() directly instead of going through setDestroy(), so this wrapper itself
    // adds nothing to destroyCalls.
    void destroyNow() { markDestroyed(); }

    std::vector<std::string>* journal;
    // Both hooks may stay empty; they are tested before use because calling an empty std::function
    // throws.
    std::function<void(RecordingObject&)> onLoop;
    std::function<void(RecordingObject&, int)> onCollide;
    int steps = 0;
    int destroyCalls = 0;
    int* deletions = nullptr;
};

} // namespace testing_support
