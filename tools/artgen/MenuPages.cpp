#include "MenuPages.h"

#include "ActorKit.h"
#include "ArtKit.h"
#include "EnemyPictures.h"
#include "InterfacePictures.h"
#include "MenuKit.h"
#include "Palette.h"
#include "PictureBook.h"
#include "ZombiePages.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace artgen {
namespace {

// The currency looks the same on every screen.
using menu::skullGem;

const Colour kOutline = rgb(0x2a1a12);
const Colour kWoodLight = rgb(0xa8743f), kWoodDark = rgb(0x6a4122);
const Colour kParchLight = rgb(0xf4e2b8), kParchDark = rgb(0xcfae72);
const Colour kIronLight = rgb(0x9aa0a8), kIronDark = rgb(0x4a5058);
const Colour kGoldLight = rgb(0xffe27a), kGoldDark = rgb(0xc8861a);
const Colour kInk = rgb(0x4a2410), kInkDeep = rgb(0x2e1408);
const Colour kRedInk = rgb(0xc0301c); // the hand-drawn marks, like a red pencil over the sheet
const double kFrame = 22;             // width of the timber frame round a page

// The pictures a page is composed from, read back from the output folder, and whether every
// picture and every caption could be drawn.
class Kit {
public:
    explicit Kit(std::string root) : m_root(std::move(root)) {}
    ~Kit() {
        for (auto& entry : m_pictures)
            if (entry.second) cairo_surface_destroy(entry.second);
    }
    Kit(const Kit&) = delete;
    Kit& operator=(const Kit&) = delete;

    cairo_surface_t* picture(const std::string& name) {
        auto found = m_pictures.find(name);
        if (found != m_pictures.end()) return found->second;
        cairo_surface_t* s = cairo_image_surface_create_from_png((m_root + "/" + name).c_str());
        if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
            std::fprintf(stderr, "artgen: the menu pages need %s, which was not drawn\n", name.c_str());
            cairo_surface_destroy(s);
            s = nullptr;
            ok = false;
        } else {
            // Drawn with as many pixels per unit as this page: its size in units is the same.
            cairo_surface_set_device_scale(s, Canvas::pixelScale(), Canvas::pixelScale());
        }
        m_pictures[name] = s;
        return s;
    }
    void text(bool drawn) { ok = ok && drawn; }

    bool ok = true;

private:
    std::string m_root;
    std::map<std::string, cairo_surface_t*> m_pictures;
};

// A picture centred on (cx, cy). Small pictures are only ever shown at 1× or smaller.
void paint(Canvas& c, Kit& kit, const std::string& name, double cx, double cy, double scale = 1.0,
           double alpha = 1.0) {
    cairo_surface_t* s = kit.picture(name);
    if (!s) return;
    cairo_t* cr = c.cr();
    const double w = double(cairo_image_surface_get_width(s)) / Canvas::pixelScale();
    const double h = double(cairo_image_surface_get_height(s)) / Canvas::pixelScale();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, s, -w / 2, -h / 2);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

// ---- text ----

void title(Canvas& c, Kit& kit, const std::string& text) {
    kit.text(outlinedText(c, text, 40, c.width() / 2.0, 64, kGoldLight, rgb(0xf08a00), kOutline, 3.2));
}

// Dark ink on the parchment, lifted by a pale rim so it stays crisp over the stains.
void caption(Canvas& c, Kit& kit, const std::vector<std::string>& lines, double cx, double cy,
             double size = 24) {
    const double lead = size * 1.12;
    double y = cy - lead * (lines.size() - 1) / 2.0;
    for (const std::string& line : lines) {
        kit.text(outlinedText(c, line, size, cx, y, kInk, kInkDeep, rgb(0xfff8e4), std::max(1.5, size / 14)));
        y += lead;
    }
}

// The white numbers the game writes over buttons: costs and amounts.
void label(Canvas& c, Kit& kit, const std::string& text, double cx, double cy, double size) {
    kit.text(
        outlinedText(c, text, size, cx, cy, rgb(0xffffff), rgb(0xfff0c8), kOutline, std::max(2.0, size / 8)));
}

// ---- hand-drawn marks ----

// A pencil arrow bowed sideways by `bend`, with a filled head.
void handArrow(Canvas& c, double x1, double y1, double x2, double y2, double bend) {
    cairo_t* cr = c.cr();
    const double dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy);
    const double mx = (x1 + x2) / 2 - dy / len * bend, my = (y1 + y2) / 2 + dx / len * bend;
    const double a = std::atan2(y2 - my, x2 - mx), head = 15;
    // the line stops short of the tip so the head covers its end
    const double ex = x2 - std::cos(a) * head * 0.6, ey = y2 - std::sin(a) * head * 0.6;
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x1, y1);
    cairo_curve_to(cr, x1 + (mx - x1) * 2 / 3, y1 + (my - y1) * 2 / 3, ex + (mx - ex) * 2 / 3,
                   ey + (my - ey) * 2 / 3, ex, ey);
    c.stroke(kRedInk, 5);
    cairo_move_to(cr, x2, y2);
    cairo_line_to(cr, x2 - head * std::cos(a - 0.45), y2 - head * std::sin(a - 0.45));
    cairo_line_to(cr, x2 - head * 0.7 * std::cos(a), y2 - head * 0.7 * std::sin(a));
    cairo_line_to(cr, x2 - head * std::cos(a + 0.45), y2 - head * std::sin(a + 0.45));
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgba(cr, kRedInk.r, kRedInk.g, kRedInk.b, 1);
    cairo_fill_preserve(cr);
    c.stroke(kRedInk, 2.5);
    cairo_restore(cr);
}

// A pencil ring round something, drawn in one sweep that overshoots its start.
void handCircle(Canvas& c, double cx, double cy, double rx, double ry) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const double start = -2.3;
    for (int i = 0; i <= 60; ++i) {
        const double t = i / 60.0, a = start + t * (2 * M_PI + 0.5);
        const double grow = 1.0 + 0.1 * t; // the hand drifts outwards as it goes round
        const double x = cx + rx * grow * std::cos(a), y = cy + ry * grow * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    c.stroke(kRedInk, 4);
    cairo_restore(cr);
}

// A cartoon hand whose fingertip touches (x, y), with a tap ripple round the tip; the hand comes
// from the lower right, or from the lower left when `fromLeft`.
void tapHand(Canvas& c, double x, double y, bool fromLeft = false) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_translate(cr, x, y);
    if (fromLeft) cairo_scale(cr, -1, 1);
    for (int i = 0; i < 2; ++i) {
        cairo_arc(cr, 0, 0, 10 + i * 8, M_PI * 0.95, M_PI * 1.55);
        c.stroke(kRedInk, 3);
    }
    cairo_rotate(cr, -0.5);
    const Colour glove = rgb(0xffffff), gloveDark = rgb(0xc8c0b8);
    // palm and folded fingers first, the pointing finger over them
    c.roundedRect(-4, 20, 30, 30, 11);
    shade(c, glove, gloveDark, kOutline, 2.5);
    for (int i = 0; i < 3; ++i) {
        c.circle(20, 27 + i * 8, 5.5);
        shade(c, glove, gloveDark, kOutline, 2);
    }
    c.roundedRect(-5.5, 0, 11, 34, 5.5);
    shade(c, glove, gloveDark, kOutline, 2.5);
    c.roundedRect(-2, 48, 28, 10, 3);
    shade(c, rgb(0xe05a4a), rgb(0x8e1f16), kOutline, 2.5);
    cairo_restore(cr);
}

// A red wax seal with the step's number, so each page reads in order.
void stepSeal(Canvas& c, Kit& kit, int number, double cx, double cy) {
    cairo_t* cr = c.cr();
    for (int i = 0; i <= 24; ++i) {
        const double a = i * 2 * M_PI / 24, r = i % 2 ? 16 : 18;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
    shade(c, rgb(0xd8443a), rgb(0x7e1a12), kOutline, 2);
    c.circle(cx, cy, 12);
    c.stroke(rgb(0x5e100a, 0.6), 1.5);
    kit.text(outlinedText(c, std::to_string(number), 18, cx, cy + 1, rgb(0xfff0d0), rgb(0xf4c890),
                          rgb(0x5e100a), 1.5));
}

// ---- things the pages show that have no picture of their own ----

void star(Canvas& c, double cx, double cy, double r, bool earned) {
    cairo_t* cr = c.cr();
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * 0.48 : r;
        if (i == 0)
            cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
        else
            cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (earned)
        shade(c, rgb(0xfff176), rgb(0xf59e00), kOutline, std::max(2.0, r * 0.1));
    else
        shade(c, rgb(0xb8a888), rgb(0x7a6a50), mix(kOutline, rgb(0x7a6a50), 0.3), std::max(2.0, r * 0.1));
}

void padlock(Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    cairo_arc(cr, cx, cy - s * 0.15, s * 0.5, M_PI, 2 * M_PI);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    c.stroke(kOutline, s * 0.32);
    cairo_arc(cr, cx, cy - s * 0.15, s * 0.5, M_PI, 2 * M_PI);
    c.stroke(kIronLight, s * 0.17);
    c.roundedRect(cx - s * 0.8, cy - s * 0.2, s * 1.6, s * 1.2, s * 0.2);
    shade(c, kGoldLight, kGoldDark, kOutline, std::max(2.0, s * 0.1));
    c.circle(cx, cy + s * 0.25, s * 0.16);
    c.fillSolid(kOutline);
    c.roundedRect(cx - s * 0.07, cy + s * 0.28, s * 0.14, s * 0.4, s * 0.04);
    c.fillSolid(kOutline);
}

// A built tower as the battlefield shows it: the level's picture with its shooters standing on the
// platform. (footX, footY) is its foot, 4 points above the picture's bottom.
void arrowTower(Canvas& c, Kit& kit, int level, double footX, double footY) {
    const int platform[4] = {62, 70, 84, 78}; // platform height above the foot, by level
    const std::string name = "towers/arrow" + std::to_string(level);
    groundShadow(c, footX, footY, 38, 7, 0.35);
    paint(c, kit, name + "idle__000.png", footX, footY + 4 - 60);
    // the shooter's swivel is at (32, 38) of its 64-point picture; the fire archers are two
    const std::vector<double> offsets = level == 3 ? std::vector<double>{-14, 14} : std::vector<double>{0};
    for (double dx : offsets)
        paint(c, kit, name + "ShooterIdle__000.png", footX + dx, footY - platform[level - 1] - 6);
}

// A coin with the amount beside it, as the HUD counts money.
void coinAmount(Canvas& c, Kit& kit, const std::string& amount, double x, double cy, double size) {
    paint(c, kit, "UI/game/BigCoin.png", x, cy, size / 48 * 1.1);
    label(c, kit, amount, x + size * 0.5 + amount.size() * size * 0.27, cy + 1, size * 0.85);
}

// ---- the page ----

// Parchment in a timber frame: mitred planks, iron corner plates, the sheet darkened with age
// towards its edges and shadowed by the frame.
void sheet(Canvas& c) {
    cairo_t* cr = c.cr();
    const double W = c.width(), H = c.height(), t = kFrame;
    cairo_rectangle(cr, t - 2, t - 2, W - 2 * t + 4, H - 2 * t + 4);
    c.fillGradientAndOutline(kParchLight, mix(kParchLight, kParchDark, 0.55), rgb(0, 0), 0.1);
    cairo_save(cr);
    cairo_rectangle(cr, t, t, W - 2 * t, H - 2 * t);
    cairo_clip(cr);
    cairo_pattern_t* age = cairo_pattern_create_radial(W / 2, H / 2, H * 0.3, W / 2, H / 2, W * 0.62);
    cairo_pattern_add_color_stop_rgba(age, 0, 0.55, 0.35, 0.15, 0);
    cairo_pattern_add_color_stop_rgba(age, 1, 0.55, 0.35, 0.15, 0.42);
    cairo_set_source(cr, age);
    cairo_paint(cr);
    cairo_pattern_destroy(age);
    // a few old stains, always in the same places
    const double stains[][3] = {{0.12, 0.78, 34}, {0.83, 0.2, 26}, {0.64, 0.86, 40}, {0.33, 0.25, 22}};
    for (const auto& s : stains) {
        cairo_pattern_t* stain =
            cairo_pattern_create_radial(W * s[0], H * s[1], 0, W * s[0], H * s[1], s[2] * 1.4);
        cairo_pattern_add_color_stop_rgba(stain, 0, 0.6, 0.4, 0.15, 0.03);
        cairo_pattern_add_color_stop_rgba(stain, 0.8, 0.6, 0.4, 0.15, 0.08);
        cairo_pattern_add_color_stop_rgba(stain, 1, 0.6, 0.4, 0.15, 0);
        cairo_set_source(cr, stain);
        cairo_paint(cr);
        cairo_pattern_destroy(stain);
    }
    // the frame's shadow falls on the sheet from the top left
    const double sh = 12;
    cairo_pattern_t* top = cairo_pattern_create_linear(0, t, 0, t + sh);
    cairo_pattern_add_color_stop_rgba(top, 0, 0.16, 0.08, 0.03, 0.45);
    cairo_pattern_add_color_stop_rgba(top, 1, 0.16, 0.08, 0.03, 0);
    cairo_set_source(cr, top);
    cairo_rectangle(cr, t, t, W - 2 * t, sh);
    cairo_fill(cr);
    cairo_pattern_destroy(top);
    cairo_pattern_t* left = cairo_pattern_create_linear(t, 0, t + sh, 0);
    cairo_pattern_add_color_stop_rgba(left, 0, 0.16, 0.08, 0.03, 0.4);
    cairo_pattern_add_color_stop_rgba(left, 1, 0.16, 0.08, 0.03, 0);
    cairo_set_source(cr, left);
    cairo_rectangle(cr, t, t, sh, H - 2 * t);
    cairo_fill(cr);
    cairo_pattern_destroy(left);
    cairo_restore(cr);

    // four mitred planks, each with its own grain
    const double pts[4][8] = {{1, 1, W - 1, 1, W - t, t, t, t},
                              {1, H - 1, t, H - t, W - t, H - t, W - 1, H - 1},
                              {1, 1, t, t, t, H - t, 1, H - 1},
                              {W - 1, 1, W - 1, H - 1, W - t, H - t, W - t, t}};
    for (int p = 0; p < 4; ++p) {
        auto outline = [&] {
            cairo_move_to(cr, pts[p][0], pts[p][1]);
            for (int i = 1; i < 4; ++i) cairo_line_to(cr, pts[p][2 * i], pts[p][2 * i + 1]);
            cairo_close_path(cr);
        };
        outline();
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        shade(c, kWoodLight, kWoodDark, kOutline, 2.5);
        cairo_save(cr);
        outline();
        cairo_clip(cr);
        const bool across = p < 2;
        const double len = across ? W : H;
        for (int line = 1; line <= 2; ++line) {
            const double off = t * line / 3.0;
            for (double d = 0; d <= len; d += 4) {
                const double wave = 1.3 * std::sin(d * 0.045 + p * 1.9 + line) + 0.6 * std::sin(d * 0.11 + p);
                const double x = across ? d : (p == 2 ? off : W - off) + wave;
                const double y = across ? (p == 0 ? off : H - off) + wave : d;
                if (d == 0)
                    cairo_move_to(cr, x, y);
                else
                    cairo_line_to(cr, x, y);
            }
            c.stroke(rgb(0x4a2a14, 0.45), 1.2);
        }
        cairo_restore(cr);
    }
    // iron plates over the mitres, and rivets along the planks
    const double corners[4][2] = {
        {t / 2, t / 2}, {W - t / 2, t / 2}, {t / 2, H - t / 2}, {W - t / 2, H - t / 2}};
    for (const auto& k : corners) {
        c.roundedRect(k[0] - 13, k[1] - 13, 26, 26, 5);
        shade(c, kIronLight, kIronDark, kOutline, 2);
        rivets(c, k[0], k[1], k[0], k[1], 1, 2.6);
    }
    rivets(c, W * 0.25, t / 2, W * 0.75, t / 2, 2, 2.2);
    rivets(c, W * 0.25, H - t / 2, W * 0.75, H - t / 2, 2, 2.2);
    rivets(c, t / 2, H / 2, t / 2, H / 2, 1, 2.2);
    rivets(c, W - t / 2, H / 2, W - t / 2, H / 2, 1, 2.2);
}

// A faint ruled line between parts of a page.
void rule(Canvas& c, double x1, double y1, double x2, double y2) {
    cairo_move_to(c.cr(), x1, y1);
    cairo_line_to(c.cr(), x2, y2);
    const double dash[2] = {6, 6};
    cairo_set_dash(c.cr(), dash, 2, 0);
    c.stroke(rgb(0x8a5a28, 0.45), 2);
    cairo_set_dash(c.cr(), nullptr, 0, 0);
}

// Page 1: a free plot, the ring of build buttons with their prices, the scaffolding, the tower.
void buildPage(Canvas& c, Kit& kit) {
    sheet(c);
    title(c, kit, "BUILD A TOWER");
    const double y = 226, col[4] = {112, 300, 482, 646};
    paint(c, kit, "towers/towerbase1.png", col[0], y);
    tapHand(c, col[0] + 6, y + 4);

    paint(c, kit, "towers/towerbase1.png", col[1], y, 0.8);
    paint(c, kit, "UI/game/towerRing.png", col[1], y, 0.8);
    struct Option {
        const char* kind;
        const char* cost;
        double angle;
    };
    const Option options[4] = {
        {"arrow", "70", -90}, {"slow", "80", 0}, {"bomb", "120", 90}, {"machine", "100", 180}};
    for (const Option& o : options) {
        const double a = o.angle * M_PI / 180, bx = col[1] + 64 * std::cos(a), by = y + 64 * std::sin(a);
        paint(c, kit, std::string("UI/game/") + o.kind + "1Build.png", bx, by, 0.8);
        label(c, kit, o.cost, bx, by + 18, 14);
    }
    handCircle(c, col[1], y - 64, 30, 29);

    groundShadow(c, col[2], y + 36, 40, 7, 0.3);
    paint(c, kit, "towers/buildingProcess.png", col[2], y);
    paint(c, kit, "effects/smokeBuild__002.png", col[2] + 18, y - 22, 0.8, 0.85);
    paint(c, kit, "UI/game/buildTube.png", col[2], y - 54);
    // the gauge a little over half full: the build is under way
    cairo_save(c.cr());
    cairo_rectangle(c.cr(), col[2] - 23, y - 60, 28, 12);
    cairo_clip(c.cr());
    paint(c, kit, "UI/game/buildGauge.png", col[2], y - 54);
    cairo_restore(c.cr());

    arrowTower(c, kit, 1, col[3], y + 36);

    handArrow(c, 160, y, 214, y, -8);
    handArrow(c, 392, y, 436, y, -8);
    handArrow(c, 530, y, 594, y, -8);
    for (int i = 0; i < 4; ++i) stepSeal(c, kit, i + 1, col[i] - 56, 116);
    caption(c, kit, {"TAP A", "FREE PLOT"}, col[0], 352);
    caption(c, kit, {"PICK A", "TOWER"}, col[1], 352);
    caption(c, kit, {"WAIT FOR", "THE BUILD"}, col[2], 352);
    caption(c, kit, {"READY TO", "SHOOT!"}, col[3], 352);
    rule(c, 60, 398, c.width() - 60, 398);
    caption(c, kit, {"EACH BUTTON SHOWS ITS PRICE IN COINS"}, c.width() / 2.0, 426, 20);
}

// Page 2: the ring round a built tower offers the upgrade and the sale; level 2 leads to one of
// two tops.
void upgradePage(Canvas& c, Kit& kit) {
    sheet(c);
    title(c, kit, "UPGRADE OR SELL");
    const double ringX = 140, ringY = 206;
    paint(c, kit, "UI/game/towerRing.png", ringX, ringY);
    arrowTower(c, kit, 1, ringX, ringY + 40);
    const double ux = ringX + 80 * std::cos(-0.7), uy = ringY + 80 * std::sin(-0.7);
    const double sx = ringX + 80 * std::cos(0.7), sy = ringY + 80 * std::sin(0.7);
    paint(c, kit, "UI/game/arrow2Build.png", ux, uy);
    label(c, kit, "110", ux, uy + 22, 15);
    paint(c, kit, "UI/game/sellBtn.png", sx, sy);
    label(c, kit, "42", sx, sy + 22, 15);
    tapHand(c, ringX - 6, ringY + 4, true);
    caption(c, kit, {"TAP A TOWER"}, ringX - 10, 334);

    const double foot = 250, l2 = 372, l3 = 540, l4 = 668;
    handArrow(c, ux + 30, uy - 10, l2 - 40, 150, -16);
    arrowTower(c, kit, 2, l2, foot);
    handArrow(c, l2 + 42, 196, l3 - 44, 196, -10);
    arrowTower(c, kit, 3, l3, foot);
    arrowTower(c, kit, 4, l4, foot);
    kit.text(outlinedText(c, "OR", 26, (l3 + l4) / 2.0, 200, kGoldLight, rgb(0xf08a00), kOutline, 2.5));
    const double names[3] = {l2, l3, l4};
    const char* levels[3] = {"LEVEL 2", "LEVEL 3", "LEVEL 4"};
    const char* titles[3] = {"ARCHER TOWER", "FIRE ARCHERS", "BALLISTA WATCH"};
    const char* costs[3] = {"110", "190", "210"};
    for (int i = 0; i < 3; ++i) {
        caption(c, kit, {levels[i]}, names[i], 276, 22);
        caption(c, kit, {titles[i]}, names[i], 298, 14);
        coinAmount(c, kit, costs[i], names[i] - 20, 322, 22);
    }
    caption(c, kit, {"THEN PICK ONE OF TWO TOPS"}, (l3 + l4) / 2.0 - 20, 356, 18);

    rule(c, 60, 380, c.width() - 60, 380);
    handArrow(c, sx + 10, sy + 32, 262, 420, 18);
    for (int i = 0; i < 3; ++i) paint(c, kit, "UI/game/BigCoin.png", 300 + i * 14, 418 - (i % 2) * 6, 0.8);
    label(c, kit, "+42", 386, 418, 24);
    caption(c, kit, {"SOLD: 60% OF THE PRICE BACK"}, 566, 418, 22);
}

// Page 3: the five item buttons, what each does, and a small scene of it at work.
void itemsPage(Canvas& c, Kit& kit) {
    sheet(c);
    title(c, kit, "USE ITEMS");
    const double inner = c.width() - 2 * kFrame, step = inner / 5;
    auto colX = [&](int i) { return kFrame + step * (i + 0.5); };
    const char* buttons[5] = {"itemHeal", "itemNapalm", "itemFirework", "itemConstructor", "itemEngineer"};
    const char* names[5] = {"HEAL", "NAPALM", "FIREWORK", "CONSTRUCTOR", "ENGINEER"};
    const std::vector<std::string> what[5] = {{"ADDS", "5 HEARTS"},
                                              {"DRAG TO", "BURN AN AREA"},
                                              {"ZOMBIES STOP", "AND STARE"},
                                              {"CLEARS CLUTTER", "FOR A PLOT"},
                                              {"MOVES A", "BUILT TOWER"}};
    for (int i = 0; i < 5; ++i) {
        const double x = colX(i);
        if (i > 0) rule(c, x - step / 2, 108, x - step / 2, 440);
        paint(c, kit, std::string("UI/game/") + buttons[i] + ".png", x, 132, 1.25);
        kit.text(outlinedText(c, names[i], i == 3 ? 17 : 19, x, 186, kGoldLight, rgb(0xf08a00), kOutline, 2));
        caption(c, kit, what[i], x, 396, 17);
    }
    const double y = 276;
    // heal: the hearts come back
    for (int i = 0; i < 3; ++i)
        paint(c, kit, "UI/game/lifeHeart.png", colX(0) - 34 + i * 34, y - 10 + (i % 2) * 14);
    label(c, kit, "+5", colX(0), y + 42, 30);
    // napalm: drag the bottle's target ring onto the road, the area burns
    paint(c, kit, "effects/napalmActiveArea__002.png", colX(1), y + 8, 0.72);
    paint(c, kit, "effects/napalmArea.png", colX(1), y + 8, 0.72, 0.9);
    handArrow(c, colX(1) - 44, y - 62, colX(1) - 8, y - 14, 12);
    tapHand(c, colX(1) + 8, y + 10);
    // firework: every zombie stands and watches the sky
    paint(c, kit, "effects/Estaryellow.png", colX(2) - 34, y - 54);
    paint(c, kit, "effects/Estarred.png", colX(2) + 30, y - 62);
    paint(c, kit, "effects/Estarblue.png", colX(2) + 2, y - 78, 0.8);
    paint(c, kit, "effects/Estargreen.png", colX(2) + 44, y - 24, 0.7);
    drawEnemyPose(c, "zombie", EnemyView::Front, 0, colX(2) - 22, y + 52, 1.0);
    drawEnemyPose(c, "runner", EnemyView::Front, 0, colX(2) + 26, y + 56, 0.9);
    kit.text(outlinedText(c, "!", 22, colX(2) - 22, y - 28, kGoldLight, rgb(0xf08a00), kOutline, 2));
    kit.text(outlinedText(c, "!", 22, colX(2) + 26, y - 20, kGoldLight, rgb(0xf08a00), kOutline, 2));
    // constructor: a thicket cleared into a free plot
    paint(c, kit, "UI/game/buildableW1_1.png", colX(3) - 18, y - 30, 0.7);
    handArrow(c, colX(3) - 10, y + 2, colX(3) + 4, y + 30, -10);
    paint(c, kit, "towers/towerbase1.png", colX(3) + 18, y + 44, 0.7);
    // engineer: a built tower moves to another plot
    paint(c, kit, "towers/towerbase1.png", colX(4) + 22, y + 42, 0.6);
    paint(c, kit, "towers/arrow1idle__000.png", colX(4) - 22, y - 4, 0.7);
    handArrow(c, colX(4) - 6, y - 30, colX(4) + 24, y + 20, -14);
}

// Page 4: hearts left give the stars, a win gives coins, and skulls buy tower levels and worlds.
void starsPage(Canvas& c, Kit& kit) {
    sheet(c);
    title(c, kit, "STARS AND SKULLS");
    // hearts left → stars
    const double y = 168;
    for (int i = 0; i < 5; ++i)
        paint(c, kit, "UI/game/lifeHeart.png", 58 + i * 30 + 20, y + (i % 2) * 8 - 4, 0.75);
    caption(c, kit, {"HEARTS LEFT AT", "THE END..."}, 136, 236, 20);
    handArrow(c, 236, y, 286, y, -8);
    star(c, 330, y + 8, 26, true);
    star(c, 390, y - 14, 32, true);
    star(c, 450, y + 8, 26, true);
    caption(c, kit, {"...GIVE YOU UP", "TO 3 STARS"}, 390, 236, 20);
    handArrow(c, 494, y, 544, y, -8);
    for (int i = 0; i < 4; ++i) paint(c, kit, "UI/game/BigCoin.png", 588 + (i % 2) * 22, y + 14 - i * 9, 0.9);
    skullGem(c, 660, y - 2, 20);
    // The skull bonus is paid once per level, on its first three-star win.
    caption(c, kit, {"COINS, AND SKULLS", "FOR THREE STARS"}, 626, 236, 20);

    rule(c, 60, 278, c.width() - 60, 278);
    // skulls and what they buy
    skullGem(c, 112, 346, 40);
    caption(c, kit, {"SKULLS"}, 112, 420, 24);
    handArrow(c, 168, 328, 222, 318, -6);
    handArrow(c, 168, 372, 222, 394, 6);
    paint(c, kit, "UI/game/arrow3Build.png", 262, 316, 0.9);
    padlock(c, 262, 396, 22);
    for (double row : {318.0, 396.0}) {
        skullGem(c, 312, row, 12);
        label(c, kit, "25", 342, row + 1, 22);
    }
    caption(c, kit, {"BUY TOWER LEVELS IN THE SHOP"}, 540, 318, 20);
    caption(c, kit, {"UNLOCK NEW WORLDS"}, 482, 396, 20);
}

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

bool guides(const std::string& root) {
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

bool shopItems(const std::string& root) {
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

bool howToPlay(const std::string& root) {
    Kit kit(root);
    void (*pages[4])(Canvas&, Kit&) = {buildPage, upgradePage, itemsPage, starsPage};
    for (int i = 0; i < 4; ++i)
        if (!writePicture(root, "UI/menu/howtoplay" + std::to_string(i + 1) + ".png", 760, 480,
                          [&](Canvas& c) { pages[i](c, kit); }))
            return false;
    // then the zombies, the first world's kinds and the later worlds'
    for (int i = 0; i < kZombiePages; ++i)
        if (!writePicture(root, "UI/menu/howtoplay" + std::to_string(5 + i) + ".png", 760, 480,
                          [&](Canvas& c) {
                              sheet(c);
                              title(c, kit, zombiePageTitle(i));
                              kit.text(drawZombieCards(c, i));
                          }))
            return false;
    return kit.ok;
}

} // namespace

bool drawMenuPages(const std::string& root) {
    return howToPlay(root) && guides(root) && shopItems(root);
}

} // namespace artgen
