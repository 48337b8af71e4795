#include "ToolRun.h"

#include "support/TempDir.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cjson/cJSON.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <tuple>

using tools_testing::runTool;
using tools_testing::shellQuoted;

namespace {

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Each layer's name and tile numbers, as the battlefield's map reader sees them.
std::vector<std::pair<std::string, std::vector<int>>> layersOf(const std::string& json) {
    std::vector<std::pair<std::string, std::vector<int>>> out;
    cJSON* root = cJSON_Parse(json.c_str());
    if (!root) return out;
    const cJSON* layers = cJSON_GetObjectItem(root, "layers");
    for (int i = 0; i < cJSON_GetArraySize(layers); ++i) {
        const cJSON* layer = cJSON_GetArrayItem(layers, i);
        std::vector<int> data;
        const cJSON* d = cJSON_GetObjectItem(layer, "data");
        for (int k = 0; k < cJSON_GetArraySize(d); ++k) data.push_back(cJSON_GetArrayItem(d, k)->valueint);
        out.emplace_back(cJSON_GetObjectItem(layer, "name")->valuestring, data);
    }
    cJSON_Delete(root);
    return out;
}

class MapcTest : public ::testing::Test {
protected:
    tools_testing::ToolResult compile(const std::string& source, const std::string& out) {
        std::string in = m_dir.write("in.map", source);
        return runTool(std::string(BRINDLECAST_MAPC) + " " + shellQuoted(in) + " " + shellQuoted(out));
    }
    testing_support::TempDir m_dir;
};

const char* kHeader = "tileset world1 world1.png 480 400\nmap\n";

TEST_F(MapcTest, RoadShapesAndMarkersCarryTheBattlefieldsLocalNumbers) {
    // A road bending down to the end point, a one-way tile, a tower area with a pre-built
    // bomb tower and a decoration. Tile set 0 starts at 1, so each number is local + 1.
    const std::string grid = "1#>#.\n...#.\nbb.A.\nbbdd.\n..dd.\n";
    const std::string out = m_dir.path() + "out.json";
    auto r = compile(std::string(kHeader) + grid + "end\n", out);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    auto layers = layersOf(readAll(out));
    ASSERT_EQ(layers.size(), 4u);
    const int G = 5 + 1; // plain ground
    // row 0: start (right only → straight 24), road (left-right 24), one-way right (36),
    // corner left-down (1), ground; row 1: ...  up-down (25); row 2: end point (27)
    const std::vector<int> ground = {25, 25, 37, 2, G, G, G, G, 26, G, G, G, G,
                                     28, G,  G,  G, G, G, G, G, G,  G, G, G};
    EXPECT_EQ(layers[0].second, ground);
    std::vector<int> areas(25, 0);
    areas[10] = 44 + 1; // tower area, top-left cell only
    areas[17] = 68 + 1; // decoration, first picture
    EXPECT_EQ(layers[1].second, areas);
    std::vector<int> ids(25, 0);
    ids[0] = 9 + 1;   // the start walks to end point 1
    ids[13] = 9 + 1;  // the end point's own id
    ids[10] = 58 + 1; // pre-built bomb tower
    EXPECT_EQ(layers[3].second, ids);
}

TEST_F(MapcTest, RefusesUnplayableMapsNamingTheTile) {
    struct Case {
        const char* grid;
        const char* message;
    } cases[] = {
        {"1#.#A\n", "start tile at column 0, row 0 has no road to end point 1"},
        {"1#<#A\n", "start tile at column 0, row 0 has no road to end point 1"}, // one-way the wrong way
        {"1###B\n", "start tile at column 0, row 0 walks to end point 1, which the map lacks"},
        {".....\n1#A.#\n", "road tile at column 4, row 1 touches no other road"},
        {"1##A.\n.T...\n.TT..\n", "'T' block at column 1, row 1 is not a whole 2 x 2 block"},
        {"1#A\n1#\n", "grid row of 2 cells, expected 3"},
        {"1#Z\n", "unknown grid character 'Z'"},
        // runs laid side by side, which zombies would cut across: the line and column of the
        // first tile that touches too many (the grid starts on line 3)
        {"1###A\n..#..\n", "line 3, column 3: road touches 3 others side by side"},
        {"....A\n1####\n.###.\n", "line 4, column 2: four road tiles in a square"},
    };
    for (const Case& c : cases) {
        auto r = compile(std::string(kHeader) + c.grid + "end\n", m_dir.path() + "bad.json");
        EXPECT_NE(r.exitCode, 0) << c.grid;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.grid << " gave: " << r.output;
    }
}

// A junction marked '+' may meet three or four runs and takes the shape of its neighbours; a
// spur that leads nowhere keeps no start from its end point.
TEST_F(MapcTest, MarkedJunctionJoinsTheRunsItMeets) {
    const std::string out = m_dir.path() + "junction.json";
    auto r = compile(std::string(kHeader) + "..1..\n..#..\n1#+#A\n..#..\n" + "end\n", out);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    auto layers = layersOf(readAll(out));
    ASSERT_EQ(layers.size(), 4u);
    EXPECT_EQ(layers[0].second[2 * 5 + 2], 26 + 1); // the crossing: left, right, up and down
    EXPECT_EQ(layers[3].second[2 * 5 + 2], 0);      // and no end-point id of its own
}

// The map editor itself must accept what mapc writes and keep every tile.
TEST_F(MapcTest, SampleMapRoundTripsThroughTheMapEditor) {
    if (runTool("command -v tiled").exitCode != 0) GTEST_SKIP() << "the map editor is not installed";
    const std::string compiled = m_dir.path() + "sample.json", exported = m_dir.path() + "exported.json";
    auto r = runTool(std::string(BRINDLECAST_MAPC) + " " + shellQuoted(BRINDLECAST_MAP_SAMPLE) + " " +
                     shellQuoted(compiled));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // The editor counts a tile set's tiles from its picture, so the pictures must exist.
    for (auto [name, w, h] : {std::tuple{"world1.png", 480, 400}, {"trees.png", 160, 160}}) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        IMG_SavePNG(s, (m_dir.path() + name).c_str());
        SDL_FreeSurface(s);
    }
    auto e = runTool("cd " + shellQuoted(m_dir.path()) +
                     " && QT_QPA_PLATFORM=offscreen timeout 60 tiled --export-map json " +
                     shellQuoted(compiled) + " " + shellQuoted(exported));
    ASSERT_EQ(e.exitCode, 0) << e.output;
    auto ours = layersOf(readAll(compiled));
    auto theirs = layersOf(readAll(exported));
    ASSERT_EQ(ours.size(), 4u);
    EXPECT_EQ(ours, theirs);
}

} // namespace
