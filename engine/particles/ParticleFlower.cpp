#include "engine/particles/ParticleFlower.h"

namespace engine {

ParticleFlower* ParticleFlower::createWithTotalParticles(unsigned int totalParticles) {
    auto* flower = new ParticleFlower();
    flower->autorelease();
    flower->setTotalParticles(totalParticles);
    flower->setDuration(DURATION_INFINITY);

    flower->setAngle(90);
    flower->setAngleVar(180);
    flower->setSpeed(130);
    flower->setSpeedVar(25);
    flower->setGravity(Point(0, 0));
    // Pulled back towards the centre while swirling around it: the petals curl.
    flower->setRadialAccel(-45);
    flower->setTangentialAccel(60);
    flower->setTangentialAccelVar(10);

    flower->setLife(2.5f);
    flower->setLifeVar(0.6f);
    flower->setStartSize(30);
    flower->setStartSizeVar(10);
    flower->setEndSize(18);
    flower->setEndSizeVar(6);
    // Wide channel variances give every petal its own colour.
    flower->setStartColor(Color4F(0.55f, 0.5f, 0.55f, 1.0f));
    flower->setStartColorVar(Color4F(0.45f, 0.5f, 0.45f, 0.0f));
    flower->setEndColor(Color4F(0.1f, 0.0f, 0.15f, 0.25f));
    flower->setBlendAdditive(true);
    flower->setEmissionRate(static_cast<float>(totalParticles) / flower->getLife());
    return flower;
}

} // namespace engine
