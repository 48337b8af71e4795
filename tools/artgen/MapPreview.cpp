/*
 * Compiles a map description and pastes its tile pictures onto one cairo surface, which is saved
 * as a PNG. The parsed source gives the size and the tile set names; the compiled map gives the
 * global tile numbers in three layers. The ground goes down in full first, then scenery and areas
 * row by row, so this order decides what covers what. A picture that can't be read doesn't stop
 * the run: its place stays empty, the PNG is still written and the result is false.
 */
#include "MapPreview.h"

#include "../mapc/MapCompiler.h"
#include "TileKit.h"

#include <cairo.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

namespace artgen {
namespace {

// Owns the surfaces it hands out: callers borrow them and must not destroy them, and they last as
// long as the cache.
class PictureCache {
public:
    explicit PictureCache(std::string root) : m_root(std::move(root)) {}
    ~PictureCache() {
        for (auto& [name, surface] : m_pictures) cairo_surface_destroy(surface);
    }
    // A copy would hold the same pointers, and both destructors would release them.
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // Null, with a message, for a picture that cannot be read.
    cairo_surface_t* get(const std::string& name) {
        auto found = m_pictures.find(name);
        if (found != m_pictures.end()) return found->second;
        cairo_surface_t* s = cairo_image_surface_create_from_png((m_root + "/" + name).c_str());
        // cairo hands back an error surface rather than null when loading fails, so the status has
        // to be asked for, and that surface destroyed too.
        if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
            std::fprintf(stderr, "artgen: map preview lacks %s\n", name.c_str());
            cairo_surface_destroy(s);
            s = nullptr;
        }
        // A failure is stored as null, so a missing picture used by many tiles is tried and
        // reported once.
        m_pictures[name] = s;
        return s;
    }

private:
    std::string m_root;
    std::map<std::string, cairo_surface_t*> m_pictures;
};

// The world a map belongs to, from its ground set's name ("world3" → 3).
int worldOf(const mapc::MapSource& source) {
    if (source.tileSets.empty()) return 1;
    const std::string& name = source.tileSets[0].name;
    if (name.rfind("world", 0) != 0) return 1;
    // atoi gives 0 when no digits follow, so "world" falls back to 1 just as "world7" does.
    const int n = std::atoi(name.c_str() + 5);
    return n >= 1 && n <= 4 ? n : 1;
}

} // namespace

bool writeMapPreview(const std::string& root, const std::string& mapFile, const std::string& outPng,
                     int scale) {
    std::ifstream in(mapFile, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    mapc::MapSource source;
    mapc::CompiledMap map;
    std::string error;
    if (!in || !mapc::parseMapSource(text.str(), source, error) || !mapc::compileMap(source, map, error)) {
        std::fprintf(stderr, "artgen: %s: %s\n", mapFile.c_str(), in ? error.c_str() : "cannot read");
        return false;
    }
    const int cols = source.columns(), rows = source.rows(), world = worldOf(source);
    PictureCache pictures(root);
    bool ok = true;
    cairo_surface_t* out =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cols * kTile * scale, rows * kTile * scale);
    cairo_t* cr = cairo_create(out);
    cairo_scale(cr, scale, scale);
    auto draw = [&](const std::string& name, double x, double bottom) {
        cairo_surface_t* s = pictures.get(name);
        if (!s) {
            ok = false;
            return;
        }
        // Pictures hang from their bottom edge, so one taller than a tile rises over the row
        // above: height 100 with bottom 128 starts at y 28.
        cairo_set_source_surface(cr, s, x, bottom - cairo_image_surface_get_height(s));
        // Nearest pixels: smoothing would blend each tile's rim with the nothing beyond it and
        // draw a grid the game does not show.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_paint(cr);
    };
    // the tile picture for a global number, or "" when it belongs to no set
    auto tilePicture = [&](int gid, size_t& set) -> std::string {
        // Searching from the last set down finds the highest first number not above gid. With
        // first numbers 1 and 101, gid 105 belongs to set 1 as its tile 4; a gid below them all
        // has no picture.
        for (size_t k = map.firstGids.size(); k-- > 0;) {
            if (gid < map.firstGids[k]) continue;
            const mapc::TileSetSource& ts = source.tileSets[k];
            set = k;
            return tileName(ts.name, gid - map.firstGids[k], ts.imageWidth / source.tileWidth);
        }
        return "";
    };
    const std::vector<int>& ground = map.layers[0].data;
    const std::vector<int>& areas = map.layers[1].data;
    const std::vector<int>& scenery = map.layers[2].data;
    const int g0 = map.firstGids[0];
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            size_t set = 0;
            const std::string name = tilePicture(ground[static_cast<size_t>(r * cols + c)], set);
            if (!name.empty()) draw(name, c * kTile, (r + 1) * kTile);
        }
    // Row by row from the top, so whatever stands lower on the field is drawn in front.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const size_t i = static_cast<size_t>(r * cols + c);
            size_t set = 0;
            if (scenery[i] && !tilePicture(scenery[i], set).empty())
                draw(tilePicture(scenery[i], set), c * kTile, (r + 1) * kTile);
            // areas are drawn with their lower row, as the battlefield does
            if (r > 0 && areas[i - static_cast<size_t>(cols)]) {
                // An area is read from the row above the one being drawn, which is why row 0 is
                // left out. The number is taken relative to the first set: 44 picks the world's
                // tower base, 68 the first buildable picture and other values the second.
                const int local = areas[i - static_cast<size_t>(cols)] - g0;
                const std::string name = local == 44 ? "towers/towerbase" + std::to_string(world) + ".png"
                                                     : "UI/game/buildableW" + std::to_string(world) + "_" +
                                                           std::to_string(local == 68 ? 1 : 2) + ".png";
                draw(name, c * kTile, (r + 1) * kTile);
            }
        }
    cairo_destroy(cr);
    if (cairo_surface_write_to_png(out, outPng.c_str()) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "artgen: cannot write %s\n", outPng.c_str());
        ok = false;
    }
    cairo_surface_destroy(out);
    return ok;
}

} // namespace artgen
