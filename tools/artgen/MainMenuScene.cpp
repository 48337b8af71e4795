// The main menu's backdrop: dusk over the rampart, the horde behind it, the title; drawn for
// each width of window with the signboards' column kept clear.
#include "PanelKit.h"

#include "ActorKit.h"
#include "ArtKit.h"
#include "EnemyPictures.h"
#include "MenuKit.h"
#include "Palette.h"
#include "SplashPictures.h"

#include <cmath>
#include <string>
#include <vector>

namespace artgen {
namespace {

using namespace menu;

// The moon at the top left, where the light of every picture comes from.
void moon(Canvas& c, const Palette& p) {
    cairo_t* cr = c.cr();
    const double mx = 118, my = 100;
    cairo_pattern_t* halo = cairo_pattern_create_radial(mx, my, 30, mx, my, 190);
    cairo_pattern_add_color_stop_rgba(halo, 0, p.glow.r, p.glow.g, p.glow.b, 0.45);
    cairo_pattern_add_color_stop_rgba(halo, 1, p.glow.r, p.glow.g, p.glow.b, 0);
    cairo_set_source(cr, halo);
    cairo_paint(cr);
    cairo_pattern_destroy(halo);
    c.circle(mx, my, 54);
    shade(c, p.glow, rgb(0xe8c77a), p.outline, 3);
    c.circle(mx + 16, my + 12, 9);
    c.fillSolid(rgb(0xc8a060, 0.35));
    c.circle(mx - 18, my + 20, 6);
    c.fillSolid(rgb(0xc8a060, 0.3));
}

// Far hills with a church and a few graves against the glow of the horizon.
void farHills(Canvas& c, const Palette& p) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    const Colour hill = mix(p.skyTop, rgb(0x000000), 0.3);
    cairo_move_to(cr, 0, 470);
    for (double x = 0; x <= w; x += 40) cairo_line_to(cr, x, 452 + 16 * std::sin(x / 90.0));
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    c.fillSolid(hill);
    const double church = 430;
    cairo_move_to(cr, church - 30, 462);
    cairo_line_to(cr, church - 30, 430);
    cairo_line_to(cr, church, 412);
    cairo_line_to(cr, church + 30, 430);
    cairo_line_to(cr, church + 30, 462);
    cairo_close_path(cr);
    cairo_rectangle(cr, church + 30, 400, 18, 62);
    cairo_move_to(cr, church + 28, 402);
    cairo_line_to(cr, church + 39, 380);
    cairo_line_to(cr, church + 50, 402);
    cairo_close_path(cr);
    c.fillSolid(hill);
    c.roundedRect(church - 6, 436, 10, 14, 5);
    c.fillSolid(rgb(0xffca60, 0.8));
    for (int i = 0; i < 6; ++i) {
        double gx = 60 + i * 48 + 10 * std::sin(i * 1.3), gy = 452 + 16 * std::sin(gx / 90.0) - 6;
        c.roundedRect(gx - 5, gy - 12, 10, 18, 5);
        c.fillSolid(hill);
    }
}

// The horde behind the rampart: the game's own zombies, only their heads and shoulders over the
// battlements at `top`; none in front of the signboards. Returns where their heads stand.
std::vector<double> hordeBehindWall(Canvas& c, double columnLeft, double top) {
    const int count = int((columnLeft - 60) / 105);
    std::vector<double> heads;
    for (int i = 0; i < count; ++i)
        heads.push_back(64 + i * (columnLeft - 130) / (count - 1) + 10 * std::sin(i * 2.1));
    // scaled so their heads come up alike, the boss a head taller in the middle
    static const struct {
        const char* kind;
        double scale;
    } horde[] = {{"zombie", 2.3}, {"brute", 2.0}, {"runner", 2.3}, {"boss", 1.8},
                 {"zombie", 2.3}, {"brute", 2.0}, {"runner", 2.3}};
    for (int i = 0; i < count; ++i)
        drawEnemyPose(c, horde[i % 7].kind, EnemyView::Front, 0.2 * i, heads[i], top + 40 - 8 * (i % 2),
                      horde[i % 7].scale);
    return heads;
}

// Torches on the battlements between the outer heads, their light pooling on the stone.
void torches(Canvas& c, const Palette& p, const std::vector<double>& heads) {
    cairo_t* cr = c.cr();
    const int count = int(heads.size());
    for (int gap : {1, count - 2}) {
        const double tx = (heads[gap] + heads[gap + 1]) / 2;
        cairo_pattern_t* g = cairo_pattern_create_radial(tx, 470, 4, tx, 470, 70);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.75, 0.3, 0.5);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.6, 0.2, 0);
        cairo_set_source(cr, g);
        c.circle(tx, 470, 70);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        limb(c, tx, 500, tx, 468, 5, rgb(0x6a4122), p.outline);
        cairo_move_to(cr, tx, 436);
        cairo_curve_to(cr, tx + 13, 450, tx + 11, 468, tx, 470);
        cairo_curve_to(cr, tx - 11, 468, tx - 13, 450, tx, 436);
        cairo_close_path(cr);
        shade(c, rgb(0xfff176), rgb(0xff6f00), p.outline, 2);
    }
}

// The launch picture's dusk over the rampart, rearranged for the menu: moon and title on the
// left, the sky plain behind the signboards on the right, the wall plain behind the round buttons.
bool logoScene(Canvas& c, double columnLeft, double columnRight) {
    const Palette& p = worldPalette(0);
    // no stars where the signboards stand
    duskSky(c, 70,
            [=](double x, double y) { return x > columnLeft - 16 && x < columnRight + 16 && y > 170; });
    moon(c, p);
    farHills(c, p);
    const double top = 500;
    const std::vector<double> heads = hordeBehindWall(c, columnLeft, top);
    rampartWall(c, top, true, 0.3);
    torches(c, p, heads);
    // the title, and the line under it
    const double tx = columnLeft * 0.5 + 10;
    return outlinedText(c, "BRINDLECAST", 100, tx, 232, rgb(0xffe08a), p.accentDark, p.outline, 6) &&
           outlinedText(c, "HOLD THE RAMPART", 34, tx, 312, rgb(0xfff3b0), rgb(0xffb74d), p.outline, 3);
}

} // namespace

bool writeMainMenuScenes(const std::string& root) {
    // the signboards are 240 wide centred 148 from the right edge: at 812, 988 on 16:9 windows,
    // 1292 on the longest phones
    return panelPicture(root, "UI/logo.png", 960, 640,
                        [](Canvas& c, const Flip&) { return logoScene(c, 680, 945); }) &&
           panelPicture(root, "UI/logo5.png", 1136, 640,
                        [](Canvas& c, const Flip&) { return logoScene(c, 856, 1121); }) &&
           panelPicture(root, "UI/logoExtraWide.png", 1440, 640,
                        [](Canvas& c, const Flip&) { return logoScene(c, 1160, 1425); });
}

} // namespace artgen
