// Shows part of a sprite: a bar that grows from a midpoint, or a clockwise sweep like a
// cooldown clock. The shown part is cut out of the sprite's texture, so nothing stretches.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

#include <vector>

namespace engine {

class ProgressTimer : public Node {
public:
    enum class Type {
        RADIAL, // a sweep around the midpoint starting at 12 o'clock
        BAR,    // a rectangle growing out of the midpoint along the bar change rate
    };

    // Anchored at its centre, content size = the sprite's. The sprite's own position, scale
    // and parent play no part: only its texture, rect, flips, colour and opacity are used.
    // nullptr gives a timer that draws nothing (and a log line).
    static ProgressTimer* create(Sprite* sprite);

    ProgressTimer();

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return m_sprite.get(); }

    // Default RADIAL.
    void setType(Type type) { m_type = type; }
    Type getType() const { return m_type; }

    // 0..100; values outside are clamped, NaN reads as 0. 0 draws nothing, 100 the whole sprite.
    void setPercentage(float percentage);
    float getPercentage() const { return m_percentage; }

    // Normalised over the sprite's picture, (0, 0) bottom-left; default (0.5, 0.5), clamped
    // to 0..1. A radial sweeps around it; a bar grows out of it.
    void setMidpoint(const Point& midpoint);
    const Point& getMidpoint() const { return m_midpoint; }

    // Per axis 0..1 (clamped), bars only: 1 makes that axis follow the percentage, 0 keeps it
    // full. Along an axis the shown part is [mid − mid·e, mid + (1 − mid)·e] with
    // e = (1 − rate) + rate·percentage/100. Default (1, 1). So midpoint (0, y) with rate
    // (1, 0) fills from the left, midpoint (x, 0) with rate (0, 1) from the bottom.
    void setBarChangeRate(const Point& rate);
    const Point& getBarChangeRate() const { return m_barChangeRate; }

    // Radial only: sweep counter-clockwise instead.
    void setReverseDirection(bool reverse) { m_reverse = reverse; }
    bool isReverseDirection() const { return m_reverse; }

    void draw(RenderContext& context, const AffineTransform& transform) override;

private:
    // Maps a point of the picture in normalised coordinates to a vertex of this frame.
    struct PictureMap;
    PictureMap pictureMap(const AffineTransform& transform) const;
    void drawBar(RenderContext& context, const PictureMap& map, float progress);
    void drawRadial(RenderContext& context, const PictureMap& map, float progress);

    RefPtr<Sprite> m_sprite;
    Type m_type = Type::RADIAL;
    float m_percentage = 0.0f;
    Point m_midpoint{0.5f, 0.5f};
    Point m_barChangeRate{1.0f, 1.0f};
    bool m_reverse = false;
    std::vector<Vertex> m_fan; // reused between frames
    std::vector<int> m_fanIndices;
};

} // namespace engine
