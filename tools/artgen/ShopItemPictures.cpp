// The shop's item pictures: each battle item's icon magnified on a parchment plate, and the
// struck-out advert.
#include "PageKit.h"

#include "ActorKit.h"

#include "InterfacePictures.h"
#include "PictureBook.h"

#include <cmath>

namespace artgen {

namespace {

// ---- shop item pictures ----

// The round parchment plate an item row's picture sits on.
void plate(Canvas& c) {
    c.circle(51.5, 53, 44);
    c.fillSolid(rgb(0x000000, 0.3));
    c.circle(50, 50, 44);
    shade(c, kWoodLight, kWoodDark, kOutline, 2.5);
    c.circle(50, 50, 38);
    shade(c, kParchLight, kParchDark, mix(kOutline, kWoodDark, 0.3), 1.8);
    for (int i = 0; i < 4; ++i) {
        const double a = M_PI / 4 + i * M_PI / 2;
        rivets(c, 50 + 41 * std::cos(a), 50 + 41 * std::sin(a), 50 + 41 * std::cos(a), 50 + 41 * std::sin(a),
               1, 2);
    }
}

// A cheerful bone-white skull: the dead are glad to see the ads go.
void happySkull(Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, cx - s * 0.45, cy + s * 0.9);
    cairo_line_to(cr, cx - s * 0.52, cy + s * 0.55);
    cairo_curve_to(cr, cx - s * 1.0, cy + s * 0.3, cx - s * 1.0, cy - s * 0.95, cx, cy - s * 0.95);
    cairo_curve_to(cr, cx + s * 1.0, cy - s * 0.95, cx + s * 1.0, cy + s * 0.3, cx + s * 0.52, cy + s * 0.55);
    cairo_line_to(cr, cx + s * 0.45, cy + s * 0.9);
    cairo_close_path(cr);
    shade(c, rgb(0xfffbee), rgb(0xc8bca0), kOutline, 2.2);
    // eyes squeezed shut with joy: two arches
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int side = -1; side <= 1; side += 2) {
        cairo_arc(cr, cx + side * s * 0.38, cy + s * 0.05, s * 0.2, M_PI * 1.1, M_PI * 1.9);
        c.stroke(kOutline, 2.8);
    }
    // a wide grin with teeth
    cairo_move_to(cr, cx - s * 0.5, cy + s * 0.42);
    cairo_curve_to(cr, cx - s * 0.3, cy + s * 0.8, cx + s * 0.3, cy + s * 0.8, cx + s * 0.5, cy + s * 0.42);
    cairo_close_path(cr);
    c.fillSolid(rgb(0x5a1a14));
    for (int i = -1; i <= 1; ++i) {
        c.roundedRect(cx + i * s * 0.2 - s * 0.08, cy + s * 0.44, s * 0.16, s * 0.14, 1);
        c.fillSolid(rgb(0xfffbee));
    }
    cairo_move_to(cr, cx - s * 0.5, cy + s * 0.42);
    cairo_curve_to(cr, cx - s * 0.3, cy + s * 0.8, cx + s * 0.3, cy + s * 0.8, cx + s * 0.5, cy + s * 0.42);
    c.stroke(kOutline, 2);
    c.circle(cx - s * 0.5, cy - s * 0.55, s * 0.12);
    c.fillSolid(rgb(0xffffff, 0.8));
}

// A red banner with "AD" on it, struck out.
bool noAds(Canvas& c) {
    cairo_t* cr = c.cr();
    plate(c);
    happySkull(c, 50, 34, 19);
    // a grey poster banner, so the red strike stands out against it
    cairo_move_to(cr, 15, 56);
    cairo_line_to(cr, 85, 56);
    cairo_line_to(cr, 81, 68);
    cairo_line_to(cr, 85, 80);
    cairo_line_to(cr, 15, 80);
    cairo_line_to(cr, 19, 68);
    cairo_close_path(cr);
    shade(c, rgb(0xa8b8c0), rgb(0x546e7a), kOutline, 2.2);
    if (!outlinedText(c, "AD", 22, 50, 68, rgb(0xffffff), rgb(0xe8eef0), kOutline, 2.2)) return false;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, 28, 84);
        cairo_line_to(cr, 72, 52);
        c.stroke(pass == 0 ? kOutline : rgb(0xe53935), pass == 0 ? 7.5 : 4);
    }
    return true;
}

} // namespace

bool writeShopItemPictures(const std::string& root) {
    const std::pair<const char*, ItemIcon> items[5] = {{"Heal", ItemIcon::Heal},
                                                       {"Napalm", ItemIcon::Napalm},
                                                       {"Firework", ItemIcon::Firework},
                                                       {"Constructor", ItemIcon::Constructor},
                                                       {"Engineer", ItemIcon::Engineer}};
    for (const auto& [name, icon] : items) {
        const ItemIcon which = icon;
        // the battle button's icon drawn at its own size, magnified with its outline
        if (!writePicture(root, std::string("UI/menu/shopItem") + name + ".png", 100, 100, [&](Canvas& c) {
                plate(c);
                cairo_save(c.cr());
                cairo_translate(c.cr(), 50, 50);
                cairo_scale(c.cr(), 1.65, 1.65);
                drawItemIcon(c, which, 0, 0, 18);
                cairo_restore(c.cr());
            }))
            return false;
    }
    bool text = true;
    return writePicture(root, "UI/menu/shopItemRemoveAds.png", 100, 100,
                        [&](Canvas& c) { text = noAds(c); }) &&
           text;
}

} // namespace artgen
