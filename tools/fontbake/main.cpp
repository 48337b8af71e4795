// fontbake: renders a TrueType font into an AngelCode BMFont text file and one PNG page,
// with an outline and a drop shadow baked into the glyphs.
//
//   fontbake --font FILE.ttf --size PX --out DIR/NAME [--fill light|yellow]
//            [--outline PX] [--shadow DX,DY] [--page-width PX]
//
// Writes DIR/NAME.fnt and DIR/NAME.png. The same arguments always write the same bytes.
#include "GlyphRaster.h"
#include "PageWriter.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Options {
    std::string font;
    int size = 32;
    std::string out;
    std::string fill = "light";
    int outline = 2;
    int shadowX = 0;
    int shadowY = 2;
    int pageWidth = 512;
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (a == "--font" && (v = next())) {
            o.font = v;
        } else if (a == "--size" && (v = next())) {
            o.size = std::atoi(v);
        } else if (a == "--out" && (v = next())) {
            o.out = v;
        } else if (a == "--fill" && (v = next())) {
            o.fill = v;
        } else if (a == "--outline" && (v = next())) {
            o.outline = std::atoi(v);
        } else if (a == "--shadow" && (v = next())) {
            if (std::sscanf(v, "%d,%d", &o.shadowX, &o.shadowY) != 2) return false;
        } else if (a == "--page-width" && (v = next())) {
            o.pageWidth = std::atoi(v);
        } else {
            std::fprintf(stderr, "fontbake: bad argument '%s'\n", a.c_str());
            return false;
        }
    }
    return !o.font.empty() && !o.out.empty() && o.size > 0 && o.size <= 256 && o.outline >= 0 &&
           o.outline <= 16 && o.pageWidth >= 64 && (o.fill == "light" || o.fill == "yellow");
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr, "usage: fontbake --font FILE.ttf --size PX --out DIR/NAME [--fill light|yellow] "
                             "[--outline PX] [--shadow DX,DY] [--page-width PX]\n");
        return 64;
    }
    fontbake::Style style;
    style.outline = o.outline;
    style.shadowX = o.shadowX;
    style.shadowY = o.shadowY;
    style.fill = o.fill == "yellow" ? fontbake::Fill::Yellow : fontbake::Fill::Light;

    fontbake::BakedFont baked;
    std::string error;
    if (!fontbake::rasteriseFont(o.font, o.size, style, baked, error)) {
        std::fprintf(stderr, "fontbake: %s\n", error.c_str());
        return 1;
    }
    if (!fontbake::writeFont(baked, o.out, o.pageWidth, error)) {
        std::fprintf(stderr, "fontbake: %s\n", error.c_str());
        return 1;
    }
    std::printf("fontbake: %s.fnt (%zu glyphs, %zu kerning pairs)\n", o.out.c_str(), baked.glyphs.size(),
                baked.kernings.size());
    return 0;
}
