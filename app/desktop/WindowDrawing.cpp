#include "WindowDrawing.h"

#include "Gles2Window.h"
#include "engine/base/Log.h"
#include "engine/render/sdl/SdlRenderer.h"

#include <SDL.h>

namespace desktop {

void WindowDrawing::setFrameFit(const engine::FrameFit* fit) const {
    if (sdl) sdl->setFrameFit(fit);
    if (gles) gles->setFrameFit(fit);
}

WindowDrawing makeWindowDrawing(SDL_Window* window, const std::string& rendererName, bool keepFrameCopy) {
    WindowDrawing drawing;
    if (rendererName == "gles2") {
        if (auto gles = Gles2WindowRenderer::create(window, true)) {
            engine::log(engine::LogLevel::Info, "window", "renderer: gles2%s",
                        gles->vsync() ? " (vsync)" : "");
            gles->setKeepFrameCopy(keepFrameCopy);
            drawing.vsync = gles->vsync();
            drawing.gles = gles.get();
            drawing.renderer = std::move(gles);
            return drawing;
        }
        engine::log(engine::LogLevel::Warning, "window",
                    "renderer: gles2 unavailable, falling back to accelerated");
        // SDL's own renderers must not inherit the ES request made for the window.
        SDL_GL_ResetAttributes();
    }
    // SDL would otherwise show a software-drawn window through an OpenGL texture, loading the
    // whole GL driver (some 60 MB, and a good part of start-up) for a renderer that needs none.
    if (rendererName == "software") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    auto sdl = engine::SdlRenderer::createForWindow(window, true, rendererName == "software");
    if (!sdl) return drawing;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(sdl->sdlRenderer(), &info) == 0) {
        drawing.vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        engine::log(engine::LogLevel::Info, "window", "renderer: %s (SDL %s)",
                    rendererName == "software" ? "software" : "accelerated", info.name ? info.name : "?");
    }
    // A window's back buffer is gone once presented; keep a copy only when a screenshot is wanted.
    sdl->setKeepFrameCopy(keepFrameCopy);
    drawing.sdl = sdl.get();
    drawing.renderer = std::move(sdl);
    return drawing;
}

} // namespace desktop
