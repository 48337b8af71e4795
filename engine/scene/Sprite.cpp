/*
 * Shows a rectangle of a texture as one quad inside a node's content box. The factories end in
 * setTexture, setTextureRect or setDisplayFrame, which set the texture, rectangle, content size
 * and offset; draw reads that state and turns it into corners, texture coordinates and a colour.
 * Flipping leaves the stored geometry alone and is worked out at each draw. Sizes are in points,
 * and only storedTextureCoordinates goes by way of pixels.
 */
#include "engine/scene/Sprite.h"

#include "engine/base/Log.h"
#include "engine/render/RenderContext.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"

namespace engine {

Sprite* Sprite::create() {
    Sprite* sprite = new Sprite();
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::create(const std::string& file) {
    Sprite* sprite = create();
    sprite->setTexture(TextureCache::instance()->addImage(file));
    return sprite;
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    Sprite* sprite = create();
    // When the image does not load, the rectangle is dropped as well, so the sprite keeps its
    // initial size.
    if (Texture2D* texture = TextureCache::instance()->addImage(file)) {
        // Assigned directly because setTexture would first size the sprite to the whole texture.
        sprite->m_texture = texture;
        sprite->setTextureRect(rect);
    }
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    Sprite* sprite = create();
    sprite->setTexture(texture);
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    Sprite* sprite = create();
    sprite->m_texture = texture;
    if (texture) sprite->setTextureRect(rect);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    Sprite* sprite = create();
    sprite->setDisplayFrame(frame);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::instance()->spriteFrameByName(name);
    if (!frame) log(LogLevel::Warning, "scene", "can not find sprite frame %s", name.c_str());
    // A null frame is passed on deliberately: setDisplayFrame turns it into a sprite without
    // texture, so callers still get a node.
    return createWithSpriteFrame(frame);
}

Sprite::Sprite() {
    setAnchorPoint(Point(0.5f, 0.5f));
}

void Sprite::setTexture(Texture2D* texture) {
    m_texture = texture;
    // A frame left here would still be reported by displayFrame and isFrameDisplayed after the
    // texture had changed.
    m_frame.reset();
    if (texture) {
        Size size = texture->getContentSize();
        setTextureRect(Rect(0, 0, size.width, size.height));
    } else {
        setTextureRect(Rect());
    }
}

void Sprite::setTextureRect(const Rect& rect) {
    setTextureRect(rect, false, rect.size);
}

// The content size is the untrimmed one, so layout does not shift when a packer cuts away empty
// borders. A 60 × 40 rect in a 100 × 80 box gets the offset (20, 20).
void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    m_rect = rect;
    m_rectRotated = rotated;
    setContentSize(untrimmedSize);
    // Centred in the content box unless a frame's offset moves it.
    m_unflippedOffset = Point((untrimmedSize.width - rect.size.width) / 2.0f,
                              (untrimmedSize.height - rect.size.height) / 2.0f);
    m_offsetPosition = m_unflippedOffset;
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) {
        m_texture.reset();
        m_frame.reset();
        setTextureRect(Rect());
        return;
    }
    m_texture = frame->getTexture();
    m_frame = frame;
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
    // Must follow setTextureRect, which resets the offset to the centred value. With (20, 20) from
    // centring and a frame offset of (5, -3), the rect's bottom-left lands at (25, 17).
    m_unflippedOffset = m_unflippedOffset + frame->getOffset();
    m_offsetPosition = m_unflippedOffset;
}

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    if (!frame) return false;
    if (m_frame.get() == frame) return true;
    // Another frame object counts as displayed when texture and rect agree; rotation, offset and
    // original size are not compared.
    return frame->getTexture() == m_texture.get() && frame->getRect() == m_rect;
}

SpriteFrame* Sprite::displayFrame() const {
    if (m_frame) return m_frame.get();
    return SpriteFrame::createWithTexture(m_texture.get(), m_rect);
}

RenderContext::QuadUV Sprite::storedTextureCoordinates() const {
    if (!m_texture) return {};
    float texW = static_cast<float>(m_texture->getPixelsWide());
    float texH = static_cast<float>(m_texture->getPixelsHigh());
    // For a texture 512 pixels wide and 256 points wide the factor is 2, so a rect at x 64 with
    // width 32 spans u from 0.25 to 0.375. The same factor serves the vertical axis.
    float factor = texW / m_texture->getContentSize().width; // points → pixels
    float storedW = m_rectRotated ? m_rect.size.height : m_rect.size.width;
    float storedH = m_rectRotated ? m_rect.size.width : m_rect.size.height;
    return {m_rect.origin.x * factor / texW, m_rect.origin.y * factor / texH,
            (m_rect.origin.x + storedW) * factor / texW, (m_rect.origin.y + storedH) * factor / texH};
}

void Sprite::draw(RenderContext& context, const AffineTransform& transform) {
    if (!m_texture || m_rect.size.width <= 0 || m_rect.size.height <= 0) return;
    uint8_t alpha = getDisplayedOpacity();
    if (alpha == 0) return;

    RenderContext::QuadUV uv = storedTextureCoordinates();
    float u0 = uv.left, v0 = uv.top, u1 = uv.right, v1 = uv.bottom;

    // Corners of the picture in node space; flipping mirrors the texture rect within the
    // content box.
    float x0 = m_offsetPosition.x;
    float y0 = m_offsetPosition.y;
    // Mirroring keeps a trimmed picture in its proper place: in a box 100 wide, a rect 60 wide at
    // x 10 moves to x 30.
    if (m_flipX) x0 = getContentSize().width - x0 - m_rect.size.width;
    if (m_flipY) y0 = getContentSize().height - y0 - m_rect.size.height;
    float x1 = x0 + m_rect.size.width;
    float y1 = y0 + m_rect.size.height;

    RenderContext::QuadCorners corners{transform.apply(Point(x0, y0)), transform.apply(Point(x1, y0)),
                                       transform.apply(Point(x0, y1)), transform.apply(Point(x1, y1))};
    // Moving the rect is not enough, the picture itself must turn over. Swapping the corners while
    // the texture coordinates stay put does that for both the plain and the rotated path below.
    if (m_flipX) std::swap(corners.bl, corners.br), std::swap(corners.tl, corners.tr);
    if (m_flipY) std::swap(corners.bl, corners.tl), std::swap(corners.br, corners.tr);

    Color4B color(getDisplayedColor(), alpha);
    if (!m_rectRotated) {
        context.drawQuad(m_texture->getId(), m_blend, corners, {u0, v0, u1, v1}, color);
        return;
    }
    // Stored 90° clockwise: the picture's top-left is the stored top-right, and so on.
    Vertex vertices[4] = {{corners.bl.x, corners.bl.y, color, u0, v0},
                          {corners.br.x, corners.br.y, color, u0, v1},
                          {corners.tl.x, corners.tl.y, color, u1, v0},
                          {corners.tr.x, corners.tr.y, color, u1, v1}};
    // Two triangles that share the edge from bottom-right to top-left.
    const int indices[6] = {0, 1, 2, 2, 1, 3};
    context.drawTriangles(m_texture->getId(), m_blend, vertices, 4, indices, 6);
}

} // namespace engine
