#include "SceneryIndex.h"

#include "ArtKit.h"
#include "PictureBook.h"
#include "SceneryTiles.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace artgen {
namespace {

constexpr int kScale = 2, kCell = kTile * kScale;
const char* const kBegin = "<!-- scenery table -->";
const char* const kEnd = "<!-- end of scenery table -->";

// What a cell of a set holds: a piece of one tile, the top of a tall piece, the lower half of
// the tall piece above it, or nothing.
std::string cellKind(const ScenerySet& set, int t) {
    const SceneryTile& tile = set.tiles[static_cast<size_t>(t)];
    if (tile.tall) return "tall";
    const int above = t - kSceneryColumns;
    if (above >= 0 && set.tiles[static_cast<size_t>(above)].tall) return "lower";
    return tile.draw ? "single" : "empty";
}

bool drawSheet(const std::string& root, const std::string& dir, const ScenerySet& set) {
    cairo_surface_t* image =
        cairo_image_surface_create_from_png((root + "/worlds/maps/" + set.name + ".png").c_str());
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "artgen: no picture of the %s set in %s\n", set.name.c_str(), root.c_str());
        cairo_surface_destroy(image);
        return false;
    }
    bool ok = true;
    const int side = kCell * kSceneryColumns;
    const bool written = writePicture(dir, "scenery-" + set.name + ".png", side, side, [&](Canvas& c) {
        cairo_t* cr = c.cr();
        for (int t = 0; t < kSceneryColumns * kSceneryRows; ++t) {
            const int x = (t % kSceneryColumns) * kCell, y = (t / kSceneryColumns) * kCell;
            cairo_rectangle(cr, x, y, kCell, kCell);
            c.fillSolid((t + t / kSceneryColumns) % 2 ? rgb(0xd8d2c0) : rgb(0xe8e2d0));
        }
        cairo_save(cr);
        cairo_scale(cr, kScale, kScale);
        cairo_set_source_surface(cr, image, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_paint(cr);
        cairo_restore(cr);
        for (int t = 0; t < kSceneryColumns * kSceneryRows; ++t) {
            const int x = (t % kSceneryColumns) * kCell, y = (t / kSceneryColumns) * kCell;
            const std::string kind = cellKind(set, t);
            const std::string text =
                kind == "lower" ? std::to_string(t) + " (lower half)" : std::to_string(t);
            ok = outlinedText(c, text, kind == "lower" ? 11 : 15, x + (kind == "lower" ? 40 : 13), y + 11,
                              rgb(0xffffff), rgb(0xe0e0e0), rgb(0x202020), 2.5) &&
                 ok;
        }
    });
    cairo_surface_destroy(image);
    return written && ok;
}

std::string table() {
    std::ostringstream out;
    out << kBegin << "\n"
        << "Written by `build/tools/artgen --scenery-index resources docs/modding docs/modding.md` (`make "
           "assets`); do not edit by hand.\n\n"
        << "| set | world | image | one-tile pieces | tall pieces (index: its lower half) | empty | sheet |\n"
        << "|---|---|---|---|---|---|---|\n";
    for (const ScenerySet& set : scenerySets()) {
        std::string single, tall, empty;
        for (int t = 0; t < static_cast<int>(set.tiles.size()); ++t) {
            const std::string kind = cellKind(set, t);
            auto add = [](std::string& list, const std::string& item) {
                list += (list.empty() ? "" : ", ") + item;
            };
            if (kind == "single") add(single, std::to_string(t));
            if (kind == "tall") add(tall, std::to_string(t) + ": " + std::to_string(t + kSceneryColumns));
            if (kind == "empty") add(empty, std::to_string(t));
        }
        out << "| `" << set.name << "` | " << set.world << " | `" << set.name << ".png`, "
            << kTile * kSceneryColumns << " × " << kTile * kSceneryRows << " | " << single << " | "
            << (tall.empty() ? "none" : tall) << " | " << (empty.empty() ? "none" : empty) << " | ![the "
            << set.name << " set, numbered](modding/scenery-" << set.name << ".png) |\n";
    }
    out << kEnd;
    return out.str();
}

} // namespace

bool writeSceneryIndex(const std::string& root, const std::string& dir, const std::string& page) {
    for (const ScenerySet& set : scenerySets())
        if (!drawSheet(root, dir, set)) return false;
    std::ifstream in(page);
    std::stringstream text;
    text << in.rdbuf();
    std::string body = text.str();
    const size_t begin = body.find(kBegin), end = body.find(kEnd);
    if (begin == std::string::npos || end == std::string::npos || end < begin) {
        std::fprintf(stderr, "artgen: %s has no scenery table markers\n", page.c_str());
        return false;
    }
    body.replace(begin, end + std::string(kEnd).size() - begin, table());
    std::ofstream out(page, std::ios::binary);
    out << body;
    return static_cast<bool>(out);
}

} // namespace artgen
