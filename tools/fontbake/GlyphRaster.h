// Rasterises the printable ASCII glyphs of a font with FreeType and composes fill, outline
// and shadow into RGBA cells.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fontbake {

enum class Fill { Light, Yellow };

struct Style {
    int outline = 2;
    int shadowX = 0;
    int shadowY = 2; // pixels downwards on screen
    Fill fill = Fill::Light;
};

struct Glyph {
    int id = 0;
    int width = 0, height = 0;
    int xoffset = 0, yoffset = 0, xadvance = 0;
    std::vector<std::uint8_t> rgba; // width × height × 4
    int x = 0, y = 0;               // place in the page, set by the packer
};

struct Kerning {
    int first, second, amount;
};

struct BakedFont {
    std::string face;
    int size = 0;
    bool bold = false;
    bool italic = false;
    int lineHeight = 0;
    int base = 0;
    int outline = 0;
    std::vector<Glyph> glyphs;
    std::vector<Kerning> kernings;
};

bool rasteriseFont(const std::string& path, int pixelSize, const Style& style, BakedFont& out,
                   std::string& error);

} // namespace fontbake
