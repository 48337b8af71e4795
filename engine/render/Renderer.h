// What every drawing back end implements. The scene graph never talks to a back end
// directly: it goes through RenderContext, which batches quads into drawTriangles calls.
//
// Units: vertex positions are window pixels with the origin at the top-left corner and
// y growing downwards (the back ends' own convention); RenderContext converts from world
// space. Texture coordinates are normalised 0..1. Colours are straight (not premultiplied)
// alpha and multiply the texture.
#pragma once

#include "engine/base/Color.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// A back end's texture. 0 means "no texture": the triangles are filled with vertex colour.
using TextureId = std::uint32_t;

// Reads a texture's pixels again (RGBA8888, row pitch = width × 4), for a back end that has to
// make its textures anew. False when they can not be read.
using PixelSource = std::function<bool(std::vector<std::uint8_t>& rgba, int& width, int& height)>;

struct Vertex {
    float x = 0, y = 0;
    Color4B color;
    float u = 0, v = 0;
};

enum class BlendMode {
    Alpha,    // source over destination with straight alpha
    Additive, // adds source × alpha to the destination (glows, fire)
};

// A scissor rectangle in window pixels, origin top-left.
struct ScissorRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const ScissorRect&) const = default;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // Uploads RGBA8888 pixels (row pitch = width × 4). Returns 0 on failure.
    virtual TextureId createTexture(int width, int height, const std::uint8_t* rgba) = 0;
    // As createTexture, for pixels that `source` can read again (a picture file): a back end
    // that must survive losing its textures keeps the source instead of a copy of the pixels.
    virtual TextureId createTextureWithSource(int width, int height, const std::uint8_t* rgba,
                                              const PixelSource& source) {
        (void)source;
        return createTexture(width, height, rgba);
    }
    virtual void destroyTexture(TextureId texture) = 0;

    // Size of the drawing surface in pixels.
    virtual int outputWidth() const = 0;
    virtual int outputHeight() const = 0;

    virtual void beginFrame(Color4B clearColor) = 0;
    // Indices are triangle lists into vertices.
    virtual void drawTriangles(TextureId texture, BlendMode blend, const Vertex* vertices, int vertexCount,
                               const int* indices, int indexCount) = 0;
    // nullptr switches scissor testing off.
    virtual void setScissor(const ScissorRect* rect) = 0;
    // Presents the frame (window) or finishes it (surface).
    virtual void endFrame() = 0;

    // Copies the last finished frame as RGBA8888 rows, top row first. Back ends that do not
    // rasterise return false.
    virtual bool readPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
        (void)rgba;
        (void)width;
        (void)height;
        return false;
    }
};

} // namespace engine
