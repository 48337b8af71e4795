// A textured quad: a whole texture, a rectangle of it, or a sprite frame. Anchored at its
// centre. A sprite without texture is valid: it has size 0 × 0 and draws nothing.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture2D.h"

#include <string>

namespace engine {

class Sprite : public Node {
public:
    static Sprite* create();
    // Missing files and unknown frame names give a sprite without texture and a log line.
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);

    Sprite();

    // The whole texture (or nothing for nullptr).
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return m_texture.get(); }
    // Rectangle of the texture in points; the content size becomes its size.
    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return m_rect; }
    bool isTextureRectRotated() const { return m_rectRotated; }
    // Where the unflipped texture rect's bottom-left sits in the content box (trimmed frames).
    const Point& getOffsetPosition() const { return m_offsetPosition; }

    // Texture coordinates (0..1, rows top to bottom) of the texture rect as it is stored in
    // the texture: a rotated rect occupies height × width there.
    RenderContext::QuadUV storedTextureCoordinates() const;

    void setDisplayFrame(SpriteFrame* frame);
    bool isFrameDisplayed(const SpriteFrame* frame) const;
    // The frame currently shown (a new frame object for the current texture and rect).
    SpriteFrame* displayFrame() const;

    void setFlipX(bool flip) { m_flipX = flip; }
    bool isFlipX() const { return m_flipX; }
    void setFlipY(bool flip) { m_flipY = flip; }
    bool isFlipY() const { return m_flipY; }

    void setBlendMode(BlendMode mode) { m_blend = mode; }
    BlendMode getBlendMode() const { return m_blend; }

    void draw(RenderContext& context, const AffineTransform& transform) override;

private:
    RefPtr<Texture2D> m_texture;
    RefPtr<SpriteFrame> m_frame; // the frame last displayed, for isFrameDisplayed
    Rect m_rect;
    bool m_rectRotated = false;
    // Where the texture rect sits inside the (untrimmed) content box.
    Point m_offsetPosition;
    Point m_unflippedOffset;
    bool m_flipX = false;
    bool m_flipY = false;
    BlendMode m_blend = BlendMode::Alpha;
};

} // namespace engine
