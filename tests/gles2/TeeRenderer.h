// Hands every call to two back ends at once, so both draw exactly the same frame: the only way
// to compare them pixel by pixel on scenes with particles and random motion.
#pragma once

#include "engine/render/Renderer.h"

#include <map>
#include <memory>
#include <utility>

// The first back end is the one callers see: its texture ids, output size and pixels are handed
// out, while the second only follows along. Drawing calls go to the first, then the second, with
// the same arguments except for texture ids, which are translated through m_ids.
class TeeRenderer : public engine::Renderer {
public:
    TeeRenderer(std::unique_ptr<engine::Renderer> first, std::unique_ptr<engine::Renderer> second)
        : m_first(std::move(first)), m_second(std::move(second)) {}

    // Gives access to one back end alone, for instance to read its pixels. Ownership stays here,
    // and drawing through this reference would put the two out of step.
    engine::Renderer& first() { return *m_first; }
    engine::Renderer& second() { return *m_second; }

    engine::TextureId createTexture(int width, int height, const std::uint8_t* rgba) override {
        engine::TextureId a = m_first->createTexture(width, height, rgba);
        engine::TextureId b = m_second->createTexture(width, height, rgba);
        if (a == 0 || b == 0) return 0;
        // Each back end numbers its textures on its own, so the pair is kept: if the first returns
        // 3 and the second 7, callers use 3 and the second gets 7.
        m_ids[a] = b;
        return a;
    }
    void destroyTexture(engine::TextureId texture) override {
        // An id without a pair, such as 0 or one already destroyed, is ignored by both back ends.
        auto it = m_ids.find(texture);
        if (it == m_ids.end()) return;
        m_first->destroyTexture(texture);
        m_second->destroyTexture(it->second);
        m_ids.erase(it);
    }
    int outputWidth() const override { return m_first->outputWidth(); }
    int outputHeight() const override { return m_first->outputHeight(); }
    void beginFrame(engine::Color4B clearColor) override {
        m_first->beginFrame(clearColor);
        m_second->beginFrame(clearColor);
    }
    void drawTriangles(engine::TextureId texture, engine::BlendMode blend, const engine::Vertex* vertices,
                       int vertexCount, const int* indices, int indexCount) override {
        engine::TextureId other = 0;
        // 0 is never a key, as createTexture returns before storing it, so both back ends get 0
        // unchanged.
        if (texture != 0) {
            auto it = m_ids.find(texture);
            other = it == m_ids.end() ? 0 : it->second;
        }
        m_first->drawTriangles(texture, blend, vertices, vertexCount, indices, indexCount);
        m_second->drawTriangles(other, blend, vertices, vertexCount, indices, indexCount);
    }
    void setScissor(const engine::ScissorRect* rect) override {
        m_first->setScissor(rect);
        m_second->setScissor(rect);
    }
    void endFrame() override {
        m_first->endFrame();
        m_second->endFrame();
    }
    bool readPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) override {
        // Only the first back end's picture comes back; the other is read through second().
        return m_first->readPixels(rgba, width, height);
    }

private:
    std::unique_ptr<engine::Renderer> m_first;
    std::unique_ptr<engine::Renderer> m_second;
    std::map<engine::TextureId, engine::TextureId> m_ids;
};
