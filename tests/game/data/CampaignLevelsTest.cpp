// The campaign's level documents against their maps: every level that has a document loads a
// map of the design screen's size that keeps clear of the HUD, sends each start point's
// zombies from a start tile whose road leads to a gate, names only zombies the game knows and
// gives all its start points the same number of waves. The campaign is whole: every level of
// every world has a document, and each zombie kind is met first in a level that shows its guide.
#include "RealResourcesTest.h"

#include "battlefield/TileMapLayer.h"
#include "engine/base/RefPtr.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <utility>

namespace {

// The 960 × 640 design screen in 40-point tiles. The HUD's frames cover the top and bottom
// rows, the hearts and the wave counter the top-left corner, the speed button the top-right.
// A zombie's picture stands a tile and a half above its feet, so a road keeps a row further
// from the corners than a plot does: on row 2 it would walk over the counters.
constexpr int kColumns = 24, kRows = 16, kCornerColumns = 5, kCornerRows = 2, kRoadCornerRows = 3;

bool underHud(int column, int row, int cornerRows = kCornerRows) {
    return row == 0 || row == kRows - 1 ||
           (row < cornerRows && (column < kCornerColumns || column >= kColumns - kCornerColumns));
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
            const bool block = tile->function == TILE_TOWER_AREA || tile->function == TILE_DECORATE;
            const int extent = block ? 2 : 1;
            for (int dc = 0; dc < extent; ++dc)
                for (int dr = 0; dr < extent; ++dr)
                    EXPECT_FALSE(underHud(column + dc, row + dr, block ? kCornerRows : kRoadCornerRows))
                        << "tile of kind " << tile->function << " at " << at(column, row)
                        << " lies under the HUD";
        }
}

// The map draws its layers from the tile-set pictures beside it; a misspelt one leaves the
// field blank without a word, so every picture a map names must be there.
void expectItsPicturesExist(const std::string& map) {
    std::ifstream in(getResourceFilePath("worlds/maps/" + map));
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::regex image("\"image\":\"([^\"]+)\"");
    int pictures = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), image); it != std::sregex_iterator();
         ++it) {
        ++pictures;
        EXPECT_TRUE(
            engine::FileUtils::instance()->isFileExist(getResourceFilePath("worlds/maps/" + (*it)[1].str())))
            << map << " names " << (*it)[1];
    }
    EXPECT_EQ(pictures, 3) << map << ": a ground set and two scenery sets";
}

void expectPlaysOnItsMap(const SLevelData& level) {
    ASSERT_FALSE(level.map.empty());
    expectItsPicturesExist(level.map);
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
    ASSERT_EQ(campaign->getWorldSize(), 4);
    for (int world = 0; world < campaign->getWorldSize(); ++world)
        for (int index = 0; index < kLevelsPerWorld; ++index) {
            char document[64];
            std::snprintf(document, sizeof document, "worlds/levels/level%d.xml",
                          world * kLevelsPerWorld + index + 1);
            SCOPED_TRACE(document);
            // A missing document would leave a level button that opens an empty field.
            ASSERT_TRUE(resourceExists(document));
            expectPlaysOnItsMap(*campaign->getWorldData(world)->levels[index]);
        }
}

// The guide dialog is the only place a player learns what a new zombie does, so the level in
// which a kind first walks must be the one that shows it, and a guide must not announce a kind
// the player has met already or one the level does not send.
TEST_F(CampaignLevelsTest, EachZombieKindArrivesWithItsGuide) {
    EnemyCenter::instance();
    WorldLevelMatching* campaign = WorldLevelMatching::instance();
    std::set<std::string> met;
    for (int world = 0; world < campaign->getWorldSize(); ++world)
        for (int index = 0; index < kLevelsPerWorld; ++index) {
            const SLevelData& level = *campaign->getWorldData(world)->levels[index];
            SCOPED_TRACE("level " + std::to_string(world * kLevelsPerWorld + index + 1));
            std::set<std::string> sent;
            for (const SStartPointData* point : level.startPoints)
                for (const SLoopData* wave : point->loops)
                    for (const SEnemyData& enemy : wave->enemys) sent.insert(enemy.name);
            std::set<std::string> fresh;
            for (const std::string& kind : sent)
                if (!met.count(kind)) fresh.insert(kind);
            EXPECT_LE(fresh.size(), 1u) << "more than one new kind at once";
            if (fresh.empty()) {
                EXPECT_TRUE(level.guideEnemy.empty()) << "guide for a kind met before: " << level.guideEnemy;
            } else {
                EXPECT_EQ(level.guideEnemy, *fresh.begin());
                // the guide that introduces it has its own words and portrait
                const SInformationData* info =
                    InformationCenter::instance()->getInformation("enemyGuide", level.guideEnemy);
                if (!info) {
                    ADD_FAILURE() << "no guide page for " << level.guideEnemy;
                } else {
                    EXPECT_FALSE(info->message.empty()) << level.guideEnemy;
                    EXPECT_TRUE(resourceExists("UI/menu/" + info->image)) << info->image;
                }
            }
            met.insert(sent.begin(), sent.end());
        }
    EXPECT_EQ(met.size(), enemysInfo.size()) << "a kind of the catalogue never walks";
}

} // namespace
