// The drawing API a node's draw step uses. Converts world coordinates to window pixels,
// batches consecutive quads of one texture and blend mode into a single drawTriangles call,
// and offers colour, line and rectangle primitives and a scissor rectangle.
#pragma once

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

class RenderContext {
public:
    // viewHeight: window height in points, used to flip y for the back end.
    RenderContext(Renderer& renderer, float viewHeight);
    ~RenderContext();

    Renderer& renderer() { return m_renderer; }

    // A context lives across frames so its buffers keep their capacity: begin() starts a frame
    // (the window height may have changed), finish() flushes and switches the scissor off.
    void begin(float viewHeight);
    void finish();

    // A textured quad given by its four corners in world space (bottom-left, bottom-right,
    // top-left, top-right) and matching texture coordinates.
    struct QuadCorners {
        Point bl, br, tl, tr;
    };
    struct QuadUV {
        float left = 0, top = 0, right = 1, bottom = 1;
    };
    void drawQuad(TextureId texture, BlendMode blend, const QuadCorners& world, const QuadUV& uv,
                  Color4B color);
    // Triangles in world space; indices refer to this call's vertices.
    void drawTriangles(TextureId texture, BlendMode blend, const Vertex* worldVertices, int vertexCount,
                       const int* indices, int indexCount);

    // Primitives, in world space.
    void drawSolidRect(const Rect& rect, Color4B color, const AffineTransform& transform = {});
    void drawRectOutline(const Rect& rect, float lineWidth, Color4B color,
                         const AffineTransform& transform = {});
    void drawLine(Point from, Point to, float lineWidth, Color4B color);
    void drawPoint(Point at, float size, Color4B color);
    void drawCircle(Point centre, float radius, float lineWidth, Color4B color, int segments = 48);
    void drawSolidCircle(Point centre, float radius, Color4B color, int segments = 48);

    // Scissor rectangle in window units with the origin at the bottom-left (as the game
    // computes it); values are truncated to integers.
    void enableScissor(const Rect& windowRect);
    void disableScissor();
    bool scissorEnabled() const { return m_scissorOn; }

    // Sends what is batched to the back end.
    void flush();
    int drawCallCount() const { return m_drawCalls; }

private:
    Vertex toView(const Point& world, Color4B color, float u, float v) const;
    void beginBatch(TextureId texture, BlendMode blend);

    Renderer& m_renderer;
    float m_viewHeight;
    TextureId m_batchTexture = 0;
    BlendMode m_batchBlend = BlendMode::Alpha;
    std::vector<Vertex> m_vertices;
    std::vector<int> m_indices;
    bool m_scissorOn = false;
    ScissorRect m_scissor;
    int m_drawCalls = 0;
};

} // namespace engine
