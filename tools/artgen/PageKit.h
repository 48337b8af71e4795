// What the menu's explaining pictures are drawn with: their inks, the pictures they are composed
// from, text in the pages' hands, the hand-drawn marks, and the parchment sheet itself.
#pragma once

#include "ArtKit.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace artgen {

const Colour kOutline = rgb(0x2a1a12);
const Colour kWoodLight = rgb(0xa8743f), kWoodDark = rgb(0x6a4122);
const Colour kParchLight = rgb(0xf4e2b8), kParchDark = rgb(0xcfae72);
const Colour kIronLight = rgb(0x9aa0a8), kIronDark = rgb(0x4a5058);
const Colour kGoldLight = rgb(0xffe27a), kGoldDark = rgb(0xc8861a);
const Colour kInk = rgb(0x4a2410), kInkDeep = rgb(0x2e1408);
const Colour kRedInk = rgb(0xc0301c); // the hand-drawn marks, like a red pencil over the sheet
constexpr double kFrame = 22;         // width of the timber frame round a page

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
           double alpha = 1.0);
void title(Canvas& c, Kit& kit, const std::string& text);
// Dark ink on the parchment, lifted by a pale rim so it stays crisp over the stains.
void caption(Canvas& c, Kit& kit, const std::vector<std::string>& lines, double cx, double cy,
             double size = 24);
// The white numbers the game writes over buttons: costs and amounts.
void label(Canvas& c, Kit& kit, const std::string& text, double cx, double cy, double size);
// A pencil arrow bowed sideways by `bend`, with a filled head.
void handArrow(Canvas& c, double x1, double y1, double x2, double y2, double bend);
// A pencil ring round something, drawn in one sweep that overshoots its start.
void handCircle(Canvas& c, double cx, double cy, double rx, double ry);
// A cartoon hand whose fingertip touches (x, y), with a tap ripple round the tip; the hand comes
// from the lower right, or from the lower left when `fromLeft`.
void tapHand(Canvas& c, double x, double y, bool fromLeft = false);
// A red wax seal with the step's number, so each page reads in order.
void stepSeal(Canvas& c, Kit& kit, int number, double cx, double cy);
void star(Canvas& c, double cx, double cy, double r, bool earned);
void padlock(Canvas& c, double cx, double cy, double s);
// A built tower as the battlefield shows it: the level's picture with its shooters standing on the
// platform. (footX, footY) is its foot, 4 points above the picture's bottom.
void arrowTower(Canvas& c, Kit& kit, int level, double footX, double footY);
// A coin with the amount beside it, as the HUD counts money.
void coinAmount(Canvas& c, Kit& kit, const std::string& amount, double x, double cy, double size);
// Parchment in a timber frame: mitred planks, iron corner plates, the sheet darkened with age
// towards its edges and shadowed by the frame.
void sheet(Canvas& c);
// A faint ruled line between parts of a page.
void rule(Canvas& c, double x1, double y1, double x2, double y2);

// The four how-to-play pages and the zombie pages after them (HowToPlayPages.cpp), the new
// zombies' guide portraits (GuidePortraits.cpp) and the shop's item pictures (ShopItemPictures.cpp).
bool writeHowToPlayPages(const std::string& root);
bool writeGuidePortraits(const std::string& root);
bool writeShopItemPictures(const std::string& root);

} // namespace artgen
