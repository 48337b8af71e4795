/*
 * Turns a level record into one line of refusal, or an empty string when nothing stands in the
 * way. The tests on the record itself come first, then the map is loaded and its roads are
 * searched, then the waves are looked through; the first reason found ends the check. For the map,
 * a temporary grid of tile functions is filled from the layers, and each start point is looked up
 * in a direction field searched backwards from the end point it names. The fields are kept by end
 * point id while that grid lives, so starts sharing a gate share one search.
 */
#include "battlefield/LevelCheck.h"

#include "base/iFunction.h"
#include "battlefield/DirectionField.h"
#include "battlefield/TileMarkers.h"
#include "battlefield/jsonTileReader.h"
#include "data/EnemyCenter.h"
#include "data/WorldLevelRecords.h"

#include <list>
#include <map>
#include <vector>

namespace {

// Keeps the cell count within int: 4096 * 4096 is 16,777,216, so the cell indexes below can be
// held in an int.
constexpr int kMaxTilesPerSide = 4096;

// Text beyond 255 characters is cut off. The values must match the pattern's conversions in number
// and type, as with any printf call.
std::string format(const char* pattern, auto... values) {
    char line[256];
    std::snprintf(line, sizeof line, pattern, values...);
    return line;
}

// The map's tile functions, read as the battlefield reads them, without its pictures.
class RoadGrid {
public:
    // Both sizes must be above zero: they size the cells, and the column count is a divisor below.
    explicit RoadGrid(const jsonTileReader& reader)
        : m_columns(reader.getColumnsCount()), m_rows(reader.getRowsCount()),
          m_cells(static_cast<size_t>(m_columns) * static_cast<size_t>(m_rows)) {
        for (int c = 0; c < m_columns; ++c)
            for (int r = 0; r < m_rows; ++r) {
                at(c, r).column = c;
                at(c, r).row = r;
            }
        if (reader.getTileSetSize() <= 0) return;
        const TileSetData ground = reader.getTileSetData(0);
        if (ground.tilewidth <= 0 || ground.tileheight <= 0) return;
        // Tiles in the first set's picture: 640 by 320 with tiles of 64 gives 10 * 320 / 64 = 50,
        // so local numbers run from 0 to 49.
        const int count = (ground.imagewidth / ground.tilewidth) * ground.imageheight / ground.tileheight;
        const int layers = static_cast<int>(reader.getLayerLayout().size());
        for (int layer = 0; layer < layers; ++layer) {
            const std::vector<int> data = reader.getIndexArray(layer);
            // A layer may hold fewer or more entries than the map has cells; what has no
            // counterpart is ignored.
            const size_t cells = std::min(data.size(), m_cells.size());
            for (size_t index = 0; index < cells; ++index) {
                const int local = data[index] - ground.firstgid;
                // 0 is an empty cell, and numbers outside the first set belong to no ground tile.
                // With firstgid 1, an entry of 5 becomes local number 4.
                if (data[index] == 0 || local < 0 || local >= count) continue;
                const int j = static_cast<int>(index);
                // Layer data runs row by row: with 10 columns, index 23 is column 3, row 2. Layers
                // are applied in order, so a later one acts on what an earlier one left in the
                // cell.
                applyGroundTileNumber(&at(j % m_columns, j / m_columns), local);
            }
        }
    }

    bool inside(int column, int row) const {
        return column >= 0 && row >= 0 && column < m_columns && row < m_rows;
    }
    // No bounds check: call inside first for a position that comes from level data.
    STileTypeData& at(int column, int row) { return m_cells[static_cast<size_t>(row) * m_columns + column]; }

    // Whether a zombie starting on (column, row) walks to a gate: the start's road leads to
    // the end point its id names, or the start is that end point.
    bool reachesGate(int column, int row) {
        STileTypeData& start = at(column, row);
        // Must be answered before the field is asked, because an end point has DIRECTION_NONE in
        // its own field and would look unreachable.
        if (start.function == TILE_END_POINT) return true;
        if (start.function != TILE_ROAD && start.function != TILE_ROAD_ONE_WAY) return false;
        auto cached = m_reachable.find(start.value);
        if (cached == m_reachable.end()) cached = m_reachable.emplace(start.value, field(start.value)).first;
        return cached->second[static_cast<size_t>(column) * m_rows + row] != DIRECTION_NONE;
    }

private:
    // The direction field towards end point `id`, as the battlefield builds it.
    std::vector<EDirection> field(int id) {
        // Stored column by column, unlike m_cells. With 10 columns and 8 rows, (3, 2) is entry 3 *
        // 8 + 2 = 26 here but 2 * 10 + 3 = 23 in m_cells.
        std::vector<EDirection> flat(m_cells.size(), DIRECTION_NONE);
        const STileTypeData* end = nullptr;
        for (int c = 0; c < m_columns && !end; ++c)
            for (int r = 0; r < m_rows && !end; ++r)
                if (at(c, r).function == TILE_END_POINT && at(c, r).value == id) end = &at(c, r);
        // No end point has this id: the field stays without directions, so every road start naming
        // it is refused.
        if (!end) return flat;
        // getDirectionTile wants arrays indexed [column][row], so these tables of pointers are
        // laid over the flat storage; it writes its directions straight into flat.
        std::vector<EDirection*> columns(static_cast<size_t>(m_columns));
        std::vector<STileTypeData*> tileCells(m_cells.size());
        std::vector<STileTypeData**> tileColumns(static_cast<size_t>(m_columns));
        for (int c = 0; c < m_columns; ++c) {
            columns[c] = &flat[static_cast<size_t>(c) * m_rows];
            for (int r = 0; r < m_rows; ++r) tileCells[static_cast<size_t>(c) * m_rows + r] = &at(c, r);
            tileColumns[c] = &tileCells[static_cast<size_t>(c) * m_rows];
        }
        std::list<SNodeData*> queue;
        // The end point is expanded directly and never queued. A tile joins the queue only on
        // getting its first direction, so the loop below comes to an end.
        getDirectionTile(columns.data(), end->column, end->row, tileColumns.data(), m_columns, m_rows, queue);
        while (!queue.empty()) {
            SNodeData* node = queue.front();
            queue.pop_front();
            getDirectionTile(columns.data(), node->column, node->row, tileColumns.data(), m_columns, m_rows,
                             queue);
            delete node;
        }
        return flat;
    }

    // The sizes must stay declared before m_cells, whose initialiser reads them.
    int m_columns;
    int m_rows;
    std::vector<STileTypeData> m_cells;
    std::map<int, std::vector<EDirection>> m_reachable;
};

std::string mapRefusal(const SLevelData& level) {
    const std::string name = "worlds/maps/" + level.map;
    jsonTileReader reader(getResourceFilePath(name).c_str());
    if (!reader.isLoaded()) return "its map " + name + " is missing or can not be read";
    const int columns = reader.getColumnsCount(), rows = reader.getRowsCount();
    // Has to come before the grid is built, which multiplies and divides by these sizes.
    if (columns <= 0 || rows <= 0 || columns > kMaxTilesPerSide || rows > kMaxTilesPerSide ||
        reader.getTileWidth() <= 0 || reader.getTileHeight() <= 0)
        return "its map " + name + " has no usable size";
    if (level.startPoints.empty()) return "it has no start point";
    RoadGrid grid(reader);
    for (const SStartPointData* start : level.startPoints) {
        // A list of nothing but null entries gets through here, but wavesRefusal then counts no
        // zombie and turns the level down.
        if (!start) continue;
        if (!grid.inside(start->indexX, start->indexY))
            return format("its start point (%d, %d) is off the map", start->indexX, start->indexY);
        if (!grid.reachesGate(start->indexX, start->indexY))
            return format("its start point (%d, %d) is on no road to a gate", start->indexX, start->indexY);
    }
    return "";
}

// One bad kind in any wave refuses the whole level, even if other waves are sound; an empty wave
// is accepted as long as some wave holds a zombie.
std::string wavesRefusal(const SLevelData& level) {
    int zombies = 0;
    for (const SStartPointData* start : level.startPoints) {
        if (!start) continue;
        for (const SLoopData* wave : start->loops) {
            if (!wave) continue;
            for (const SEnemyData& enemy : wave->enemys) {
                const SEnemyInfo* kind = EnemyCenter::instance()->getEnemyData(enemy.name);
                if (!kind)
                    return "its waves name " + enemy.name + ", a kind of zombie the game does not know";
                if (kind->hp <= 0) return "its waves name " + enemy.name + ", a kind without hit points";
                ++zombies;
            }
        }
    }
    return zombies > 0 ? "" : "its waves hold no zombie";
}

} // namespace

std::string levelRefusal(const SLevelData* level) {
    if (!level) return "there is no such level";
    // The catalogue keeps a record for every level of a world: one without a map has no document.
    if (level->map.empty()) return "it has no map";
    if (level->hp <= 0) return format("it gives %d hearts: it would be lost before it begins", level->hp);
    if (level->budget < 0) return format("its budget is %d coins, below zero", level->budget);
    // Left until after the cheap tests because it reads the map file.
    std::string why = mapRefusal(*level);
    return why.empty() ? wavesRefusal(*level) : why;
}
