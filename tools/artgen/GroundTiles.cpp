#include "GroundTiles.h"

#include "ArtKit.h"
#include "PictureBook.h"

#include <cmath>
#include <functional>

namespace artgen {
namespace {

constexpr int kTile = 40;
const Colour kOutline = rgb(0x2a1a12);
const Colour kGrass = rgb(0x6b8f3a), kGrassDark = rgb(0x4f6e2a), kGrassLight = rgb(0x8fb04e);
const Colour kDirt = rgb(0xc09062), kDirtDark = rgb(0x8a5e38), kDirtLight = rgb(0xd8ae80);

enum Exit { Left = 1, Right = 2, Up = 4, Down = 8 };

// The ground set is laid out 12 tiles to a row (a 480 × 400 image), as the maps declare it.
constexpr int kGroundColumns = 12, kGroundRows = 10;
constexpr int kSceneryColumns = 4, kSceneryRows = 4;

// A fixed scatter, so every grass tile is the same picture and regenerating changes nothing.
double scatter(int seed) {
    unsigned v = static_cast<unsigned>(seed) * 2654435761u;
    v ^= v >> 13;
    v *= 0x5bd1e995u;
    v ^= v >> 15;
    return static_cast<double>(v % 10000u) / 10000.0;
}

void grass(Canvas& c) {
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, kTile, kTile);
    c.fillSolid(kGrass);
    // Tufts stay clear of the edges: neighbouring tiles then meet on plain grass, no seam.
    // Few and faint: the one grass tile repeats over the whole field, and bold tufts would
    // show the grid.
    for (int i = 0; i < 5; ++i) {
        const double x = 5 + scatter(i * 3 + 1) * 30, y = 7 + scatter(i * 3 + 2) * 28;
        cairo_move_to(cr, x - 2.5, y);
        cairo_line_to(cr, x - 1, y - 4);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 0.5, y - 5);
        cairo_move_to(cr, x + 2.5, y);
        cairo_line_to(cr, x + 2, y - 3.5);
        const Colour& tuft = i % 2 ? kGrassDark : kGrassLight;
        c.stroke(Colour{tuft.r, tuft.g, tuft.b, 0.55}, 1.1);
    }
}

// The road band runs through the tile centre towards each exit. Arms reach past the edge and
// the tile clips them, so the band meets its neighbour's band at the same width and offsets.
void roadBand(Canvas& c, int exits, double width, const Colour& colour) {
    cairo_t* cr = c.cr();
    const double mid = kTile / 2.0;
    const struct {
        int exit;
        double x, y;
    } arms[4] = {{Left, -20, mid}, {Right, kTile + 20, mid}, {Up, mid, -20}, {Down, mid, kTile + 20}};
    for (const auto& arm : arms) {
        if (!(exits & arm.exit)) continue;
        cairo_move_to(cr, mid, mid);
        cairo_line_to(cr, arm.x, arm.y);
    }
    c.stroke(colour, width);
}

void road(Canvas& c, int exits) {
    grass(c);
    roadBand(c, exits, 30, kOutline);
    roadBand(c, exits, 26, kDirtDark);
    roadBand(c, exits, 22, kDirt);
    cairo_t* cr = c.cr();
    // Lit from the top left: a lighter streak along the upper side of the band's middle.
    cairo_move_to(cr, 13, 16);
    cairo_line_to(cr, 19, 15);
    c.stroke(kDirtLight, 2);
    // Pebbles near the middle only, where every shape has dirt.
    const double pebbles[3][2] = {{16, 23}, {24, 18}, {22, 26}};
    for (const auto& p : pebbles) {
        c.circle(p[0], p[1], 1.4);
        c.fillSolid(kDirtDark);
    }
}

// An arrow painted on the road, pointing the only way the road may be walked.
void oneWay(Canvas& c, int dx, int dy) {
    road(c, dx != 0 ? (Left | Right) : (Up | Down));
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
    c.stroke(rgb(0xfff3b0), 2.5);
}

// Where the zombies leave the field: a stone gatehouse filling the tile, so a road arriving
// from any side runs up to its wall and into the dark doorway.
void endPoint(Canvas& c) {
    grass(c);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 2, 39);
    cairo_line_to(cr, 2, 14);
    cairo_arc(cr, 20, 14, 18, M_PI, 2 * M_PI);
    cairo_line_to(cr, 38, 39);
    cairo_close_path(cr);
    shade(c, rgb(0xb8b0a4), rgb(0x6c645a), kOutline, 2);
    // joints of the stones, then the doorway
    cairo_move_to(cr, 3, 24);
    cairo_line_to(cr, 9, 24);
    cairo_move_to(cr, 31, 24);
    cairo_line_to(cr, 37, 24);
    cairo_move_to(cr, 3, 33);
    cairo_line_to(cr, 9, 33);
    cairo_move_to(cr, 31, 33);
    cairo_line_to(cr, 37, 33);
    c.stroke(rgb(0x2a1a12, 0.35), 1.2);
    cairo_move_to(cr, 9, 39);
    cairo_line_to(cr, 9, 17);
    cairo_arc(cr, 20, 17, 11, M_PI, 2 * M_PI);
    cairo_line_to(cr, 31, 39);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.08, 0.05, 0.06);
    cairo_fill_preserve(cr);
    c.stroke(kOutline, 1.5);
    // two glowing eyes waiting inside
    c.circle(17, 25, 1.4);
    c.circle(23, 25, 1.4);
    c.fillSolid(rgb(0xffb74d));
}

// Draws local tile number t of the ground set; false for the markers, which stay transparent.
bool groundTile(Canvas& c, int t) {
    switch (t) {
    case 0:
        road(c, Right | Down);
        return true;
    case 1:
        road(c, Left | Down);
        return true;
    case 2:
        road(c, Right | Up);
        return true;
    case 3:
        road(c, Left | Up);
        return true;
    case 12:
        road(c, Right | Up | Down);
        return true;
    case 13:
        road(c, Left | Up | Down);
        return true;
    case 14:
        road(c, Left | Right | Down);
        return true;
    case 15:
        road(c, Left | Right | Up);
        return true;
    case 24:
        road(c, Left | Right);
        return true;
    case 25:
        road(c, Up | Down);
        return true;
    case 26:
        road(c, Left | Right | Up | Down);
        return true;
    case 27:
        endPoint(c);
        return true;
    case 36:
        oneWay(c, 1, 0);
        return true;
    case 37:
        oneWay(c, -1, 0);
        return true;
    case 38:
        oneWay(c, 0, 1);
        return true;
    case 39:
        oneWay(c, 0, -1);
        return true;
    // Plain ground, and the ground under tower areas and decorations: their pictures cover it.
    case 5:
    case 44:
    case 68:
    case 70:
        grass(c);
        return true;
    default:
        return false;
    }
}

// Every number a map may hold: grass, road shapes, end point, one-way roads, the area and
// decoration ground, and the markers of end-point ids and pre-built towers.
const int kGroundLocals[] = {0,  1,  2,  3,  5,  9,  10, 11, 12, 13, 14, 15, 21, 22, 23, 24, 25,
                             26, 27, 33, 34, 35, 36, 37, 38, 39, 44, 46, 47, 58, 59, 68, 70};

void trunk(Canvas& c, double x, double top, double w) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_rectangle(cr, x - w / 2, top, w, 36 - top);
    shade(c, rgb(0x8a5a32), rgb(0x4e3018), kOutline, 1.5);
}

void leafyTree(Canvas& c, const Colour& light, const Colour& dark) {
    groundShadow(c, 21, 36, 13, 3.5, 0.35);
    trunk(c, 20, 24, 6);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    c.circle(14, 20, 9);
    c.circle(26, 20, 9);
    c.circle(20, 12, 10);
    shade(c, light, dark, kOutline, 2);
}

void pineTree(Canvas& c) {
    groundShadow(c, 20, 37, 10, 3, 0.35);
    trunk(c, 20, 30, 5);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 20, 2);
    cairo_line_to(cr, 30, 16);
    cairo_line_to(cr, 26, 16);
    cairo_line_to(cr, 33, 31);
    cairo_line_to(cr, 7, 31);
    cairo_line_to(cr, 14, 16);
    cairo_line_to(cr, 10, 16);
    cairo_close_path(cr);
    shade(c, rgb(0x5f9a4a), rgb(0x2c4e26), kOutline, 2);
}

void deadTree(Canvas& c) {
    groundShadow(c, 20, 37, 9, 2.5, 0.3);
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 20, 37);
    cairo_line_to(cr, 20, 14);
    cairo_move_to(cr, 20, 22);
    cairo_line_to(cr, 11, 12);
    cairo_line_to(cr, 8, 13);
    cairo_move_to(cr, 20, 18);
    cairo_line_to(cr, 29, 8);
    cairo_move_to(cr, 20, 14);
    cairo_line_to(cr, 18, 5);
    c.stroke(kOutline, 6);
    cairo_move_to(cr, 20, 36);
    cairo_line_to(cr, 20, 14);
    cairo_move_to(cr, 20, 22);
    cairo_line_to(cr, 11, 12);
    cairo_line_to(cr, 8, 13);
    cairo_move_to(cr, 20, 18);
    cairo_line_to(cr, 29, 8);
    cairo_move_to(cr, 20, 14);
    cairo_line_to(cr, 18, 5);
    c.stroke(rgb(0x6e5444), 3);
}

void rock(Canvas& c, double scale) {
    groundShadow(c, 20, 34, 14 * scale, 3.5, 0.35);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 20 - 14 * scale, 34);
    cairo_curve_to(cr, 20 - 15 * scale, 34 - 14 * scale, 20 - 4 * scale, 34 - 20 * scale, 20 + 4 * scale,
                   34 - 18 * scale);
    cairo_curve_to(cr, 20 + 13 * scale, 34 - 15 * scale, 20 + 16 * scale, 34 - 6 * scale, 20 + 14 * scale,
                   34);
    cairo_close_path(cr);
    shade(c, rgb(0xb0a898), rgb(0x5e5850), kOutline, 2);
}

void tombstone(Canvas& c) {
    groundShadow(c, 20, 35, 12, 3, 0.35);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 11, 35);
    cairo_line_to(cr, 11, 16);
    cairo_arc(cr, 20, 16, 9, M_PI, 2 * M_PI);
    cairo_line_to(cr, 29, 35);
    cairo_close_path(cr);
    shade(c, rgb(0xa8a4b0), rgb(0x5a5664), kOutline, 2);
    cairo_move_to(cr, 16, 18);
    cairo_line_to(cr, 24, 18);
    cairo_move_to(cr, 16, 23);
    cairo_line_to(cr, 22, 23);
    c.stroke(rgb(0x3a3644), 1.5);
}

void graveCross(Canvas& c) {
    groundShadow(c, 20, 36, 10, 2.5, 0.3);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_rectangle(cr, 17, 8, 6, 28);
    cairo_rectangle(cr, 10, 14, 20, 6);
    shade(c, rgb(0x9a7048), rgb(0x583a20), kOutline, 1.8);
    // a mound of fresh earth in front
    cairo_new_path(cr);
    cairo_move_to(cr, 8, 37);
    cairo_curve_to(cr, 12, 30, 28, 30, 32, 37);
    cairo_close_path(cr);
    shade(c, kDirt, kDirtDark, kOutline, 1.5);
}

void bush(Canvas& c) {
    groundShadow(c, 20, 35, 14, 3, 0.35);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    c.circle(12, 28, 7);
    c.circle(28, 28, 7);
    c.circle(20, 24, 9);
    shade(c, rgb(0x7fae4a), rgb(0x3a5a22), kOutline, 2);
    c.circle(15, 24, 1.6);
    c.circle(25, 26, 1.6);
    c.fillSolid(rgb(0xd04040));
}

void stump(Canvas& c) {
    groundShadow(c, 20, 34, 11, 3, 0.35);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_rectangle(cr, 12, 22, 16, 12);
    shade(c, rgb(0x8a5a32), rgb(0x4e3018), kOutline, 1.8);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 20, 22);
    cairo_scale(cr, 8, 3);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_set_source_rgb(cr, 0.85, 0.68, 0.45);
    cairo_fill_preserve(cr);
    c.stroke(kOutline, 1.5);
}

// Sixteen pictures: the first eight, then the same shapes in the darker dusk greens and greys.
void sceneryTile(Canvas& c, int t) {
    const bool dusk = t >= 8;
    switch (t % 8) {
    case 0:
        leafyTree(c, dusk ? rgb(0x6a8a3e) : rgb(0x86b84e), dusk ? rgb(0x33481e) : rgb(0x3e6a26));
        break;
    case 1:
        pineTree(c);
        break;
    case 2:
        deadTree(c);
        break;
    case 3:
        rock(c, dusk ? 0.7 : 1.0);
        break;
    case 4:
        graveCross(c);
        break;
    case 5:
        tombstone(c);
        break;
    case 6:
        bush(c);
        break;
    default:
        stump(c);
        break;
    }
}

// One tile at (column, row) of a set image.
void atTile(Canvas& c, int index, int perRow, const std::function<void(Canvas&)>& draw) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, (index % perRow) * kTile, (index / perRow) * kTile);
    cairo_rectangle(cr, 0, 0, kTile, kTile);
    cairo_clip(cr);
    cairo_new_path(cr);
    draw(c);
    cairo_restore(cr);
}

// The picture name the battlefield asks for: the set's name twice, then the local number,
// picture column and picture row, each counted from 1.
std::string tileName(const std::string& set, int t, int perRow) {
    return "worlds/maps/" + set + "/" + set + std::to_string(t + 1) + "_C" + std::to_string(t % perRow + 1) +
           "_R" + std::to_string(t / perRow + 1) + ".png";
}

bool drawSet(const std::string& root, const std::string& name, int columns, int rows, const int* locals,
             int count, const std::function<void(Canvas&, int)>& draw) {
    for (int i = 0; i < count; ++i) {
        const int t = locals[i];
        if (!writePicture(root, tileName(name, t, columns), kTile, kTile,
                          [&](Canvas& c) { atTile(c, 0, 1, [&](Canvas& tile) { draw(tile, t); }); }))
            return false;
    }
    // The whole set as one image, which the battlefield loads beside the map.
    return writePicture(root, "worlds/maps/" + name + ".png", columns * kTile, rows * kTile, [&](Canvas& c) {
        for (int i = 0; i < count; ++i)
            atTile(c, locals[i], columns, [&](Canvas& tile) { draw(tile, locals[i]); });
    });
}

// Decorations fill a 2 × 2 area until the player clears it: a thicket, and a heap of rubble.
bool drawDecorations(const std::string& root) {
    auto thicket = [](Canvas& c) {
        cairo_t* cr = c.cr();
        groundShadow(c, 40, 66, 34, 8, 0.4);
        cairo_new_path(cr);
        c.circle(22, 52, 15);
        c.circle(58, 52, 15);
        c.circle(40, 40, 20);
        c.circle(40, 60, 14);
        shade(c, rgb(0x7fae4a), rgb(0x3a5a22), kOutline, 2.5);
        const double berries[4][2] = {{30, 36}, {50, 44}, {24, 54}, {56, 58}};
        for (const auto& b : berries) {
            c.circle(b[0], b[1], 2.2);
            c.fillSolid(rgb(0xd04040));
        }
    };
    auto rubble = [](Canvas& c) {
        cairo_t* cr = c.cr();
        groundShadow(c, 40, 66, 34, 8, 0.4);
        const double stones[5][3] = {{24, 56, 13}, {54, 58, 12}, {40, 44, 14}, {30, 64, 9}, {50, 66, 9}};
        for (const auto& s : stones) {
            cairo_new_path(cr);
            cairo_move_to(cr, s[0] - s[2], s[1] + s[2] * 0.6);
            cairo_line_to(cr, s[0] - s[2] * 0.8, s[1] - s[2] * 0.5);
            cairo_line_to(cr, s[0] + s[2] * 0.2, s[1] - s[2]);
            cairo_line_to(cr, s[0] + s[2], s[1] - s[2] * 0.3);
            cairo_line_to(cr, s[0] + s[2] * 0.9, s[1] + s[2] * 0.6);
            cairo_close_path(cr);
            shade(c, rgb(0xb0a898), rgb(0x5e5850), kOutline, 2);
        }
        // a broken plank across the heap
        cairo_new_path(cr);
        cairo_move_to(cr, 14, 40);
        cairo_line_to(cr, 62, 30);
        cairo_line_to(cr, 64, 37);
        cairo_line_to(cr, 16, 47);
        cairo_close_path(cr);
        shade(c, rgb(0xa8743e), rgb(0x5e3b1c), kOutline, 2);
    };
    return writePicture(root, "UI/game/buildableW1_1.png", 80, 80, thicket) &&
           writePicture(root, "UI/game/buildableW1_2.png", 80, 80, rubble);
}

} // namespace

bool drawGroundTiles(const std::string& root) {
    constexpr int groundCount = static_cast<int>(sizeof kGroundLocals / sizeof kGroundLocals[0]);
    int sceneryLocals[kSceneryColumns * kSceneryRows];
    for (int i = 0; i < kSceneryColumns * kSceneryRows; ++i) sceneryLocals[i] = i;
    return drawSet(root, "world1", kGroundColumns, kGroundRows, kGroundLocals, groundCount,
                   [](Canvas& c, int t) { groundTile(c, t); }) &&
           drawSet(root, "trees", kSceneryColumns, kSceneryRows, sceneryLocals,
                   kSceneryColumns * kSceneryRows, sceneryTile) &&
           drawDecorations(root);
}

} // namespace artgen
