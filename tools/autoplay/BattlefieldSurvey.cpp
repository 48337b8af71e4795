/*
 * Takes one snapshot of the map in the constructor: plot areas, decoration areas and road tile
 * centres. roadSeen counts against that fixed road list, while promoteToPlot moves an entry
 * between the two area lists, so a pointer or reference into either list may not survive that
 * call.
 */
#include "BattlefieldSurvey.h"

#include "battlefield/STileTypeData.h"
#include "battlefield/TileMapLayer.h"

#include <algorithm>

namespace autoplay {
namespace {

std::vector<SurveyedArea> areasOf(const TileMapLayer& map, ETileType type) {
    std::vector<SurveyedArea> found;
    const float tile = static_cast<float>(map.getTileWidth());
    for (STileTypeData* area : map.getTileDatasByType(type))
        // The area's middle is the top-left tile's bottom-right corner.
        found.push_back({area, map.getTilePosition(area->column, area->row) + engine::Point(tile, 0)});
    return found;
}

} // namespace

BattlefieldSurvey::BattlefieldSurvey(const TileMapLayer& map)
    : m_plots(areasOf(map, TILE_TOWER_AREA)), m_decorations(areasOf(map, TILE_DECORATE)) {
    const engine::Point half(static_cast<float>(map.getTileWidth()) / 2,
                             static_cast<float>(map.getTileHeight()) / 2);
    // One-way tiles and end points count as road too; the half-tile offset stores centres rather
    // than corners.
    for (ETileType type : {TILE_ROAD, TILE_ROAD_ONE_WAY, TILE_END_POINT})
        for (const STileTypeData* tile : map.getTileDatasByType(type))
            m_road.push_back(map.getTilePosition(tile->column, tile->row) + half);
}

int BattlefieldSurvey::roadSeen(engine::Point centre, float radius) const {
    return static_cast<int>(std::count_if(m_road.begin(), m_road.end(), [&](engine::Point tile) {
        const float dx = tile.x - centre.x, dy = tile.y - centre.y;
        // Comparing squares needs no root, and the rim counts: offsets 30 and 40 are seen at
        // radius 50.
        return dx * dx + dy * dy <= radius * radius;
    }));
}

void BattlefieldSurvey::promoteToPlot(const STileTypeData* decoration) {
    auto it = std::find_if(m_decorations.begin(), m_decorations.end(),
                           [decoration](const SurveyedArea& a) { return a.area == decoration; });
    // An unlisted or already promoted area changes nothing.
    if (it == m_decorations.end()) return;
    // Copy first, because the erase invalidates the iterator.
    m_plots.push_back(*it);
    m_decorations.erase(it);
}

} // namespace autoplay
