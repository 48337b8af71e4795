// A ready-made endless flower: additive petals of many colours bursting out of the centre
// and curling around it.
#pragma once

#include "engine/particles/ParticleSystem.h"

namespace engine {

class ParticleFlower : public ParticleSystem {
public:
    static constexpr unsigned int DEFAULT_TOTAL_PARTICLES = 250;

    static ParticleFlower* create() { return createWithTotalParticles(DEFAULT_TOTAL_PARTICLES); }
    // The emission rate follows the capacity, as for the fire.
    static ParticleFlower* createWithTotalParticles(unsigned int totalParticles);

private:
    ParticleFlower() = default;
};

} // namespace engine
