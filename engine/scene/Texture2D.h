// A picture uploaded to the renderer. Its content size in points is its pixel size divided
// by the director's content scale factor and by its density (2 for a picture of the
// double-resolution set, drawn with twice the pixels for the same size).
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Renderer.h"

#include <cstdint>

namespace engine {

class Texture2D : public Ref {
public:
    // Uploads RGBA8888 rows (top row first). nullptr when the renderer refuses.
    static Texture2D* createWithPixels(const std::uint8_t* rgba, int width, int height);
    // As above, for pixels `source` can read again (see Renderer::createTexture).
    static Texture2D* createWithPixels(const std::uint8_t* rgba, int width, int height,
                                       const PixelSource& source);
    ~Texture2D() override;

    TextureId getId() const { return m_id; }
    int getPixelsWide() const { return m_width; }
    int getPixelsHigh() const { return m_height; }
    Size getContentSize() const;
    float getDensity() const { return m_density; }
    void setDensity(float density) { m_density = density > 0 ? density : 1; }

private:
    Texture2D(TextureId id, int width, int height, unsigned int rendererGeneration);

    TextureId m_id;
    int m_width;
    int m_height;
    unsigned int m_rendererGeneration;
    float m_density = 1;
};

} // namespace engine
