/*
 * Renders characters 32 to 126 through FreeType and builds each into its own padded RGBA cell. The
 * coverage of a glyph is widened into a ring, then shadow, outline and fill are laid over each
 * other in that order as floats, and rounded to bytes at the end. Metrics are moved to match the
 * padding, so text laid out with them keeps its baseline. Kerning pairs are gathered last, while
 * the face is still open.
 */
#include "GlyphRaster.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

namespace fontbake {
namespace {

struct Rgba {
    float r, g, b, a;
};

// Straight-alpha "over".
void over(float* dst, const Rgba& src) {
    // Half-covering outline on a shadow of alpha 0.45 gives 0.5 + 0.45 × 0.5 = 0.725. The colour
    // sum is divided by this result because the colours are stored unmultiplied, and zero is left
    // alone to avoid that division.
    float outA = src.a + dst[3] * (1.0f - src.a);
    if (outA <= 0.0f) return;
    for (int c = 0; c < 3; ++c) {
        float s = c == 0 ? src.r : c == 1 ? src.g : src.b;
        dst[c] = (s * src.a + dst[c] * dst[3] * (1.0f - src.a)) / outA;
    }
    dst[3] = outA;
}

// Grows the coverage by a disc of the radius, with a one-pixel soft rim.
std::vector<float> dilate(const std::vector<float>& coverage, int w, int h, int radius) {
    if (radius <= 0) return coverage;
    std::vector<float> out(coverage.size(), 0.0f);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float best = 0.0f;
            for (int dy = -radius - 1; dy <= radius + 1; ++dy) {
                int sy = y + dy;
                if (sy < 0 || sy >= h) continue;
                for (int dx = -radius - 1; dx <= radius + 1; ++dx) {
                    int sx = x + dx;
                    if (sx < 0 || sx >= w) continue;
                    float d = std::sqrt(static_cast<float>(dx * dx + dy * dy));
                    // With radius 2, a pixel at distance 2 counts fully, one at 2.24 counts 0.76
                    // and one at 3 counts nothing. The ring thus reaches at most radius pixels
                    // past the ink, which the cell's padding relies on.
                    float weight = std::clamp(static_cast<float>(radius) + 1.0f - d, 0.0f, 1.0f);
                    best = std::max(best, coverage[static_cast<size_t>(sy * w + sx)] * weight);
                }
            }
            out[static_cast<size_t>(y * w + x)] = best;
        }
    }
    return out;
}

// Here t runs from 0 at the top of the line to 1 at the bottom. Yellow goes from (255, 236, 120)
// to (255, 170, 30); the other fill goes from white to a grey of 225 with blue 5 higher, capped at
// full.
Rgba fillColour(Fill fill, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    if (fill == Fill::Yellow) {
        return {1.0f, (236.0f - 66.0f * t) / 255.0f, (120.0f - 90.0f * t) / 255.0f, 1.0f};
    }
    float v = (255.0f - 30.0f * t) / 255.0f;
    return {v, v, std::min(1.0f, v + 5.0f / 255.0f), 1.0f};
}

} // namespace

bool rasteriseFont(const std::string& path, int pixelSize, const Style& style, BakedFont& out,
                   std::string& error) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        error = "cannot start FreeType";
        return false;
    }
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
        error = "cannot open font " + path;
        FT_Done_FreeType(library);
        return false;
    }
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));

    // The caller's font is cleared only once the face has opened, so the earlier failures leave it
    // as it was.
    out = BakedFont();
    out.face = std::string(face->family_name ? face->family_name : "font");
    out.size = pixelSize;
    out.bold = (face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
    out.italic = (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
    out.outline = style.outline;
    // FreeType gives these metrics in 1/64 pixel, so a shift by 6 makes whole pixels: 1920 becomes
    // 30.
    int ascender = static_cast<int>(face->size->metrics.ascender >> 6);
    int lineGap = static_cast<int>(face->size->metrics.height >> 6);
    out.base = ascender + style.outline;
    out.lineHeight = lineGap + 2 * style.outline;

    // Room on every side for the outline and the larger shadow shift, whichever way it points; the
    // default style gives 2 + 2 = 4.
    const int pad = style.outline + std::max(std::abs(style.shadowX), std::abs(style.shadowY));
    const Rgba outlineColour{40.0f / 255, 24.0f / 255, 16.0f / 255, 1.0f};
    for (int code = 32; code <= 126; ++code) {
        // A character that fails to load is left out of the font and does not stop the bake.
        if (FT_Load_Char(face, static_cast<FT_ULong>(code), FT_LOAD_RENDER) != 0) continue;
        FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bm = slot->bitmap;
        Glyph g;
        g.id = code;
        g.xadvance = static_cast<int>(slot->advance.x >> 6) + style.outline;
        int bw = static_cast<int>(bm.width);
        int bh = static_cast<int>(bm.rows);
        if (bw == 0 || bh == 0) {
            out.glyphs.push_back(g); // a space: advance only
            continue;
        }
        g.width = bw + 2 * pad;
        g.height = bh + 2 * pad;
        g.xoffset = slot->bitmap_left - pad;
        // With base 32, a bitmap top of 20 and pad 4, the cell starts at 8 and its ink at 12,
        // which is 20 above the baseline. Leaving out pad would push every glyph down.
        g.yoffset = out.base - slot->bitmap_top - pad;

        std::vector<float> fill(static_cast<size_t>(g.width * g.height), 0.0f);
        for (int y = 0; y < bh; ++y) {
            for (int x = 0; x < bw; ++x) {
                // FreeType rows are pitch bytes apart, which may be more than the width, so the
                // source index must not use bw.
                fill[static_cast<size_t>((y + pad) * g.width + x + pad)] =
                    bm.buffer[y * bm.pitch + x] / 255.0f;
            }
        }
        std::vector<float> ring = dilate(fill, g.width, g.height, style.outline);
        std::vector<float> pixels(fill.size() * 4, 0.0f);
        for (int y = 0; y < g.height; ++y) {
            for (int x = 0; x < g.width; ++x) {
                float* px = &pixels[static_cast<size_t>((y * g.width + x) * 4)];
                // Looking back by the shift moves the shadow forward: with shadowY 2, row 5 takes
                // the ring's row 3. Positions that fall outside the cell cast nothing.
                int sx = x - style.shadowX;
                int sy = y - style.shadowY;
                if (sx >= 0 && sy >= 0 && sx < g.width && sy < g.height) {
                    float s = ring[static_cast<size_t>(sy * g.width + sx)];
                    if (s > 0) over(px, Rgba{0, 0, 0, 0.45f * s});
                }
                float o = ring[static_cast<size_t>(y * g.width + x)];
                // Without an outline the ring equals the fill, and drawing it would darken the
                // glyph's soft edges.
                if (o > 0 && style.outline > 0)
                    over(px, Rgba{outlineColour.r, outlineColour.g, outlineColour.b, o});
                float f = fill[static_cast<size_t>(y * g.width + x)];
                if (f > 0) {
                    // One gradient for the whole font, measured from the line's top.
                    Rgba c = fillColour(style.fill, static_cast<float>(g.yoffset + y) /
                                                        static_cast<float>(out.lineHeight));
                    c.a = f;
                    over(px, c);
                }
            }
        }
        g.rgba.resize(pixels.size());
        for (size_t i = 0; i < pixels.size(); ++i) {
            g.rgba[i] = static_cast<std::uint8_t>(std::lround(std::clamp(pixels[i], 0.0f, 1.0f) * 255.0f));
        }
        out.glyphs.push_back(std::move(g));
    }

    if (FT_HAS_KERNING(face)) {
        for (int a = 32; a <= 126; ++a) {
            for (int b = 32; b <= 126; ++b) {
                FT_Vector k;
                if (FT_Get_Kerning(face, FT_Get_Char_Index(face, static_cast<FT_ULong>(a)),
                                   FT_Get_Char_Index(face, static_cast<FT_ULong>(b)), FT_KERNING_DEFAULT,
                                   &k) != 0)
                    continue;
                // The same 1/64 pixel units apply, so -64 becomes -1; pairs that come to zero are
                // not stored.
                int amount = static_cast<int>(k.x >> 6);
                if (amount != 0) out.kernings.push_back({a, b, amount});
            }
        }
    }
    // The face goes first, because closing the library also frees any face still open in it.
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    if (out.glyphs.empty()) {
        error = "no printable glyphs in " + path;
        return false;
    }
    return true;
}

} // namespace fontbake
