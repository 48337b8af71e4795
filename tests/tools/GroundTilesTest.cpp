// The battlefield tiles in resources/: the demo map finds a picture for every tile it draws,
// and road pictures meet their neighbours without a step in the band or its outline.
#include "PicturePixels.h"

#include <cjson/cJSON.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <vector>

namespace {

const std::string kRoot = BRINDLECAST_RESOURCES;
constexpr int kTile = 40;

using tool_tests::Picture;

Picture load(const std::string& name) {
    return tool_tests::loadPicture(kRoot + "/" + name);
}

std::string groundName(int t, const std::string& set = "world1") {
    return "worlds/maps/" + set + "/" + set + std::to_string(t + 1) + "_C" + std::to_string(t % 12 + 1) +
           "_R" + std::to_string(t / 12 + 1) + ".png";
}

TEST(GroundTilesTest, TheDemoMapFindsEveryPictureItDraws) {
    std::ifstream in(kRoot + "/worlds/maps/battlefield.json");
    ASSERT_TRUE(in) << "no demo map";
    std::stringstream text;
    text << in.rdbuf();
    cJSON* map = cJSON_Parse(text.str().c_str());
    ASSERT_NE(map, nullptr);
    struct Set {
        std::string name;
        int firstgid, columns, count;
    };
    std::vector<Set> sets;
    const cJSON* s;
    cJSON_ArrayForEach(s, cJSON_GetObjectItem(map, "tilesets")) {
        const std::string name = cJSON_GetObjectItem(s, "name")->valuestring;
        EXPECT_TRUE(load("worlds/maps/" + std::string(cJSON_GetObjectItem(s, "image")->valuestring)).loaded())
            << "set image of " << name;
        sets.push_back({name, cJSON_GetObjectItem(s, "firstgid")->valueint,
                        cJSON_GetObjectItem(s, "columns")->valueint,
                        cJSON_GetObjectItem(s, "tilecount")->valueint});
    }
    int layer = 0, drawn = 0;
    const cJSON* l;
    cJSON_ArrayForEach(l, cJSON_GetObjectItem(map, "layers")) {
        const cJSON* g;
        cJSON_ArrayForEach(g, cJSON_GetObjectItem(l, "data")) {
            for (size_t k = 0; k < sets.size(); ++k) {
                const int t = g->valueint - sets[k].firstgid;
                if (t < 0 || t >= sets[k].count) continue;
                // The battlefield draws the ground set on the first layer, scenery on the first three.
                if (layer > 2 || (k == 0 && layer != 0)) continue;
                const std::string& n = sets[k].name;
                const std::string name = "worlds/maps/" + n + "/" + n + std::to_string(t + 1) + "_C" +
                                         std::to_string(t % sets[k].columns + 1) + "_R" +
                                         std::to_string(t / sets[k].columns + 1) + ".png";
                const Picture p = load(name);
                EXPECT_TRUE(p.loaded()) << name;
                EXPECT_TRUE(p.w == kTile && p.h == kTile) << name << " is " << p.w << " x " << p.h;
                ++drawn;
            }
        }
        ++layer;
    }
    EXPECT_GT(drawn, 24 * 16);
    cJSON_Delete(map);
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
