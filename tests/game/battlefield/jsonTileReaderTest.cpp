/*
 * Checks what jsonTileReader makes of map files, both small JSON texts written to a temporary
 * folder and maps from other tools kept among the shared fixtures. The constructor takes the path
 * and does the loading; isLoaded tells whether the map was accepted, and the getters are then
 * compared with the expected sizes, layers, tile numbers, tile sets and shapes. Shapes pass
 * through describe, which turns them into short lines that fit in a table. Files that are refused
 * must answer with zeros and empty lists, and leave one log line naming the file.
 */
#include "battlefield/jsonTileReader.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// One line per shape: "rect x,y wxh" (after checking the four corners' order) or
// "polyline x,y p0x,p0y …" / "polygon x,y …".
std::vector<std::string> describe(const std::vector<STileObject>& shapes) {
    std::vector<std::string> lines;
    for (const STileObject& shape : shapes) {
        std::string origin = std::to_string(shape.x) + "," + std::to_string(shape.y);
        if (shape.type == SHAPE_RECTANGLE) {
            // Points are relative to the shape's origin and run (0, 0), (w, 0), (w, h), (0, h).
            // The third point therefore holds the size: a 30 × 40 rectangle prints as "30x40". Any
            // other order gives a text that no expected line matches.
            const auto& p = shape.points;
            bool corners = p.size() == 4 && p[0].x == 0 && p[0].y == 0 && p[1].y == 0 && p[1].x == p[2].x &&
                           p[2].y == p[3].y && p[3].x == 0;
            lines.push_back(corners ? "rect " + origin + " " + std::to_string(p[2].x) + "x" +
                                          std::to_string(p[2].y)
                                    : "rect with wrong corners");
            continue;
        }
        // A shape that is neither a rectangle nor a polyline prints as a polygon. With no points
        // the line ends after the origin.
        std::string line = (shape.type == SHAPE_POLYLINE ? "polyline " : "polygon ") + origin;
        for (const STilePoint& point : shape.points)
            line += " " + std::to_string(point.x) + "," + std::to_string(point.y);
        lines.push_back(line);
    }
    return lines;
}

class JsonTileReaderTest : public testing_support::EngineTest {
protected:
    // Writes the text to a new file and returns its path. The counter gives each call its own
    // name, so maps within one test do not overwrite each other.
    std::string map(const std::string& text) {
        return dir.write("map" + std::to_string(n++) + ".json", text);
    }
    testing_support::TempDir dir;
    int n = 0;
};

// Two layers so that the second one's shapes are read.
std::string twoLayerMap(const std::string& objects, const std::string& tail = "") {
    // The objects go into layer 1, behind a tile layer. The tail is put after the closing brace of
    // the whole document, for testing what follows the JSON.
    return R"({"width":3,"height":2,"tilewidth":40,"tileheight":40,
               "layers":[{"type":"tilelayer","name":"ground","data":[1,2,3,0,5,6]},
                         {"type":"objectgroup","name":"roads","objects":[)" +
           objects + "]}]}" + tail;
}

TEST_F(JsonTileReaderTest, ReadsSizesLayersTilesAndTileSets) {
    // The map mixes in things the reader has to cope with: an unknown key, a fractional tile
    // height of 36.9 that is cut to 36, a layer without a type and a tile set whose number is
    // text.
    jsonTileReader reader(map(R"({"width":3,"height":2,"tilewidth":40,"tileheight":36.9,"unknown":{"a":[1]},
        "layers":[{"type":"tilelayer","name":"ground","data":[1,2,3,0,5,6]},
                  {"type":"objectgroup","name":"roads","objects":[]},
                  {"name":"untyped"}],
        "tilesets":[{"firstgid":1,"image":"ground.png","imagewidth":256,"imageheight":128,"tilewidth":40,
                     "tileheight":40,"margin":2,"spacing":1,"name":"ground"},{"firstgid":"7"}]})")
                              .c_str());
    ASSERT_TRUE(reader.isLoaded());
    EXPECT_EQ(reader.getColumnsCount(), 3);
    EXPECT_EQ(reader.getRowsCount(), 2);
    EXPECT_EQ(reader.getTileWidth(), 40);
    EXPECT_EQ(reader.getTileHeight(), 36);

    std::vector<SLayerData> layers = reader.getLayerLayout();
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_FALSE(layers[0].isNotTileLayer);
    EXPECT_EQ(layers[0].name, "ground");
    EXPECT_TRUE(layers[1].isNotTileLayer);
    EXPECT_TRUE(layers[2].isNotTileLayer); // no "type" is not a tile layer
    EXPECT_EQ(reader.getIndexArray(0), (std::vector<int>{1, 2, 3, 0, 5, 6}));
    EXPECT_TRUE(reader.getIndexArray(1).empty()); // a layer without "data"
    // Index 3 is one past the last layer and -1 lies before the first; both give an empty list.
    EXPECT_TRUE(reader.getIndexArray(3).empty());
    EXPECT_TRUE(reader.getIndexArray(-1).empty());

    ASSERT_EQ(reader.getTileSetSize(), 2);
    TileSetData set = reader.getTileSetData(0);
    EXPECT_EQ(set.firstgid, 1);
    EXPECT_EQ(set.image, "ground.png");
    EXPECT_EQ(set.imagewidth, 256);
    EXPECT_EQ(set.imageheight, 128);
    EXPECT_EQ(set.tilewidth, 40);
    EXPECT_EQ(set.tileheight, 40);
    EXPECT_EQ(set.margin, 2);
    EXPECT_EQ(set.spacing, 1);
    EXPECT_EQ(set.name, "ground");
    EXPECT_EQ(reader.getTileSetData(1).firstgid, 0); // a number written as text is no number
    // Two tile sets exist, so index 2 is out of range and yields a set with default fields.
    EXPECT_EQ(reader.getTileSetData(2).name, "");
}

TEST_F(JsonTileReaderTest, ShapesComeFromRectanglesPolylinesAndPolygons) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> shapes;
    };
    // The size is cut to integers before the shape is chosen: 0.5 × 0 counts as 0 × 0, so the
    // polyline is used, while 0 × 5 is still a rectangle. Points go by position and not by key, so
    // {"y":7,"x":8} reads as 7,8, and a missing coordinate is 0. The s suffix keeps the zero byte
    // and what follows it in the string.
    const Case cases[] = {
        {"rectangle", twoLayerMap(R"({"x":10,"y":20,"width":30,"height":40})"), {"rect 10,20 30x40"}},
        {"one side 0 is still a rectangle",
         twoLayerMap(R"({"x":1,"y":2,"width":0,"height":5})"),
         {"rect 1,2 0x5"}},
        {"fractions truncate toward zero",
         twoLayerMap(R"({"x":12.9,"y":-3.7,"width":0.5,"height":0,"polyline":[{"x":1.9,"y":-2.9}]})"),
         {"polyline 12,-3 1,-2"}},
        {"polyline before polygon",
         twoLayerMap(
             R"({"x":0,"y":0,"width":0,"height":0,"polygon":[{"x":9,"y":9}],"polyline":[{"x":1,"y":2}]})"),
         {"polyline 0,0 1,2"}},
        {"points by position, objects or arrays",
         twoLayerMap(R"({"x":5,"y":6,"polygon":[{"y":7,"x":8},[3,4],[9],{}]})"),
         {"polygon 5,6 7,8 3,4 9,0 0,0"}},
        {"no vertices at all", twoLayerMap(R"({"x":5,"y":6,"width":0,"height":0})"), {"polygon 5,6"}},
        {"several in order",
         twoLayerMap(R"({"x":1,"y":1,"width":2,"height":2},{"x":3,"y":3,"polyline":[]})"),
         {"rect 1,1 2x2", "polyline 3,3"}},
        {"bytes after the closing brace",
         twoLayerMap(R"({"x":4,"y":4,"width":1,"height":1})", "\n\0garbage{[\"x"s),
         {"rect 4,4 1x1"}},
        {"absurd numbers saturate",
         twoLayerMap(R"({"x":1e300,"y":-1e300,"width":0,"height":0})"),
         {"polygon " + std::to_string(INT_MAX) + "," + std::to_string(INT_MIN)}},
    };
    for (const Case& c : cases) {
        // The path is a temporary that dies at the end of this statement, so the reader cannot go
        // on using the pointer afterwards.
        jsonTileReader reader(map(c.text).c_str());
        ASSERT_TRUE(reader.isLoaded()) << c.what;
        EXPECT_EQ(describe(reader.getObjects(1)), c.shapes) << c.what;
        EXPECT_TRUE(reader.getObjects(0).empty()) << c.what; // the tile layer has no objects
        // The map has two layers, so index 2 is out of range and must give no shapes.
        EXPECT_TRUE(reader.getObjects(2).empty()) << c.what;
    }
}

TEST_F(JsonTileReaderTest, AMapWithASingleLayerHasNoShapes) {
    jsonTileReader reader(
        map(R"({"layers":[{"type":"objectgroup","objects":[{"x":1,"y":1,"width":2,"height":2}]}]})").c_str());
    ASSERT_TRUE(reader.isLoaded());
    // The only layer is an object group with a proper 2 × 2 rectangle, and still nothing comes
    // back: shapes in a lone first layer are not reported.
    EXPECT_TRUE(reader.getObjects(0).empty());
}

TEST_F(JsonTileReaderTest, AMapThatDoesNotLoadAnswersWithNothing) {
    struct Case {
        const char* what;
        std::string text;
    };
    // Broken JSON comes first, then valid JSON in layouts the reader refuses. In the cut-string
    // case the last brace belongs to the text "}", so cutting the file there does not leave a
    // complete object.
    const Case cases[] = {
        {"empty", ""},
        {"no closing brace", R"({"width":3,"layers":[)"},
        {"not JSON", "width=3 }"},
        {"not an object", "[{\"width\":3}]"},
        {"brace inside a cut string", R"({"width":3,"name":"}"garbage)"},
        {"infinite", R"({"width":3,"infinite":true,"layers":[{"type":"tilelayer","chunks":[]}]})"},
        {"chunked layer", R"({"width":3,"layers":[{"type":"tilelayer","chunks":[{"data":[1]}]}]})"},
        {"base64 data",
         R"({"width":3,"layers":[{"type":"tilelayer","encoding":"base64","data":"AQAAAA=="}]})"},
        {"compressed data", R"({"width":3,"layers":[{"type":"tilelayer","compression":"zlib","data":[1]}]})"},
        {"data as a string", R"({"width":3,"layers":[{"type":"tilelayer","data":"1,2,3"}]})"},
    };
    for (const Case& c : cases) {
        // The count of exactly one log line further down holds only if the log starts empty for
        // each case.
        clearLog();
        std::string path = map(c.text);
        jsonTileReader reader(path.c_str());
        EXPECT_FALSE(reader.isLoaded()) << c.what;
        // Several of these texts state a width of 3. It must not show through, so a refused map
        // keeps nothing of what was read before the fault was found.
        EXPECT_EQ(reader.getColumnsCount(), 0) << c.what;
        EXPECT_EQ(reader.getRowsCount(), 0) << c.what;
        EXPECT_EQ(reader.getTileWidth(), 0) << c.what;
        EXPECT_EQ(reader.getTileHeight(), 0) << c.what;
        EXPECT_TRUE(reader.getLayerLayout().empty()) << c.what;
        EXPECT_TRUE(reader.getIndexArray(0).empty()) << c.what;
        EXPECT_EQ(reader.getTileSetSize(), 0) << c.what;
        EXPECT_EQ(reader.getTileSetData(0).firstgid, 0) << c.what;
        EXPECT_TRUE(reader.getObjects(1).empty()) << c.what;
        // An assertion, since the next line reads the first entry. One line per refused file, with
        // its path, lets the user tell which map is at fault.
        ASSERT_EQ(logLines().size(), 1u) << c.what;
        EXPECT_NE(logLines()[0].find(path), std::string::npos) << c.what;
    }
    jsonTileReader missing((dir.path() + "nothing.json").c_str());
    EXPECT_FALSE(missing.isLoaded());
    EXPECT_TRUE(missing.getLayerLayout().empty());
    // A null path has to be refused like a missing file, without being read as a string.
    jsonTileReader none(nullptr);
    EXPECT_FALSE(none.isLoaded());
}

// Real maps written by other tools; the expected numbers are the files' own.
TEST_F(JsonTileReaderTest, ReadsThirdPartyMaps) {
    // A layer's index in the file and the shapes expected from it, in file order and in the format
    // of describe.
    struct ObjectLayer {
        int layer;
        std::vector<std::string> shapes;
    };
    struct Case {
        const char* file;
        int columns, rows, tileWidth, tileHeight;
        // Counts layers of both kinds, tile layers and others, because the layer indices below run
        // over all of them.
        size_t layers;
        int tileSets;
        std::vector<ObjectLayer> objectLayers;
    };
    // The objectLayers column must name every layer that yields shapes; a layer left out makes the
    // count check below fail. An entry such as "polygon 87,102" without points stands for an
    // object with neither a size nor a list of points.
    const Case cases[] = {
        {"tileson-margin-space-map.json", 32, 16, 16, 16, 1, 1, {}},
        {"tileson-issue_113-two-tilesets.json", 10, 10, 16, 16, 1, 2, {}},
        {"excalibur-orthogonal-complex.tmj",
         10,
         10,
         16,
         16,
         7,
         1,
         {{4,
           {"polygon 87,102", "rect 47,125 71x18", "rect 27,138 16x16", "rect 40,0 80x17",
            "rect 143,112 16x16"}}}},
        {"excalibur-test-v1.json",
         10,
         10,
         32,
         32,
         5,
         1,
         {{2,
           {"polygon 292,178", "polygon 29,142", "polygon 157,300",
            "polygon 219,250 0,0 24,-14 29,14 56,-14 58,8", "rect 32,228 24x24", "rect 125,12 24x24"}},
          {3, {"polygon 199,96"}},
          {4, {"polyline 172,11 0,0 104,0 140,20 140,89 61,22"}}}},
        {"melonjs-platformer-map1.json",
         50,
         17,
         35,
         35,
         8,
         1,
         {{2,
           {"rect 105,438 35x88", "polygon 910,595", "polygon 945,595", "polygon 805,595", "polygon 770,595",
            "rect 1715,245 35x210"}},
          {3, {"rect 1295,420 420x35", "rect 140,140 210x35"}},
          {4, {"rect 700,350 35x35"}},
          {6, {"rect 945,140 595x35"}},
          {7,
           {"rect 140,175 210x70", "rect 0,525 350x70", "rect 280,455 70x70", "rect 490,525 280x70",
            "rect 840,525 70x70", "rect 980,525 245x70", "polygon 1225,595 0,0 0,-70 70,-140 525,-140 525,0",
            "polyline 560,455 0,0 70,0", "polyline 700,385 0,0 70,0", "polyline 1,35 0,0 0,490"}}}},
        {"pytiled-all_objects.json",
         8,
         6,
         32,
         32,
         2,
         2,
         {{1,
           {"rect 27,23 45x41",
            "polygon 159,82",
            "polygon 109,95",
            "rect 163,91 30x32",
            "rect 183,23 10x22",
            "rect 37,81 57x18",
            "rect 22,53 6x31",
            "rect 35,120 29x24",
            "polygon 89,38 0,0 19,27 19,3 -2,15 25,16",
            "polygon 133,24 0,0 -12,7 -14,-10",
            "polygon 152,19 0,0 -12,0 -6,7 -13,16 3,15 -3,8",
            "polyline 124,90 0,0 -13,41 21,16",
            "polyline 140,163 0,0 -9,20 5,23",
            "polyline 192,128 0,0 10,13 -5,19",
            "rect 111,48 32x32",
            "rect 41,168 32x32",
            "rect 197,59 32x32",
            "rect 32,60 32x32",
            "rect 167,95 32x32",
            "rect 85,142 32x32",
            "rect 81,93 92x19",
            "rect 8,112 92x19",
            "rect 157,78 92x19",
            "rect 2,101 92x19",
            "rect 9,154 92x19",
            "rect 151,1 92x19",
            "rect 4,3 92x19",
            "rect 13,60 92x19",
            "rect 96,130 92x19",
            "polygon 131,53",
            "polygon 72,127",
            "rect 39,131 21x13"}}}},
    };
    for (const Case& c : cases) {
        // The fixture folder comes from a macro set outside this code, so these tests need it
        // defined and the files present.
        std::string path = std::string(BRINDLECAST_SHARED_FIXTURES) + "/tiled-json/" + c.file;
        jsonTileReader reader(path.c_str());
        ASSERT_TRUE(reader.isLoaded()) << c.file;
        EXPECT_EQ(reader.getColumnsCount(), c.columns) << c.file;
        EXPECT_EQ(reader.getRowsCount(), c.rows) << c.file;
        EXPECT_EQ(reader.getTileWidth(), c.tileWidth) << c.file;
        EXPECT_EQ(reader.getTileHeight(), c.tileHeight) << c.file;
        std::vector<SLayerData> layers = reader.getLayerLayout();
        // Stops the test on a mismatch, because the expected layer indices are used further down
        // to index this vector unchecked.
        ASSERT_EQ(layers.size(), c.layers) << c.file;
        EXPECT_EQ(reader.getTileSetSize(), c.tileSets) << c.file;
        for (size_t i = 0; i < layers.size(); ++i) {
            // Every tile layer of these maps is a full grid.
            if (!layers[i].isNotTileLayer) {
                // For the first map this means 32 × 16 = 512 numbers, with empty cells counted
                // too.
                EXPECT_EQ(reader.getIndexArray(static_cast<int>(i)).size(),
                          static_cast<size_t>(c.columns * c.rows))
                    << c.file << " layer " << i;
            }
        }
        // Counts layers that yield at least one shape; the negated empty() adds 1 or 0. An object
        // layer whose list is empty does not count.
        size_t layersWithShapes = 0;
        for (size_t i = 0; i < layers.size(); ++i)
            layersWithShapes += !reader.getObjects(static_cast<int>(i)).empty();
        EXPECT_EQ(layersWithShapes, c.objectLayers.size()) << c.file;
        for (const ObjectLayer& objects : c.objectLayers) {
            // A layer that gives shapes must also be marked as no tile layer, so the two getters
            // have to agree on what it is.
            EXPECT_TRUE(layers[static_cast<size_t>(objects.layer)].isNotTileLayer) << c.file;
            EXPECT_EQ(describe(reader.getObjects(objects.layer)), objects.shapes)
                << c.file << " layer " << objects.layer;
        }
    }
}

TEST_F(JsonTileReaderTest, ThirdPartyTileSetsAndTileNumbers) {
    std::string folder = std::string(BRINDLECAST_SHARED_FIXTURES) + "/tiled-json/";
    jsonTileReader margins((folder + "tileson-margin-space-map.json").c_str());
    // This set is chosen for having a margin and a spacing that differ, 3 and 1, so swapping the
    // two fields would be noticed. The image path stays relative, exactly as the map states it.
    TileSetData set = margins.getTileSetData(0);
    EXPECT_EQ(set.name, "margin-space-tileset");
    EXPECT_EQ(set.image, "../margin-space-tileset.png");
    EXPECT_EQ(set.imagewidth, 158);
    EXPECT_EQ(set.imageheight, 107);
    EXPECT_EQ(set.margin, 3);
    EXPECT_EQ(set.spacing, 1);

    jsonTileReader twoSets((folder + "tileson-issue_113-two-tilesets.json").c_str());
    EXPECT_EQ(twoSets.getTileSetData(0).firstgid, 1);
    // The second set starts at 2, so the first one covers just the number 1.
    EXPECT_EQ(twoSets.getTileSetData(1).firstgid, 2);
    EXPECT_EQ(twoSets.getTileSetData(1).imagewidth, 32);
    // The flipped tile 0x80000002 is beyond int: the JSON integer value saturates.
    std::vector<int> tiles = twoSets.getIndexArray(0);
    // 0x80000002 is 2147483650, three more than INT_MAX, so the tile must appear as INT_MAX and
    // not wrap round to a negative number.
    EXPECT_NE(std::find(tiles.begin(), tiles.end(), INT_MAX), tiles.end());

    // External tile sets ("source") carry only their first number.
    jsonTileReader external((folder + "pytiled-all_objects.json").c_str());
    // The image is expected to be empty because the reader does not follow the reference to the
    // external file.
    EXPECT_EQ(external.getTileSetData(1).firstgid, 49);
    EXPECT_EQ(external.getTileSetData(1).image, "");
}

TEST_F(JsonTileReaderTest, RefusesThirdPartyMapsInFormsItDoesNotRead) {
    std::string folder = std::string(BRINDLECAST_SHARED_FIXTURES) + "/tiled-json/";
    struct Case {
        const char* file;
        const char* reason;
    };
    // The reason is a word the log line must contain. For the zlib map it is "encoded", not the
    // name of the compression.
    const Case cases[] = {
        {"tileson-infinite-chunks.json", "infinite"},
        {"excalibur-test-zlib.json", "encoded"},
    };
    for (const Case& c : cases) {
        clearLog();
        jsonTileReader reader((folder + c.file).c_str());
        EXPECT_FALSE(reader.isLoaded()) << c.file;
        EXPECT_TRUE(reader.getLayerLayout().empty()) << c.file;
        // The line has to give both the file and the reason, so a refusal on other grounds would
        // fail here even though the map is not loaded.
        ASSERT_EQ(logLines().size(), 1u) << c.file;
        EXPECT_NE(logLines()[0].find(c.file), std::string::npos) << logLines()[0];
        EXPECT_NE(logLines()[0].find(c.reason), std::string::npos) << logLines()[0];
    }
}

} // namespace
