// The renderer a desktop window draws with, by the remembered choice: SDL's (accelerated or
// software) or the OpenGL ES one, which falls back to accelerated when no ES context can be made.
#pragma once

#include "engine/platform/FrameFit.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {
class SdlRenderer;
}

namespace desktop {

class Gles2WindowRenderer;

struct WindowDrawing {
    std::unique_ptr<engine::Renderer> renderer;
    // Whichever of the two `renderer` is; the other stays null.
    engine::SdlRenderer* sdl = nullptr;
    Gles2WindowRenderer* gles = nullptr;
    // Presenting waits for the display: the loop need not sleep out the frame.
    bool vsync = false;

    void setFrameFit(const engine::FrameFit* fit) const;
};

// `renderer` is null (with a log line) when not even SDL's software renderer can be made.
// keepFrameCopy: a screenshot is wanted, so each frame is copied before it is presented.
WindowDrawing makeWindowDrawing(SDL_Window* window, const std::string& rendererName, bool keepFrameCopy);

} // namespace desktop
