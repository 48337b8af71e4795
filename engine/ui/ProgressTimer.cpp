#include "engine/ui/ProgressTimer.h"

#include "engine/base/Log.h"
#include "engine/render/RenderContext.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

float clamp01(float value) {
    return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

// Where a ray from `from` (inside the unit square) leaves it.
Point exitPoint(const Point& from, Point dir) {
    // cos(π/2) is not exactly 0 in floats; such a crumb would make a ray along an edge
    // "leave" at once.
    if (std::fabs(dir.x) < 1e-6f) dir.x = 0;
    if (std::fabs(dir.y) < 1e-6f) dir.y = 0;
    float t = INFINITY;
    if (dir.x > 0) t = std::min(t, (1.0f - from.x) / dir.x);
    if (dir.x < 0) t = std::min(t, -from.x / dir.x);
    if (dir.y > 0) t = std::min(t, (1.0f - from.y) / dir.y);
    if (dir.y < 0) t = std::min(t, -from.y / dir.y);
    if (!std::isfinite(t)) t = 0;
    return {clamp01(from.x + dir.x * t), clamp01(from.y + dir.y * t)};
}

} // namespace

// The picture's rectangle in world space and the texture coordinates of three of its
// corners; both are affine in the normalised coordinates, so any cut maps exactly.
struct ProgressTimer::PictureMap {
    Point origin, axisS, axisT; // world position = origin + s·axisS + t·axisT
    Point uvOrigin, uvS, uvT;   // texture coordinate, likewise
    Color4B color;
    TextureId texture = 0;
    BlendMode blend = BlendMode::Alpha;

    Vertex at(float s, float t) const {
        Point p = origin + axisS * s + axisT * t;
        Point uv = uvOrigin + uvS * s + uvT * t;
        return Vertex{p.x, p.y, color, uv.x, uv.y};
    }
};

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* timer = new ProgressTimer();
    timer->autorelease();
    if (!sprite) log(LogLevel::Warning, "ui", "ProgressTimer: created without a sprite, it draws nothing");
    timer->setSprite(sprite);
    return timer;
}

ProgressTimer::ProgressTimer() {
    setAnchorPoint(Point(0.5f, 0.5f));
}

void ProgressTimer::setSprite(Sprite* sprite) {
    m_sprite = sprite;
    setContentSize(sprite ? sprite->getContentSize() : Size());
}

void ProgressTimer::setPercentage(float percentage) {
    if (std::isnan(percentage)) {
        log(LogLevel::Warning, "ui", "ProgressTimer: percentage is not a number, using 0");
        percentage = 0;
    }
    m_percentage = std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressTimer::setMidpoint(const Point& midpoint) {
    m_midpoint = {clamp01(midpoint.x), clamp01(midpoint.y)};
}

void ProgressTimer::setBarChangeRate(const Point& rate) {
    m_barChangeRate = {clamp01(rate.x), clamp01(rate.y)};
}

ProgressTimer::PictureMap ProgressTimer::pictureMap(const AffineTransform& transform) const {
    const Sprite& sprite = *m_sprite;
    Texture2D* texture = sprite.getTexture();
    const Rect& rect = sprite.getTextureRect();
    bool rotated = sprite.isTextureRectRotated();
    RenderContext::QuadUV uv = sprite.storedTextureCoordinates();
    float u0 = uv.left, v0 = uv.top, u1 = uv.right, v1 = uv.bottom;

    // Texture coordinates of the picture's bottom-left, bottom-right and top-left as shown
    // unflipped (texture rows run top to bottom; rotated rects are stored 90° clockwise).
    Point bl = rotated ? Point(u0, v0) : Point(u0, v1);
    Point br = rotated ? Point(u0, v1) : Point(u1, v1);
    Point tl = rotated ? Point(u1, v0) : Point(u0, v0);
    Point tr = br + (tl - bl);
    // A flip shows the mirrored picture in the mirrored place inside the content box.
    if (sprite.isFlipX()) std::swap(bl, br), std::swap(tl, tr);
    if (sprite.isFlipY()) std::swap(bl, tl), std::swap(br, tr);

    Size content = sprite.getContentSize();
    float x0 = sprite.getOffsetPosition().x;
    float y0 = sprite.getOffsetPosition().y;
    if (sprite.isFlipX()) x0 = content.width - x0 - rect.size.width;
    if (sprite.isFlipY()) y0 = content.height - y0 - rect.size.height;

    PictureMap map;
    map.origin = transform.apply(Point(x0, y0));
    map.axisS = transform.apply(Point(x0 + rect.size.width, y0)) - map.origin;
    map.axisT = transform.apply(Point(x0, y0 + rect.size.height)) - map.origin;
    map.uvOrigin = bl;
    map.uvS = br - bl;
    map.uvT = tl - bl;

    Color3B tint = getDisplayedColor();
    Color3B own = sprite.getColor();
    map.color =
        Color4B(multiplyChannel(tint.r, own.r), multiplyChannel(tint.g, own.g),
                multiplyChannel(tint.b, own.b), multiplyChannel(getDisplayedOpacity(), sprite.getOpacity()));
    map.texture = texture->getId();
    map.blend = sprite.getBlendMode();
    return map;
}

void ProgressTimer::draw(RenderContext& context, const AffineTransform& transform) {
    if (!m_sprite || !m_sprite->getTexture() || m_percentage <= 0.0f) return;
    const Rect& rect = m_sprite->getTextureRect();
    if (rect.size.width <= 0 || rect.size.height <= 0) return;
    PictureMap map = pictureMap(transform);
    if (map.color.a == 0) return;
    float progress = m_percentage / 100.0f;
    if (m_type == Type::BAR || progress >= 1.0f) {
        drawBar(context, map, m_type == Type::BAR ? progress : 1.0f);
    } else {
        drawRadial(context, map, progress);
    }
}

void ProgressTimer::drawBar(RenderContext& context, const PictureMap& map, float progress) {
    float ex = (1.0f - m_barChangeRate.x) + m_barChangeRate.x * progress;
    float ey = (1.0f - m_barChangeRate.y) + m_barChangeRate.y * progress;
    float s0 = m_midpoint.x - m_midpoint.x * ex;
    float s1 = m_midpoint.x + (1.0f - m_midpoint.x) * ex;
    float t0 = m_midpoint.y - m_midpoint.y * ey;
    float t1 = m_midpoint.y + (1.0f - m_midpoint.y) * ey;
    if (s1 <= s0 || t1 <= t0) return;
    const Vertex quad[4] = {map.at(s0, t0), map.at(s1, t0), map.at(s0, t1), map.at(s1, t1)};
    const int indices[6] = {0, 1, 2, 2, 1, 3};
    context.drawTriangles(map.texture, map.blend, quad, 4, indices, 6);
}

void ProgressTimer::drawRadial(RenderContext& context, const PictureMap& map, float progress) {
    // Angles are measured from 12 o'clock in the sweep's direction, in normalised space.
    float sign = m_reverse ? -1.0f : 1.0f;
    float sweep = progress * kTwoPi;
    const Point mid = m_midpoint;
    auto direction = [sign](float angle) { return Point(sign * std::sin(angle), std::cos(angle)); };
    auto angleOf = [&](const Point& p) {
        float a = std::atan2(sign * (p.x - mid.x), p.y - mid.y);
        return a < 0 ? a + kTwoPi : a;
    };

    // The corners the sweep has passed, in the order it passes them.
    std::array<Point, 4> corners{Point(1, 1), Point(1, 0), Point(0, 0), Point(0, 1)};
    std::array<std::pair<float, Point>, 4> passed;
    size_t passedCount = 0;
    for (const Point& c : corners) {
        if (c == mid) continue;
        float a = angleOf(c);
        if (a > 0.0f && a < sweep) passed[passedCount++] = {a, c};
    }
    // Four entries at most: an insertion sort (std::sort trips GCC's bounds analysis here).
    for (size_t i = 1; i < passedCount; ++i) {
        for (size_t j = i; j > 0 && passed[j].first < passed[j - 1].first; --j)
            std::swap(passed[j], passed[j - 1]);
    }

    m_fan.clear();
    m_fanIndices.clear();
    m_fan.push_back(map.at(mid.x, mid.y));
    Point start = exitPoint(mid, direction(0.0f));
    m_fan.push_back(map.at(start.x, start.y));
    for (size_t i = 0; i < passedCount; ++i) m_fan.push_back(map.at(passed[i].second.x, passed[i].second.y));
    Point end = exitPoint(mid, direction(sweep));
    m_fan.push_back(map.at(end.x, end.y));
    for (int i = 1; i + 1 < static_cast<int>(m_fan.size()); ++i)
        m_fanIndices.insert(m_fanIndices.end(), {0, i, i + 1});
    context.drawTriangles(map.texture, map.blend, m_fan.data(), static_cast<int>(m_fan.size()),
                          m_fanIndices.data(), static_cast<int>(m_fanIndices.size()));
}

} // namespace engine
