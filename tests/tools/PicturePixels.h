// Loads a committed picture as RGBA pixels, for tests that look at what was drawn.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <string>
#include <vector>

namespace tool_tests {

struct Picture {
    int w = 0, h = 0;
    std::vector<Uint32> pixels;
    bool loaded() const { return w > 0; }
    Uint32 at(int x, int y) const { return pixels[static_cast<size_t>(y * w + x)]; }
    // RGBA32 keeps the bytes in the order R, G, B, A whatever the machine's byte order.
    Uint8 alphaAt(int x, int y) const {
        return reinterpret_cast<const Uint8*>(&pixels[static_cast<size_t>(y * w + x)])[3];
    }
    bool empty() const {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (alphaAt(x, y) != 0) return false;
        return true;
    }
};

// An empty picture (loaded() false) when the file is missing or unreadable.
inline Picture loadPicture(const std::string& path) {
    Picture p;
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) return p;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!rgba) return p;
    p.w = rgba->w;
    p.h = rgba->h;
    for (int y = 0; y < p.h; ++y) {
        const Uint32* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch);
        p.pixels.insert(p.pixels.end(), row, row + p.w);
    }
    SDL_FreeSurface(rgba);
    return p;
}

} // namespace tool_tests
