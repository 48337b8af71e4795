/*
 * Turns world-space shapes into batched triangle lists for a Renderer. The primitives all end in
 * drawQuad or drawTriangles, which flip y and append to the shared vertex and index buffers. A
 * batch has one texture, one blend mode and one scissor, so whatever changes one of these must
 * flush first, while the old state still applies. A frame runs from begin through drawing and
 * paired pushClip and popClip calls to finish, which sends the last batch.
 */
#include "engine/render/RenderContext.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

RenderContext::RenderContext(Renderer& renderer, float viewHeight)
    : m_renderer(renderer), m_viewHeight(viewHeight) {
    // Room for 1024 quads, at four vertices and six indices each. Clearing the vectors keeps this
    // capacity.
    m_vertices.reserve(4 * 1024);
    m_indices.reserve(6 * 1024);
}

RenderContext::~RenderContext() {
    // This may still send a batch, so the renderer has to outlive the context.
    finish();
}

// Geometry still batched from before is discarded, not drawn; only finish or flush sends it.
void RenderContext::begin(float viewHeight) {
    m_viewHeight = viewHeight;
    m_drawCalls = 0;
    m_vertices.clear();
    m_indices.clear();
    m_clips.clear();
    // The back end may still hold a clip from a frame that never reached finish().
    m_renderer.setScissor(nullptr);
}

void RenderContext::finish() {
    // Must come before the clips are cleared, because the remaining batch was drawn under them.
    flush();
    if (m_clips.empty()) return;
    m_clips.clear();
    m_renderer.setScissor(nullptr);
}

Vertex RenderContext::toView(const Point& world, Color4B color, float u, float v) const {
    // With a view height of 480, world y 100 becomes 380.
    return Vertex{world.x, m_viewHeight - world.y, color, u, v};
}

void RenderContext::beginBatch(TextureId texture, BlendMode blend) {
    // An empty batch can take on any texture and blend without a flush. Solid shapes use texture
    // 0, so alternating them with textured quads costs a draw call at each switch.
    if (!m_vertices.empty() && (texture != m_batchTexture || blend != m_batchBlend)) flush();
    m_batchTexture = texture;
    m_batchBlend = blend;
}

void RenderContext::drawQuad(TextureId texture, BlendMode blend, const QuadCorners& q, const QuadUV& uv,
                             Color4B color) {
    beginBatch(texture, blend);
    // Read after beginBatch, whose flush may have emptied the buffer. With 4 vertices already
    // batched, this quad's indices become 4, 5, 6, 6, 5, 7.
    int base = static_cast<int>(m_vertices.size());
    m_vertices.push_back(toView(q.bl, color, uv.left, uv.bottom));
    m_vertices.push_back(toView(q.br, color, uv.right, uv.bottom));
    m_vertices.push_back(toView(q.tl, color, uv.left, uv.top));
    m_vertices.push_back(toView(q.tr, color, uv.right, uv.top));
    const int order[6] = {0, 1, 2, 2, 1, 3};
    for (int i : order) m_indices.push_back(base + i);
}

void RenderContext::drawTriangles(TextureId texture, BlendMode blend, const Vertex* vertices, int vertexCount,
                                  const int* indices, int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0) return;
    beginBatch(texture, blend);
    // Taken after beginBatch for the same reason as in drawQuad.
    int base = static_cast<int>(m_vertices.size());
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        m_vertices.push_back(toView({v.x, v.y}, v.color, v.u, v.v));
    }
    for (int i = 0; i < indexCount; ++i) {
        if (indices[i] >= 0 && indices[i] < vertexCount) m_indices.push_back(base + indices[i]);
    }
}

void RenderContext::drawSolidRect(const Rect& r, Color4B color, const AffineTransform& t) {
    // All four corners are transformed one by one, so a rotated or skewed rectangle keeps its true
    // shape.
    QuadCorners q{t.apply(Point(r.getMinX(), r.getMinY())), t.apply(Point(r.getMaxX(), r.getMinY())),
                  t.apply(Point(r.getMinX(), r.getMaxY())), t.apply(Point(r.getMaxX(), r.getMaxY()))};
    drawQuad(0, BlendMode::Alpha, q, {}, color);
}

void RenderContext::drawRectOutline(const Rect& r, float w, Color4B color, const AffineTransform& t) {
    // Only the corners go through the transform. The width is applied afterwards by drawLine in
    // world units, so scaling the rectangle does not thicken its outline.
    Point bl = t.apply(Point(r.getMinX(), r.getMinY()));
    Point br = t.apply(Point(r.getMaxX(), r.getMinY()));
    Point tl = t.apply(Point(r.getMinX(), r.getMaxY()));
    Point tr = t.apply(Point(r.getMaxX(), r.getMaxY()));
    drawLine(bl, br, w, color);
    drawLine(br, tr, w, color);
    drawLine(tr, tl, w, color);
    drawLine(tl, bl, w, color);
}

void RenderContext::drawLine(Point from, Point to, float w, Color4B color) {
    Point dir = to - from;
    float len = dir.length();
    // A segment without length has no direction to divide by, so it becomes a square with sides of
    // w.
    if (len <= 0.0f) return drawPoint(from, w, color);
    // A line is a thin quad; half the width on each side of the segment.
    Point n(-dir.y / len * w * 0.5f, dir.x / len * w * 0.5f);
    // From (0,0) to (10,0) with width 2, n is (0,1) and the quad spans y from -1 to 1.
    drawQuad(0, BlendMode::Alpha, {from - n, to - n, from + n, to + n}, {}, color);
}

void RenderContext::drawPoint(Point at, float size, Color4B color) {
    float h = size * 0.5f;
    drawSolidRect(Rect(at.x - h, at.y - h, size, size), color);
}

void RenderContext::drawCircle(Point c, float radius, float w, Color4B color, int segments) {
    if (segments < 3) segments = 3;
    // One closed ring of triangles, inner and outer edge sharing vertices: separate line quads
    // would leave wedge-shaped gaps on the outside of every joint.
    float inner = std::max(0.0f, radius - w * 0.5f);
    float outer = radius + w * 0.5f;
    float step = 2.0f * std::numbers::pi_v<float> / static_cast<float>(segments);
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(static_cast<size_t>(segments) * 2);
    indices.reserve(static_cast<size_t>(segments) * 6);
    for (int i = 0; i < segments; ++i) {
        float a = step * static_cast<float>(i);
        float cs = std::cos(a);
        float sn = std::sin(a);
        vertices.push_back(Vertex{c.x + inner * cs, c.y + inner * sn, color, 0, 0});
        vertices.push_back(Vertex{c.x + outer * cs, c.y + outer * sn, color, 0, 0});
        int i0 = 2 * i;
        // The modulo joins the last segment to the first: with 48 segments, i = 47 gives i0 = 94
        // and i1 = 0.
        int i1 = 2 * ((i + 1) % segments);
        indices.insert(indices.end(), {i0, i0 + 1, i1, i1, i0 + 1, i1 + 1});
    }
    drawTriangles(0, BlendMode::Alpha, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                  static_cast<int>(indices.size()));
}

void RenderContext::drawSolidCircle(Point c, float radius, Color4B color, int segments) {
    if (segments < 3) segments = 3;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    // The centre is vertex 0 and the rim starts at 1. With 48 segments the last triangle is 0, 48,
    // 1, which closes the fan.
    vertices.push_back(Vertex{c.x, c.y, color, 0, 0});
    float step = 2.0f * std::numbers::pi_v<float> / static_cast<float>(segments);
    for (int i = 0; i < segments; ++i) {
        float a = step * static_cast<float>(i);
        vertices.push_back(Vertex{c.x + radius * std::cos(a), c.y + radius * std::sin(a), color, 0, 0});
        indices.insert(indices.end(), {0, 1 + i, 1 + (i + 1) % segments});
    }
    drawTriangles(0, BlendMode::Alpha, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                  static_cast<int>(indices.size()));
}

void RenderContext::pushClip(const Rect& r) {
    int width = std::max(0, static_cast<int>(r.size.width));
    int height = std::max(0, static_cast<int>(r.size.height));
    int left = static_cast<int>(r.origin.x);
    // Flips the bottom-left origin to the top-left one. At view height 480, a rectangle at y 20
    // with height 50 gets top 410 and bottom 460.
    int top = static_cast<int>(m_viewHeight) - static_cast<int>(r.origin.y) - height;
    int right = left + width;
    int bottom = top + height;
    if (!m_clips.empty()) {
        const ScissorRect& outer = m_clips.back();
        left = std::max(left, outer.x);
        top = std::max(top, outer.y);
        right = std::min(right, outer.x + outer.width);
        bottom = std::min(bottom, outer.y + outer.height);
    }
    // Clips that do not overlap leave right below left or bottom below top; the clamp makes that
    // an empty clip.
    ScissorRect clip{left, top, std::max(0, right - left), std::max(0, bottom - top)};
    // A clip that changes nothing keeps the batch going.
    if (!m_clips.empty() && clip == m_clips.back()) {
        // Pushed even though nothing changes, so that the matching popClip has an entry to remove.
        m_clips.push_back(clip);
        return;
    }
    // What is batched belongs to the previous clip. It has to go out before the push, since flush
    // judges visibility by the top entry.
    flush();
    m_clips.push_back(clip);
    m_renderer.setScissor(&m_clips.back());
}

void RenderContext::popClip() {
    if (m_clips.empty()) {
        log(LogLevel::Warning, "render", "RenderContext: popClip without a matching pushClip, ignored");
        return;
    }
    ScissorRect ended = m_clips.back();
    // Mirrors the shortcut in pushClip: the clip underneath is identical, so neither the scissor
    // nor the batch needs to change.
    if (m_clips.size() > 1 && m_clips[m_clips.size() - 2] == ended) {
        m_clips.pop_back();
        return;
    }
    // Sent while the ending clip is still on the stack and in the back end.
    flush();
    m_clips.pop_back();
    m_renderer.setScissor(m_clips.empty() ? nullptr : &m_clips.back());
}

bool RenderContext::clippedAway() const {
    // Looking at the top entry is enough, because an empty outer clip makes every clip nested in
    // it empty too.
    return !m_clips.empty() && (m_clips.back().width == 0 || m_clips.back().height == 0);
}

void RenderContext::flush() {
    // Under an empty clip nothing may show, whatever a back end makes of a zero-sized scissor.
    if (m_indices.empty() || clippedAway()) {
        m_vertices.clear();
        m_indices.clear();
        return;
    }
    m_renderer.drawTriangles(m_batchTexture, m_batchBlend, m_vertices.data(),
                             static_cast<int>(m_vertices.size()), m_indices.data(),
                             static_cast<int>(m_indices.size()));
    // Counts only batches that were really sent; hidden or empty ones return above.
    ++m_drawCalls;
    m_vertices.clear();
    m_indices.clear();
}

} // namespace engine
