// The drawing back end over an SDL_Renderer: a window (accelerated where the machine allows)
// or a software surface that needs no display. Triangles go through SDL_RenderGeometry, so
// rotated and nested transforms come out exactly as RenderContext computed them.
#pragma once

#include "engine/platform/FrameFit.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class SdlRenderer : public Renderer {
public:
    // Accelerated when a driver offers it, the software renderer otherwise. nullptr (with a
    // log line) when neither can be made. The window must outlive the renderer. software: skip
    // the drivers (for a machine whose driver draws wrongly).
    static std::unique_ptr<SdlRenderer> createForWindow(SDL_Window* window, bool vsync,
                                                        bool software = false);
    // Draws into an RGBA surface of its own. Needs neither a display nor SDL_INIT_VIDEO.
    // nullptr (with a log line) for a non-positive size or when SDL refuses.
    static std::unique_ptr<SdlRenderer> createSoftware(int width, int height);

    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    TextureId createTexture(int width, int height, const std::uint8_t* rgba) override;
    // Unknown ids are ignored.
    void destroyTexture(TextureId texture) override;
    int outputWidth() const override;
    int outputHeight() const override;
    void beginFrame(Color4B clearColor) override;
    void drawTriangles(TextureId texture, BlendMode blend, const Vertex* vertices, int vertexCount,
                       const int* indices, int indexCount) override;
    void setScissor(const ScissorRect* rect) override;
    void endFrame() override;
    bool readPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) override;

    // A window's back buffer is undefined once presented, so a window renderer can only hand
    // out the last frame if it copied it before presenting. Off by default: the copy costs a
    // read-back per frame. A software renderer's surface keeps its frame and ignores this.
    void setKeepFrameCopy(bool keep) { m_keepFrameCopy = keep; }

    // Draws every frame fitted into the output (scaled, centred, black bars) rather than at its
    // top-left corner; null goes back to one frame point per output pixel. Screenshots read the
    // whole output, bars included.
    void setFrameFit(const FrameFit* fit);

    SDL_Renderer* sdlRenderer() { return m_renderer; }
    int textureCount() const { return static_cast<int>(m_textures.size()); }

private:
    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* ownedSurface);
    bool readTarget(std::vector<std::uint8_t>& rgba, int& width, int& height);
    void applyFit();
    void clearFit();

    SDL_Renderer* m_renderer;
    SDL_Surface* m_surface; // only for software renderers; freed after the renderer
    std::unordered_map<TextureId, SDL_Texture*> m_textures;
    TextureId m_nextId = 1;
    bool m_keepFrameCopy = false;
    bool m_fitted = false;
    bool m_smooth = false; // textures sampled linearly: the fit scales
    FrameFit m_fit;
    // SDL's software rasteriser, whose wide triangles are split (WideTriangles.h).
    bool m_software = false;
    std::vector<Vertex> m_split;
    std::vector<int> m_splitIndices;
    std::vector<std::uint8_t> m_frameCopy;
    int m_frameCopyWidth = 0;
    int m_frameCopyHeight = 0;
};

} // namespace engine
