/*
 * Turns pixel rows into a renderer texture, sizes it in points, and gives its id back to the
 * renderer when the last reference goes.
 */
#include "engine/scene/Texture2D.h"

#include "engine/platform/Director.h"

namespace engine {

Texture2D* Texture2D::createWithPixels(const std::uint8_t* rgba, int width, int height) {
    return createWithPixels(rgba, width, height, PixelSource());
}

Texture2D* Texture2D::createWithPixels(const std::uint8_t* rgba, int width, int height,
                                       const PixelSource& source) {
    Director* director = Director::instance();
    // An empty source, as the shorter overload passes, selects the plain upload.
    TextureId id = source ? director->renderer()->createTextureWithSource(width, height, rgba, source)
                          : director->renderer()->createTexture(width, height, rgba);
    if (id == 0) return nullptr;
    Texture2D* texture = new Texture2D(id, width, height, director->rendererGeneration());
    texture->autorelease();
    return texture;
}

Texture2D::Texture2D(TextureId id, int width, int height, unsigned int rendererGeneration)
    : m_id(id), m_width(width), m_height(height), m_rendererGeneration(rendererGeneration) {}

Texture2D::~Texture2D() {
    Director* director = Director::instance();
    // An id means something only to the renderer that issued it. After the generation changes, the
    // same number could belong to another texture, so it is not destroyed.
    if (director->rendererGeneration() == m_rendererGeneration) director->renderer()->destroyTexture(m_id);
}

Size Texture2D::getContentSize() const {
    // With scale factor 2 and density 2, 1024 pixels become 256 points.
    const float factor = Director::instance()->getContentScaleFactor() * m_density;
    return {static_cast<float>(m_width) / factor, static_cast<float>(m_height) / factor};
}

} // namespace engine
