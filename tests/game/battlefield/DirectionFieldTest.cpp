#include "BattlefieldFixture.h"

#include <string>
#include <vector>

namespace {

using testing_support::BattlefieldTest;

// The field as text, one line per row: '.' none, '<' '>' '^' 'v' the four directions.
std::vector<std::string> draw(EDirection** field, int columns, int rows) {
    std::vector<std::string> lines;
    for (int r = 0; r < rows; ++r) {
        std::string line;
        for (int c = 0; c < columns; ++c) line += ".<>^v"[field[c][r]];
        lines.push_back(line);
    }
    return lines;
}

TEST(DirectionShapesTest, OnlyRoadTilesMayBeLeftAndOnlyByTheirShape) {
    STileTypeData tile;
    tile.function = TILE_ROAD;
    const char* exits[15] = {"RD", "LD", "RU",   "LU", "RUD", "LUD", "LRD", "LRU",
                             "LR", "UD", "LRUD", "L",  "R",   "U",   "D"};
    for (int shape = 0; shape < 15; ++shape) {
        tile.function = shape >= 11 ? TILE_ROAD_ONE_WAY : TILE_ROAD;
        tile.shape = shape;
        std::string got;
        if (canHaveDirection(&tile, DIRECTION_LEFT)) got += "L";
        if (canHaveDirection(&tile, DIRECTION_RIGHT)) got += "R";
        if (canHaveDirection(&tile, DIRECTION_UP)) got += "U";
        if (canHaveDirection(&tile, DIRECTION_DOWN)) got += "D";
        EXPECT_EQ(got, exits[shape]) << "shape " << shape;
        EXPECT_FALSE(canHaveDirection(&tile, DIRECTION_NONE));
    }
    tile.shape = 10;
    for (ETileType other : {TILE_NONE, TILE_END_POINT, TILE_TOWER_AREA, TILE_DECORATE}) {
        tile.function = other;
        EXPECT_FALSE(canHaveDirection(&tile, DIRECTION_LEFT)) << other;
    }
    EXPECT_FALSE(canHaveDirection(nullptr, DIRECTION_LEFT));
}

struct FieldCase {
    const char* name;
    std::vector<std::string> grid;
    int endPoint;
    std::vector<std::string> field;
};

class DirectionFieldTest : public BattlefieldTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(DirectionFieldTest, BuildsTheExpectedField) {
    const FieldCase& c = GetParam();
    auto map = loadRoads(c.grid);
    EDirection** field = map->processDirection(c.endPoint);
    EXPECT_EQ(draw(field, map->getColumnCount(), map->getRowCount()), c.field);
    EXPECT_EQ(map->processDirection(c.endPoint), field); // cached
}

INSTANTIATE_TEST_SUITE_P(
    Roads, DirectionFieldTest,
    ::testing::Values(
        // The T-junction (0, 0), shape 4, is as far from the end point through its right
        // neighbour as through its lower one; the right-hand branch joins the end point from
        // its right side, which is looked at before its lower side, so it is queued first.
        FieldCase{"junction right first",
                  {"4 8 8 8 1", "9 . . . 9", "9 . . A 3", "2 8 8 3 ."},
                  1,
                  {">>>>v", "v...v", "v...<", ">>>^."}},
        // The same junction where the lower branch joins the end point from its left side.
        FieldCase{"junction down first", {"4 8 1", "9 . 9", "2 8 A"}, 1, {"v>v", "v.v", ">>."}},
        // A road cut off by a tile that is not road stays without direction.
        FieldCase{"separated road", {"8 8 . 8 A"}, 1, {"...>."}},
        // One-way tiles: '>' left of the end point leads into it, '>' right of it does not,
        // and so neither does the road behind it.
        FieldCase{"one way beside end point", {"8 > A > 8"}, 1, {">>..."}},
        FieldCase{"one way against the road", {"8 < A"}, 1, {"..."}},
        // Two end points: each field only leads to its own.
        FieldCase{"two end points towards 1", {"A 8 8 8 8 B"}, 1, {".<<<<."}},
        FieldCase{"two end points towards 2", {"A 8 8 8 8 B"}, 2, {".>>>>."}},
        FieldCase{"unknown end point", {"A 8 8"}, 7, {"..."}}),
    [](const ::testing::TestParamInfo<FieldCase>& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

TEST_F(BattlefieldTest, UnknownEndPointIsLoggedOnceAndCached) {
    auto map = loadRoads({"A 8 8"});
    EDirection** field = map->processDirection(4);
    EXPECT_TRUE(logged("no end point 4"));
    clearLog();
    EXPECT_EQ(map->processDirection(4), field);
    EXPECT_TRUE(logLines().empty());
}

TEST_F(BattlefieldTest, StraightRunsEndAtTheTurnOrTheEndPoint) {
    // Walking right along row 0 for four tiles, turning down at (4, 0), down to the end point.
    auto map = loadRoads({"8 8 8 8 1", ". . . . 9", ". . . . A"});
    EDirection** field = map->processDirection(1);
    const int w = map->getTileWidth(), h = map->getTileHeight();
    EXPECT_EQ(getTargetPoint(1, 0, field, w, h), engine::Point(3.0f * w, 0)); // three tiles before the turn
    EXPECT_EQ(getTargetPoint(0, 0, field, w, h), engine::Point(4.0f * w, 0));
    EXPECT_EQ(getTargetPoint(4, 0, field, w, h), engine::Point(0, -2.0f * h)); // down to the end point
    EXPECT_EQ(getTargetPoint(4, 2, field, w, h), engine::Point(0, 0));         // no direction, no run

    auto upLeft = loadRoads({"A 8 3", ". . 9"});
    EDirection** back = upLeft->processDirection(1);
    EXPECT_EQ(getTargetPoint(2, 1, back, w, h), engine::Point(0, 1.0f * h));
    EXPECT_EQ(getTargetPoint(2, 0, back, w, h), engine::Point(-2.0f * w, 0));
}

} // namespace
