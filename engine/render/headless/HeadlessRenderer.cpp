/*
 * Copies each draw of the current frame into a list and, when given a raster renderer, passes the
 * same call on to it. Textures get ids of this class's own, which a second map turns into the
 * raster's ids before a draw is forwarded. beginFrame empties the list, so a frame's calls have to
 * be inspected before the next one starts.
 */
#include "engine/render/headless/HeadlessRenderer.h"

namespace engine {

HeadlessRenderer::HeadlessRenderer(int width, int height) : m_width(width), m_height(height) {}

HeadlessRenderer::HeadlessRenderer(int width, int height, std::unique_ptr<Renderer> raster)
    : m_width(width), m_height(height), m_raster(std::move(raster)) {}

// Runs before the members are destroyed, so m_raster is still there to take its textures back.
HeadlessRenderer::~HeadlessRenderer() {
    if (m_raster) {
        for (auto& [id, rasterId] : m_rasterIds) m_raster->destroyTexture(rasterId);
    }
}

TextureId HeadlessRenderer::createTexture(int width, int height, const std::uint8_t* rgba) {
    if (width <= 0 || height <= 0 || !rgba) return 0;
    TextureId rasterId = 0;
    if (m_raster) {
        rasterId = m_raster->createTexture(width, height, rgba);
        // Leaving before m_nextId moves means a refused texture uses up no id and records no size.
        if (rasterId == 0) return 0;
    }
    TextureId id = m_nextId++;
    m_textures[id] = {width, height};
    if (m_raster) m_rasterIds[id] = rasterId;
    return id;
}

void HeadlessRenderer::destroyTexture(TextureId texture) {
    m_textures.erase(texture);
    auto it = m_rasterIds.find(texture);
    if (it != m_rasterIds.end()) {
        m_raster->destroyTexture(it->second);
        m_rasterIds.erase(it);
    }
}

void HeadlessRenderer::beginFrame(Color4B clearColor) {
    m_calls.clear();
    m_clearColor = clearColor;
    if (m_raster) m_raster->beginFrame(clearColor);
}

void HeadlessRenderer::drawTriangles(TextureId texture, BlendMode blend, const Vertex* vertices,
                                     int vertexCount, const int* indices, int indexCount) {
    DrawCall call;
    call.texture = texture;
    call.blend = blend;
    // Deep copies keep the record valid after the caller changes or frees its arrays.
    call.vertices.assign(vertices, vertices + vertexCount);
    call.indices.assign(indices, indices + indexCount);
    call.scissor = m_scissor;
    m_calls.push_back(std::move(call));
    if (m_raster) {
        TextureId rasterId = 0;
        if (texture != 0) {
            auto it = m_rasterIds.find(texture);
            // The call is already in the list by now, so an id the raster doesn't know is recorded
            // but not drawn. Texture 0 skips the lookup and goes through as 0.
            if (it == m_rasterIds.end()) return;
            rasterId = it->second;
        }
        m_raster->drawTriangles(rasterId, blend, vertices, vertexCount, indices, indexCount);
    }
}

void HeadlessRenderer::setScissor(const ScissorRect* rect) {
    if (rect) {
        m_scissor = *rect;
    } else {
        m_scissor.reset();
    }
    if (m_raster) m_raster->setScissor(rect);
}

void HeadlessRenderer::endFrame() {
    ++m_framesFinished;
    if (m_raster) m_raster->endFrame();
}

bool HeadlessRenderer::readPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    // Without a raster this is false and the three outputs stay untouched.
    return m_raster && m_raster->readPixels(rgba, width, height);
}

} // namespace engine
