// The drawing API a node's draw step uses. Converts world coordinates to window pixels,
// batches consecutive quads of one texture and blend mode into a single drawTriangles call,
// and offers colour, line and rectangle primitives and a stack of clip rectangles.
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
    // (the window height may have changed) with no clip, finish() flushes and switches clipping off.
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

    // Clip rectangles nest: a panel clipping its rows inside a scene's clip draws only where
    // both allow, and ending the panel's clip gives the scene's back. The rectangle is in window
    // units with the origin at the bottom-left (as the game computes it), truncated to integers.
    // A pop without a matching push is ignored (and logged).
    void pushClip(const Rect& windowRect);
    void popClip();

    // Sends what is batched to the back end.
    void flush();
    int drawCallCount() const { return m_drawCalls; }

private:
    Vertex toView(const Point& world, Color4B color, float u, float v) const;
    void beginBatch(TextureId texture, BlendMode blend);
    bool clippedAway() const;

    Renderer& m_renderer;
    float m_viewHeight;
    TextureId m_batchTexture = 0;
    BlendMode m_batchBlend = BlendMode::Alpha;
    std::vector<Vertex> m_vertices;
    std::vector<int> m_indices;
    // Each entry is already intersected with the ones below it.
    std::vector<ScissorRect> m_clips;
    int m_drawCalls = 0;
};

} // namespace engine
