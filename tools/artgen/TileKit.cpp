/*
 * Turns drawing callbacks into tile pictures, painting a tile once into a file of its own and
 * again into its cell of the set's sheet. drawScenerySet wraps its sixteen cells in the callback
 * that drawTileSet takes, and both passes go through atTile, which sets the tile's origin and
 * clip. A draw function therefore runs more than once and must paint the same thing again.
 */
#include "TileKit.h"

#include "PictureBook.h"

namespace artgen {
namespace {

// One tile at (column, row) of a set image, clipped so nothing spills into its neighbours.
void atTile(Canvas& c, int index, int perRow, const std::function<void(Canvas&)>& draw) {
    // Index 6 with 4 per row lands at x = 80, y = 40.
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, (index % perRow) * kTile, (index / perRow) * kTile);
    cairo_rectangle(cr, 0, 0, kTile, kTile);
    cairo_clip(cr);
    cairo_new_path(cr);
    draw(c);
    cairo_restore(cr);
}

} // namespace

std::string tileName(const std::string& set, int t, int perRow) {
    return "worlds/maps/" + set + "/" + set + std::to_string(t + 1) + "_C" + std::to_string(t % perRow + 1) +
           "_R" + std::to_string(t / perRow + 1) + ".png";
}

// The first failed write ends the run and leaves earlier pictures on disk. Cells missing from
// `locals` stay unpainted in the sheet.
bool drawTileSet(const std::string& root, const std::string& name, int columns, int rows,
                 const std::vector<int>& locals, const std::function<void(Canvas&, int)>& draw) {
    for (const int t : locals) {
        if (!writePicture(root, tileName(name, t, columns), kTile, kTile,
                          [&](Canvas& c) { atTile(c, 0, 1, [&](Canvas& tile) { draw(tile, t); }); }))
            return false;
    }
    return writePicture(root, "worlds/maps/" + name + ".png", columns * kTile, rows * kTile, [&](Canvas& c) {
        for (const int t : locals) atTile(c, t, columns, [&](Canvas& tile) { draw(tile, t); });
    });
}

bool drawScenerySet(const std::string& root, const std::string& name, const std::vector<SceneryTile>& tiles) {
    std::vector<int> locals;
    for (int t = 0; t < static_cast<int>(tiles.size()); ++t) locals.push_back(t);
    return drawTileSet(root, name, kSceneryColumns, kSceneryRows, locals, [&](Canvas& c, int t) {
        const SceneryTile& own = tiles[static_cast<size_t>(t)];
        if (own.draw) {
            own.draw(c);
            return;
        }
        // the lower half of the tall piece above
        if (t < kSceneryColumns || !tiles[static_cast<size_t>(t - kSceneryColumns)].tall) return;
        // Shifted up one tile, the piece's y = 40 to 80 falls in this cell and the clip cuts off
        // its top.
        cairo_translate(c.cr(), 0, -kTile);
        tiles[static_cast<size_t>(t - kSceneryColumns)].draw(c);
    });
}

// cairo_restore resets the matrix but keeps the path, so a later stroke has an even width.
void ellipsePath(Canvas& c, double cx, double cy, double rx, double ry) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    c.circle(0, 0, 1);
    cairo_restore(cr);
}

void boulderPath(Canvas& c, double cx, double base, double w, double h) {
    cairo_t* cr = c.cr();
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - w, base);
    cairo_curve_to(cr, cx - w * 1.05, base - h * 0.7, cx - w * 0.3, base - h, cx + w * 0.25, base - h * 0.92);
    cairo_curve_to(cr, cx + w * 0.9, base - h * 0.8, cx + w * 1.1, base - h * 0.3, cx + w, base);
    cairo_close_path(cr);
}

// A point at x = 10 lands at 30 when width is 40.
void mirrored(Canvas& c, double width, const std::function<void(Canvas&)>& draw) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, width, 0);
    cairo_scale(cr, -1, 1);
    draw(c);
    cairo_restore(cr);
}

} // namespace artgen
