// A quad particle emitter in gravity mode: particles leave the source with a speed and an
// angle, are pulled by gravity and by radial and tangential accelerations, and change size,
// colour and spin over their life. Everything alive is drawn in one batch of triangles.
//
// Units: times in seconds, distances in points of the system's node space, angles in degrees
// (emission angle: 0 = to the right, counter-clockwise; spin: clockwise, like node rotation).
// Every "Var" value is a variance: the particle gets value + var × a random number in [-1, 1].
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/particles/Color4F.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Texture2D.h"

#include <vector>

namespace engine {

class ParticleSystem : public Node {
public:
    static constexpr float DURATION_INFINITY = -1.0f;
    static constexpr float START_SIZE_EQUAL_TO_END_SIZE = -1.0f;

    enum class PositionType {
        // The default. A particle stays where it was emitted in the parent's space: moving
        // the emitter leaves a trail (smoke behind a walker). The system's own scale and
        // rotation still apply, about its current position.
        FREE,
        // Particles move with the emitter (a glow stuck to a sprite).
        RELATIVE,
    };

    // An emitter with room for `totalParticles`, emitting nothing until configured: rate 0,
    // endless, white, size 0 and the default soft dot texture.
    static ParticleSystem* createWithTotalParticles(unsigned int totalParticles);

    ParticleSystem();

    // --- running -----------------------------------------------------------------------
    // Stops emitting; particles alive live out their life.
    void stopSystem();
    // Kills every particle and starts emitting again from the beginning of the duration.
    void resetSystem();
    // Emitting (false after stopSystem or when the duration is over).
    bool isActive() const { return m_active; }
    unsigned int getParticleCount() const { return m_particleCount; }
    bool isFull() const { return m_particleCount >= m_totalParticles; }
    // When set, a finished system (not active, no particle left) removes itself from its
    // parent with clean-up.
    void setAutoRemoveOnFinish(bool autoRemove) { m_autoRemoveOnFinish = autoRemove; }
    bool isAutoRemoveOnFinish() const { return m_autoRemoveOnFinish; }

    // --- emitter -----------------------------------------------------------------------
    // Seconds of emission; DURATION_INFINITY (-1) for endless. Other negatives read as -1.
    void setDuration(float seconds) { m_duration = seconds < 0 ? DURATION_INFINITY : seconds; }
    float getDuration() const { return m_duration; }
    // Particles per second; negative reads as 0 (with a log line).
    void setEmissionRate(float perSecond);
    float getEmissionRate() const { return m_emissionRate; }
    // Capacity: no particle is emitted while this many are alive. Shrinking drops the
    // newest particles.
    void setTotalParticles(unsigned int total);
    unsigned int getTotalParticles() const { return m_totalParticles; }
    void setPositionType(PositionType type) { m_positionType = type; }
    PositionType getPositionType() const { return m_positionType; }
    // Where particles are born, in the system's node space, and how far from it.
    void setSourcePosition(const Point& position) { m_sourcePosition = position; }
    const Point& getSourcePosition() const { return m_sourcePosition; }
    void setPosVar(const Point& variance) { m_posVar = variance; }
    const Point& getPosVar() const { return m_posVar; }

    // --- particle life and motion -------------------------------------------------------
    void setLife(float seconds) { m_life = seconds; }
    float getLife() const { return m_life; }
    void setLifeVar(float seconds) { m_lifeVar = seconds; }
    float getLifeVar() const { return m_lifeVar; }
    void setAngle(float degrees) { m_angle = degrees; }
    float getAngle() const { return m_angle; }
    void setAngleVar(float degrees) { m_angleVar = degrees; }
    float getAngleVar() const { return m_angleVar; }
    void setSpeed(float pointsPerSecond) { m_speed = pointsPerSecond; }
    float getSpeed() const { return m_speed; }
    void setSpeedVar(float pointsPerSecond) { m_speedVar = pointsPerSecond; }
    float getSpeedVar() const { return m_speedVar; }
    // Points per second², in node space.
    void setGravity(const Point& gravity) { m_gravity = gravity; }
    const Point& getGravity() const { return m_gravity; }
    // Away from the source (negative pulls towards it).
    void setRadialAccel(float accel) { m_radialAccel = accel; }
    float getRadialAccel() const { return m_radialAccel; }
    void setRadialAccelVar(float accel) { m_radialAccelVar = accel; }
    float getRadialAccelVar() const { return m_radialAccelVar; }
    // Perpendicular to the radial direction, counter-clockwise around the source.
    void setTangentialAccel(float accel) { m_tangentialAccel = accel; }
    float getTangentialAccel() const { return m_tangentialAccel; }
    void setTangentialAccelVar(float accel) { m_tangentialAccelVar = accel; }
    float getTangentialAccelVar() const { return m_tangentialAccelVar; }

    // --- looks -------------------------------------------------------------------------
    // Side of a particle's square in points (negative results read as 0).
    void setStartSize(float size) { m_startSize = size; }
    float getStartSize() const { return m_startSize; }
    void setStartSizeVar(float size) { m_startSizeVar = size; }
    float getStartSizeVar() const { return m_startSizeVar; }
    // START_SIZE_EQUAL_TO_END_SIZE (-1): keep the start size.
    void setEndSize(float size) { m_endSize = size; }
    float getEndSize() const { return m_endSize; }
    void setEndSizeVar(float size) { m_endSizeVar = size; }
    float getEndSizeVar() const { return m_endSizeVar; }
    // Colours are clamped to 0..1 per particle; the node's colour and opacity tint them all.
    void setStartColor(const Color4F& color) { m_startColor = color; }
    const Color4F& getStartColor() const { return m_startColor; }
    void setStartColorVar(const Color4F& color) { m_startColorVar = color; }
    const Color4F& getStartColorVar() const { return m_startColorVar; }
    void setEndColor(const Color4F& color) { m_endColor = color; }
    const Color4F& getEndColor() const { return m_endColor; }
    void setEndColorVar(const Color4F& color) { m_endColorVar = color; }
    const Color4F& getEndColorVar() const { return m_endColorVar; }
    void setStartSpin(float degrees) { m_startSpin = degrees; }
    float getStartSpin() const { return m_startSpin; }
    void setStartSpinVar(float degrees) { m_startSpinVar = degrees; }
    float getStartSpinVar() const { return m_startSpinVar; }
    void setEndSpin(float degrees) { m_endSpin = degrees; }
    float getEndSpin() const { return m_endSpin; }
    void setEndSpinVar(float degrees) { m_endSpinVar = degrees; }
    float getEndSpinVar() const { return m_endSpinVar; }
    // nullptr draws plain coloured squares.
    void setTexture(Texture2D* texture) { m_texture = texture; }
    Texture2D* getTexture() const { return m_texture.get(); }
    // The soft white dot every system starts with; made once per renderer.
    static Texture2D* defaultTexture();
    // Additive blending makes overlapping particles glow (fire, sparks); default off.
    void setBlendAdditive(bool additive) { m_blendAdditive = additive; }
    bool isBlendAdditive() const { return m_blendAdditive; }

    // --- node --------------------------------------------------------------------------
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void draw(RenderContext& context, const AffineTransform& transform) override;

private:
    struct Particle {
        Point pos;      // relative to the source position
        Point startPos; // the system's position in its parent at birth (FREE)
        Point velocity;
        Color4F color;
        Color4F deltaColor; // per second
        float size = 0;
        float deltaSize = 0;
        float rotation = 0;
        float deltaRotation = 0;
        float radialAccel = 0;
        float tangentialAccel = 0;
        float timeToLive = 0;
    };
    void emitParticle();
    void advance(Particle& particle, float dt) const;

    std::vector<Particle> m_particles; // the first m_particleCount are alive
    unsigned int m_particleCount = 0;
    unsigned int m_totalParticles = 0;
    bool m_active = true;
    bool m_autoRemoveOnFinish = false;
    float m_elapsed = 0;
    float m_emitCounter = 0; // particles owed to the emission rate, fractional

    float m_duration = DURATION_INFINITY;
    float m_emissionRate = 0;
    PositionType m_positionType = PositionType::FREE;
    Point m_sourcePosition;
    Point m_posVar;
    float m_life = 0, m_lifeVar = 0;
    float m_angle = 0, m_angleVar = 0;
    float m_speed = 0, m_speedVar = 0;
    Point m_gravity;
    float m_radialAccel = 0, m_radialAccelVar = 0;
    float m_tangentialAccel = 0, m_tangentialAccelVar = 0;
    float m_startSize = 0, m_startSizeVar = 0;
    float m_endSize = START_SIZE_EQUAL_TO_END_SIZE, m_endSizeVar = 0;
    Color4F m_startColor, m_startColorVar{0, 0, 0, 0};
    Color4F m_endColor, m_endColorVar{0, 0, 0, 0};
    float m_startSpin = 0, m_startSpinVar = 0;
    float m_endSpin = 0, m_endSpinVar = 0;
    RefPtr<Texture2D> m_texture;
    bool m_blendAdditive = false;

    std::vector<Vertex> m_vertices; // reused between frames
    std::vector<int> m_indices;
};

} // namespace engine
