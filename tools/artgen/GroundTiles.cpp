#include "GroundTiles.h"

#include "ArtKit.h"
#include "PictureBook.h"
#include "SceneryTiles.h"
#include "TileKit.h"

#include <cmath>
#include <functional>
#include <vector>

namespace artgen {
namespace {

enum Exit { Left = 1, Right = 2, Up = 4, Down = 8 };

// The ground set is laid out 12 tiles to a row (a 480 × 400 image), as the maps declare it.
constexpr int kGroundColumns = 12, kGroundRows = 10;

// What one world's ground set is made of. Every world draws the same local numbers with the
// same road geometry, so any map plays on any world; only the materials change.
struct GroundLook {
    std::string name;
    std::function<void(Canvas&)> ground;          // the plain tile
    std::function<void(Canvas&, int exits)> road; // the band, drawn over the ground
    std::function<void(Canvas&)> gate;            // the end point's building
    Colour arrow, arrowOutline;                   // the one-way arrow; outline alpha 0 for none
};

// The road band runs through the tile centre towards each exit. Arms reach past the edge and
// the tile clips them, so the band meets its neighbour's band at the same width and offsets.
void bandPath(Canvas& c, int exits) {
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
}

void roadBand(Canvas& c, int exits, double width, const Colour& colour) {
    bandPath(c, exits);
    c.stroke(colour, width);
}

// Paints `detail` only where a band of `width` lies: the band goes into a group, the detail
// lands on top of it alone, and the group is laid onto the tile.
void insideBand(Canvas& c, int exits, double width, const Colour& base, const std::function<void()>& detail) {
    cairo_t* cr = c.cr();
    cairo_push_group(cr);
    roadBand(c, exits, width, base);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    detail();
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

// Two strips along the band's sides between widths `outer` and `inner`, as a ring stroke.
void bandSides(Canvas& c, int exits, double outer, double inner, const Colour& colour) {
    cairo_t* cr = c.cr();
    cairo_push_group(cr);
    roadBand(c, exits, outer, colour);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    roadBand(c, exits, inner, colour);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

// Stones laid in rows: every row starts a joint on the tile edge and every joint on the edge
// is mortar on both sides, so the stones run on into the next tile without a step.
void pavingStones(Canvas& c, double rowHeight, const std::vector<std::vector<double>>& joints,
                  const Colour& light, const Colour& dark, const Colour& outline, double radius) {
    const int rows = static_cast<int>(kTile / rowHeight);
    for (int r = 0; r < rows; ++r) {
        const std::vector<double>& row = joints[static_cast<size_t>(r) % joints.size()];
        for (size_t k = 0; k < row.size(); ++k) {
            const double x0 = row[k], x1 = k + 1 < row.size() ? row[k + 1] : kTile;
            c.roundedRect(x0 + 1.5, r * rowHeight + 1.5, x1 - x0 - 3, rowHeight - 3, radius);
            shade(c, mix(light, dark, 0.25 * scatter(r * 11 + static_cast<int>(k))), dark, outline, 0.8);
        }
    }
}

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

// The end point's arch: a building filling the tile, so a road arriving from any side runs up
// to its wall and into the dark doorway where two eyes wait.
void archGate(Canvas& c, const Colour& light, const Colour& dark, const Colour& outline,
              const std::function<void()>& joints, const Colour& eyes) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 2, 39);
    cairo_line_to(cr, 2, 14);
    cairo_arc(cr, 20, 14, 18, M_PI, 2 * M_PI);
    cairo_line_to(cr, 38, 39);
    cairo_close_path(cr);
    shade(c, light, dark, outline, 2);
    joints();
    cairo_move_to(cr, 9, 39);
    cairo_line_to(cr, 9, 17);
    cairo_arc(cr, 20, 17, 11, M_PI, 2 * M_PI);
    cairo_line_to(cr, 31, 39);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.08, 0.05, 0.06);
    cairo_fill_preserve(cr);
    c.stroke(outline, 1.5);
    c.circle(17, 25, 1.4);
    c.circle(23, 25, 1.4);
    c.fillSolid(eyes);
}

void stoneJoints(Canvas& c, const Colour& colour) {
    cairo_t* cr = c.cr();
    for (double y : {24.0, 33.0}) {
        cairo_move_to(cr, 3, y);
        cairo_line_to(cr, 9, y);
        cairo_move_to(cr, 31, y);
        cairo_line_to(cr, 37, y);
    }
    c.stroke(colour, 1.2);
}

// Small marks on plain ground keep clear of the edges, so neighbouring tiles meet on the bare
// colour; few and faint, because the one ground tile repeats over the whole field.
void groundMarks(int count, int seed, const std::function<void(double x, double y, int i)>& mark) {
    for (int i = 0; i < count; ++i)
        mark(5 + scatter(seed + i * 3 + 1) * 30, 7 + scatter(seed + i * 3 + 2) * 28, i);
}

// The same for marks that spread up to `reach` either side of their point.
void widerGroundMarks(int count, int seed, double reach,
                      const std::function<void(double x, double y, int i)>& mark) {
    const double from = reach + 2, span = kTile - 2 * from;
    for (int i = 0; i < count; ++i)
        mark(from + scatter(seed + i * 3 + 1) * span, from + scatter(seed + i * 3 + 2) * span, i);
}

// ---- Ashen Fields: grass and a dirt road ----

const Colour kAshOutline = rgb(0x2a1a12);
const Colour kGrass = rgb(0x6b8f3a), kGrassDark = rgb(0x4f6e2a), kGrassLight = rgb(0x8fb04e);
const Colour kDirt = rgb(0xc09062), kDirtDark = rgb(0x8a5e38), kDirtLight = rgb(0xd8ae80);

void grass(Canvas& c) {
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, kTile, kTile);
    c.fillSolid(kGrass);
    groundMarks(5, 0, [&](double x, double y, int i) {
        cairo_move_to(cr, x - 2.5, y);
        cairo_line_to(cr, x - 1, y - 4);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 0.5, y - 5);
        cairo_move_to(cr, x + 2.5, y);
        cairo_line_to(cr, x + 2, y - 3.5);
        const Colour& tuft = i % 2 ? kGrassDark : kGrassLight;
        c.stroke(Colour{tuft.r, tuft.g, tuft.b, 0.55}, 1.1);
    });
}

void dirtRoad(Canvas& c, int exits) {
    roadBand(c, exits, 30, kAshOutline);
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

void stoneGate(Canvas& c) {
    archGate(
        c, rgb(0xb8b0a4), rgb(0x6c645a), kAshOutline, [&] { stoneJoints(c, rgb(0x2a1a12, 0.35)); },
        rgb(0xffb74d));
}

// ---- Mirewater Fen: mud-green ground and a rutted muddy track ----

const Colour kFenOutline = rgb(0x1c1f14);
const Colour kFenGround = rgb(0x55703a), kFenMoss = rgb(0x6e8a44), kFenDark = rgb(0x3e5428);
const Colour kMud = rgb(0x7e6842), kMudDark = rgb(0x4e3e26), kMudWet = rgb(0x4a3a24);

void fenGround(Canvas& c) {
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, kTile, kTile);
    c.fillSolid(kFenGround);
    // damp hollows and moss cushions, then a few blades of sedge
    widerGroundMarks(3, 40, 6, [&](double x, double y, int i) {
        ellipsePath(c, x, y, 4 + 2 * (i % 2), 1.8);
        c.fillSolid(i % 2 ? Colour{kFenDark.r, kFenDark.g, kFenDark.b, 0.5}
                          : Colour{kFenMoss.r, kFenMoss.g, kFenMoss.b, 0.6});
    });
    widerGroundMarks(4, 90, 4, [&](double x, double y, int i) {
        cairo_move_to(cr, x - 2, y);
        cairo_line_to(cr, x - 3, y - 4);
        cairo_move_to(cr, x + 1, y);
        cairo_line_to(cr, x + 2, y - 5);
        c.stroke(i % 2 ? rgb(0x8aa458, 0.6) : rgb(0x34481f, 0.6), 1.1);
    });
}

void mudTrack(Canvas& c, int exits) {
    roadBand(c, exits, 30, kFenOutline);
    roadBand(c, exits, 26, kMudDark);
    roadBand(c, exits, 22, kMud);
    // two wheel ruts following the track round every bend
    bandSides(c, exits, 16, 10, kMudWet);
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 12, 15);
    cairo_line_to(cr, 17, 14);
    c.stroke(rgb(0xa08a5e), 1.6);
    // a small puddle off the middle, holding the teal of the sky
    ellipsePath(c, 23, 24, 3, 1.5);
    c.fillSolid(rgb(0x4f7f70, 0.85));
}

void fenGate(Canvas& c) {
    cairo_t* cr = c.cr();
    // a boathouse of tarred planks: vertical boards instead of stone courses
    archGate(
        c, rgb(0x8a6a44), rgb(0x3e2c1a), kFenOutline,
        [&] {
            for (double x : {6.0, 12.0, 28.0, 34.0}) {
                cairo_move_to(cr, x, 8 + std::fabs(x - 20) * 0.1);
                cairo_line_to(cr, x, 38);
            }
            c.stroke(rgb(0x1c1f14, 0.45), 1.2);
            // moss hanging over the roof edge
            cairo_new_path(cr);
            cairo_arc(cr, 20, 14, 18, M_PI, 2 * M_PI);
            c.stroke(rgb(0x7e9a48), 3);
        },
        rgb(0xe8ff9a));
}

// ---- Sunscorch Town: sand and a cobbled street ----

const Colour kSunOutline = rgb(0x2e1c10);
const Colour kSand = rgb(0xe2c27e), kSandDark = rgb(0xc09a5a), kSandLight = rgb(0xf2dca4);

void sand(Canvas& c) {
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, kTile, kTile);
    c.fillSolid(kSand);
    // wind ripples, each a shallow arc with its sunlit lip above
    widerGroundMarks(4, 200, 5, [&](double x, double y, int) {
        cairo_move_to(cr, x - 4, y);
        cairo_curve_to(cr, x - 2, y - 1.5, x + 2, y - 1.5, x + 4, y);
        c.stroke(Colour{kSandDark.r, kSandDark.g, kSandDark.b, 0.4}, 1.1);
        cairo_move_to(cr, x - 3, y - 1.2);
        cairo_curve_to(cr, x - 1.5, y - 2.4, x + 1.5, y - 2.4, x + 3, y - 1.2);
        c.stroke(Colour{kSandLight.r, kSandLight.g, kSandLight.b, 0.6}, 0.9);
    });
    widerGroundMarks(2, 260, 2, [&](double x, double y, int) {
        c.circle(x, y, 1.2);
        c.fillSolid(rgb(0x9a7448, 0.7));
    });
}

void cobbles(Canvas& c, int exits) {
    roadBand(c, exits, 30, kSunOutline);
    roadBand(c, exits, 26, rgb(0x9a5a34)); // a kerb of baked brick
    insideBand(c, exits, 22, rgb(0x8a6a44), [&] {
        pavingStones(c, 8, {{0, 10, 20, 30}, {0, 6, 15, 26, 34}, {0, 9, 21, 31}, {0, 5, 14, 25, 35}},
                     rgb(0xe8c898), rgb(0xb08656), rgb(0x6a4a2a), 2.5);
    });
}

void adobeGate(Canvas& c) {
    cairo_t* cr = c.cr();
    archGate(
        c, rgb(0xf0cfa0), rgb(0xb07a4a), kSunOutline,
        [&] {
            // a terracotta band round the arch and beam ends under it
            cairo_arc(cr, 20, 14, 14.5, M_PI, 2 * M_PI);
            c.stroke(rgb(0xc2541a), 2.5);
            for (double x : {4.5, 33.5}) {
                c.roundedRect(x, 18, 3, 3, 0.8);
                c.fillSolid(rgb(0x6a4220));
            }
        },
        rgb(0xffca28));
}

// ---- Frostgate City: snow and a cleared flagstone street with frosted edges ----

const Colour kFrostOutline = rgb(0x1a2230);
const Colour kSnow = rgb(0xdfe9f2), kSnowShadow = rgb(0xa9bed4), kSnowLight = rgb(0xffffff);

void snow(Canvas& c) {
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, kTile, kTile);
    c.fillSolid(kSnow);
    // soft drift hollows lit from the top left, and glints
    widerGroundMarks(3, 300, 6, [&](double x, double y, int) {
        cairo_move_to(cr, x - 5, y);
        cairo_curve_to(cr, x - 2, y + 2, x + 2, y + 2, x + 5, y);
        c.stroke(Colour{kSnowShadow.r, kSnowShadow.g, kSnowShadow.b, 0.35}, 1.2);
    });
    widerGroundMarks(3, 340, 2, [&](double x, double y, int) {
        c.circle(x, y, 0.9);
        c.fillSolid(kSnowLight);
    });
}

void flagstones(Canvas& c, int exits) {
    roadBand(c, exits, 30, kFrostOutline);
    roadBand(c, exits, 26, rgb(0x5a6a82));
    insideBand(c, exits, 26, rgb(0x3e4a5e), [&] {
        pavingStones(c, 20, {{0, 20}}, rgb(0xa8b6c8), rgb(0x6a7890), rgb(0x2e3850), 2.5);
    });
    // frost creeping in from the snowbanks: a white rim fading towards the middle
    bandSides(c, exits, 27, 20, rgb(0xf4faff, 0.95));
    bandSides(c, exits, 20, 15, rgb(0xe4f0fa, 0.45));
}

void frostGate(Canvas& c) {
    cairo_t* cr = c.cr();
    archGate(
        c, rgb(0xa8b4c8), rgb(0x4e5a72), kFrostOutline,
        [&] {
            stoneJoints(c, rgb(0x1a2230, 0.4));
            // a cap of snow on the arch, and icicles under its brow
            cairo_new_path(cr);
            cairo_arc(cr, 20, 14, 18, M_PI * 1.05, M_PI * 1.95);
            cairo_arc_negative(cr, 20, 15.5, 15.5, M_PI * 1.9, M_PI * 1.1);
            cairo_close_path(cr);
            shade(c, rgb(0xffffff), rgb(0xc8dcf0), kFrostOutline, 1.2);
            for (int i = 0; i < 4; ++i) {
                const double x = 12 + i * 5.3;
                cairo_move_to(cr, x - 1.6, 6.5 + std::fabs(x - 20) * 0.25);
                cairo_line_to(cr, x, 11 + (i % 2) * 2.5);
                cairo_line_to(cr, x + 1.6, 6.5 + std::fabs(x - 20) * 0.25);
                cairo_close_path(cr);
            }
            c.fillSolid(rgb(0xe8f6ff));
        },
        rgb(0x90caf9));
}

const std::vector<GroundLook>& groundLooks() {
    static const std::vector<GroundLook> looks = {
        {"world1", grass, dirtRoad, stoneGate, rgb(0xfff3b0), rgb(0x000000, 0)},
        {"world2", fenGround, mudTrack, fenGate, rgb(0xe8ff9a), rgb(0x1c1f14, 0.8)},
        {"world3", sand, cobbles, adobeGate, rgb(0xfff6d0), rgb(0x2e1c10, 0.9)},
        {"world4", snow, flagstones, frostGate, rgb(0xffd27a), rgb(0x1a2230, 0.9)},
    };
    return looks;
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
        shade(c, rgb(0x7fae4a), rgb(0x3a5a22), kAshOutline, 2.5);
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
            shade(c, rgb(0xb0a898), rgb(0x5e5850), kAshOutline, 2);
        }
        // a broken plank across the heap
        cairo_new_path(cr);
        cairo_move_to(cr, 14, 40);
        cairo_line_to(cr, 62, 30);
        cairo_line_to(cr, 64, 37);
        cairo_line_to(cr, 16, 47);
        cairo_close_path(cr);
        shade(c, rgb(0xa8743e), rgb(0x5e3b1c), kAshOutline, 2);
    };
    return writePicture(root, "UI/game/buildableW1_1.png", 80, 80, thicket) &&
           writePicture(root, "UI/game/buildableW1_2.png", 80, 80, rubble);
}

} // namespace

bool drawGroundTiles(const std::string& root) {
    for (const GroundLook& look : groundLooks())
        if (!drawTileSet(root, look.name, kGroundColumns, kGroundRows, kGroundLocals,
                         [&](Canvas& c, int t) { groundTile(c, look, t); }))
            return false;
    for (const ScenerySet& set : scenerySets())
        if (!drawScenerySet(root, set.name, set.tiles)) return false;
    return drawDecorations(root);
}

} // namespace artgen
