// What the towers fire, pointing down the picture, and the flame on a burning enemy.
#include "TowerKit.h"

#include "ActorKit.h"
#include "PictureBook.h"

#include <cmath>

namespace artgen {
namespace {

// Bullets point down the picture: the game turns them towards the target at launch.
void arrowShaft(Canvas& c, const Colour& fletch, bool fire) {
    // The tail is at the top and the head is measured up from the bottom edge, so a taller picture
    // gives a longer shaft with the same head.
    cairo_t* cr = c.cr();
    const double cx = c.width() / 2.0;
    // Drawn first, so that the shaft and the fletching lie over the flame at the tail.
    if (fire) {
        c.circle(cx, 8, 6);
        c.fillSolid(rgb(0xff8a20, 0.6));
        c.circle(cx, 7, 3.5);
        c.fillSolid(rgb(0xffe060));
    }
    // The shaft ends 1 inside the head: in the 28 high arrow it stops at 19, while the head runs
    // from 18 to 26.
    limb(c, cx, 4, cx, c.height() - 9, 1.8, rgb(0x8a5a2a), kOutline);
    cairo_move_to(cr, cx, c.height() - 2);
    cairo_line_to(cr, cx - 4, c.height() - 10);
    cairo_line_to(cr, cx + 4, c.height() - 10);
    cairo_close_path(cr);
    shade(c, kIron, kIronDark, kOutline, 1.2);
    // Multiplying by -1 and then 1 mirrors one vane to both sides of the shaft.
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, cx, 4);
        cairo_line_to(cr, cx + s * 4, 2);
        cairo_line_to(cr, cx + s * 4, 9);
        cairo_line_to(cr, cx, 11);
        cairo_close_path(cr);
        shade(c, fletch, mix(fletch, rgb(0x000000), 0.4), kOutline, 1);
    }
}

// A drop with its point trailing at the top and its round end leading. The curves only pull
// towards r, so the drop is about 0.75 * r wide on each side: 4.9 for 6.5.
void blob(Canvas& c, const Colour& colour, double r) {
    const double cx = c.width() / 2.0, cy = c.height() / 2.0;
    cairo_t* cr = c.cr();
    cairo_move_to(cr, cx, 1);
    cairo_curve_to(cr, cx + r, cy - r * 0.2, cx + r, cy + r, cx, cy + r);
    cairo_curve_to(cr, cx - r, cy + r, cx - r, cy - r * 0.2, cx, 1);
    cairo_close_path(cr);
    shade(c, mix(colour, rgb(0xffffff), 0.35), mix(colour, rgb(0x000000), 0.3), kOutline, 1.4);
}

void ball(Canvas& c, const Colour& light, const Colour& dark, double r) {
    // Sitting 1 below the middle leaves room on top: the bomb's ball spans 4 to 20 of its 22, and
    // its fuse starts at 4.
    c.circle(c.width() / 2.0, c.height() / 2.0 + 1, r);
    shade(c, light, dark, kOutline, 1.5);
}

// The size is also the canvas the draw function works in. The arrow, blob and ball helpers adapt
// to it, but shapes with fixed coordinates have to be changed along with it.
struct Bullet {
    const char* file;
    int w, h;
    void (*draw)(Canvas&);
};

// The draw field is a plain function pointer, so the lambdas here cannot capture anything.
const Bullet kBullets[] = {
    {"bulletArrow.png", 10, 28, [](Canvas& c) { arrowShaft(c, rgb(0xe8e0d0), false); }},
    {"bulletFireArrow.png", 14, 30, [](Canvas& c) { arrowShaft(c, rgb(0xb8342a), true); }},
    {"bulletBolt.png", 12, 34, [](Canvas& c) { arrowShaft(c, rgb(0x2f5fae), false); }},
    {"bulletStone.png", 16, 16, [](Canvas& c) { ball(c, kStone, kStoneDark, 6); }},
    {"bulletGlue.png", 16, 20, [](Canvas& c) { blob(c, rgb(0x8fd14f), 6.5); }},
    {"bulletOil.png", 16, 20, [](Canvas& c) { blob(c, rgb(0x3a3440), 6.5); }},
    {"bulletBomb.png", 20, 22,
     [](Canvas& c) {
         ball(c, rgb(0x5a5a62), rgb(0x1a1a20), 8);
         limb(c, 10, 4, 12, 0.5, 1.5, rgb(0xc89a3a), kOutline);
         c.circle(12.5, 1.5, 1.5);
         c.fillSolid(rgb(0xffe060));
     }},
    {"bulletFireBomb.png", 18, 26,
     [](Canvas& c) {
         // a corked bottle of burning pitch, neck up
         c.roundedRect(6, 3, 6, 8, 2);
         shade(c, rgb(0xc08a50), rgb(0x6a4a2a), kOutline, 1.2);
         // Painted after the neck, the body hides the neck's lower edge, which reaches 1 into it.
         c.circle(9, 17, 7);
         shade(c, rgb(0xff9a3a), rgb(0xb8342a), kOutline, 1.5);
     }},
    {"bulletMachine.png", 8, 16,
     [](Canvas& c) {
         // The streak trails above and the round leads below it, in keeping with the downward
         // flight.
         limb(c, 4, 2, 4, 10, 2.5, rgb(0xffe08a), rgb(0xe07a20, 0.8));
         c.circle(4, 12, 2.5);
         shade(c, rgb(0xe8c070), rgb(0x9a6a20), kOutline, 1);
     }},
    {"bulletGunDummy.png", 12, 30,
     [](Canvas& c) {
         // a cartridge, shown where a weapon fires no projectile
         c.roundedRect(2, 2, 8, 18, 2);
         shade(c, rgb(0xe8c070), rgb(0x9a6a20), kOutline, 1.4);
         cairo_move_to(c.cr(), 2, 20);
         // The second control point lies on the end point, which draws both sides into a sharp
         // nose at the bottom.
         cairo_curve_to(c.cr(), 2, 26, 6, 29, 6, 29);
         cairo_curve_to(c.cr(), 6, 29, 10, 26, 10, 20);
         cairo_close_path(c.cr());
         shade(c, rgb(0xd8a070), rgb(0x8a5a30), kOutline, 1.4);
     }},
};

} // namespace

bool writeBullets(const std::string& root) {
    for (const Bullet& b : kBullets)
        if (!writePicture(root, std::string("towers/") + b.file, b.w, b.h, b.draw)) return false;
    return true;
}

// Flames licking up from the feet of a burning enemy, looping.
bool writeBurn(const std::string& root) {
    AnimationSpec animation{"towers/burn", 40, 48, 6, 70, true};
    return writeAnimation(root, animation, [](Canvas& c, int f, int n) {
        cairo_t* cr = c.cr();
        for (int layer = 0; layer < 3; ++layer) {
            const Colour colours[3] = {rgb(0xd8401a, 0.85), rgb(0xff9a2a, 0.9), rgb(0xffe070, 0.95)};
            // Layers are painted from the dark outer flame to the pale core, at scales 1, 0.72 and
            // 0.44, so each leaves a rim of the one before.
            const double scale = 1.0 - 0.28 * layer;
            for (int t = 0; t < 3; ++t) {
                // A whole turn over n frames makes the frame after the last equal the first, so
                // the loop has no seam. The tongues run about a third of a turn apart and do not
                // rise together.
                double phase = 2 * M_PI * (static_cast<double>(f) / n + t * 0.33);
                // The middle tongue gets 8 more height; at its tallest it is 30 + 8 + 8 = 46,
                // still inside the picture's 48.
                double x = 20 + (t - 1) * 10 * scale,
                       hgt = (30 + 8 * std::sin(phase)) * scale + (t == 1 ? 8 : 0);
                // Adding the layer to the phase lets the inner tips lean a little out of step with
                // the outer ones.
                double sway = 3 * std::sin(phase + layer);
                cairo_move_to(cr, x - 8 * scale, c.height());
                cairo_curve_to(cr, x - 9 * scale, c.height() - hgt * 0.5, x + sway, c.height() - hgt * 0.7,
                               x + sway, c.height() - hgt);
                cairo_curve_to(cr, x + sway, c.height() - hgt * 0.6, x + 9 * scale, c.height() - hgt * 0.5,
                               x + 8 * scale, c.height());
                cairo_close_path(cr);
                cairo_set_source_rgba(cr, colours[layer].r, colours[layer].g, colours[layer].b,
                                      colours[layer].a);
                cairo_fill(cr);
            }
        }
    });
}
} // namespace artgen
