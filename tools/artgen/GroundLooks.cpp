// Each world's ground and road: grass and a dirt road, fen mud and a rutted track, sand and a
// cobbled street, snow and cleared flagstones; and each world's end-point gate.
#include "GroundKit.h"

#include <cmath>

namespace artgen::ground {
namespace {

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

} // namespace

const std::vector<GroundLook>& groundLooks() {
    static const std::vector<GroundLook> looks = {
        {"world1", grass, dirtRoad, stoneGate, rgb(0xfff3b0), rgb(0x000000, 0)},
        {"world2", fenGround, mudTrack, fenGate, rgb(0xe8ff9a), rgb(0x1c1f14, 0.8)},
        {"world3", sand, cobbles, adobeGate, rgb(0xfff6d0), rgb(0x2e1c10, 0.9)},
        {"world4", snow, flagstones, frostGate, rgb(0xffd27a), rgb(0x1a2230, 0.9)},
    };
    return looks;
}

} // namespace artgen::ground
