#include "SplashPictures.h"

#include "ArtKit.h"
#include "EnemyPictures.h"
#include "PictureBook.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace artgen {

void duskSky(Canvas& c, int stars, const std::function<bool(double x, double y)>& keepClear) {
    const Palette& p = worldPalette(0);
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(sky, 0, p.skyTop.r, p.skyTop.g, p.skyTop.b);
    cairo_pattern_add_color_stop_rgb(sky, 0.75, p.skyBottom.r, p.skyBottom.g, p.skyBottom.b);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    // stars on a fixed pattern, so the same bytes come out every run; past 16:9 the pattern
    // lines up in rows of dots, so a longer sky spreads the 16:9 one out
    const double field = std::min(w, 1136.0);
    for (int i = 0; i < stars; ++i) {
        double x = std::fmod(i * 157.3, field), y = std::fmod(i * 71.9, h * 0.5);
        if (w > field) x *= w / field;
        if (keepClear && keepClear(x, y)) continue;
        c.circle(x, y, 1.0 + (i % 3) * 0.5);
        c.fillSolid(rgb(0xffffff, 0.35 + 0.2 * (i % 3)));
    }
}

void rampartWall(Canvas& c, double top, bool battlements, double mortar) {
    const Palette& p = worldPalette(0);
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    cairo_move_to(cr, 0, h);
    cairo_line_to(cr, 0, top);
    for (double x = 0; battlements && x < w; x += 64) {
        cairo_line_to(cr, x + 8, top);
        cairo_line_to(cr, x + 8, top - 26);
        cairo_line_to(cr, x + 40, top - 26);
        cairo_line_to(cr, x + 40, top);
    }
    cairo_line_to(cr, w, top);
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    shade(c, rgb(0x7a6a5e), rgb(0x3b302a), p.outline, 4);
    if (!battlements) {
        cairo_rectangle(cr, -4, top, w + 8, 14);
        shade(c, rgb(0xa89888), rgb(0x6a5a4e), p.outline, 3);
    }
    for (double y = top + 24; y < h; y += 28)
        for (double x = std::fmod(y, 56.0) - 56; x < w; x += 56) {
            c.roundedRect(x + 3, y - 24 + 3, 50, 22, 5);
            c.stroke(rgb(0x2a1a12, mortar), 2);
        }
}

// Sky, moon in the middle (the loading ring circles it), the title above, the rampart with
// the horde climbing over it below.
bool duskRampart(Canvas& c, int width, const DuskLayout& layout) {
    const Palette& p = worldPalette(0);
    cairo_t* cr = c.cr();
    const double w = width, h = 640, mid = w / 2;
    const double moonX = layout.moonX < 0 ? mid : layout.moonX, moonY = layout.moonY;
    duskSky(c, 60);
    // the moon with a soft halo
    cairo_pattern_t* halo = cairo_pattern_create_radial(moonX, moonY, 40, moonX, moonY, 150);
    cairo_pattern_add_color_stop_rgba(halo, 0, p.glow.r, p.glow.g, p.glow.b, 0.45);
    cairo_pattern_add_color_stop_rgba(halo, 1, p.glow.r, p.glow.g, p.glow.b, 0);
    cairo_set_source(cr, halo);
    cairo_paint(cr);
    cairo_pattern_destroy(halo);
    c.circle(moonX, moonY, 70);
    shade(c, p.glow, rgb(0xe8c77a), p.outline, 3);
    // far hills
    cairo_move_to(cr, 0, layout.wallTop - 30);
    for (double x = 0; x <= w; x += 40) cairo_line_to(cr, x, layout.wallTop - 45 + 18 * std::sin(x / 90.0));
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    c.fillSolid(mix(p.skyTop, rgb(0x000000), 0.3));
    // the horde behind the rampart: the game's own zombies, heads and shoulders over the
    // battlements, scaled so their heads come up alike, the boss a head taller; the middle is
    // left to the loading ring that circles the moon
    const double top = layout.wallTop;
    static const struct {
        const char* kind;
        double scale;
    } horde[] = {{"zombie", 2.3}, {"runner", 2.3}, {"brute", 2.0}, {nullptr, 0},
                 {"zombie", 2.3}, {"boss", 1.8},   {"runner", 2.3}};
    for (int i = 0; layout.horde && i < 7; ++i) {
        if (!horde[i].kind) continue;
        const double x = w * (0.08 + 0.14 * i) + 12 * std::sin(i * 2.1);
        drawEnemyPose(c, horde[i].kind, EnemyView::Front, 0.15 * i, x, top + 40 - 8 * (i % 2),
                      horde[i].scale);
    }
    rampartWall(c, top, layout.battlements, 0.35);
    // the title
    return outlinedText(c, "BRINDLECAST", 104, mid, 120, rgb(0xffe08a), p.accentDark, p.outline, 6);
}

namespace {

// The launch pictures are portrait: the game turns them a quarter clockwise, so the
// landscape scene is stored turned a quarter anticlockwise.
bool launchPicture(const std::string& root, const std::string& name, int landscapeWidth) {
    Canvas scene(landscapeWidth, 640);
    if (!duskRampart(scene, landscapeWidth)) return false;
    return writePicture(root, name, 640, landscapeWidth, [&](Canvas& c) {
        cairo_t* cr = c.cr();
        cairo_translate(cr, 0, landscapeWidth);
        cairo_rotate(cr, -M_PI / 2);
        cairo_surface_t* s = cairo_get_target(scene.cr());
        cairo_set_source_surface(cr, s, 0, 0);
        cairo_paint(cr);
    });
}

// Eight lanterns in a ring round the moon (the picture is centred on the window, like the
// moon of the launch picture); the lit one walks round with a fading trail.
void loadingFrame(Canvas& c, int frame, int frames) {
    const Palette& p = worldPalette(0);
    const double cx = c.width() / 2.0, cy = c.height() / 2.0, ring = 96;
    for (int i = 0; i < frames; ++i) {
        double a = -M_PI / 2 + 2 * M_PI * i / frames;
        int age = (frame - i + frames) % frames; // 0 = lit now
        double glow = age == 0 ? 1.0 : age == 1 ? 0.6 : age == 2 ? 0.35 : 0.15;
        double r = 9 + 4 * glow;
        c.circle(cx + ring * std::cos(a), cy + ring * std::sin(a), r);
        shade(c, mix(rgb(0x8a7a6a), p.glow, glow), mix(rgb(0x4a3a2a), p.accentDark, glow), p.outline, 2.5);
    }
}

} // namespace

bool drawSplashPictures(const std::string& root) {
    AnimationSpec loading;
    loading.prefix = "UI/menu/loading-for-app";
    loading.width = 300;
    loading.height = 300;
    loading.frames = 8;
    loading.delayMs = 100;
    loading.loop = true;
    return launchPicture(root, "Default@2x.png", 960) && launchPicture(root, "Default-568h@2x.png", 1136) &&
           writeAnimation(root, loading, [](Canvas& c, int f, int n) {
               loadingFrame(c, f, n);
               const Palette& p = worldPalette(0);
               outlinedText(c, "LOADING", 26, c.width() / 2.0, 276, rgb(0xffffff), rgb(0xffe0a0), p.outline,
                            2.5);
           });
}

} // namespace artgen
