#include "engine/particles/ParticleSystem.h"

#include "engine/base/Log.h"
#include "engine/particles/ParticleRandom.h"
#include "engine/render/RenderContext.h"
#include "engine/scene/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;
// The cache owns the dot, so purging the caches (or changing renderer) also drops it.
constexpr const char* kDotKey = "engine/particles/default-dot";
constexpr int kDotSize = 32;

float vary(float value, float variance) {
    return value + variance * ParticleRandom::minusOneToOne();
}

Color4F varyColor(const Color4F& color, const Color4F& variance) {
    auto channel = [](float v, float var) { return std::clamp(vary(v, var), 0.0f, 1.0f); };
    // Named steps keep the order of the random draws fixed (r, g, b, a).
    float r = channel(color.r, variance.r);
    float g = channel(color.g, variance.g);
    float b = channel(color.b, variance.b);
    float a = channel(color.a, variance.a);
    return {r, g, b, a};
}

} // namespace

ParticleSystem* ParticleSystem::createWithTotalParticles(unsigned int totalParticles) {
    auto* system = new ParticleSystem();
    system->setTotalParticles(totalParticles);
    system->autorelease();
    return system;
}

ParticleSystem::ParticleSystem() : m_texture(defaultTexture()) {}

Texture2D* ParticleSystem::defaultTexture() {
    TextureCache* cache = TextureCache::instance();
    if (Texture2D* dot = cache->textureForKey(kDotKey)) return dot;
    // White, with alpha falling smoothly from the centre to nothing at the rim, so particles
    // blend into each other instead of showing edges.
    std::vector<std::uint8_t> pixels(static_cast<size_t>(kDotSize * kDotSize * 4));
    const float radius = kDotSize / 2.0f;
    for (int y = 0; y < kDotSize; ++y) {
        for (int x = 0; x < kDotSize; ++x) {
            float dx = (static_cast<float>(x) + 0.5f - radius) / radius;
            float dy = (static_cast<float>(y) + 0.5f - radius) / radius;
            float falloff = std::max(0.0f, 1.0f - (dx * dx + dy * dy));
            const int at = (y * kDotSize + x) * 4;
            std::uint8_t* px = &pixels[static_cast<size_t>(at)];
            px[0] = px[1] = px[2] = 255;
            px[3] = static_cast<std::uint8_t>(std::lround(falloff * falloff * 255.0f));
        }
    }
    Texture2D* dot = Texture2D::createWithPixels(pixels.data(), kDotSize, kDotSize);
    if (!dot) {
        log(LogLevel::Warning, "particles",
            "ParticleSystem: the renderer refused the particle texture; particles draw as squares");
        return nullptr;
    }
    cache->addTexture(kDotKey, dot);
    return dot;
}

void ParticleSystem::setEmissionRate(float perSecond) {
    if (!(perSecond >= 0)) {
        log(LogLevel::Warning, "particles", "ParticleSystem: emission rate %g is not a rate, using 0",
            static_cast<double>(perSecond));
        perSecond = 0;
    }
    m_emissionRate = perSecond;
}

void ParticleSystem::setTotalParticles(unsigned int total) {
    m_totalParticles = total;
    m_particles.resize(total);
    m_particleCount = std::min(m_particleCount, total);
}

void ParticleSystem::stopSystem() {
    m_active = false;
    m_elapsed = m_duration;
    m_emitCounter = 0;
}

void ParticleSystem::resetSystem() {
    m_active = true;
    m_elapsed = 0;
    m_emitCounter = 0;
    m_particleCount = 0;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void ParticleSystem::emitParticle() {
    Particle& p = m_particles[m_particleCount++];
    p.timeToLive = std::max(0.0f, vary(m_life, m_lifeVar));
    float px = vary(0.0f, m_posVar.x);
    float py = vary(0.0f, m_posVar.y);
    p.pos = Point(px, py);
    p.startPos = getPosition();

    Color4F start = varyColor(m_startColor, m_startColorVar);
    Color4F end = varyColor(m_endColor, m_endColorVar);
    // A particle that dies at once never changes, so it needs no rates (and no division by 0).
    float perSecond = p.timeToLive > 0 ? 1.0f / p.timeToLive : 0.0f;
    p.color = start;
    p.deltaColor = Color4F((end.r - start.r) * perSecond, (end.g - start.g) * perSecond,
                           (end.b - start.b) * perSecond, (end.a - start.a) * perSecond);

    p.size = std::max(0.0f, vary(m_startSize, m_startSizeVar));
    if (m_endSize == START_SIZE_EQUAL_TO_END_SIZE) {
        p.deltaSize = 0;
    } else {
        float endSize = std::max(0.0f, vary(m_endSize, m_endSizeVar));
        p.deltaSize = (endSize - p.size) * perSecond;
    }

    float startSpin = vary(m_startSpin, m_startSpinVar);
    float endSpin = vary(m_endSpin, m_endSpinVar);
    p.rotation = startSpin;
    p.deltaRotation = (endSpin - startSpin) * perSecond;

    float angle = vary(m_angle, m_angleVar) * kRadiansPerDegree;
    float speed = vary(m_speed, m_speedVar);
    p.velocity = Point(std::cos(angle) * speed, std::sin(angle) * speed);
    p.radialAccel = vary(m_radialAccel, m_radialAccelVar);
    p.tangentialAccel = vary(m_tangentialAccel, m_tangentialAccelVar);
}

void ParticleSystem::advance(Particle& p, float dt) const {
    Point radial;
    // Not Point::length: std::hypot's overflow care costs more than the rest of the step.
    float distance = std::sqrt(p.pos.x * p.pos.x + p.pos.y * p.pos.y);
    if (distance > 0) radial = p.pos * (1.0f / distance);
    Point tangential(-radial.y, radial.x);
    Point accel = m_gravity + radial * p.radialAccel + tangential * p.tangentialAccel;
    p.velocity += accel * dt;
    p.pos += p.velocity * dt;
    p.color = Color4F(p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt,
                      p.color.b + p.deltaColor.b * dt, p.color.a + p.deltaColor.a * dt);
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
}

void ParticleSystem::update(float dt) {
    for (unsigned int i = 0; i < m_particleCount;) {
        Particle& p = m_particles[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) {
            // Order does not matter for additive glows, and barely for soft dots: swap-remove.
            p = m_particles[--m_particleCount];
            continue;
        }
        advance(p, dt);
        ++i;
    }

    if (m_active && m_emissionRate > 0) {
        // Only the part of the frame inside the duration emits, so a timed burst emits
        // rate × duration particles whatever the frame rate.
        float emitTime = dt;
        if (m_duration != DURATION_INFINITY) emitTime = std::clamp(m_duration - m_elapsed, 0.0f, dt);
        if (!isFull()) m_emitCounter += emitTime * m_emissionRate;
        while (m_emitCounter >= 1.0f && !isFull()) {
            emitParticle();
            m_emitCounter -= 1.0f;
        }
        // A full system does not owe the particles it had no room for.
        if (isFull()) m_emitCounter = 0;
    }

    m_elapsed += dt;
    if (m_active && m_duration != DURATION_INFINITY && m_elapsed >= m_duration) stopSystem();

    if (m_autoRemoveOnFinish && !m_active && m_particleCount == 0 && getParent()) {
        // Last statement: the parent may hold the only reference to this system.
        removeFromParentAndCleanup(true);
        return;
    }
}

void ParticleSystem::draw(RenderContext& context, const AffineTransform& transform) {
    if (m_particleCount == 0) return;
    uint8_t opacity = getDisplayedOpacity();
    if (opacity == 0) return;
    Color3B tint = getDisplayedColor();

    m_vertices.resize(static_cast<size_t>(m_particleCount) * 4);
    size_t wantedIndices = static_cast<size_t>(m_particleCount) * 6;
    for (size_t quad = m_indices.size() / 6; quad < m_particleCount; ++quad) {
        int base = static_cast<int>(quad * 4);
        m_indices.insert(m_indices.end(), {base, base + 1, base + 2, base + 2, base + 1, base + 3});
    }

    const Point here = getPosition();
    for (unsigned int i = 0; i < m_particleCount; ++i) {
        const Particle& p = m_particles[i];
        Point centre = m_sourcePosition + p.pos;
        if (m_positionType == PositionType::FREE) centre += p.startPos - here;
        Color4B c = p.color.toColor4B();
        c = Color4B(multiplyChannel(c.r, tint.r), multiplyChannel(c.g, tint.g), multiplyChannel(c.b, tint.b),
                    multiplyChannel(c.a, opacity));

        // Corners of the square turned clockwise by the particle's rotation.
        float half = p.size * 0.5f;
        float cx = half, sx = 0;
        if (p.rotation != 0) {
            float angle = -p.rotation * kRadiansPerDegree;
            cx = std::cos(angle) * half;
            sx = std::sin(angle) * half;
        }
        // (±half, ±half) rotated: x' = x·cos − y·sin, y' = x·sin + y·cos.
        const Point corners[4] = {centre + Point(-cx + sx, -sx - cx), centre + Point(cx + sx, sx - cx),
                                  centre + Point(-cx - sx, -sx + cx), centre + Point(cx - sx, sx + cx)};
        // Texture rows run top to bottom: the bottom corners take v = 1.
        static constexpr float kU[4] = {0, 1, 0, 1};
        static constexpr float kV[4] = {1, 1, 0, 0};
        Vertex* out = &m_vertices[static_cast<size_t>(i) * 4];
        for (int k = 0; k < 4; ++k) {
            Point w = transform.apply(corners[k]);
            out[k] = Vertex{w.x, w.y, c, kU[k], kV[k]};
        }
    }

    context.drawTriangles(m_texture ? m_texture->getId() : 0,
                          m_blendAdditive ? BlendMode::Additive : BlendMode::Alpha, m_vertices.data(),
                          static_cast<int>(m_vertices.size()), m_indices.data(),
                          static_cast<int>(wantedIndices));
}

} // namespace engine
