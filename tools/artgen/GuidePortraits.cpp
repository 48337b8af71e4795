// The new zombies' guide portraits: each zombie before the dusk field of its world.
#include "PageKit.h"

#include "ActorKit.h"
#include "EnemyPictures.h"
#include "Palette.h"
#include "PictureBook.h"

#include <cmath>

namespace artgen {

namespace {

// ---- guide portraits ----

// The dusk field of the world that brings a zombie, behind that zombie.
void portrait(Canvas& c, const std::string& kind, EnemyView view, double scale, double phase, int world) {
    cairo_t* cr = c.cr();
    const Palette& p = worldPalette(world);
    const double W = c.width(), H = c.height();
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, H * 0.72);
    cairo_pattern_add_color_stop_rgb(sky, 0, p.skyTop.r, p.skyTop.g, p.skyTop.b);
    cairo_pattern_add_color_stop_rgb(sky, 1, p.skyBottom.r, p.skyBottom.g, p.skyBottom.b);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    // the moon at the top left, where the light comes from
    cairo_pattern_t* glow = cairo_pattern_create_radial(34, 28, 8, 34, 28, 44);
    cairo_pattern_add_color_stop_rgba(glow, 0, p.glow.r, p.glow.g, p.glow.b, 0.55);
    cairo_pattern_add_color_stop_rgba(glow, 1, p.glow.r, p.glow.g, p.glow.b, 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    c.circle(34, 28, 12);
    c.fillSolid(p.glow);
    // far hills with a few gravestones and a dead tree, hazy and without outline
    const Colour far = mix(p.skyTop, p.skyBottom, 0.35);
    cairo_move_to(cr, 0, H * 0.66);
    cairo_curve_to(cr, W * 0.25, H * 0.52, W * 0.45, H * 0.62, W * 0.6, H * 0.58);
    cairo_curve_to(cr, W * 0.75, H * 0.54, W * 0.9, H * 0.6, W, H * 0.56);
    cairo_line_to(cr, W, H);
    cairo_line_to(cr, 0, H);
    cairo_close_path(cr);
    c.fillSolid(far);
    const double graves[][2] = {{0.12, 0.6}, {0.2, 0.58}, {0.8, 0.57}, {0.9, 0.58}};
    for (const auto& g : graves) {
        c.roundedRect(W * g[0] - 4, H * g[1] - 9, 8, 12, 3.5);
        c.fillSolid(far);
    }
    cairo_move_to(cr, W * 0.7, H * 0.58);
    cairo_line_to(cr, W * 0.71, H * 0.38);
    cairo_line_to(cr, W * 0.66, H * 0.3);
    cairo_move_to(cr, W * 0.71, H * 0.44);
    cairo_line_to(cr, W * 0.76, H * 0.34);
    c.stroke(far, 2.5);
    // the patch of ground the zombie stands on
    const double feet = H - 12;
    cairo_move_to(cr, -4, H * 0.76);
    cairo_curve_to(cr, W * 0.3, H * 0.68, W * 0.7, H * 0.68, W + 4, H * 0.76);
    cairo_line_to(cr, W + 4, H + 4);
    cairo_line_to(cr, -4, H + 4);
    cairo_close_path(cr);
    shade(c, mix(p.ground, rgb(0xffffff), 0.1), p.groundDark, p.outline, 2);
    // tufts of three blades, a shade darker than the ground
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const double tufts[][3] = {
        {16, 0.86, 1.0}, {52, 0.8, 0.7}, {150, 0.82, 0.9}, {184, 0.9, 1.1}, {30, 0.97, 0.8}};
    for (const auto& t : tufts) {
        const double gx = t[0], gy = H * t[1], k = t[2];
        for (int b = -1; b <= 1; ++b) {
            cairo_move_to(cr, gx + b * 2, gy);
            cairo_curve_to(cr, gx + b * 2, gy - 4 * k, gx + b * 4, gy - 6 * k, gx + b * 5,
                           gy - (b ? 7 : 9) * k);
        }
        c.stroke(mix(p.groundDark, p.outline, 0.25), 1.6);
    }
    drawEnemyPose(c, kind, view, phase, W / 2, feet + 5 * scale, scale);
    // a vignette draws the eye to the middle
    cairo_pattern_t* v = cairo_pattern_create_radial(W / 2, H * 0.55, H * 0.35, W / 2, H * 0.55, W * 0.62);
    cairo_pattern_add_color_stop_rgba(v, 0, 0.05, 0.02, 0.05, 0);
    cairo_pattern_add_color_stop_rgba(v, 1, 0.05, 0.02, 0.05, 0.6);
    cairo_set_source(cr, v);
    cairo_paint(cr);
    cairo_pattern_destroy(v);
}

} // namespace

bool writeGuidePortraits(const std::string& root) {
    struct Guide {
        const char* picture;
        const char* kind;
        EnemyView view;
        double scale, phase;
        int world; // whose field stands behind it: the world that brings it
    };
    // the fast and the low ones show their gait from the side; the rest face the player
    const Guide all[] = {{"guidezombie.png", "zombie", EnemyView::Front, 1.5, 0.1, 0},
                         {"guiderunnerzombie.png", "runner", EnemyView::Side, 1.5, 0.75, 0},
                         {"guidecrawlerzombie.png", "crawler", EnemyView::Side, 2.2, 0.3, 0},
                         {"guidebatzombie.png", "batzombie", EnemyView::Front, 1.6, 0.3, 0},
                         {"guidebigzombie.png", "brute", EnemyView::Front, 1.25, 0.1, 0},
                         {"guidebosszombie.png", "boss", EnemyView::Front, 1.1, 0.1, 0},
                         {"guidebogling.png", "bogling", EnemyView::Side, 1.9, 0.7, 1},
                         {"guidedrowned.png", "drowned", EnemyView::Front, 1.35, 0.1, 1},
                         {"guidemummy.png", "mummy", EnemyView::Front, 1.3, 0.1, 2},
                         {"guideoutlaw.png", "outlaw", EnemyView::Side, 1.45, 0.75, 2},
                         {"guidewraith.png", "wraith", EnemyView::Front, 1.35, 0.3, 3},
                         {"guideknight.png", "knight", EnemyView::Front, 1.35, 0.1, 3},
                         {"guidefrostgiant.png", "frostgiant", EnemyView::Front, 0.92, 0.1, 3}};
    for (const Guide& g : all)
        if (!writePicture(root, std::string("UI/menu/") + g.picture, 200, 120,
                          [&](Canvas& c) { portrait(c, g.kind, g.view, g.scale, g.phase, g.world); }))
            return false;
    return true;
}

} // namespace artgen
