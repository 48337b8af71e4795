#include "engine/particles/ParticleFire.h"

namespace engine {

ParticleFire* ParticleFire::createWithTotalParticles(unsigned int totalParticles) {
    auto* fire = new ParticleFire();
    fire->autorelease();
    fire->setTotalParticles(totalParticles);
    fire->setDuration(DURATION_INFINITY);

    fire->setAngle(90);
    fire->setAngleVar(8);
    fire->setSpeed(70);
    fire->setSpeedVar(20);
    fire->setGravity(Point(0, 0));
    // A short, slightly thick base line: embers burn on a log, not at one point.
    fire->setPosVar(Point(18, 4));

    fire->setLife(1.8f);
    fire->setLifeVar(0.4f);
    // Flames thin out as they rise.
    fire->setStartSize(44);
    fire->setStartSizeVar(12);
    fire->setEndSize(16);
    fire->setEndSizeVar(6);
    fire->setStartSpinVar(30);
    fire->setEndSpinVar(30);
    fire->setStartColor(Color4F(0.85f, 0.35f, 0.10f, 0.85f));
    fire->setStartColorVar(Color4F(0.05f, 0.05f, 0.0f, 0.1f));
    // Fading to black and transparent: with additive blending the tips simply vanish.
    fire->setEndColor(Color4F(0.25f, 0.02f, 0.0f, 0.0f));
    fire->setBlendAdditive(true);
    // Keeps the fire as full as its capacity allows: one life's worth of particles.
    fire->setEmissionRate(static_cast<float>(totalParticles) / fire->getLife());
    return fire;
}

} // namespace engine
