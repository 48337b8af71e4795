// The battlefield tiles in resources/: the demo map finds a picture for every tile it draws,
// and road pictures meet their neighbours without a step in the band or its outline.
#include "MapTiles.h"
#include "PicturePixels.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

const std::string kRoot = BRINDLECAST_RESOURCES;
constexpr int kTile = 40;

using tool_tests::Picture;

Picture load(const std::string& name) {
    return tool_tests::loadPicture(kRoot + "/" + name);
}

std::string groundName(int t, const std::string& set = "world1") {
    return tool_tests::tilePicture(set, t, 12); // the ground set is 12 tiles to a row
}

TEST(GroundTilesTest, TheDemoMapFindsEveryPictureItDraws) {
    const tool_tests::MapTiles map = tool_tests::mapTiles(kRoot + "/worlds/maps/battlefield.json");
    ASSERT_TRUE(map.loaded) << "no demo map";
    for (const tool_tests::MapTiles::Set& set : map.sets)
        EXPECT_TRUE(load("worlds/maps/" + set.image).loaded()) << "set image of " << set.name;
    for (const tool_tests::MapTiles::Drawn& tile : map.drawn) {
        const Picture p = load(tile.picture);
        EXPECT_TRUE(p.loaded()) << tile.picture;
        EXPECT_TRUE(p.w == kTile && p.h == kTile) << tile.picture << " is " << p.w << " x " << p.h;
    }
    EXPECT_GT(map.drawn.size(), 24u * 16u);
}

// In every world's ground set, each road picture's edge, where it has an exit, is the same line
// of pixels as the facing edge of every road picture that can join it; where it has none, it is
// that world's plain ground.
TEST(GroundTilesTest, RoadPicturesMeetTheirNeighboursSeamlessly) {
    enum { L = 1, R = 2, U = 4, D = 8 };
    const struct {
        int local, exits;
    } roads[] = {{0, R | D},          {1, L | D},      {2, R | U},      {3, L | U},  {12, R | U | D},
                 {13, L | U | D},     {14, L | R | D}, {15, L | R | U}, {24, L | R}, {25, U | D},
                 {26, L | R | U | D}, {36, L | R},     {37, L | R},     {38, U | D}, {39, U | D}};
    for (const std::string set : {"world1", "world2", "world3", "world4"}) {
        SCOPED_TRACE(set);
        const Picture grass = load(groundName(5, set));
        ASSERT_TRUE(grass.loaded());
        auto edge = [](const Picture& p, int side) {
            std::vector<Uint32> line;
            for (int i = 0; i < kTile; ++i)
                line.push_back(side == L   ? p.at(0, i)
                               : side == R ? p.at(kTile - 1, i)
                               : side == U ? p.at(i, 0)
                                           : p.at(i, kTile - 1));
            return line;
        };
        // plain ground tiles the field: its opposite edges match
        EXPECT_EQ(edge(grass, R), edge(grass, L));
        EXPECT_EQ(edge(grass, D), edge(grass, U));
        const int facing[][2] = {{R, L}, {D, U}};
        for (const auto& a : roads) {
            const Picture pa = load(groundName(a.local, set));
            ASSERT_TRUE(pa.loaded()) << a.local;
            for (int side : {L, R, U, D}) {
                if (!(a.exits & side)) {
                    EXPECT_EQ(edge(pa, side), edge(grass, side))
                        << "road " << a.local << " leaks out of side " << side;
                }
            }
            for (const auto& b : roads) {
                const Picture pb = load(groundName(b.local, set));
                for (const auto& f : facing) {
                    if ((a.exits & f[0]) && (b.exits & f[1])) {
                        EXPECT_EQ(edge(pa, f[0]), edge(pb, f[1]))
                            << "road " << a.local << " into road " << b.local;
                    }
                }
            }
        }
    }
}

} // namespace
