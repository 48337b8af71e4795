#include "EffectPictures.h"

#include "ArtKit.h"
#include "PictureBook.h"
#include "SplashPictures.h"

#include <algorithm>
#include <cmath>

namespace artgen {
namespace {

const Colour kOutline = rgb(0x2a1a12);

// A soft round glow that fades to nothing at radius r.
void glow(Canvas& c, double cx, double cy, double r, const Colour& colour, double alpha) {
    cairo_t* cr = c.cr();
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, colour.r, colour.g, colour.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.45, colour.r, colour.g, colour.b, alpha * 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, colour.r, colour.g, colour.b, 0);
    cairo_set_source(cr, g);
    c.circle(cx, cy, r);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// A round blob whose edge wobbles on fixed sines: puddles and scorch marks look poured, not
// stamped, and the same seed always gives the same outline.
void blob(Canvas& c, double cx, double cy, double r, double wobble, int seed) {
    cairo_t* cr = c.cr();
    const int steps = 48;
    for (int i = 0; i <= steps; ++i) {
        double a = 2 * M_PI * i / steps;
        double k = 1 + wobble * (0.55 * std::sin(5 * a + seed) + 0.3 * std::sin(3 * a + 2.0 * seed) +
                                 0.15 * std::sin(9 * a + 0.5 * seed));
        double x = cx + r * k * std::cos(a), y = cy + r * k * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

// A flame tongue standing on (x, base): wide at the foot, pointed at the tip, the tip swayed
// sideways; an outer red-orange tongue with a yellow core.
void flame(Canvas& c, double x, double base, double w, double h, double sway, double outline) {
    cairo_t* cr = c.cr();
    auto tongue = [&](double tw, double th, double ts) {
        cairo_move_to(cr, x - tw / 2, base);
        cairo_curve_to(cr, x - tw / 2, base - th * 0.45, x + ts * 0.3 - tw * 0.2, base - th * 0.7, x + ts,
                       base - th);
        cairo_curve_to(cr, x + ts * 0.3 + tw * 0.25, base - th * 0.65, x + tw / 2, base - th * 0.4,
                       x + tw / 2, base);
        cairo_curve_to(cr, x + tw / 2, base + tw * 0.35, x - tw / 2, base + tw * 0.35, x - tw / 2, base);
        cairo_close_path(cr);
    };
    tongue(w, h, sway);
    shade(c, rgb(0xffb020), rgb(0xd8381a), kOutline, outline);
    tongue(w * 0.55, h * 0.6, sway * 0.6);
    c.fillSolid(rgb(0xfff1a0));
}

// Ground hazards are seen from above and scaled so half the picture's width is the area's
// radius: each fills its square picture with a round patch.
bool fireBottle(const std::string& root) {
    AnimationSpec a{"effects/fxfirebottle", 64, 64, 6, 80, true};
    return writeAnimation(root, a, [](Canvas& c, int f, int n) {
        const double t = 2 * M_PI * f / n;
        blob(c, 32, 40, 22, 0.12, 3);
        c.fillSolid(rgb(0x2a1408, 0.55));
        glow(c, 32, 42, 26, rgb(0xff7a1a), 0.5 + 0.15 * std::sin(t));
        // three tongues flicker out of step, the middle one tallest
        const double xs[3] = {20, 32, 44}, hs[3] = {26, 38, 24};
        for (int i = 0; i < 3; ++i) {
            double phase = t + i * 2.1;
            flame(c, xs[i], 50 - (i == 1 ? 2 : 0), i == 1 ? 18 : 14, hs[i] * (0.85 + 0.15 * std::sin(phase)),
                  3 * std::sin(phase + 1), 2);
        }
        // sparks rising off the top
        for (int i = 0; i < 3; ++i) {
            double rise = std::fmod(f * 5.0 + i * 9.0, 24.0);
            c.circle(24 + i * 8 + 2 * std::sin(t + i), 18 - rise * 0.6, 1.6);
            c.fillSolid(rgb(0xffe070, 1 - rise / 24));
        }
    });
}

bool glue(const std::string& root) {
    AnimationSpec a{"effects/fxglue", 80, 80, 4, 160, true};
    return writeAnimation(root, a, [](Canvas& c, int f, int n) {
        blob(c, 40, 40, 34, 0.1, 1);
        shade(c, rgb(0xb8e65a), rgb(0x4f8a1e), kOutline, 2.5);
        blob(c, 34, 34, 16, 0.15, 4);
        c.fillSolid(rgb(0xd8f590, 0.55));
        // a bubble swells and pops, in turn at two places
        for (int i = 0; i < 2; ++i) {
            int age = (f + i * 2) % n;
            double r = 3 + 2.2 * age;
            double bx = i ? 52 : 30, by = i ? 48 : 50;
            if (age == n - 1) {
                c.circle(bx, by, r);
                c.stroke(rgb(0x4f8a1e, 0.8), 1.5);
            } else {
                c.circle(bx, by, r);
                shade(c, rgb(0xe4fba8), rgb(0x7fbf3a), rgb(0x3f6a18), 1.5);
            }
        }
        c.circle(28, 27, 3);
        c.fillSolid(rgb(0xffffff, 0.7));
    });
}

bool oil(const std::string& root) {
    AnimationSpec a{"effects/fxoil", 80, 80, 4, 160, true};
    return writeAnimation(root, a, [](Canvas& c, int f, int n) {
        const double t = 2 * M_PI * f / n;
        blob(c, 40, 40, 34, 0.12, 7);
        shade(c, rgb(0x3a3440), rgb(0x0c0a10), kOutline, 2.5);
        // the slick's sheen drifts round: a violet and a teal streak
        cairo_t* cr = c.cr();
        cairo_save(cr);
        blob(c, 40, 40, 31, 0.12, 7);
        cairo_clip(cr);
        for (int i = 0; i < 2; ++i) {
            double a0 = t * 0.5 + i * M_PI;
            cairo_save(cr);
            cairo_translate(cr, 40 + 10 * std::cos(a0), 40 + 8 * std::sin(a0));
            cairo_rotate(cr, -0.5);
            cairo_scale(cr, 14, 4);
            c.circle(0, 0, 1);
            cairo_restore(cr);
            c.fillSolid(i ? rgb(0x4fc3c8, 0.35) : rgb(0xa070e0, 0.35));
        }
        cairo_restore(cr);
        c.circle(30, 28, 4);
        c.fillSolid(rgb(0xffffff, 0.55));
        c.circle(52 + std::sin(t), 50, 2.5);
        c.fillSolid(rgb(0xffffff, 0.3));
    });
}

// A blast mark: scorched, cracked ground with embers that pulse while it lasts.
bool damageArea(const std::string& root) {
    AnimationSpec a{"effects/fxdamagearea", 80, 80, 6, 90, true};
    return writeAnimation(root, a, [](Canvas& c, int f, int n) {
        const double t = 2 * M_PI * f / n;
        blob(c, 40, 40, 35, 0.08, 5);
        c.fillSolid(rgb(0x3a2418, 0.35));
        blob(c, 40, 40, 26, 0.14, 2);
        shade(c, rgb(0x5a3a26), rgb(0x24140c), kOutline, 2);
        glow(c, 40, 40, 20, rgb(0xff6a1a), 0.45 + 0.2 * std::sin(t));
        // cracks out from the centre
        for (int i = 0; i < 7; ++i) {
            double a0 = i * 2 * M_PI / 7 + 0.3;
            cairo_move_to(c.cr(), 40 + 6 * std::cos(a0), 40 + 6 * std::sin(a0));
            cairo_line_to(c.cr(), 40 + 15 * std::cos(a0 + 0.15), 40 + 15 * std::sin(a0 + 0.15));
            cairo_line_to(c.cr(), 40 + 24 * std::cos(a0 - 0.05), 40 + 24 * std::sin(a0 - 0.05));
            c.stroke(rgb(0xffb040, 0.55 + 0.3 * std::sin(t + i)), 1.6);
        }
        for (int i = 0; i < 5; ++i) {
            double a0 = i * 2 * M_PI / 5 + 1;
            c.circle(40 + 16 * std::cos(a0), 40 + 16 * std::sin(a0), 1.8);
            c.fillSolid(rgb(0xffe070, 0.5 + 0.5 * std::sin(t + i * 1.3)));
        }
    });
}

// The napalm on the ground: a big burning patch; the game adds the flames (fxfirebottle) on top.
bool napalmActive(const std::string& root) {
    AnimationSpec a{"effects/napalmActiveArea", 140, 140, 6, 90, true};
    return writeAnimation(root, a, [](Canvas& c, int f, int n) {
        const double t = 2 * M_PI * f / n;
        blob(c, 70, 70, 64, 0.07, 9);
        c.fillSolid(rgb(0x2a1408, 0.6));
        blob(c, 70, 70, 56, 0.1, 4);
        shade(c, rgb(0xff8a2a), rgb(0x9a2a10), kOutline, 3);
        glow(c, 70, 70, 48, rgb(0xffe070), 0.55 + 0.15 * std::sin(t));
        // embers that glow in turn
        for (int i = 0; i < 10; ++i) {
            double a0 = i * 2.39996, d = 12 + (i * 37 % 40);
            c.circle(70 + d * std::cos(a0), 70 + d * std::sin(a0), 2.2);
            c.fillSolid(rgb(0xfff4b0, 0.4 + 0.6 * std::max(0.0, std::sin(t + i))));
        }
    });
}

// The napalm cursor under the finger: a see-through target of the napalm's reach.
void napalmCursor(Canvas& c) {
    cairo_t* cr = c.cr();
    c.circle(70, 70, 66);
    c.fillSolid(rgb(0xff7a1a, 0.22));
    c.circle(70, 70, 66);
    c.stroke(kOutline, 4);
    c.circle(70, 70, 66);
    c.stroke(rgb(0xffb040), 2);
    const double dashes[2] = {8, 6};
    cairo_set_dash(cr, dashes, 2, 0);
    c.circle(70, 70, 46);
    c.stroke(rgb(0xffe070, 0.8), 2);
    cairo_set_dash(cr, nullptr, 0, 0);
    for (int i = 0; i < 4; ++i) {
        double a0 = i * M_PI / 2;
        cairo_move_to(cr, 70 + 54 * std::cos(a0), 70 + 54 * std::sin(a0));
        cairo_line_to(cr, 70 + 72 * std::cos(a0), 70 + 72 * std::sin(a0));
    }
    c.stroke(kOutline, 5);
    for (int i = 0; i < 4; ++i) {
        double a0 = i * M_PI / 2;
        cairo_move_to(cr, 70 + 55 * std::cos(a0), 70 + 55 * std::sin(a0));
        cairo_line_to(cr, 70 + 71 * std::cos(a0), 70 + 71 * std::sin(a0));
    }
    c.stroke(rgb(0xffb040), 2.5);
    flame(c, 70, 80, 22, 36, 3, 2.5);
}

// White, so the cursor's green (may drop) or red (may not) tint shows plainly.
void tileCursor(Canvas& c) {
    c.roundedRect(2, 2, 36, 36, 6);
    c.fillSolid(rgb(0xffffff, 0.35));
    c.roundedRect(2, 2, 36, 36, 6);
    c.stroke(rgb(0xffffff), 3);
}

// A cartoon puff of dust: three lumps drawn as one shape, lit from the top left.
void puff(Canvas& c, double x, double y, double r, double alpha) {
    cairo_t* cr = c.cr();
    const double lumps[3][3] = {{-0.45, 0.1, 0.6}, {0.45, 0.15, 0.55}, {0, -0.25, 0.7}};
    auto outline = [&](double grow) {
        cairo_new_path(cr);
        for (const auto& l : lumps) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, x + l[0] * r, y + l[1] * r, l[2] * r + grow, 0, 2 * M_PI);
        }
    };
    cairo_push_group(cr);
    // the outline round the whole cloud, then one fill on top, so the lumps read as one puff
    outline(1.5);
    c.fillSolid(rgb(0x5a4a40));
    outline(0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_pattern_t* g = cairo_pattern_create_linear(x - r, y - r, x + r * 0.5, y + r);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.96, 0.93, 0.88);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.58, 0.52, 0.47);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

// Dust and smoke over the scaffolding while a tower goes up: puffs rise, grow and thin out.
bool smokeBuild(const std::string& root) {
    AnimationSpec a{"effects/smokeBuild", 64, 64, 8, 100, true};
    return writeAnimation(root, a, [](Canvas& c, int f, int n) {
        for (int i = 0; i < 4; ++i) {
            double age = std::fmod(f + i * n / 4.0, n) / n; // 0 new … 1 gone
            double x = 32 + (i % 2 ? 9 : -9) * (0.4 + age) + 3 * std::sin(i * 1.7);
            double y = 50 - 30 * age;
            double r = 10 + 10 * age;
            puff(c, x, y, r, std::min(1.0, 1.6 * (1 - age)));
        }
    });
}

// Light rays round a bright centre; `beams` wedges, soft towards the edge.
void rays(Canvas& c, int beams, double spread, const Colour& colour, double alpha) {
    cairo_t* cr = c.cr();
    const double cx = c.width() / 2.0, cy = c.height() / 2.0, r = c.width() / 2.0;
    cairo_push_group(cr);
    for (int i = 0; i < beams; ++i) {
        double a0 = 2 * M_PI * i / beams, half = M_PI / beams * spread * (i % 2 ? 0.6 : 1.0);
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, r * (i % 2 ? 0.8 : 1.0), a0 - half, a0 + half);
        cairo_close_path(cr);
    }
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, alpha);
    cairo_fill(cr);
    // fade the beams out towards the rim
    cairo_pattern_t* fade = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(fade, 0.5, 0, 0, 0, 0.5);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
    cairo_pop_group_to_source(cr);
    cairo_mask(cr, fade);
    cairo_pattern_destroy(fade);
    glow(c, cx, cy, r * 0.45, colour, alpha);
}

// A five-pointed star with a dark outline, lit from the top left.
void star(Canvas& c, double cx, double cy, double r, const Colour& light, const Colour& dark) {
    cairo_t* cr = c.cr();
    for (int i = 0; i < 10; ++i) {
        double a0 = -M_PI / 2 + i * M_PI / 5, d = i % 2 ? r * 0.45 : r;
        if (i == 0)
            cairo_move_to(cr, cx + d * std::cos(a0), cy + d * std::sin(a0));
        else
            cairo_line_to(cr, cx + d * std::cos(a0), cy + d * std::sin(a0));
    }
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    shade(c, light, dark, kOutline, 2);
    c.circle(cx - r * 0.22, cy - r * 0.25, r * 0.14);
    c.fillSolid(rgb(0xffffff, 0.8));
}

// The firework particles: a star in each burst colour on a glow of its own colour.
bool fireworkStars(const std::string& root) {
    struct Star {
        const char* name;
        unsigned light, dark;
    };
    const Star stars[] = {{"Estarblue", 0x9ad4ff, 0x1e63b5},
                          {"Estargreen", 0xb8f27a, 0x3f8a1e},
                          {"Estarred", 0xff9a8a, 0xc0281e},
                          {"Estaryellow", 0xfff08a, 0xe09a10}};
    for (const Star& s : stars)
        if (!writePicture(root, std::string("effects/") + s.name + ".png", 32, 32, [&](Canvas& c) {
                glow(c, 16, 16, 16, rgb(s.light), 0.6);
                star(c, 16, 17, 12, rgb(s.light), rgb(s.dark));
            }))
            return false;
    return true;
}

// The heal particle is tinted green by the emitter: drawn white, a soft glow round a cross.
void healSpark(Canvas& c) {
    glow(c, 16, 16, 16, rgb(0xffffff), 0.7);
    c.roundedRect(12, 5, 8, 22, 2.5);
    c.fillSolid(rgb(0xffffff));
    c.roundedRect(5, 12, 22, 8, 2.5);
    c.fillSolid(rgb(0xffffff));
}

// The coin that jumps out of a kill: one turn about its upright axis, ending face on.
bool coinDrop(const std::string& root) {
    AnimationSpec a{"UI/game/coinDrop", 32, 32, 8, 62, false};
    return writeAnimation(root, a, [](Canvas& c, int f, int n) {
        const double turn = std::cos(2 * M_PI * f / (n - 1)), w = std::max(0.12, std::fabs(turn));
        cairo_t* cr = c.cr();
        cairo_save(cr);
        cairo_translate(cr, 16, 16);
        cairo_scale(cr, w, 1);
        c.circle(0, 0, 13);
        cairo_restore(cr);
        shade(c, rgb(0xffe27a), rgb(0xc8861a), kOutline, 2);
        if (w > 0.4) {
            cairo_save(cr);
            cairo_translate(cr, 16, 16);
            cairo_scale(cr, w, 1);
            c.circle(0, 0, 8.5);
            cairo_restore(cr);
            c.stroke(rgb(0xa86a10), 1.5);
            cairo_save(cr);
            cairo_translate(cr, 16, 16);
            cairo_scale(cr, w, 1);
            c.roundedRect(-1.8, -5, 3.6, 10, 1.5);
            cairo_restore(cr);
            c.fillSolid(rgb(0xfff4c0));
        }
    });
}

// The loading screens: the launch picture's dusk scene seen along the rampart's walkway, where
// the loading screen's zombie walks (its feet 288 points above the bottom, from x 296 to 692 on
// the narrow screen), the moon clear of its path, and a word on the wall that says why it waits.
bool loadingScreen(const std::string& root, const std::string& name, int width) {
    bool ok = true;
    bool written = writePicture(root, name, width, 640, [&](Canvas& c) {
        DuskLayout layout;
        layout.moonX = width - 170;
        layout.moonY = 250;
        layout.wallTop = 640 - 288 - 4;
        layout.battlements = false;
        layout.horde = false;
        ok = duskRampart(c, width, layout) &&
             outlinedText(c, "LOADING...", 48, width / 2.0, 470, rgb(0xffffff), rgb(0xffe0a0),
                          worldPalette(0).outline, 3);
    });
    return ok && written;
}

} // namespace

bool drawEffectPictures(const std::string& root) {
    return fireBottle(root) && glue(root) && oil(root) && damageArea(root) && napalmActive(root) &&
           smokeBuild(root) && fireworkStars(root) && coinDrop(root) &&
           writePicture(root, "effects/napalmArea.png", 140, 140, napalmCursor) &&
           writePicture(root, "effects/activeTileCursor.png", 40, 40, tileCursor) &&
           writePicture(root, "effects/healEffect.png", 32, 32, healSpark) &&
           writePicture(root, "effects/towerRay2.png", 120, 120,
                        [](Canvas& c) { rays(c, 12, 0.55, rgb(0xffe9a0), 0.7); }) &&
           writePicture(root, "effects/FXRayLight02.png", 128, 128,
                        [](Canvas& c) { rays(c, 16, 0.5, rgb(0xfff2b0), 0.8); }) &&
           writePicture(root, "effects/FXRayLight03.png", 480, 480,
                        [](Canvas& c) { rays(c, 20, 0.5, rgb(0xfff2b0), 0.45); }) &&
           loadingScreen(root, "UI/menu/loadingScreen.png", 960) &&
           loadingScreen(root, "UI/menu/loadingScreen5.png", 1136);
}

} // namespace artgen
