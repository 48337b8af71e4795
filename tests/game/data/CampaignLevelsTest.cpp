// The campaign's level documents against their maps: every level that has a document loads a
// map of the design screen's size that keeps clear of the HUD, sends each start point's
// zombies from a start tile whose road leads to a gate, names only zombies the game knows and
// gives all its start points the same number of waves. Levels join as their documents are
// written.
#include "RealResourcesTest.h"

#include "battlefield/TileMapLayer.h"
#include "engine/base/RefPtr.h"

#include <cstdio>
#include <set>
#include <string>
#include <utility>

namespace {

// The 960 × 640 design screen in 40-point tiles. The HUD's frames cover the top and bottom
// rows, the hearts and the wave counter the top-left corner, the speed button the top-right.
constexpr int kColumns = 24, kRows = 16, kCornerColumns = 5, kCornerRows = 2;

bool underHud(int column, int row) {
    return row == 0 || row == kRows - 1 ||
           (row < kCornerRows && (column < kCornerColumns || column >= kColumns - kCornerColumns));
}

bool isRoad(const STileTypeData* tile) {
    return tile->function == TILE_ROAD || tile->function == TILE_ROAD_ONE_WAY;
}

// A road tile carrying an end-point id is where zombies walking to that end point appear.
bool isStartTile(const STileTypeData* tile) {
    return isRoad(tile) && tile->value >= 1;
}

std::string at(int column, int row) {
    return "column " + std::to_string(column) + ", row " + std::to_string(row);
}

void expectClearOfTheHud(const TileMapLayer& map) {
    for (int column = 0; column < kColumns; ++column)
        for (int row = 0; row < kRows; ++row) {
            const STileTypeData* tile = map.getTileTypeData(column, row);
            if (tile->function == TILE_NONE) continue;
            // Areas and decorations are marked on their top-left tile only.
            const int extent = tile->function == TILE_TOWER_AREA || tile->function == TILE_DECORATE ? 2 : 1;
            for (int dc = 0; dc < extent; ++dc)
                for (int dr = 0; dr < extent; ++dr)
                    EXPECT_FALSE(underHud(column + dc, row + dr))
                        << "tile of kind " << tile->function << " at " << at(column, row)
                        << " lies under the HUD";
        }
}

void expectPlaysOnItsMap(const SLevelData& level) {
    ASSERT_FALSE(level.map.empty());
    engine::RefPtr<TileMapLayer> map(new TileMapLayer("worlds/maps/" + level.map, 960, 640));
    ASSERT_EQ(map->getColumnCount(), kColumns) << level.map;
    ASSERT_EQ(map->getRowCount(), kRows) << level.map;
    expectClearOfTheHud(*map);

    // A win scores the hearts left, so every star must be reachable from the hearts given.
    EXPECT_GT(level.starScore[0], 0);
    EXPECT_LE(level.starScore[0], level.starScore[1]);
    EXPECT_LE(level.starScore[1], level.starScore[2]);
    EXPECT_LE(level.starScore[2], level.hp);

    ASSERT_FALSE(level.startPoints.empty());
    // A wave starts at every start point at once and the HUD counts one set of waves, so a
    // start point with fewer or more waves than the others stands idle or is cut short.
    const size_t waves = level.startPoints.back()->loops.size();
    EXPECT_GT(waves, 0u);
    std::set<std::pair<int, int>> points;
    for (const SStartPointData* point : level.startPoints) {
        const std::string where = "start point at " + at(point->indexX, point->indexY);
        points.emplace(point->indexX, point->indexY);
        EXPECT_EQ(point->loops.size(), waves) << where;
        for (const SLoopData* wave : point->loops)
            for (const SEnemyData& enemy : wave->enemys)
                EXPECT_NE(EnemyCenter::instance()->getEnemyData(enemy.name), nullptr)
                    << where << ": " << enemy.name;
        const STileTypeData* tile = map->getTileTypeData(point->indexX, point->indexY);
        if (!tile || !isStartTile(tile)) {
            ADD_FAILURE() << where << " is not on a start tile of " << level.map;
            continue;
        }
        EXPECT_NE(map->processDirection(tile->value)[point->indexX][point->indexY], DIRECTION_NONE)
            << where << " has no road to end point " << tile->value;
    }
    for (int column = 0; column < kColumns; ++column)
        for (int row = 0; row < kRows; ++row)
            if (isStartTile(map->getTileTypeData(column, row))) {
                EXPECT_TRUE(points.count({column, row}))
                    << "start tile at " << at(column, row) << " has no start point in the document";
            }
}

class CampaignLevelsTest : public testing_support::RealResourcesTest {};

TEST_F(CampaignLevelsTest, EveryLevelDocumentPlaysOnItsMap) {
    WorldLevelMatching* campaign = WorldLevelMatching::instance();
    int checked = 0;
    for (int world = 0; world < campaign->getWorldSize(); ++world)
        for (int index = 0; index < kLevelsPerWorld; ++index) {
            char document[64];
            std::snprintf(document, sizeof document, "worlds/levels/level%d.xml",
                          world * kLevelsPerWorld + index + 1);
            if (!resourceExists(document)) continue;
            SCOPED_TRACE(document);
            ++checked;
            expectPlaysOnItsMap(*campaign->getWorldData(world)->levels[index]);
        }
    EXPECT_GT(checked, 0) << "no level document found";
}

} // namespace
