// The battlefield's tile sets in resources/: every world's ground set at its size and with the
// first world's local numbers, the scenery sets at theirs and see-through round their pieces,
// and each world's sample map compiling and finding a picture for every tile it draws.
#include "MapTiles.h"
#include "PicturePixels.h"
#include "PictureSizes.h"
#include "ToolRun.h"

#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

const std::string kRoot = BRINDLECAST_RESOURCES;
constexpr int kTile = 40;

const char* const kGroundSets[] = {"world1", "world2", "world3", "world4"};
const char* const kScenerySets[] = {"trees", "graves", "reeds",    "swampwood",
                                    "cacti", "adobe",  "icerocks", "ruins"};

using tool_tests::tilePicture;

TEST(TileSetsTest, EverySetIsThereAtItsSize) {
    std::vector<tool_tests::ExpectedPicture> all;
    for (const char* set : kGroundSets) all.push_back({"worlds/maps/" + std::string(set) + ".png", 480, 400});
    for (const char* set : kScenerySets) {
        all.push_back({"worlds/maps/" + std::string(set) + ".png", 160, 160});
        for (int t = 0; t < 16; ++t) all.push_back({tilePicture(set, t, 4), kTile, kTile});
    }
    tool_tests::expectPictureSizes(kRoot, all);
}

// The game reads ground tiles by number, so a map made for one world must find the same drawn
// tiles, and the same invisible markers, in every other.
TEST(TileSetsTest, EveryGroundSetHasTheFirstWorldsTiles) {
    for (int t = 0; t < 120; ++t) {
        const tool_tests::Picture first = tool_tests::loadPicture(kRoot + "/" + tilePicture("world1", t, 12));
        for (const char* set : kGroundSets) {
            const tool_tests::Picture p = tool_tests::loadPicture(kRoot + "/" + tilePicture(set, t, 12));
            ASSERT_EQ(p.loaded(), first.loaded()) << set << " tile " << t;
            if (!p.loaded()) continue;
            EXPECT_EQ(p.w, kTile) << set << " tile " << t;
            EXPECT_EQ(p.empty(), first.empty()) << set << " tile " << t;
        }
    }
}

// Scenery stands on any ground of its world: nothing solid is painted in a tile's top corners,
// where no piece reaches and only a lamp's faint glow may (a background there would show as a
// square on the field).
TEST(TileSetsTest, SceneryIsSeeThroughRoundItsPieces) {
    for (const char* set : kScenerySets)
        for (int t = 0; t < 16; ++t) {
            const tool_tests::Picture p = tool_tests::loadPicture(kRoot + "/" + tilePicture(set, t, 4));
            ASSERT_TRUE(p.loaded()) << set << " " << t;
            EXPECT_LT(p.alphaAt(0, 0), 128) << set << " " << t;
            EXPECT_LT(p.alphaAt(kTile - 1, 0), 128) << set << " " << t;
            EXPECT_FALSE(p.empty()) << set << " " << t << " is blank";
        }
}

// Each world's sample map compiles, uses its world's sets, and every tile the battlefield would
// draw from it has a picture.
TEST(TileSetsTest, SampleMapsCompileAndFindTheirPictures) {
    testing_support::TempDir dir;
    for (int world = 1; world <= 4; ++world) {
        const std::string name = "world" + std::to_string(world);
        SCOPED_TRACE(name);
        const std::string json = dir.path() + name + ".json";
        auto r = tools_testing::runTool(std::string(BRINDLECAST_MAPC) + " " +
                                        tools_testing::shellQuoted(std::string(BRINDLECAST_SOURCE) +
                                                                   "/tools/mapc/samples/" + name + ".map") +
                                        " " + tools_testing::shellQuoted(json));
        ASSERT_EQ(r.exitCode, 0) << r.output;
        const tool_tests::MapTiles map = tool_tests::mapTiles(json);
        ASSERT_TRUE(map.loaded);
        ASSERT_EQ(map.sets.size(), 3u);
        EXPECT_EQ(map.sets[0].name, name);
        std::vector<int> usedPerSet(map.sets.size(), 0);
        for (const tool_tests::MapTiles::Drawn& tile : map.drawn) {
            EXPECT_TRUE(std::filesystem::exists(kRoot + "/" + tile.picture)) << tile.picture;
            ++usedPerSet[tile.set];
        }
        // the sample shows both scenery sets of its world
        EXPECT_GT(usedPerSet[1], 0);
        EXPECT_GT(usedPerSet[2], 0);
    }
}

} // namespace
