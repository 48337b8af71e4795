// Every phone and tablet shape from 4:3 to 21:9, with every level map the game ships: the
// battlefield lies wholly in the window, no opaque part of the HUD lies over a tile that is
// played on (a road, a gate, a start, a build plot or a decoration that may become one), the
// frame meets the map, and the ground is drawn without a dark seam between tiles.
#include "play/FieldLayout.h"
#include "battlefield/TileMapLayer.h"
#include "data/XMLDocumentManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LabelBMFont.h"
#include "iFunction.h"
#include "play/GameLayer.h"
#include "play/InterfaceLayer.h"
#include "program/GameApplication.h"
#include "program/GameSingletons.h"
#include "progress/GlobalVariable.h"
#include "shell/intScene.h"
#include "support/EngineTest.h"
#include "support/FramePixels.h"
#include "support/TempDir.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using engine::Rect;
using engine::Size;

// Phones from 16:9 to 21:9, tablets at 16:10 and 4:3, and the design's own 3:2.
const Size kWindows[] = {{800, 480},   {854, 480},   {1280, 720},  {1600, 720}, {1170, 540},
                         {2340, 1080}, {2400, 1080}, {2520, 1080}, {1280, 800}, {1920, 1200},
                         {1024, 768},  {2048, 1536}, {960, 640}};

// A file that cannot be opened yields an empty string, not an error; `everyMap` then finds no map
// name in it and passes over it.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Both extents must be positive before they are multiplied, since two negative ones would give a
// positive area. Boxes that only share an edge, such as x 0 to 10 and x 10 to 20, give 0, so a HUD
// part may stand flush against a tile.
float overlap(const Rect& a, const Rect& b) {
    const float w = std::min(a.getMaxX(), b.getMaxX()) - std::max(a.getMinX(), b.getMinX());
    const float h = std::min(a.getMaxY(), b.getMaxY()) - std::max(a.getMinY(), b.getMinY());
    return w > 0 && h > 0 ? w * h : 0;
}

// Two opposite corners are converted and then sorted, so a mirrored node still gets a positive
// size. The box is exact as long as the node is not turned at an angle.
Rect worldBox(const engine::Node* node) {
    const Size s = node->getContentSize();
    const engine::Point a = node->convertToWorldSpace(engine::Point(0, 0));
    const engine::Point b = node->convertToWorldSpace(engine::Point(s.width, s.height));
    return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

// The name serves only the failure messages; the box is in world coordinates, the same space the
// tile rectangles are built in.
struct Part {
    std::string name;
    Rect box;
};

// Every picture and text the HUD shows, with where it lies on the window.
void collectParts(const engine::Node* node, std::vector<Part>& out) {
    for (const engine::Node* child : node->getChildren()) {
        // A hidden node takes its whole subtree with it, so visible children of a hidden parent
        // are not collected.
        if (!child->isVisible()) continue;
        if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child))
            out.push_back({"sprite z" + std::to_string(sprite->getZOrder()), worldBox(sprite)});
        else if (const auto* label = dynamic_cast<const engine::LabelBMFont*>(child))
            out.push_back({"label \"" + label->getString() + "\"", worldBox(label)});
        // The descent goes on below sprites and labels too, and through plain container nodes,
        // which add no box of their own.
        collectParts(child, out);
    }
}

// The tiles of one map that are played on, by column and row.
struct PlayTiles {
    std::string map;
    int columns = 0, rows = 0;
    // Rows count from the top of the map. A set, because neighbouring 2 by 2 plots and start
    // points can name the same tile twice.
    std::set<std::pair<int, int>> tiles;
};

// Joins two sources: the map file gives the tile types, while the start points stand only in the
// level's XML text.
PlayTiles playTilesOf(const std::string& map, const std::string& levelText) {
    PlayTiles out;
    out.map = map;
    engine::RefPtr<TileMapLayer> layer(new TileMapLayer("worlds/maps/" + map, 960, 640));
    out.columns = layer->getColumnCount();
    out.rows = layer->getRowCount();
    for (int c = 0; c < out.columns; ++c)
        for (int r = 0; r < out.rows; ++r) {
            const STileTypeData* t = layer->getTileTypeData(c, r);
            const bool area = t->function == TILE_TOWER_AREA || t->function == TILE_DECORATE;
            if (t->function == TILE_ROAD || t->function == TILE_ROAD_ONE_WAY || t->function == TILE_END_POINT)
                out.tiles.insert({c, r});
            // A plot is marked on one tile but covers a 2 by 2 block to the right and down: one at
            // (3, 4) adds (3, 4), (3, 5), (4, 4) and (4, 5).
            if (area)
                for (int dc = 0; dc < 2; ++dc)
                    for (int dr = 0; dr < 2; ++dr) out.tiles.insert({c + dc, r + dr});
        }
    // Matches only where indexY follows indexX with nothing but white space between; a level file
    // must keep that order for its starts to be checked. indexX="0" indexY="3" adds tile (0, 3).
    static const std::regex start("indexX=\"(\\d+)\"\\s+indexY=\"(\\d+)\"");
    for (std::sregex_iterator i(levelText.begin(), levelText.end(), start), end; i != end; ++i)
        out.tiles.insert({std::stoi((*i)[1]), std::stoi((*i)[2])});
    return out;
}

class FieldLayoutTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        closeGameSingletons();
        engine::AudioEngine::setInstance(std::make_unique<engine::NullAudioEngine>());
        // The first level, offering every item, so the HUD shows all it ever shows.
        std::string level = readFile(std::string(BRINDLECAST_SOURCE_RESOURCES) + "/worlds/levels/level1.xml");
        // The pattern runs to the next quote, so only the attribute's value is swapped and the
        // rest of the level stays as shipped.
        level = std::regex_replace(level, std::regex("items=\"[^\"]*\""), "items=\"1\"");
        level = std::regex_replace(level, std::regex("guideEnemy=\"[^\"]*\""), "guideEnemy=\"\"");
        overlay.write("worlds/levels/level1.xml", level);
        // Kept so that `TearDown` can put the paths back for the tests that run afterwards.
        m_paths = engine::FileUtils::instance()->getSearchPaths();
        // The overlay comes first, so the edited level1.xml is found before the shipped one; other
        // resources still come from the source folder.
        engine::FileUtils::instance()->setSearchPaths({overlay.path(), BRINDLECAST_SOURCE_RESOURCES});
        engine::FileUtils::instance()->setWritablePath(documents.path());
        prepareResource();
        GlobalVariable::instance()->setCurrentLevel(0);
    }
    void TearDown() override {
        // The order matters: the level and the scene are let go and the pool drained while the
        // singletons still stand, because layers waiting in the pool are destroyed only by the
        // drain.
        game.reset();
        director()->purge();
        engine::AutoreleasePool::current().drain();
        closeGameSingletons();
        engine::AudioEngine::shutdown();
        engine::FileUtils::instance()->setSearchPaths(m_paths);
        engine::FileUtils::instance()->setWritablePath("");
        EngineTest::TearDown();
    }
    // Replaces the previous level, so one test can go through many windows. With `draw` a real
    // software frame is set up for reading pixels; without it only the window size is set, which
    // is enough for checking positions.
    void startLevel(Size window, bool draw) {
        game.reset();
        director()->purge();
        if (draw)
            useSoftwareRenderer(static_cast<int>(window.width), static_cast<int>(window.height));
        else
            director()->setWinSize(window);
        GameApplication::fitToFrame(window.width, window.height);
        // An empty scene runs for one frame first, so that the director has a running scene to
        // which the level can be added below.
        director()->runWithScene(engine::Scene::create());
        frames(1);
        game = new GameLayer(0, 0);
        intScene::ResizeLayerForRetina(game.get());
        director()->getRunningScene()->addChild(game.get());
    }
    // Computes the expected place of the field anew from the loaded map's measurements, for
    // comparison with where the nodes really stand. Needs `startLevel` first, as `game` is null
    // before it.
    FieldLayout layout_() {
        TileMapLayer* field = game->getTileMap();
        return layoutField(playArea(), getRetinaRatio(), field->getColumnCount(), field->getRowCount(),
                           field->getTileWidth());
    }
    // Only the origin is converted to world space; the size is taken as it is, which holds while
    // the game layer itself is not scaled.
    Rect fieldOnScreen() {
        const FieldLayout layout = layout_();
        return Rect(game->convertToWorldSpace(layout.field.origin), layout.field.size);
    }
    // Every level map the game ships, with its start tiles.
    static std::vector<PlayTiles> everyMap() {
        std::vector<PlayTiles> maps;
        const std::string folder = std::string(BRINDLECAST_SOURCE_RESOURCES) + "/worlds/levels";
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string text = readFile(entry.path().string());
            std::smatch m;
            // Files that name no map are skipped. Two levels sharing a map give two entries, each
            // with its own start tiles.
            if (std::regex_search(text, m, std::regex("map=\"([^\"]+)\"")))
                maps.push_back(playTilesOf(m[1], text));
        }
        return maps;
    }

    testing_support::TempDir overlay, documents;
    std::vector<std::string> m_paths;
    engine::RefPtr<GameLayer> game;
};

TEST_F(FieldLayoutTest, NoPlayedTileOfAnyMapLiesUnderTheInterfaceOnAnyWindow) {
    const std::vector<PlayTiles> maps = everyMap();
    // A floor on the count: if no level files were read, the tile loop below would pass without
    // checking anything.
    ASSERT_GE(maps.size(), 72u);
    for (const Size window : kWindows) {
        SCOPED_TRACE(std::to_string(int(window.width)) + "x" + std::to_string(int(window.height)));
        startLevel(window, false);
        TileMapLayer* field = game->getTileMap();
        const float r = getRetinaRatio();
        const FieldLayout layout = layout_();
        // The level's own map stands where the layout says, in whole points, wholly in view.
        const Rect mapOnScreen = fieldOnScreen();
        const engine::Point corner = field->convertToWorldSpace(engine::Point(0, 0));
        EXPECT_FLOAT_EQ(corner.x, mapOnScreen.getMinX());
        EXPECT_FLOAT_EQ(corner.y, mapOnScreen.getMinY());
        EXPECT_EQ(corner.x, std::floor(corner.x));
        EXPECT_EQ(corner.y, std::floor(corner.y));
        // The node's scale must turn the map's own tile width into the layout's: a tile 80 wide at
        // scale 0.6 has to give a `screenTile` of 48.
        EXPECT_FLOAT_EQ(field->getScale() * static_cast<float>(field->getTileWidth()),
                        static_cast<float>(layout.screenTile));
        EXPECT_GE(mapOnScreen.getMinX(), 0);
        EXPECT_GE(mapOnScreen.getMinY(), 0);
        EXPECT_LE(mapOnScreen.getMaxX(), window.width);
        EXPECT_LE(mapOnScreen.getMaxY(), window.height);
        const engine::Point origin = mapOnScreen.origin;

        std::vector<Part> parts;
        collectParts(game->getHud(), parts);
        // Guards against an empty HUD, with which no overlap could ever be found.
        ASSERT_GT(parts.size(), 10u);
        // The frame's side strips touch the map's edges: no gap shows between them.
        for (const Part& part : parts) {
            const Rect& b = part.box;
            // A side strip is recognised by having exactly the map's height and bottom edge; other
            // parts are passed over. With the map from x 100 to 900, a strip from 60 to 100 passes
            // and one from 60 to 99 fails.
            if (b.size.height != mapOnScreen.size.height || b.getMinY() != mapOnScreen.getMinY()) continue;
            EXPECT_TRUE(b.getMaxX() == mapOnScreen.getMinX() || b.getMinX() == mapOnScreen.getMaxX())
                << part.name << " at x " << b.getMinX();
        }
        for (const PlayTiles& tiles : maps) {
            const FieldLayout own =
                layoutField(playArea(), r, tiles.columns, tiles.rows, field->getTileWidth());
            // Only the first level is really loaded, so its HUD boxes and field origin can stand
            // for the other maps only if those get the very same field.
            ASSERT_EQ(own.field, layout.field) << tiles.map << " is laid out like the first level's map";
            const float t = static_cast<float>(layout.screenTile);
            for (const auto& [c, row] : tiles.tiles) {
                // Map rows count from the top but world y grows upwards, hence the flip: with 8
                // rows of 60 points, row 0 starts 420 above the origin and row 7 at the origin.
                const Rect tile(origin.x + static_cast<float>(c) * t,
                                origin.y + static_cast<float>(tiles.rows - row - 1) * t, t, t);
                for (const Part& part : parts)
                    ASSERT_EQ(overlap(tile, part.box), 0)
                        << tiles.map << " tile (" << c << ", " << row << ") under " << part.name << " at ("
                        << part.box.getMinX() << ", " << part.box.getMinY() << ") " << part.box.size.width
                        << " x " << part.box.size.height;
            }
        }
    }
}

// A seam is a line of the ground, where two rows or columns of tiles meet, darker than both
// its neighbours nearly all the way across. (Art has dark outlines too, but none runs along a
// tile edge through the whole map.)
bool isSeam(const testing_support::FramePixels& frame, int line, int from, int to, bool row) {
    // Brightness in whole numbers from 0 to 255; the weights add up to 1000.
    auto lum = [&](int x, int y) {
        const engine::Color4B c = frame.at(x, y);
        return (299 * c.r + 587 * c.g + 114 * c.b) / 1000;
    };
    int dark = 0;
    for (int along = from; along < to; ++along) {
        const int x = row ? along : line, y = row ? line : along;
        const int here = lum(x, y);
        // Reads one pixel to either side, so `line` must not be the first or last line of the
        // frame.
        const int before = row ? lum(x, y - 1) : lum(x - 1, y);
        const int after = row ? lum(x, y + 1) : lum(x + 1, y);
        // Both neighbours must be brighter by more than 24: a pixel of 40 counts between 70 and
        // 65, but not between 70 and 64. A plain step from light to dark ground is therefore no
        // seam.
        dark += here + 24 < before && here + 24 < after;
    }
    // More than nine tenths, without fractions: over 800 pixels at least 721 must be dark. An
    // empty range is never a seam.
    return dark * 10 > (to - from) * 9;
}

TEST_F(FieldLayoutTest, TheGroundHasNoSeamOnAnyWindow) {
    for (const Size window : kWindows) {
        SCOPED_TRACE(std::to_string(int(window.width)) + "x" + std::to_string(int(window.height)));
        startLevel(window, true);
        director()->drawScene();
        const auto frame = testing_support::FramePixels::read(*director()->renderer());
        // One pixel per point is what lets world coordinates be used directly as pixel positions
        // below.
        ASSERT_EQ(frame.width, int(window.width));
        const Rect map = fieldOnScreen();
        // Window rows count from the top.
        const int x0 = static_cast<int>(map.getMinX()), x1 = static_cast<int>(map.getMaxX());
        // The flip swaps the ends: in a window 480 high, a map from y 40 to 430 covers window rows
        // 50 to 440.
        const int y0 = static_cast<int>(window.height - map.getMaxY());
        const int y1 = static_cast<int>(window.height - map.getMinY());
        // Window rows count from the top; the lines on either side of each tile edge.
        TileMapLayer* field = game->getTileMap();
        // Starts at 1 because only edges between two tiles are of interest; the map's outer edge
        // meets the frame.
        for (int c = 1; c < field->getColumnCount(); ++c) {
            const int x =
                static_cast<int>(std::lround(field->convertToWorldSpace(field->getTilePosition(c, 0)).x));
            for (int line = x - 1; line <= x; ++line)
                EXPECT_FALSE(isSeam(frame, line, y0, y1, false)) << "a dark column at x " << line;
        }
        for (int r = 1; r < field->getRowCount(); ++r) {
            // Row r - 1 lies above row r, so its lower edge is the one the two share.
            const float top = field->convertToWorldSpace(field->getTilePosition(0, r - 1)).y;
            const int y = static_cast<int>(window.height - std::lround(top));
            // With the edge at world y 300 in a window 480 high, `y` is 180: row 179 lies just
            // above the edge and row 180 just below it.
            for (int line = y - 1; line <= y; ++line)
                EXPECT_FALSE(isSeam(frame, line, x0, x1, true)) << "a dark row at y " << line;
        }
    }
}

} // namespace
