/*
 * Packs the glyph cells into one page, saves that page as a PNG and describes it in a text .fnt
 * file beside it. Packing writes each glyph's place into the caller's font, and both the pixel
 * copy and the char lines read it from there, so it has to come first. The PNG is written before
 * the .fnt, so a failure in the second step leaves the picture on disk.
 */
#include "PageWriter.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cstdio>
#include <numeric>

namespace fontbake {
namespace {

// Shelf packing, tallest first, ties by character code so the result never varies.
int pack(std::vector<Glyph>& glyphs, int pageWidth) {
    // Only indexes are sorted, so the glyphs themselves keep their order for the char lines
    // written later.
    std::vector<size_t> order(glyphs.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (glyphs[a].height != glyphs[b].height) return glyphs[a].height > glyphs[b].height;
        return glyphs[a].id < glyphs[b].id;
    });
    const int spacing = 1;
    int x = spacing, y = spacing, shelf = 0;
    for (size_t i : order) {
        Glyph& g = glyphs[i];
        // Glyphs without pixels, such as the space, take no room and keep the place they had.
        if (g.width == 0) continue;
        // On a page 64 wide, two cells of width 30 land at x 1 and 32; a third would need 63 + 30
        // + 1 = 94 and opens a new shelf. Since the tallest come first, a shelf's height is set by
        // its first cell.
        if (x + g.width + spacing > pageWidth) {
            x = spacing;
            y += shelf + spacing;
            shelf = 0;
        }
        g.x = x;
        g.y = y;
        x += g.width + spacing;
        shelf = std::max(shelf, g.height);
    }
    int used = y + shelf + spacing;
    // Rounds the height up to a multiple of 8: 41 becomes 48 and 40 stays 40.
    return (used + 7) / 8 * 8;
}

std::string baseName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

bool writeFont(BakedFont& font, const std::string& outBase, int pageWidth, std::string& error) {
    for (const Glyph& g : font.glyphs) {
        // The 2 is the packer's one-pixel gap on either side; a wider glyph would overrun the page
        // even on an empty shelf.
        if (g.width + 2 > pageWidth) {
            error = "page width too small for glyph " + std::to_string(g.id);
            return false;
        }
    }
    int pageHeight = pack(font.glyphs, pageWidth);
    // Zero bytes make the gaps between glyphs fully transparent.
    std::vector<std::uint8_t> page(static_cast<size_t>(pageWidth) * pageHeight * 4, 0);
    for (const Glyph& g : font.glyphs) {
        for (int row = 0; row < g.height; ++row) {
            std::copy_n(g.rgba.begin() + static_cast<long>(row) * g.width * 4, g.width * 4,
                        page.begin() + (static_cast<long>(g.y + row) * pageWidth + g.x) * 4);
        }
    }
    // The surface borrows the page's memory without copying it, so page must outlive it. RGBA32
    // means the byte order R, G, B, A on every machine, matching the cells.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(page.data(), pageWidth, pageHeight, 32,
                                                              pageWidth * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    std::string pngPath = outBase + ".png";
    int saved = IMG_SavePNG(surface, pngPath.c_str());
    // Freed before the result is checked, so both outcomes release it.
    SDL_FreeSurface(surface);
    if (saved != 0) {
        error = "cannot write " + pngPath + ": " + IMG_GetError();
        return false;
    }

    std::string fntPath = outBase + ".fnt";
    FILE* f = std::fopen(fntPath.c_str(), "wb");
    if (!f) {
        error = "cannot write " + fntPath;
        return false;
    }
    std::fprintf(
        f,
        "info face=\"%s\" size=%d bold=%d italic=%d charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 "
        "padding=0,0,0,0 spacing=1,1 outline=%d\n",
        font.face.c_str(), font.size, font.bold ? 1 : 0, font.italic ? 1 : 0, font.outline);
    std::fprintf(f, "common lineHeight=%d base=%d scaleW=%d scaleH=%d pages=1 packed=0\n", font.lineHeight,
                 font.base, pageWidth, pageHeight);
    // Only the file name is stored, so the pair can be moved together to another folder.
    std::fprintf(f, "page id=0 file=\"%s\"\n", baseName(pngPath).c_str());
    std::fprintf(f, "chars count=%zu\n", font.glyphs.size());
    for (const Glyph& g : font.glyphs) {
        std::fprintf(
            f, "char id=%d x=%d y=%d width=%d height=%d xoffset=%d yoffset=%d xadvance=%d page=0 chnl=15\n",
            g.id, g.x, g.y, g.width, g.height, g.xoffset, g.yoffset, g.xadvance);
    }
    std::fprintf(f, "kernings count=%zu\n", font.kernings.size());
    for (const Kerning& k : font.kernings) {
        std::fprintf(f, "kerning first=%d second=%d amount=%d\n", k.first, k.second, k.amount);
    }
    // Buffered text may reach the disk only on closing, so a full disk can show up first here.
    bool ok = std::fclose(f) == 0;
    if (!ok) error = "cannot finish " + fntPath;
    return ok;
}

} // namespace fontbake
