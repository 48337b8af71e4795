/*
 * Builds a headless renderer around SDL's software renderer, falling back to one that only records
 * when that cannot be made.
 */
#include "engine/render/headless/RasterisingHeadlessRenderer.h"

#include "engine/base/Log.h"
#include "engine/render/sdl/SdlRenderer.h"

namespace engine {

std::unique_ptr<HeadlessRenderer> createRasterisingHeadlessRenderer(int width, int height) {
    std::unique_ptr<SdlRenderer> raster = SdlRenderer::createSoftware(width, height);
    if (!raster) {
        log(LogLevel::Warning, "render", "headless renderer %d x %d: no software rasteriser, recording only",
            width, height);
        return std::make_unique<HeadlessRenderer>(width, height);
    }
    // The headless renderer takes over ownership, so the rasteriser lives exactly as long as it
    // needs.
    return std::make_unique<HeadlessRenderer>(width, height, std::move(raster));
}

} // namespace engine
