/*
 * Checks how a tile map turns layers of numbers into tile records, sprites, coordinates, area
 * lookups and a collision list. The first tests apply ground numbers to bare records; most of the
 * others build a map from one vector per layer, cells running row by row from the top left, and
 * read back records, child nodes and logged picture names. In those vectors 0 leaves a cell empty,
 * 1 + n is local number n of the ground set, and kScenery + n is local number n of the scenery
 * set. A marker on a higher layer replaces the function a lower layer gave the same cell, so the
 * order of the vectors matters.
 */
#include "BattlefieldFixture.h"
#include "battlefield/TileMarkers.h"
#include "engine/scene/Sprite.h"

#include <map>
#include <set>
#include <string>

namespace {

using testing_support::BattlefieldTest;

// What a ground-set local number should mean, written out from the map format's table rather
// than from the code's ranges.
struct Meaning {
    // The defaults double as the expected result for a number without a meaning, so they have to
    // match a freshly made STileTypeData.
    ETileType function = TILE_NONE;
    int shape = 0;
    int value = -1;
};

std::map<int, Meaning> expectedMeanings() {
    std::map<int, Meaning> m;
    const std::map<int, int> roadShapes = {{0, 0},  {75, 0}, {1, 1},  {74, 1}, {2, 2},  {84, 2}, {3, 3},
                                           {89, 3}, {12, 4}, {13, 5}, {14, 6}, {15, 7}, {24, 8}, {60, 8},
                                           {61, 8}, {62, 8}, {63, 8}, {64, 8}, {65, 8}, {73, 8}, {76, 8},
                                           {85, 8}, {88, 8}, {25, 9}, {48, 9}, {49, 9}, {50, 9}, {51, 9},
                                           {52, 9}, {53, 9}, {72, 9}, {77, 9}, {86, 9}, {87, 9}, {26, 10}};
    for (const auto& [t, shape] : roadShapes) m[t] = {TILE_ROAD, shape, -1};
    // The one-way shapes do not rise with the local numbers: each pair is swapped. By the exits
    // that canHaveDirection allows, 36 (shape 12) leads right, 37 (shape 11) left, 38 (shape 14)
    // down and 39 (shape 13) up.
    m[36] = {TILE_ROAD_ONE_WAY, 12, -1};
    m[37] = {TILE_ROAD_ONE_WAY, 11, -1};
    m[38] = {TILE_ROAD_ONE_WAY, 14, -1};
    m[39] = {TILE_ROAD_ONE_WAY, 13, -1};
    m[27] = {TILE_END_POINT, 0, -1};
    m[44] = {TILE_TOWER_AREA, 0, -1};
    m[68] = {TILE_DECORATE, 0, -1};
    m[70] = {TILE_DECORATE, 1, -1};
    const std::map<int, int> values = {{9, 1},  {10, 2}, {11, 3},  {21, 4},  {22, 5},  {23, 6}, {33, 7},
                                       {34, 8}, {35, 9}, {46, 10}, {47, 11}, {58, 12}, {59, 13}};
    // Id numbers carry no function of their own, so on a fresh record the tile stays TILE_NONE and
    // only its value changes.
    for (const auto& [t, value] : values) m[t] = {TILE_NONE, 0, value};
    return m;
}

TEST(TileMarkersTest, EveryGroundNumberHasItsMeaning) {
    const std::map<int, Meaning> expected = expectedMeanings();
    // The range starts at -1 and runs well past the highest number in the table, so gaps and
    // out-of-range numbers must leave the record at its defaults. Each number gets a new record,
    // as applying one does not reset what an earlier one set.
    for (int t = -1; t < 200; ++t) {
        STileTypeData tile;
        applyGroundTileNumber(&tile, t);
        Meaning want = expected.count(t) ? expected.at(t) : Meaning{};
        EXPECT_EQ(tile.function, want.function) << "local number " << t;
        EXPECT_EQ(tile.shape, want.shape) << "local number " << t;
        EXPECT_EQ(tile.value, want.value) << "local number " << t;
    }
}

// Function and id reach a cell through separate layers, so applying one kind of number must not
// wipe what the other kind wrote.
TEST(TileMarkersTest, FunctionAndValueComeFromSeparateNumbers) {
    STileTypeData tile;
    applyGroundTileNumber(&tile, 27); // end point
    applyGroundTileNumber(&tile, 22); // id 5
    EXPECT_EQ(tile.function, TILE_END_POINT);
    EXPECT_EQ(tile.value, 5);
    applyGroundTileNumber(&tile, 44); // an area on top keeps the id
    EXPECT_EQ(tile.function, TILE_TOWER_AREA);
    EXPECT_EQ(tile.value, 5);
}

// Counts instead of stopping at the first match, because a tag is not unique: two sprites drawn
// for the same cell on the same layer share it.
int childrenWithTag(TileMapLayer* layer, int tag) {
    int n = 0;
    for (engine::Node* child : layer->getChildren()) n += child->getTag() == tag;
    return n;
}

TEST_F(BattlefieldTest, DrawsGroundAndSceneryWithTagsAndZOrders) {
    // 3 × 2; layer 1 holds a ground-set marker (end point) and a scenery tile; layer 2 a marker.
    auto map = loadMap(3, 2,
                       {{1 + 5, 1 + 5, 1 + 5, 1 + 0, 1 + 24, 1 + 1},
                        {0, 1 + 27, 0, kScenery + 3, 0, 0},
                        {0, 1 + 9, 0, 0, 0, 1 + 44}});
    ASSERT_EQ(map->getColumnCount(), 3);
    ASSERT_EQ(map->getRowCount(), 2);
    EXPECT_EQ(map->getTileWidth(), 40);
    EXPECT_EQ(map->getSize().width, 120.0f);
    EXPECT_EQ(map->getSize().height, 80.0f);

    // Six ground sprites on layer 0 and one scenery sprite on layer 1; markers draw nothing.
    EXPECT_EQ(map->getChildrenCount(), 7u);
    // A tag is 1000 × (layer + 1) plus the cell index, row × columns + column. Layer 0 of this map
    // therefore uses 1000 to 1005, and the scenery tile at index 3 of layer 1 has 2003.
    for (int j = 0; j < 6; ++j) EXPECT_EQ(childrenWithTag(map.get(), 1000 + j), 1) << j;
    engine::Node* scenery = map->getChildByTag(2000 + 3);
    ASSERT_NE(scenery, nullptr);
    EXPECT_EQ(scenery->getZOrder(), 3);
    // Index 3 on a map three columns wide is column 0, row 1.
    EXPECT_EQ(scenery->getPosition(), map->getTilePosition(0, 1));
    EXPECT_EQ(scenery->getAnchorPoint(), engine::Point(0, 0));
    EXPECT_EQ(map->getChildByTag(2000 + 1), nullptr);
    EXPECT_EQ(map->getChildByTag(3000 + 1), nullptr);

    // The markers above layer 0 still set the records.
    EXPECT_EQ(map->getTileTypeData(1, 0)->function, TILE_END_POINT);
    // Two layers build this record: local number 27 on layer 1 makes it an end point, and local
    // number 9 on layer 2 gives it id 1.
    EXPECT_EQ(map->getTileTypeData(1, 0)->value, 1);
    // Layer 0 made this cell a road through local number 1; the marker two layers up replaces
    // that.
    EXPECT_EQ(map->getTileTypeData(2, 1)->function, TILE_TOWER_AREA);
    EXPECT_EQ(map->getTileTypeData(1, 1)->function, TILE_ROAD);
    EXPECT_EQ(map->getTileTypeData(1, 1)->shape, 8);

    // Picture names: set name, set name with local number + 1, then column and row + 1.
    EXPECT_TRUE(logged("worlds/maps/ground/ground6_C6_R1.png"));
    EXPECT_TRUE(logged("worlds/maps/trees/trees4_C4_R1.png"));
    // With 12 tiles to a picture row, local 24 gives column 24 mod 12 = 0 and row 24 / 12 = 2,
    // hence C1 and R3, while the set name carries 24 + 1.
    EXPECT_TRUE(logged("worlds/maps/ground/ground25_C1_R3.png")); // local 24 on a 12-wide picture
}

TEST_F(BattlefieldTest, LayersAboveTwoOnlyMarkAndOverlappingSetsDrawTwice) {
    // A third set covering the scenery set's numbers again; a fourth layer with scenery.
    auto map = loadMap(2, 1, {{0, 0}, {0, 0}, {kScenery, 0}, {kScenery + 1, 1 + 36}},
                       "," + BattlefieldTest::tileSet(kScenery, "rocks", 160, 160));
    EXPECT_EQ(childrenWithTag(map.get(), 3000 + 0), 2); // trees and rocks for one cell
    // Both children come from the third layer. The scenery number in the fourth layer adds none,
    // yet the one-way marker beside it still reaches its record.
    EXPECT_EQ(map->getChildrenCount(), 2u);
    EXPECT_EQ(map->getTileTypeData(1, 0)->function, TILE_ROAD_ONE_WAY);
}

TEST_F(BattlefieldTest, GeometryStandsOnTheMapsBottomEdge) {
    auto map = loadMap(4, 3, {std::vector<int>(12, 1 + 5)});
    // Rows count down from the top while y grows upwards, so a tile's lower left corner is at y =
    // (rows - 1 - row) × 40: row 0 of 3 gives 80.
    EXPECT_EQ(map->getTilePosition(0, 0), engine::Point(0, 80));
    EXPECT_EQ(map->getTilePosition(2, 1), engine::Point(80, 40));
    EXPECT_EQ(map->getTilePosition(3, 2), engine::Point(120, 0));
    const struct {
        float x, y;
        int column, row;
    } cases[] = {{0, 120, 0, 0}, {39.9f, 81, 0, 0}, {0, 80.5f, 0, 1} /* y is cut to an integer first */,
                 {40, 80, 1, 1}, {119, 1, 2, 2},    {-10, 130, 0, 0}};
    // A y on the line between two rows belongs to the lower one: 80 gives (120 - 80) / 40 = row 1,
    // although 80 is also the position of row 0. Feeding a tile's own position back in therefore
    // yields the row below it. Points slightly outside the left or top edge count as column 0 and
    // row 0.
    for (const auto& c : cases) {
        EXPECT_EQ(map->getColumnIndex(c.x), c.column) << c.x;
        EXPECT_EQ(map->getRowIndex(c.y), c.row) << c.y;
    }
    EXPECT_EQ(map->getTileTypeData(4, 0), nullptr);
    EXPECT_EQ(map->getTileTypeData(0, -1), nullptr);
    EXPECT_EQ(map->getTileTypeData(3, 2)->column, 3);
    EXPECT_EQ(map->getTileTypeData(3, 2)->row, 2);
}

TEST_F(BattlefieldTest, AreaInColumnZeroIsOnlyFoundThroughItsRightHandTiles) {
    // A tower area with its top-left tile at (0, 1), covering (0..1, 1..2); a decoration at (2, 0).
    std::vector<int> areas(4 * 3, 0);
    // Only the top-left cell of an area carries the marker; the other three cells keep the road
    // function from layer 0.
    areas[1 * 4 + 0] = 1 + 44;
    areas[0 * 4 + 2] = 1 + 68;
    auto map = loadMap(4, 3, {std::vector<int>(12, 1 + 5), areas});
    // Aims at the middle of a 40 × 40 tile, because the corner lies on a row boundary and would
    // count for the row below.
    auto centreOf = [&](int column, int row) {
        return map->getTilePosition(column, row) + engine::Point(20, 20);
    };
    int column = -1, row = -1;
    EXPECT_FALSE(map->isTileTypeArea2x2(TILE_TOWER_AREA, centreOf(0, 1), &column, &row));
    EXPECT_FALSE(map->isTileTypeArea2x2(TILE_TOWER_AREA, centreOf(0, 2), &column, &row));
    for (const auto& [c, r] : {std::pair{1, 1}, std::pair{1, 2}}) {
        // Reset before each lookup, so that a result left by the previous one cannot satisfy the
        // checks. The lookup reports the area's top-left tile, not the tile that was hit.
        column = row = -1;
        EXPECT_TRUE(map->isTileTypeArea2x2(TILE_TOWER_AREA, centreOf(c, r), &column, &row)) << c << "," << r;
        EXPECT_EQ(column, 0);
        EXPECT_EQ(row, 1);
    }
    // Row 0 is never searched, so the decoration is only found from its lower tiles.
    EXPECT_FALSE(map->isTileTypeArea2x2(TILE_DECORATE, centreOf(3, 0), &column, &row));
    EXPECT_TRUE(map->isTileTypeArea2x2(TILE_DECORATE, centreOf(3, 1), &column, &row));
    EXPECT_EQ(column, 2);
    EXPECT_EQ(row, 0);
    // This point lies inside the decoration's area, but the lookup only matches the type it is
    // asked for.
    EXPECT_FALSE(map->isTileTypeArea2x2(TILE_TOWER_AREA, centreOf(3, 1), &column, &row));
}

TEST_F(BattlefieldTest, InTilePicturesReplaceEachOther) {
    std::vector<int> areas(4 * 3, 0);
    // Local number 70 makes a decoration of shape 1, which supplies the second number in the
    // picture name checked below.
    areas[0 * 4 + 1] = 1 + 70;
    auto map = loadMap(4, 3, {std::vector<int>(12, 1 + 5), areas});
    const size_t ground = map->getChildrenCount();
    STileTypeData* tile = map->getTileTypeData(1, 0);

    map->setDecorate(1, 0, 0);
    EXPECT_TRUE(logged("UI/game/buildableW1_2.png")); // world 0, variant 1
    map->setEmptyTower(1, 0, 2);
    EXPECT_TRUE(logged("towers/towerbase3.png"));
    // One child more than the bare ground, though two pictures were set: the tower base has taken
    // the decoration's place.
    EXPECT_EQ(map->getChildrenCount(), ground + 1);
    ASSERT_NE(tile->sprite, nullptr);
    // Stacked with the area's bottom-right tile (2, 1): z 1 × 4 + 2, tag 2000 + z, and
    // standing on the area's bottom-left corner.
    EXPECT_EQ(tile->sprite->getZOrder(), 6);
    EXPECT_EQ(tile->sprite->getTag(), 2006);
    EXPECT_EQ(tile->sprite->getPosition(), map->getTilePosition(1, 1));

    map->setProgressTower(1, 0);
    // The count stays the same because the progress picture replaces the tower base, and the smoke
    // hangs on that sprite rather than on the map.
    EXPECT_EQ(map->getChildrenCount(), ground + 1);
    EXPECT_EQ(tile->sprite->getChildrenCount(), 1u); // the smoke
    map->removeInTileSprite(1, 0);
    EXPECT_EQ(tile->sprite, nullptr);
    EXPECT_EQ(map->getChildrenCount(), ground);
    map->removeInTileSprite(1, 0); // nothing left to remove
}

TEST_F(BattlefieldTest, MissingOrBrokenMapGivesAnEmptyBattlefield) {
    const struct {
        const char* name;
        const char* text; // null: no file
    } cases[] = {
        {"missing", nullptr},
        {"not json", "tiles!"},
        {"no size", R"({"width":0,"height":3,"tilewidth":40,"tileheight":40,"layers":[]})"},
        {"no tile size", R"({"width":2,"height":3,"layers":[{"type":"tilelayer","data":[1,1,1,1,1,1]}]})"}};
    for (const auto& c : cases) {
        clearLog();
        if (c.text) resources.write(std::string("worlds/maps/") + c.name + ".json", c.text);
        engine::RefPtr<TileMapLayer> map(
            new TileMapLayer(std::string("worlds/maps/") + c.name + ".json", 960, 640));
        // The last case has a valid width, height and layer, so a missing tile size alone must be
        // enough to leave the map without columns and rows.
        EXPECT_EQ(map->getColumnCount(), 0) << c.name;
        EXPECT_EQ(map->getRowCount(), 0) << c.name;
        EXPECT_EQ(map->getChildrenCount(), 0u) << c.name;
        EXPECT_EQ(map->getTileTypeData(0, 0), nullptr) << c.name;
        EXPECT_EQ(map->getColumnIndex(100), -1) << c.name;
        // Null output pointers must be accepted here, where there is no area to report.
        EXPECT_FALSE(map->isTileTypeArea2x2(TILE_TOWER_AREA, engine::Point(50, 550), nullptr, nullptr))
            << c.name;
        EXPECT_TRUE(logged(c.name)) << c.name;
        EDirection** field = map->processDirection(1);
        // Even without tiles the caller gets a field pointer that is not null.
        EXPECT_NE(field, nullptr) << c.name;
        // Nothing is compared afterwards; the call only has to return on a map without tiles or
        // objects.
        map->checkCollision();
    }
}

TEST_F(BattlefieldTest, LayerDataLongerThanTheMapIsCutAtItsLastCell) {
    // Two cells but four numbers: the surplus ones must neither draw nor write past the last
    // record.
    auto map = loadMap(2, 1, {{1 + 5, 1 + 5, 1 + 5, 1 + 5}});
    EXPECT_EQ(map->getChildrenCount(), 2u);
}

TEST_F(BattlefieldTest, LookupsByTypeAndEndPointGoColumnByColumn) {
    // End points: id 2 at (1, 0), id 1 at (0, 1), id 2 again at (2, 0).
    auto map =
        loadMap(3, 2, {{1 + 5, 1 + 27, 1 + 27, 1 + 27, 1 + 5, 1 + 5}, {0, 1 + 10, 1 + 10, 1 + 9, 0, 0}});
    std::vector<std::pair<int, int>> found;
    for (STileTypeData* tile : map->getTileDatasByType(TILE_END_POINT))
        found.emplace_back(tile->column, tile->row);
    // Going row by row would put (1, 0) first; column by column, (0, 1) leads although it lies in
    // the lower row.
    EXPECT_EQ(found, (std::vector<std::pair<int, int>>{{0, 1}, {1, 0}, {2, 0}}));
    // Id 2 occurs twice, and the same column order decides: column 1 is met before column 2.
    EXPECT_EQ(map->getEndPointData(2)->column, 1);
    EXPECT_EQ(map->getEndPointData(1)->column, 0);
    EXPECT_EQ(map->getEndPointData(3), nullptr);
}

TEST(TileMapNamesTest, TowerLevelNames) {
    EXPECT_EQ(TileMapLayer::getNameFormTowerType(TOWER_ARROW, 1), "arrow1");
    EXPECT_EQ(TileMapLayer::getNameFormTowerType(TOWER_SLOW, 2), "slow2");
    EXPECT_EQ(TileMapLayer::getNameFormTowerType(TOWER_BOMB, 3), "bomb3");
    EXPECT_EQ(TileMapLayer::getNameFormTowerType(TOWER_MACHINE, 4), "machine4");
    // A type outside the known towers gives an empty name, without even the level number.
    EXPECT_EQ(TileMapLayer::getNameFormTowerType(static_cast<ETowerType>(9), 1), "");
    // Column 2, row 1 on a map four columns wide is index 1 × 4 + 2 = 6, in the 2000 block of
    // layer 1.
    EXPECT_EQ(TileMapLayer::getSpriteTag(2, 1, 1, 4), 2006);
}

TEST_F(BattlefieldTest, UnregisteringRemovesEveryEntry) {
    auto map = loadMap(1, 1, {{1 + 5}});
    // Declared after the map, so both objects are destroyed while it still exists.
    testing_support::RecordingObject a(OBJECT_ENEMY, 0, 0, 1, 1), b(OBJECT_BULLET, 0, 0, 1, 1);
    map->registerActiveObject(&a);
    map->registerActiveObject(&b);
    // Registering twice leaves two entries, and the single call below has to remove both.
    map->registerActiveObject(&a);
    map->unRegisterActiveObject(&a);
    EXPECT_EQ(map->getActiveObjects(), std::vector<TileObject*>{&b});
    // Unregistering an object that is not in the list must leave the others alone.
    map->unRegisterActiveObject(&a);
    EXPECT_EQ(map->getActiveObjects().size(), 1u);
    // Leaving and joining again before the list is read: it joins behind the others, once.
    map->unRegisterActiveObject(&b);
    // Registered ahead of b, so the expected order also shows that b lost its old place when it
    // left.
    map->registerActiveObject(&a);
    map->registerActiveObject(&b);
    EXPECT_EQ(map->getActiveObjects(), (std::vector<TileObject*>{&a, &b}));
}

} // namespace

namespace {

// An object deleted without unregistering (as the registry deletes actors) must not stay in
// the collision list.
TEST_F(BattlefieldTest, ObjectsLeaveTheCollisionListWhenTheyGo) {
    auto map = loadMap(1, 1, {{1 + 5}});
    auto gone = std::make_unique<testing_support::RecordingObject>(OBJECT_ENEMY, 0, 0, 1, 1);
    testing_support::RecordingObject stays(OBJECT_BULLET, 0, 0, 1, 1);
    map->registerActiveObject(gone.get());
    map->registerActiveObject(&stays);
    // Destroys the object while the map still lists it. The check below compares pointers only, so
    // it never reads the destroyed object.
    gone.reset();
    EXPECT_EQ(map->getActiveObjects(), std::vector<TileObject*>{&stays});
}

} // namespace
