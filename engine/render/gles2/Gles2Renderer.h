// The drawing back end over OpenGL ES 2.0, for the Android library (the activity's
// GLSurfaceView) and, optionally, the desktop. It draws into whatever context is current when
// it is called and owns nothing of EGL: the host makes the context, this draws.
//
// One shader pair draws every batch: textured, coloured triangles (untextured geometry samples
// a white texel). Textures are sampled nearest, like the SDL back ends, so a frame looks the
// same on either.
//
// A lost context (the activity's surface is created again) takes every GL object with it.
// restoreContext() makes the shaders and textures again under the same ids and the game never
// notices: a texture from a picture file is read from the file again (a page is many
// megabytes, too much to keep a second copy of), any other keeps its pixels here.
#pragma once

#include "engine/platform/FrameFit.h"
#include "engine/render/Renderer.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Gles2Program;

class Gles2Renderer : public Renderer {
public:
    // Needs a current ES 2 context whose drawable is width × height pixels. nullptr (with a log
    // line) for a non-positive size, no current context or a shader the driver refuses.
    static std::unique_ptr<Gles2Renderer> create(int width, int height);

    // Deletes its GL objects when its context is still alive and current; after
    // contextLost() it only frees memory.
    ~Gles2Renderer() override;
    Gles2Renderer(const Gles2Renderer&) = delete;
    Gles2Renderer& operator=(const Gles2Renderer&) = delete;

    TextureId createTexture(int width, int height, const std::uint8_t* rgba) override;
    TextureId createTextureWithSource(int width, int height, const std::uint8_t* rgba,
                                      const PixelSource& source) override;
    // Unknown ids are ignored.
    void destroyTexture(TextureId texture) override;
    int outputWidth() const override { return m_width; }
    int outputHeight() const override { return m_height; }
    void beginFrame(Color4B clearColor) override;
    void drawTriangles(TextureId texture, BlendMode blend, const Vertex* vertices, int vertexCount,
                       const int* indices, int indexCount) override;
    void setScissor(const ScissorRect* rect) override;
    // Finishes the frame; presenting (eglSwapBuffers) belongs to the host that owns the surface.
    void endFrame() override;
    // Reads the current drawable (the frame just finished, before the host swaps).
    bool readPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) override;

    // The drawable changed size (a rotated or resized surface).
    void setOutputSize(int width, int height);

    // Draws every frame fitted into the drawable (scaled, centred, black bars) as
    // SdlRenderer::setFrameFit does, so a desktop window looks the same on either; null goes
    // back to one frame point per drawable pixel. readPixels still reads the whole drawable,
    // bars included, as SdlRenderer's screenshots do.
    void setFrameFit(const FrameFit* fit);

    // Whether the GL objects this renderer made still exist in the current context.
    bool ownsCurrentContext() const;
    // The context died: forget every GL name without deleting it (those names now belong to
    // nobody, or to a new context).
    void contextLost();
    // A new context is current: shaders and every live texture are made again under the ids the
    // game holds. False (with a log line) when the driver refuses the shaders.
    bool restoreContext(int width, int height);

    int textureCount() const { return static_cast<int>(m_textures.size()); }
    // The pixel bytes kept for restoreContext, over every texture.
    size_t keptPixelBytes() const;

private:
    struct Texture {
        unsigned glName = 0;
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> pixels; // kept for restoreContext, unless...
        PixelSource source;               // ...they can be read again from here
        bool smooth = false;              // sampled linearly (upload makes it nearest)
    };
    // A rectangle in GL's window coordinates: pixels, rows counted from the bottom.
    struct PixelRect {
        int x = 0, y = 0, width = 0, height = 0;
    };

    Gles2Renderer(int width, int height);
    bool makeContextObjects();
    void deleteContextObjects();
    static unsigned upload(int width, int height, const std::uint8_t* rgba);
    // Uploads the kept pixels, or those the source reads again; 0 when neither works.
    static unsigned uploadAgain(const Texture& texture);
    void applyBlend(BlendMode blend);
    void applyScissor();
    // Frame points (top-left origin) to drawable pixels through the fit, if any.
    PixelRect toDrawable(int x, int y, int width, int height) const;

    int m_width;
    int m_height;
    std::unique_ptr<Gles2Program> m_program;
    unsigned m_whiteTexture = 0;
    unsigned m_vertexBuffer = 0;
    unsigned m_indexBuffer = 0;
    bool m_contextAlive = false;
    std::unordered_map<TextureId, Texture> m_textures;
    TextureId m_nextId = 1;
    bool m_hasScissor = false;
    ScissorRect m_scissor;
    bool m_fitted = false;
    bool m_smooth = false; // textures sampled linearly: the fit scales
    FrameFit m_fit;
    std::vector<std::uint16_t> m_shortIndices;
    std::vector<Vertex> m_unindexed;
};

} // namespace engine
