/*
 * Draws up to four world panels into one SDL surface and saves it as a PNG. Canvas owns the
 * surface and builds every shape, line and letter from filled rectangles; Frame turns a level and
 * a share of hearts into pixels inside one panel. drawWorldPanels paints the background and legend
 * first, then for each world the frame, the mixed series and the best series. Nothing is blended,
 * so whatever is drawn later covers what was drawn before.
 */
#include "CurvePicture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

namespace autoplay {
namespace {

constexpr int kWidth = 1320, kHeight = 880;
constexpr std::uint32_t kBackground = 0x1c1c22, kAxis = 0x8a8a96, kGrid = 0x33333d, kText = 0xe8e8e8;

// 3 × 5 glyphs, rows top to bottom.
const std::map<char, const char*>& glyphs() {
    // Each string holds 15 cells, three to a row, where 1 is a filled cell. Letters are stored in
    // lower case only, and text() relies on the length of 15.
    static const std::map<char, const char*> font = {
        {'0', "111101101101111"}, {'1', "010110010010111"}, {'2', "111001111100111"},
        {'3', "111001111001111"}, {'4', "101101111001001"}, {'5', "111100111001111"},
        {'6', "111100111101111"}, {'7', "111001001001001"}, {'8', "111101111101111"},
        {'9', "111101111001111"}, {'a', "010101111101101"}, {'b', "110101110101110"},
        {'c', "011100100100011"}, {'d', "110101101101110"}, {'e', "111100110100111"},
        {'f', "111100110100100"}, {'g', "011100101101011"}, {'h', "101101111101101"},
        {'i', "111010010010111"}, {'j', "001001001101010"}, {'k', "101101110101101"},
        {'l', "100100100100111"}, {'m', "101111111101101"}, {'n', "110101101101101"},
        {'o', "010101101101010"}, {'p', "110101110100100"}, {'q', "010101101110011"},
        {'r', "110101110101101"}, {'s', "011100010001110"}, {'t', "111010010010010"},
        {'u', "101101101101111"}, {'v', "101101101101010"}, {'w', "101101111111101"},
        {'x', "101101010101101"}, {'y', "101101010010010"}, {'z', "111001010100111"},
        {'-', "000000111000000"}, {'.', "000000000000010"}, {'/', "001001010100100"},
        {':', "000010000010000"}, {'%', "101001010100101"}, {'(', "010100100100010"},
        {')', "010001001001010"},
    };
    return font;
}

class Canvas {
public:
    Canvas() : m_surface(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32)) {}
    ~Canvas() {
        if (m_surface) SDL_FreeSurface(m_surface);
    }
    // The destructor frees the surface, so a copy would free it a second time.
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Must be checked before drawing, because colour() reads the surface's format.
    bool ok() const { return m_surface != nullptr; }
    bool save(const std::string& path) const { return IMG_SavePNG(m_surface, path.c_str()) == 0; }

    // SDL clips the rectangle to the surface, so shapes that reach over the edge are cut off
    // there.
    void fill(int x, int y, int w, int h, std::uint32_t rgb) {
        SDL_Rect rect{x, y, w, h};
        SDL_FillRect(m_surface, &rect, colour(rgb));
    }
    void dot(int x, int y, int size, std::uint32_t rgb) { fill(x - size / 2, y - size / 2, size, size, rgb); }
    void line(int x0, int y0, int x1, int y1, int width, std::uint32_t rgb) {
        // Bresenham's algorithm for all directions: dy is kept negative, so one error term serves
        // both axes. From (0,0) to (2,1) it starts with an error of 1 and stamps (0,0), (1,1) and
        // (2,1).
        const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
        const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
        int error = dx + dy;
        for (;;) {
            dot(x0, y0, width, rgb);
            if (x0 == x1 && y0 == y1) break;
            // Both tests below use this value from before either step, which is what lets one pass
            // move diagonally.
            const int twice = 2 * error;
            if (twice >= dy) {
                error += dy;
                x0 += sx;
            }
            if (twice <= dx) {
                error += dx;
                y0 += sy;
            }
        }
    }
    void text(int x, int y, const std::string& words, std::uint32_t rgb, int scale = 2) {
        for (char c : words) {
            // The cast to unsigned char is needed because tolower is undefined for negative values
            // other than EOF.
            const auto glyph = glyphs().find(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
            if (glyph != glyphs().end())
                for (int i = 0; i < 15; ++i)
                    if (glyph->second[i] == '1')
                        fill(x + (i % 3) * scale, y + (i / 3) * scale, scale, scale, rgb);
            // Three columns and one blank. A character without a glyph, such as a space or a
            // comma, still advances and leaves a gap.
            x += 4 * scale;
        }
    }

private:
    std::uint32_t colour(std::uint32_t rgb) const {
        return SDL_MapRGB(m_surface->format, (rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff);
    }
    SDL_Surface* m_surface;
};

constexpr int kPanelWidth = 600, kPanelHeight = 330, kMarginLeft = 50, kMarginTop = 60, kPanelGap = 40;
constexpr std::uint32_t kBest = 0x6ec6ff, kMixed = 0x9aa5b1, kTarget = 0xff7b72, kFirst = 0x7bd389;
// Stars 0..3 of a won level; a lost level is drawn as a cross.
constexpr std::uint32_t kStarColours[4] = {0xf95738, 0xee964b, 0xf4d35e, 0x7bd389};

// The top left corner of a panel's plot area in canvas pixels, with the scales of its two axes.
struct Frame {
    int left, top;
    int x(double level) const {
        // Each level has a column a eighteenth of the panel wide and sits in its middle: level 1
        // falls at 17 pixels and level 18 at 583 of 600. So 0.5 and 18.5 are the panel's edges.
        return left + static_cast<int>(std::lround((level - 0.5) * kPanelWidth / 18.0));
    }
    int y(double share) const {
        // Pixels grow downwards, so share 1 is the top edge and 0 the bottom. A share outside 0..1
        // is not clamped and lands outside the panel.
        return top + kPanelHeight - static_cast<int>(std::lround(share * kPanelHeight));
    }
};

void drawFrame(Canvas& canvas, const Frame& f, const WorldPanel& panel, bool firstWorld) {
    canvas.fill(f.left, f.top, kPanelWidth, kPanelHeight, 0x24242c);
    for (int i = 0; i <= 4; ++i) {
        const int y = f.y(i / 4.0);
        canvas.fill(f.left, y, kPanelWidth, 1, kGrid);
        const std::string label = std::to_string(i * 25);
        // A character is 8 pixels wide at scale 2, so subtracting 8 for each one lines the labels
        // up on the right.
        canvas.text(f.left - 10 - 8 * static_cast<int>(label.size()), y - 5, label, kText);
    }
    for (int level = 1; level <= 18; ++level)
        canvas.text(f.x(level) - (level < 10 ? 2 : 6), f.top + kPanelHeight + 8, std::to_string(level),
                    kAxis);
    canvas.text(f.left, f.top - 22, panel.name, kText);
    // The targets: at most 75 % as the median of the last six, at most 60 % on the last level,
    // at least 80 % on the first three of the campaign.
    for (int x = f.x(12.5); x < f.x(18.5); x += 12) canvas.fill(x, f.y(0.75), 6, 2, kTarget);
    // The bar covers the middle 0.8 of the last level's column, and starts one pixel higher so
    // that its 3 pixels are centred on the share.
    canvas.fill(f.x(17.6), f.y(0.60) - 1, f.x(18.4) - f.x(17.6), 3, kTarget);
    if (firstWorld) canvas.fill(f.x(0.6), f.y(0.80) - 1, f.x(3.4) - f.x(0.6), 3, kFirst);
}

void drawSeries(Canvas& canvas, const Frame& f, const std::vector<PanelPoint>& points, int width,
                std::uint32_t rgb, bool marks) {
    // Only neighbouring levels are joined: points for levels 3, 4 and 6 give one line, from 3 to
    // 4. The points must be in level order, and an empty list draws nothing.
    for (size_t i = 1; i < points.size(); ++i)
        if (points[i].level == points[i - 1].level + 1)
            canvas.line(f.x(points[i - 1].level), f.y(points[i - 1].share), f.x(points[i].level),
                        f.y(points[i].share), width, rgb);
    if (!marks) return;
    for (const PanelPoint& p : points) {
        const int x = f.x(p.level), y = f.y(p.share);
        if (p.stars < 0) {
            canvas.line(x - 6, y - 6, x + 6, y + 6, 3, kTarget);
            canvas.line(x - 6, y + 6, x + 6, y - 6, 3, kTarget);
        } else {
            // The larger black square goes first and leaves a dark rim around the colour, which
            // sets the dot apart from the line beneath.
            canvas.dot(x, y, 12, 0x000000);
            canvas.dot(x, y, 9, kStarColours[std::clamp(p.stars, 0, 3)]);
        }
    }
}

} // namespace

bool drawWorldPanels(const std::string& path, const std::vector<WorldPanel>& worlds) {
    Canvas canvas;
    if (!canvas.ok()) return false;
    canvas.fill(0, 0, kWidth, kHeight, kBackground);
    canvas.text(kMarginLeft, 12,
                "hearts kept by level (percent): best thick, mixed thin; dots: stars of best", kText);
    // x runs on through the legend: four star dots 40 pixels apart, then the cross for a lost
    // level.
    int x = kMarginLeft + 680;
    for (int s = 0; s <= 3; ++s) {
        canvas.dot(x, 32, 9, kStarColours[s]);
        canvas.text(x + 10, 28, std::to_string(s), kText);
        x += 40;
    }
    canvas.line(x, 26, x + 10, 38, 3, kTarget);
    canvas.line(x, 38, x + 10, 26, 3, kTarget);
    canvas.text(x + 16, 28, "lost", kText);
    canvas.fill(kMarginLeft, 34, 30, 3, kTarget);
    canvas.text(kMarginLeft + 38, 28, "targets", kText);
    // The canvas has room for two rows of two panels, so worlds after the fourth are left out.
    for (size_t i = 0; i < worlds.size() && i < 4; ++i) {
        // The fourth panel, i = 3, starts at (700, 484) and ends at (1300, 814), which leaves room
        // for its level numbers within 1320 by 880.
        const Frame f{kMarginLeft + static_cast<int>(i % 2) * (kPanelWidth + kPanelGap + 10),
                      kMarginTop + 24 + static_cast<int>(i / 2) * (kPanelHeight + kPanelGap + 30)};
        drawFrame(canvas, f, worlds[i], i == 0);
        // The mixed line goes first so that the thicker best line and its marks stay on top.
        drawSeries(canvas, f, worlds[i].mixed, 2, kMixed, false);
        drawSeries(canvas, f, worlds[i].best, 4, kBest, true);
    }
    return canvas.save(path);
}

} // namespace autoplay
