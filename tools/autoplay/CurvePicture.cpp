/*
 * Draws two stacked panels, stars above and hearts below, on an SDL surface in memory and saves it
 * as a PNG. Grid, axes and labels go down first, then the curves, then the legend in the right
 * margin, since later drawing covers earlier. Both panels share one horizontal scale by level, and
 * text comes from a small built-in bitmap font.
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

constexpr int kWidth = 1280, kHeight = 760;
constexpr int kLeft = 60, kRight = 200, kTop = 30, kGap = 50;
// Two panels share the height left after the margins: (760 - 30 - 50 - 40) / 2 = 320 pixels each.
// The 40 leaves room for the level numbers at the bottom.
constexpr int kPanel = (kHeight - kTop - kGap - 40) / 2;
constexpr int kLevelsPerWorld = 18;
constexpr std::uint32_t kBackground = 0x1c1c22, kAxis = 0x8a8a96, kGrid = 0x33333d, kText = 0xe8e8e8;

// 3 × 5 glyphs, rows top to bottom.
const std::map<char, const char*>& glyphs() {
    // Each string needs exactly 15 characters, as text() reads index i as column i % 3 and row i /
    // 3. The keys are lower case because text() lowers its input before the lookup.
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

// Owns the surface and frees it once, which is why copying is deleted. Check ok() before drawing,
// because colour() reads the surface's format without a null test.
class Canvas {
public:
    Canvas() : m_surface(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32)) {}
    ~Canvas() {
        if (m_surface) SDL_FreeSurface(m_surface);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    bool ok() const { return m_surface != nullptr; }
    bool save(const std::string& path) const { return IMG_SavePNG(m_surface, path.c_str()) == 0; }

    void fill(int x, int y, int w, int h, std::uint32_t rgb) {
        SDL_Rect rect{x, y, w, h};
        SDL_FillRect(m_surface, &rect, colour(rgb));
    }
    // Centred by integer halves: size 7 covers x - 3 to x + 3, while size 2 covers x - 1 and x.
    void dot(int x, int y, int size, std::uint32_t rgb) { fill(x - size / 2, y - size / 2, size, size, rgb); }
    // Bresenham's line in integers, with dy held negative so one error term serves both axes. Both
    // steps may happen in one round, giving a diagonal move: from (0,0) to (2,1) the dots fall on
    // (0,0), (1,1) and (2,1).
    void line(int x0, int y0, int x1, int y1, int width, std::uint32_t rgb) {
        const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
        const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
        int error = dx + dy;
        for (;;) {
            dot(x0, y0, width, rgb);
            // Tested after the dot, so a line of no length still leaves a mark.
            if (x0 == x1 && y0 == y1) break;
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
            // The cast to unsigned char matters, as tolower is undefined for other negative
            // values.
            const auto glyph = glyphs().find(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
            if (glyph != glyphs().end())
                for (int i = 0; i < 15; ++i)
                    if (glyph->second[i] == '1')
                        fill(x + (i % 3) * scale, y + (i / 3) * scale, scale, scale, rgb);
            // Three columns plus one of spacing, 8 pixels at the default scale. A character
            // without a glyph advances as well and so leaves a blank.
            x += 4 * scale;
        }
    }

private:
    std::uint32_t colour(std::uint32_t rgb) const {
        // SDL_MapRGB sets full alpha on a format that has it, so the colours come out opaque.
        return SDL_MapRGB(m_surface->format, (rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff);
    }
    SDL_Surface* m_surface;
};

struct Panel {
    int top;
    double high; // the value at the panel's top
};

} // namespace

// Returns false when the surface cannot be made or the PNG cannot be written.
bool drawCurvePicture(const std::string& path, int lastLevel, const std::vector<CurveSeries>& series) {
    Canvas canvas;
    if (!canvas.ok()) return false;
    canvas.fill(0, 0, kWidth, kHeight, kBackground);
    const int plotWidth = kWidth - kLeft - kRight;
    const int levels = std::max(1, lastLevel);
    // Level 1 sits on the left edge and the last level on the right. Multiplying before dividing
    // keeps the precision: with 19 levels, level 10 lands at 60 + 9 * 1020 / 18 = 570. The inner
    // max avoids dividing by zero when there is one level.
    const auto xOf = [&](int level) { return kLeft + (level - 1) * plotWidth / std::max(1, levels - 1); };
    const Panel stars{kTop, 3}, hearts{kTop + kPanel + kGap, 1};

    for (const Panel& panel : {stars, hearts}) {
        // One grid step per star, or quarters labelled 0% to 100% for hearts.
        const int steps = panel.high == 3 ? 3 : 4;
        for (int i = 0; i <= steps; ++i) {
            const int y = panel.top + kPanel - i * kPanel / steps;
            canvas.fill(kLeft, y, plotWidth, 1, kGrid);
            const std::string label =
                panel.high == 3 ? std::to_string(i) : std::to_string(i * 100 / steps) + "%";
            // Right-aligns the label, counting 8 pixels per character as text() advances at its
            // default scale.
            canvas.text(kLeft - 12 - 8 * static_cast<int>(label.size()), y - 5, label, kText);
        }
        canvas.fill(kLeft, panel.top, 1, kPanel + 1, kAxis);
        // The divider stands about half a level past a world's last level. The strict comparison
        // leaves none after the final world: 36 levels give one divider, after level 18.
        for (int world = 1; world * kLevelsPerWorld < levels; ++world)
            canvas.fill(xOf(world * kLevelsPerWorld) + plotWidth / levels / 2, panel.top, 1, kPanel, kAxis);
    }
    canvas.text(kLeft, 8, "stars by level", kText);
    canvas.text(kWidth - kRight + 20, hearts.top, "hearts left", kText);
    canvas.text(kWidth - kRight + 20, hearts.top + 16, "by level", kText);
    for (int level = 1; level <= levels; ++level)
        if (level == 1 || level % 6 == 0)
            canvas.text(xOf(level) - 4, hearts.top + kPanel + 8, std::to_string(level), kText);
    for (int world = 0; world * kLevelsPerWorld < levels; ++world)
        canvas.text(xOf(world * kLevelsPerWorld + 1) + 6, stars.top + kPanel + 14,
                    "world " + std::to_string(world + 1), kAxis);

    // Strategies with equal results would hide each other: each is lifted a little.
    const int count = static_cast<int>(series.size());
    // Targets are drawn in the first pass, so the thinner strategy curves lie on top of them.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < count; ++i) {
            const CurveSeries& s = series[static_cast<size_t>(i)];
            if (s.target != (pass == 0)) continue;
            // Targets stay at their true height. With four series, a strategy at index 0 to 3
            // moves by -4, -2, 0 or 2 pixels, positive being up.
            const int lift = s.target ? 0 : (i - count / 2) * 2;
            const int width = s.target ? 5 : 2;
            for (const auto& [panel, points] : {std::pair{stars, &s.stars}, std::pair{hearts, &s.hearts}}) {
                int lastX = -1, lastY = 0, lastLevel = 0;
                for (const auto& [level, value] : *points) {
                    const int x = xOf(level);
                    // Screen y grows downwards, so the scaled value is subtracted from the panel's
                    // bottom: half the hearts gives 400 + 320 - 160 = 560 before the lift.
                    // Clamping keeps out-of-range values at the panel's edges.
                    const int y =
                        panel.top + kPanel -
                        static_cast<int>(std::lround(std::clamp(value / panel.high, 0.0, 1.0) * kPanel)) -
                        lift;
                    // Only consecutive levels are joined, so a level without a result shows as a
                    // gap: 4 and 6 stay separate dots. A negative lastX means no point has been
                    // drawn yet.
                    if (lastX >= 0 && level == lastLevel + 1) canvas.line(lastX, lastY, x, y, width, s.rgb);
                    canvas.dot(x, y, width + 2, s.rgb);
                    lastX = x;
                    lastY = y;
                    lastLevel = level;
                }
            }
        }

    // Legend rows follow the order of the series, 22 pixels apart, with a thicker swatch for
    // targets to match their wider curves.
    int y = kTop + 10;
    for (const CurveSeries& s : series) {
        canvas.fill(kWidth - kRight + 20, y, 18, s.target ? 6 : 3, s.rgb);
        canvas.text(kWidth - kRight + 46, y - 4, s.name, kText);
        y += 22;
    }
    return canvas.save(path);
}

} // namespace autoplay
