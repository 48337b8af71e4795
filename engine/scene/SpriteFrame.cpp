/*
 * Builds immutable descriptions of a picture within a texture, which sprites display and the frame
 * cache stores by name. Frames are autoreleased, so whoever keeps one must retain it.
 */
#include "engine/scene/SpriteFrame.h"

#include "engine/platform/Director.h"

namespace engine {

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createWithTexture(texture, rect, false, Point(), rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                            const Point& offset, const Size& originalSize) {
    SpriteFrame* frame = new SpriteFrame();
    frame->m_texture = texture;
    frame->m_rect = rect;
    frame->m_rotated = rotated;
    frame->m_offset = offset;
    frame->m_originalSize = originalSize;
    frame->autorelease();
    return frame;
}

// Reverses the division done when a sheet is loaded: with content scale 1 and density 2, a rect 32
// points wide gives 64 pixels.
Rect SpriteFrame::getRectInPixels() const {
    float f = Director::instance()->getContentScaleFactor();
    if (m_texture) f *= m_texture->getDensity();
    return {m_rect.origin.x * f, m_rect.origin.y * f, m_rect.size.width * f, m_rect.size.height * f};
}

} // namespace engine
