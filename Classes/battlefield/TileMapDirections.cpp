// Building and caching the direction field of each end point.
#include "battlefield/TileMapLayer.h"
#include "battlefield/TileMapLayerPrivate.h"
#include "engine/base/Log.h"

EDirection** TileMapLayer::processDirection(int endPointId) {
    auto cached = d->directions.find(endPointId);
    if (cached != d->directions.end()) return cached->second;

    // Indexed column first, like the tile records. The map keeps the field and the destructor
    // frees it, so callers must not delete it.
    EDirection** field = new EDirection*[static_cast<size_t>(d->columns)];
    for (int c = 0; c < d->columns; ++c) {
        field[c] = new EDirection[static_cast<size_t>(d->rows)];
        for (int r = 0; r < d->rows; ++r) field[c][r] = DIRECTION_NONE;
    }
    // Stored before the end point is looked up, so an unknown id logs once and later calls get the
    // same field, all DIRECTION_NONE, from the cache.
    d->directions[endPointId] = field;

    STileTypeData* end = getEndPointData(endPointId);
    if (!end) {
        engine::log(engine::LogLevel::Warning, "map", "map %s has no end point %d", d->mapPath.c_str(),
                    endPointId);
        return field;
    }
    std::list<SNodeData*> queue;
    getDirectionTile(field, end->column, end->row, d->tiles, d->columns, d->rows, queue);
    // The queue holds heap nodes, each deleted here once its tile has been expanded.
    while (!queue.empty()) {
        SNodeData* node = queue.front();
        queue.pop_front();
        getDirectionTile(field, node->column, node->row, d->tiles, d->columns, d->rows, queue);
        delete node;
    }
    return field;
}
