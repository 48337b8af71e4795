/*
 * Lays out thumbnails of the PNGs under a root, one sheet image per folder, on a grid six cells
 * wide. writeContactSheets first walks the whole tree and groups the paths by folder, then hands
 * each group to sheet, which draws and saves it. Only folders with at least one PNG get a group,
 * so sheet never sees an empty list.
 */
#include "ContactSheet.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <vector>

namespace artgen {
namespace {

constexpr int kCell = 200; // thumbnail box
constexpr int kLabel = 18; // name strip under it
constexpr int kColumns = 6;

bool sheet(const std::string& folder, const std::vector<std::filesystem::path>& files,
           const std::string& out) {
    // Rounds up so a part-filled last row still counts: 7 files give (7 + 5) / 6 = 2 rows, 436
    // pixels high.
    int rows = static_cast<int>((files.size() + kColumns - 1) / kColumns);
    int w = kColumns * kCell, h = rows * (kCell + kLabel);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    // a checkerboard shows transparency
    for (int y = 0; y < h; y += 16)
        for (int x = 0; x < w; x += 16) {
            double v = ((x + y) / 16) % 2 ? 0.8 : 0.9;
            cairo_set_source_rgb(cr, v, v, v);
            cairo_rectangle(cr, x, y, 16, 16);
            cairo_fill(cr);
        }
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 11);
    for (size_t i = 0; i < files.size(); ++i) {
        double cx = static_cast<double>(i % kColumns) * kCell;
        double cy = static_cast<double>(i / kColumns) * (kCell + kLabel);
        cairo_surface_t* pic = cairo_image_surface_create_from_png(files[i].string().c_str());
        // A picture that cannot be read leaves its cell blank but still gets its name strip, and
        // does not change the result.
        if (cairo_surface_status(pic) == CAIRO_STATUS_SUCCESS) {
            int pw = cairo_image_surface_get_width(pic), ph = cairo_image_surface_get_height(pic);
            // Shrinks to leave a 4 pixel margin but never enlarges: 960 by 640 gives k = 0.2, so
            // 192 by 128 centred in the cell.
            double k = std::min(1.0, (kCell - 8.0) / std::max(pw, ph));
            cairo_save(cr);
            cairo_translate(cr, cx + (kCell - pw * k) / 2, cy + (kCell - ph * k) / 2);
            cairo_scale(cr, k, k);
            cairo_set_source_surface(cr, pic, 0, 0);
            cairo_paint(cr);
            cairo_restore(cr);
        }
        cairo_surface_destroy(pic);
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
        // A name too long for its cell runs to the right, where the next cell's strip, drawn
        // later, covers the excess.
        cairo_rectangle(cr, cx, cy + kCell, kCell, kLabel);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_move_to(cr, cx + 4, cy + kCell + 13);
        cairo_show_text(cr, files[i].filename().string().c_str());
    }
    cairo_destroy(cr);
    bool ok = cairo_surface_write_to_png(s, out.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    if (!ok) std::fprintf(stderr, "artgen: cannot write sheet %s for %s\n", out.c_str(), folder.c_str());
    return ok;
}

} // namespace

bool writeContactSheets(const std::string& root, const std::string& outDir) {
    std::map<std::string, std::vector<std::filesystem::path>> byFolder;
    std::error_code ec;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root, ec)) {
        if (!e.is_regular_file() || e.path().extension() != ".png") continue;
        // Pictures directly in root get the folder ".", which becomes "top" below.
        std::string folder = std::filesystem::relative(e.path().parent_path(), root).generic_string();
        byFolder[folder].push_back(e.path());
    }
    std::filesystem::create_directories(outDir, ec);
    bool ok = true;
    for (auto& [folder, files] : byFolder) {
        // Directory walks come in no fixed order, so sorting keeps each sheet's layout steady
        // between runs.
        std::sort(files.begin(), files.end());
        std::string name = folder == "." ? "top" : folder;
        std::replace(name.begin(), name.end(), '/', '_');
        // sheet stands before && ok so that one failure does not skip the remaining folders.
        ok = sheet(folder, files, outDir + "/" + name + ".png") && ok;
    }
    return ok;
}

} // namespace artgen
