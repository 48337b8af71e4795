/*
 * Turns one font file into a BakedFont: line metrics, RGBA pictures for the codes 32 to 126 and
 * the kerning between them. rasteriseFont opens the face and derives the base and line height,
 * then bakeGlyphs loads each character and paintGlyph composes its shadow, outline and fill. The
 * metrics must be set before baking starts, because glyph offsets and the fill gradient are
 * measured from them. Colours stay floats from 0 to 1 until paintGlyph turns them into bytes.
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

// Where pixel (x, y) of a row-major picture of the width is kept.
size_t cell(int x, int y, int width) {
    return static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
}

// Straight-alpha "over".
void over(float* dst, const Rgba& src) {
    // What is already there counts by its own alpha times what the source lets through:
    // half-opaque white over opaque black gives 0.5 grey with alpha 1. dst[3] is read for each
    // channel, so it is overwritten last.
    float outA = src.a + dst[3] * (1.0f - src.a);
    // Both sides are clear, and the division by outA below would be by zero.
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
                    // Full weight up to the radius, then a fall to 0 within one pixel: for radius
                    // 2, offset (2, 0) weighs 1, (1, 2) about 0.76 and (3, 0) nothing. Taking the
                    // maximum, not a sum, keeps the result within 0 to 1.
                    float weight = std::clamp(static_cast<float>(radius) + 1.0f - d, 0.0f, 1.0f);
                    best = std::max(best, coverage[cell(sx, sy, w)] * weight);
                }
            }
            out[cell(x, y, w)] = best;
        }
    }
    return out;
}

// Yellow runs from green 236 and blue 120 at t = 0 to 170 and 30 at t = 1. Light runs from 255 to
// 225, with blue 5 higher but capped at 255.
Rgba fillColour(Fill fill, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    if (fill == Fill::Yellow) {
        return {1.0f, (236.0f - 66.0f * t) / 255.0f, (120.0f - 90.0f * t) / 255.0f, 1.0f};
    }
    float v = (255.0f - 30.0f * t) / 255.0f;
    return {v, v, std::min(1.0f, v + 5.0f / 255.0f), 1.0f};
}

// The glyph's coverage, its outline ring and its shadow blended into straight-alpha RGBA.
void paintGlyph(const FT_Bitmap& bm, int pad, const Style& style, int lineHeight, Glyph& g) {
    const Rgba outlineColour{40.0f / 255, 24.0f / 255, 16.0f / 255, 1.0f};
    const int bw = static_cast<int>(bm.width);
    const int bh = static_cast<int>(bm.rows);
    std::vector<float> fill(static_cast<size_t>(g.width) * static_cast<size_t>(g.height), 0.0f);
    for (int y = 0; y < bh; ++y) {
        for (int x = 0; x < bw; ++x) {
            // Rows are pitch bytes apart, which can be more than the width.
            fill[cell(x + pad, y + pad, g.width)] = bm.buffer[y * bm.pitch + x] / 255.0f;
        }
    }
    // With outline 0 this equals the fill, and the shadow is still cast from it.
    std::vector<float> ring = dilate(fill, g.width, g.height, style.outline);
    std::vector<float> pixels(fill.size() * 4, 0.0f);
    for (int y = 0; y < g.height; ++y) {
        for (int x = 0; x < g.width; ++x) {
            float* px = &pixels[cell(x, y, g.width) * 4];
            // Looks back by the offset: with shadowY 2, row 10 shows the ring of row 8. The shadow
            // is painted first so that outline and fill cover it.
            int sx = x - style.shadowX;
            int sy = y - style.shadowY;
            if (sx >= 0 && sy >= 0 && sx < g.width && sy < g.height) {
                float s = ring[cell(sx, sy, g.width)];
                if (s > 0) over(px, Rgba{0, 0, 0, 0.45f * s});
            }
            float o = ring[cell(x, y, g.width)];
            if (o > 0 && style.outline > 0)
                over(px, Rgba{outlineColour.r, outlineColour.g, outlineColour.b, o});
            float f = fill[cell(x, y, g.width)];
            if (f > 0) {
                // One gradient for the whole font, measured from the line's top.
                Rgba c = fillColour(style.fill,
                                    static_cast<float>(g.yoffset + y) / static_cast<float>(lineHeight));
                c.a = f;
                over(px, c);
            }
        }
    }
    g.rgba.resize(pixels.size());
    for (size_t i = 0; i < pixels.size(); ++i) {
        g.rgba[i] = static_cast<std::uint8_t>(std::lround(std::clamp(pixels[i], 0.0f, 1.0f) * 255.0f));
    }
}

// Every printable glyph of the face, padded for the outline and the shadow.
void bakeGlyphs(FT_Face face, const Style& style, BakedFont& out) {
    // Room on every side for the ring after the shadow has shifted it; the default style gives 2 +
    // max(0, 2) = 4.
    const int pad = style.outline + std::max(std::abs(style.shadowX), std::abs(style.shadowY));
    for (int code = 32; code <= 126; ++code) {
        if (FT_Load_Char(face, static_cast<FT_ULong>(code), FT_LOAD_RENDER) != 0) continue;
        FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bm = slot->bitmap;
        Glyph g;
        g.id = code;
        // Advances come in 1/64 pixel: 1152 becomes 18, and an outline of 2 makes it 20. The
        // padding is not added, so neighbouring cells may overlap.
        g.xadvance = static_cast<int>(slot->advance.x >> 6) + style.outline;
        if (bm.width == 0 || bm.rows == 0) {
            out.glyphs.push_back(g); // a space: advance only
            continue;
        }
        g.width = static_cast<int>(bm.width) + 2 * pad;
        g.height = static_cast<int>(bm.rows) + 2 * pad;
        g.xoffset = slot->bitmap_left - pad;
        // bitmap_top counts up from the baseline, yoffset down from the line's top. With base 30,
        // bitmap_top 20 and pad 4 the cell starts at 6 and its ink at 10.
        g.yoffset = out.base - slot->bitmap_top - pad;
        // bm lives in the face's glyph slot, which the next FT_Load_Char overwrites, so it is
        // painted within this pass.
        paintGlyph(bm, pad, style, out.lineHeight, g);
        out.glyphs.push_back(std::move(g));
    }
}

void readKernings(FT_Face face, BakedFont& out) {
    if (!FT_HAS_KERNING(face)) return;
    for (int a = 32; a <= 126; ++a) {
        for (int b = 32; b <= 126; ++b) {
            FT_Vector k;
            if (FT_Get_Kerning(face, FT_Get_Char_Index(face, static_cast<FT_ULong>(a)),
                               FT_Get_Char_Index(face, static_cast<FT_ULong>(b)), FT_KERNING_DEFAULT,
                               &k) != 0)
                continue;
            int amount = static_cast<int>(k.x >> 6);
            if (amount != 0) out.kernings.push_back({a, b, amount});
        }
    }
}

} // namespace

// On failure error is set. out is untouched if the font could not be opened, but already replaced
// if no glyph was baked.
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

    out = BakedFont();
    out.face = std::string(face->family_name ? face->family_name : "font");
    out.size = pixelSize;
    out.bold = (face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
    out.italic = (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
    out.outline = style.outline;
    int ascender = static_cast<int>(face->size->metrics.ascender >> 6);
    int lineGap = static_cast<int>(face->size->metrics.height >> 6);
    out.base = ascender + style.outline;
    out.lineHeight = lineGap + 2 * style.outline;

    bakeGlyphs(face, style, out);
    readKernings(face, out);
    // The face goes before its library, since FT_Done_FreeType also destroys faces that are still
    // open.
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    if (out.glyphs.empty()) {
        error = "no printable glyphs in " + path;
        return false;
    }
    return true;
}

} // namespace fontbake
