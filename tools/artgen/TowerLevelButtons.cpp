// The shop's tower-level medallions and the shooter icons: the tower and shooter pictures drawn
// earlier in this run, fitted into a medallion, or as a silhouette while the level is locked.
#include "MenuButtons.h"

#include "ActorKit.h"
#include "ArtKit.h"
#include "ButtonKit.h"
#include "MenuIcons.h"
#include "PictureBook.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace artgen {
namespace {

using namespace menu;

const Face kParchment{kParchLight, kParchDark};
const Face kWoodRim{kWoodLight, kWoodDark};
const Face kGreenDisc{rgb(0xa5d86a), rgb(0x2e6b1a)};

// Ground shadows are fainter than this; the box round a picture and its silhouette leave them out.
constexpr unsigned kSolid = 130;

// A picture drawn earlier in this run, with the box round its solid pixels.
struct Loaded {
    cairo_surface_t* surface = nullptr;
    Box content{0, 0, 0, 0};
    ~Loaded() {
        if (surface) cairo_surface_destroy(surface);
    }
};

bool load(const std::string& root, const std::string& name, Loaded& out) {
    const std::string path = root + "/" + name;
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "artgen: cannot read %s (drawn before the menu buttons?)\n", path.c_str());
        cairo_surface_destroy(s);
        return false;
    }
    out.surface = s;
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((reinterpret_cast<const uint32_t*>(data + y * stride)[x] >> 24) > kSolid) {
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
    if (x1 < 0) x0 = y0 = 0, x1 = w - 1, y1 = h - 1;
    // In the picture's units, as drawn with as many pixels per unit as this button.
    const double k = Canvas::pixelScale();
    cairo_surface_set_device_scale(s, k, k);
    out.content = {x0 / k, y0 / k, (x1 - x0 + 1) / k, (y1 - y0 + 1) / k};
    return true;
}

// Sets up the transform that puts the picture's visible part in `into`: as large as fits,
// centred across and standing on its foot.
void fitInto(Canvas& c, const Loaded& p, const Box& into) {
    const double k = std::min(into.w / p.content.w, into.h / p.content.h);
    cairo_translate(c.cr(), into.x + (into.w - p.content.w * k) / 2, into.y + into.h - p.content.h * k);
    cairo_scale(c.cr(), k, k);
    cairo_translate(c.cr(), -p.content.x, -p.content.y);
}

void paintFitted(Canvas& c, const Loaded& p, const Box& into) {
    cairo_save(c.cr());
    fitInto(c, p, into);
    cairo_set_source_surface(c.cr(), p.surface, 0, 0);
    cairo_paint(c.cr());
    cairo_restore(c.cr());
}

// Only the solid pixels, so the silhouette has no shadow round its foot.
cairo_surface_t* solidMask(cairo_surface_t* picture) {
    const int w = cairo_image_surface_get_width(picture), h = cairo_image_surface_get_height(picture);
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_surface_flush(mask);
    const int from = cairo_image_surface_get_stride(picture), to = cairo_image_surface_get_stride(mask);
    const unsigned char* src = cairo_image_surface_get_data(picture);
    unsigned char* dst = cairo_image_surface_get_data(mask);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int a = int(reinterpret_cast<const uint32_t*>(src + y * from)[x] >> 24);
            dst[y * to + x] = static_cast<unsigned char>(std::clamp((a - 90) * 255 / 120, 0, 255));
        }
    cairo_surface_mark_dirty(mask);
    cairo_surface_set_device_scale(mask, Canvas::pixelScale(), Canvas::pixelScale());
    return mask;
}

void silhouetteFitted(Canvas& c, const Loaded& p, const Box& into, const Colour& colour) {
    cairo_surface_t* mask = solidMask(p.surface);
    cairo_save(c.cr());
    fitInto(c, p, into);
    cairo_set_source_rgba(c.cr(), colour.r, colour.g, colour.b, colour.a);
    cairo_mask_surface(c.cr(), mask, 0, 0);
    cairo_restore(c.cr());
    cairo_surface_destroy(mask);
}

// The shop's tower level: the tower itself on a medallion whose rim follows the level's
// material, as on the battle's build buttons. Owned, buyable (gold rim and a "+"), locked (a dark
// silhouette and a padlock).
bool towerLevel(const std::string& root, const std::string& name, int level) {
    Loaded tower;
    if (!load(root, "towers/" + name + "idle__000.png", tower)) return false;
    const Face rims[4] = {kWoodRim,
                          {rgb(0xb8b2a8), rgb(0x6e6860)},
                          {rgb(0xe05a4a), rgb(0x8e1f16)},
                          {rgb(0x64a0e0), rgb(0x1e4f95)}};
    const double cx = 32, cy = 31, r = 27;
    const Box into{cx - 17, cy - 27, 34, 45};
    // The tower may rise over the rim's top but stays inside the face below.
    auto clipToFace = [&](Canvas& c) {
        c.circle(cx, cy, r * 0.78);
        cairo_rectangle(c.cr(), cx - r * 0.78, 0, r * 1.56, cy);
        cairo_clip(c.cr());
    };
    return stemPictures(root, "UI/menu/up" + name, 64, 64, [&](Canvas& c, ButtonState state) {
        cairo_t* cr = c.cr();
        if (state == ButtonState::Pressed) {
            cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, r - 2, cx, cy, r + 5);
            cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.85, 0.3, 0.9);
            cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.75, 0.2, 0);
            cairo_set_source(cr, g);
            c.circle(cx, cy, r + 5);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        }
        medallion(c, cx, cy, r, rims[level - 1], kParchment);
        if (state == ButtonState::Pressed) {
            c.circle(cx, cy, r - 1.5);
            c.stroke(kOutline, 5.5);
            c.circle(cx, cy, r - 1.5);
            c.stroke(rgb(0xffd54f), 3.5);
        }
        if (state == ButtonState::Disabled) lockedLook(c, 0.15, 0.62);
        cairo_save(cr);
        clipToFace(c);
        paintFitted(c, tower, into);
        if (state == ButtonState::Disabled) {
            // a light edge on the upper left and a trace of the drawing keep the shape readable
            cairo_save(cr);
            cairo_translate(cr, -1, -1);
            silhouetteFitted(c, tower, into, rgb(0xb0a89e, 0.7));
            cairo_restore(cr);
            silhouetteFitted(c, tower, into, rgb(0x1a1210, 0.82));
        }
        cairo_restore(cr);
        if (state == ButtonState::Pressed) plusBadge(c, 51, 51, 9);
        if (state == ButtonState::Disabled) padlock(c, 50, 49, 9);
    });
}

} // namespace

void plusBadge(Canvas& c, double cx, double cy, double r) {
    c.circle(cx, cy, r);
    shade(c, kGreenDisc.light, kGreenDisc.dark, kOutline, 1.6);
    plus(c, cx, cy, r * 0.62);
}

bool writeTowerLevelButtons(const std::string& root) {
    for (const char* kind : {"arrow", "slow", "bomb", "machine"})
        for (int level = 1; level <= 4; ++level)
            if (!towerLevel(root, kind + std::to_string(level), level)) return false;
    return true;
}

// Each tower level's first shooter, in a small round frame for the upgrade list.
bool writeShooterIcons(const std::string& root) {
    for (const char* kind : {"arrow", "slow", "bomb", "machine"})
        for (int level = 1; level <= 4; ++level) {
            const std::string name = kind + std::to_string(level) + "Shooter";
            Loaded shooter;
            if (!load(root, "towers/" + name + "Idle__000.png", shooter)) return false;
            if (!writePicture(root, "UI/menu/shooterIcon/" + name + ".png", 48, 48, [&](Canvas& c) {
                    medallion(c, 24, 23, 21, kWoodRim, kParchment);
                    cairo_save(c.cr());
                    c.circle(24, 23, 21 * 0.78);
                    cairo_clip(c.cr());
                    paintFitted(c, shooter, {9, 8, 30, 29});
                    cairo_restore(c.cr());
                }))
                return false;
        }
    return true;
}

} // namespace artgen
