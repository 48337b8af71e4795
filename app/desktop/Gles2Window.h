// --renderer gles2 on the desktop: an OpenGL ES 2 context on an SDL window, drawn by the same
// Gles2Renderer the Android library uses, so the phone's drawing path can be watched on a
// desktop. SDL makes the context (EGL, or the desktop driver's ES profile); this file only
// asks for it and presents.
#pragma once

#include "engine/platform/FrameFit.h"
#include "engine/render/Renderer.h"

#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Window;

namespace desktop {

// What SDL needs before the window is made: call requestGles2Context() and add
// gles2WindowFlags() to SDL_CreateWindow's flags.
void requestGles2Context();
std::uint32_t gles2WindowFlags();

class Gles2WindowRenderer : public engine::Renderer {
public:
    // The window must have been made with gles2WindowFlags() and outlive the renderer. nullptr
    // (with a log line saying why) when the driver offers no ES 2 context, or in a build
    // without OpenGL ES.
    static std::unique_ptr<Gles2WindowRenderer> create(SDL_Window* window, bool vsync);
    ~Gles2WindowRenderer() override;
    Gles2WindowRenderer(const Gles2WindowRenderer&) = delete;
    Gles2WindowRenderer& operator=(const Gles2WindowRenderer&) = delete;

    engine::TextureId createTexture(int width, int height, const std::uint8_t* rgba) override;
    engine::TextureId createTextureWithSource(int width, int height, const std::uint8_t* rgba,
                                              const engine::PixelSource& source) override;
    void destroyTexture(engine::TextureId texture) override;
    int outputWidth() const override;
    int outputHeight() const override;
    void beginFrame(engine::Color4B clearColor) override;
    void drawTriangles(engine::TextureId texture, engine::BlendMode blend, const engine::Vertex* vertices,
                       int vertexCount, const int* indices, int indexCount) override;
    void setScissor(const engine::ScissorRect* rect) override;
    // Finishes the frame and swaps the window's buffers.
    void endFrame() override;
    // The copy kept before the last swap (see setKeepFrameCopy).
    bool readPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) override;

    // As for the SDL window renderer: the back buffer is undefined after a swap, so a
    // screenshot needs a copy taken before it, at the cost of a read-back every frame.
    void setKeepFrameCopy(bool keep) { m_keepFrameCopy = keep; }
    // The game's frame fitted into the window with black bars, as SdlRenderer::setFrameFit.
    void setFrameFit(const engine::FrameFit* fit);
    bool vsync() const { return m_vsync; }

private:
    Gles2WindowRenderer(SDL_Window* window, void* context, std::unique_ptr<engine::Renderer> gles,
                        bool vsync);

    SDL_Window* m_window;
    void* m_context; // SDL_GLContext
    // Always an engine::Gles2Renderer; held by its interface so this header also builds
    // without OpenGL ES.
    std::unique_ptr<engine::Renderer> m_gles;
    bool m_vsync;
    bool m_keepFrameCopy = false;
    std::vector<std::uint8_t> m_frameCopy;
    int m_frameCopyWidth = 0;
    int m_frameCopyHeight = 0;
};

} // namespace desktop
