/*
 * Lets the GLES2 renderer draw into an SDL window. The context attributes are set first, then the
 * caller makes the window, and create builds the context and the renderer on top of it. Texture
 * and drawing calls pass straight through to the wrapped renderer; what is added is the drawable's
 * size before a frame, and the optional pixel copy and the buffer swap after it.
 */
#include "Gles2Window.h"

#include "engine/base/Log.h"

#include <SDL.h>

#ifdef BRINDLECAST_HAVE_GLES2
#include "engine/render/gles2/Gles2Renderer.h"
#endif

namespace desktop {

// SDL uses these attributes when it creates the window and the context, so they have no effect on
// a window that already exists.
void requestGles2Context() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

std::uint32_t gles2WindowFlags() {
    return SDL_WINDOW_OPENGL;
}

std::unique_ptr<Gles2WindowRenderer> Gles2WindowRenderer::create(SDL_Window* window, bool vsync) {
#ifdef BRINDLECAST_HAVE_GLES2
    if (!window) {
        engine::log(engine::LogLevel::Warning, "window", "no window to draw into");
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        engine::log(engine::LogLevel::Warning, "window", "no OpenGL ES 2 context: %s", SDL_GetError());
        return nullptr;
    }
    // The interval applies to the current context, which SDL_GL_CreateContext has just made this
    // one. SDL answers 0 on success, so vsync() reports false when the driver refuses, even if
    // vsync was asked for.
    const bool swapsInSync = vsync && SDL_GL_SetSwapInterval(1) == 0;
    int width = 0, height = 0;
    // This size is in pixels; on a high-DPI display it can be larger than the window's own size.
    SDL_GL_GetDrawableSize(window, &width, &height);
    std::unique_ptr<engine::Renderer> gles = engine::Gles2Renderer::create(width, height);
    if (!gles) {
        // No object owns the context yet, so this path has to delete it by hand.
        SDL_GL_DeleteContext(context);
        return nullptr;
    }
    return std::unique_ptr<Gles2WindowRenderer>(
        new Gles2WindowRenderer(window, context, std::move(gles), swapsInSync));
#else
    (void)window;
    (void)vsync;
    engine::log(engine::LogLevel::Warning, "window", "this build has no OpenGL ES renderer");
    return nullptr;
#endif
}

Gles2WindowRenderer::Gles2WindowRenderer(SDL_Window* window, void* context,
                                         std::unique_ptr<engine::Renderer> gles, bool vsync)
    : m_window(window), m_context(context), m_gles(std::move(gles)), m_vsync(vsync) {}

Gles2WindowRenderer::~Gles2WindowRenderer() {
    // The renderer's GL objects belong to this context: delete them while it is current.
    SDL_GL_MakeCurrent(m_window, m_context);
    // Members are destroyed only after this body has run, when the context would already be gone,
    // hence the explicit reset.
    m_gles.reset();
    SDL_GL_DeleteContext(m_context);
}

engine::TextureId Gles2WindowRenderer::createTexture(int width, int height, const std::uint8_t* rgba) {
    return m_gles->createTexture(width, height, rgba);
}

engine::TextureId Gles2WindowRenderer::createTextureWithSource(int width, int height,
                                                               const std::uint8_t* rgba,
                                                               const engine::PixelSource& source) {
    return m_gles->createTextureWithSource(width, height, rgba, source);
}

void Gles2WindowRenderer::destroyTexture(engine::TextureId texture) {
    m_gles->destroyTexture(texture);
}

int Gles2WindowRenderer::outputWidth() const {
    return m_gles->outputWidth();
}

int Gles2WindowRenderer::outputHeight() const {
    return m_gles->outputHeight();
}

void Gles2WindowRenderer::setFrameFit(const engine::FrameFit* fit) {
#ifdef BRINDLECAST_HAVE_GLES2
    // The cast is unchecked and relies on create passing a Gles2Renderer to the private
    // constructor.
    static_cast<engine::Gles2Renderer*>(m_gles.get())->setFrameFit(fit);
#else
    (void)fit;
#endif
}

void Gles2WindowRenderer::beginFrame(engine::Color4B clearColor) {
#ifdef BRINDLECAST_HAVE_GLES2
    // The drawable follows the window, which may have been resized since the last frame.
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(m_window, &width, &height);
    static_cast<engine::Gles2Renderer*>(m_gles.get())->setOutputSize(width, height);
#endif
    m_gles->beginFrame(clearColor);
}

void Gles2WindowRenderer::drawTriangles(engine::TextureId texture, engine::BlendMode blend,
                                        const engine::Vertex* vertices, int vertexCount, const int* indices,
                                        int indexCount) {
    m_gles->drawTriangles(texture, blend, vertices, vertexCount, indices, indexCount);
}

void Gles2WindowRenderer::setScissor(const engine::ScissorRect* rect) {
    m_gles->setScissor(rect);
}

void Gles2WindowRenderer::endFrame() {
    m_gles->endFrame();
    if (m_keepFrameCopy) m_gles->readPixels(m_frameCopy, m_frameCopyWidth, m_frameCopyHeight);
    SDL_GL_SwapWindow(m_window);
}

bool Gles2WindowRenderer::readPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    // The copy stays empty until a frame has ended with keeping enabled, so setKeepFrameCopy must
    // come before that frame's endFrame. On false the caller's outputs are left as they were.
    if (m_frameCopy.empty()) {
        engine::log(engine::LogLevel::Warning, "window", "no frame kept to read (enable setKeepFrameCopy)");
        return false;
    }
    rgba = m_frameCopy;
    width = m_frameCopyWidth;
    height = m_frameCopyHeight;
    return true;
}

} // namespace desktop
