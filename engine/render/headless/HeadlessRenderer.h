// The back end for tests, tools and CI: no window. It records every call of the current
// frame so tests can assert what was drawn, and can forward the calls to a rasterising
// back end (the SDL software renderer into a surface) so a frame can be saved as PNG.
#pragma once

#include "engine/render/Renderer.h"

#include <map>
#include <memory>
#include <optional>

namespace engine {

class HeadlessRenderer : public Renderer {
public:
    struct DrawCall {
        TextureId texture = 0;
        BlendMode blend = BlendMode::Alpha;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        std::optional<ScissorRect> scissor;
    };
    struct TextureInfo {
        int width = 0;
        int height = 0;
    };

    // Records only.
    HeadlessRenderer(int width, int height);
    // Records and forwards to `raster`, which draws the pixels (and owns the real textures).
    HeadlessRenderer(int width, int height, std::unique_ptr<Renderer> raster);
    ~HeadlessRenderer() override;

    TextureId createTexture(int width, int height, const std::uint8_t* rgba) override;
    void destroyTexture(TextureId texture) override;
    int outputWidth() const override { return m_width; }
    int outputHeight() const override { return m_height; }
    void beginFrame(Color4B clearColor) override;
    void drawTriangles(TextureId texture, BlendMode blend, const Vertex* vertices, int vertexCount,
                       const int* indices, int indexCount) override;
    void setScissor(const ScissorRect* rect) override;
    void endFrame() override;
    bool readPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) override;

    // Calls since the last beginFrame.
    const std::vector<DrawCall>& drawCalls() const { return m_calls; }
    Color4B clearColor() const { return m_clearColor; }
    int framesFinished() const { return m_framesFinished; }
    const std::map<TextureId, TextureInfo>& textures() const { return m_textures; }
    bool rasterises() const { return m_raster != nullptr; }

private:
    int m_width;
    int m_height;
    std::unique_ptr<Renderer> m_raster;
    std::map<TextureId, TextureInfo> m_textures;
    std::map<TextureId, TextureId> m_rasterIds;
    TextureId m_nextId = 1;
    std::vector<DrawCall> m_calls;
    std::optional<ScissorRect> m_scissor;
    Color4B m_clearColor{0, 0, 0, 255};
    int m_framesFinished = 0;
};

} // namespace engine
