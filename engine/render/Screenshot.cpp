/*
 * Copies the renderer's last picture into memory, wraps those bytes in an SDL surface and has
 * SDL_image encode them as a PNG, logging a warning at whichever step fails.
 */
#include "engine/render/Screenshot.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

bool saveScreenshot(Renderer& renderer, const std::string& pngPath) {
    std::vector<std::uint8_t> rgba;
    int width = 0;
    int height = 0;
    if (!renderer.readPixels(rgba, width, height) || width <= 0 || height <= 0) {
        log(LogLevel::Warning, "render", "screenshot %s: the renderer has no pixels to read",
            pngPath.c_str());
        return false;
    }
    // The surface borrows rgba's memory instead of copying it, so the vector must outlive the
    // surface. A row is width * 4 bytes, without padding.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        log(LogLevel::Warning, "render", "screenshot %s: %s", pngPath.c_str(), SDL_GetError());
        return false;
    }
    bool written = IMG_SavePNG(surface, pngPath.c_str()) == 0;
    if (!written)
        log(LogLevel::Warning, "render", "screenshot %s: cannot write: %s", pngPath.c_str(), IMG_GetError());
    SDL_FreeSurface(surface);
    return written;
}

} // namespace engine
