#include "GroundTiles.h"

#include "BackdropKit.h"
#include "GroundKit.h"
#include "PictureBook.h"
#include "SceneryTiles.h"

#include <cmath>

namespace artgen {
namespace {

using namespace ground;

// The ground set is laid out 12 tiles to a row (a 480 × 400 image), as the maps declare it.
constexpr int kGroundColumns = 12, kGroundRows = 10;

// One arrow on the road, pointing the only way the road may be walked.
void arrowPath(Canvas& c, int dx, int dy) {
    cairo_t* cr = c.cr();
    const double mid = kTile / 2.0;
    cairo_save(cr);
    cairo_translate(cr, mid, mid);
    cairo_rotate(cr, std::atan2(dy, dx));
    cairo_move_to(cr, -7, -6);
    cairo_line_to(cr, 3, 0);
    cairo_line_to(cr, -7, 6);
    cairo_move_to(cr, 0, -6);
    cairo_line_to(cr, 9, 0);
    cairo_line_to(cr, 0, 6);
    cairo_restore(cr);
}

void oneWay(Canvas& c, const GroundLook& look, int dx, int dy) {
    look.ground(c);
    look.road(c, dx != 0 ? (Left | Right) : (Up | Down));
    // On a pale street a light arrow would vanish: the dark rim keeps it readable.
    if (look.arrowOutline.a > 0) {
        arrowPath(c, dx, dy);
        c.stroke(look.arrowOutline, 5);
    }
    arrowPath(c, dx, dy);
    c.stroke(look.arrow, 2.5);
}

// Draws local tile number t of the ground set; false for the markers, which stay transparent.
bool groundTile(Canvas& c, const GroundLook& look, int t) {
    auto road = [&](int exits) {
        look.ground(c);
        look.road(c, exits);
    };
    switch (t) {
    case 0:
        road(Right | Down);
        return true;
    case 1:
        road(Left | Down);
        return true;
    case 2:
        road(Right | Up);
        return true;
    case 3:
        road(Left | Up);
        return true;
    case 12:
        road(Right | Up | Down);
        return true;
    case 13:
        road(Left | Up | Down);
        return true;
    case 14:
        road(Left | Right | Down);
        return true;
    case 15:
        road(Left | Right | Up);
        return true;
    case 24:
        road(Left | Right);
        return true;
    case 25:
        road(Up | Down);
        return true;
    case 26:
        road(Left | Right | Up | Down);
        return true;
    case 27:
        look.ground(c);
        look.gate(c);
        return true;
    case 36:
        oneWay(c, look, 1, 0);
        return true;
    case 37:
        oneWay(c, look, -1, 0);
        return true;
    case 38:
        oneWay(c, look, 0, 1);
        return true;
    case 39:
        oneWay(c, look, 0, -1);
        return true;
    // Plain ground, and the ground under tower areas and decorations: their pictures cover it.
    case 5:
    case 44:
    case 68:
    case 70:
        look.ground(c);
        return true;
    default:
        return false;
    }
}

// Every number a map may hold: ground, road shapes, end point, one-way roads, the area and
// decoration ground, and the markers of end-point ids and pre-built towers.
const std::vector<int> kGroundLocals = {0,  1,  2,  3,  5,  9,  10, 11, 12, 13, 14, 15, 21, 22, 23, 24, 25,
                                        26, 27, 33, 34, 35, 36, 37, 38, 39, 44, 46, 47, 58, 59, 68, 70};

} // namespace

bool drawGroundTiles(const std::string& root) {
    for (const GroundLook& look : groundLooks())
        if (!drawTileSet(root, look.name, kGroundColumns, kGroundRows, kGroundLocals,
                         [&](Canvas& c, int t) { groundTile(c, look, t); }))
            return false;
    for (const ScenerySet& set : scenerySets())
        if (!drawScenerySet(root, set.name, set.tiles)) return false;
    return writeFirstWorldDecorations(root);
}

} // namespace artgen
