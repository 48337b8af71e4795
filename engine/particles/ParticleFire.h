// A ready-made endless fire: additive orange flames rising from a short line and darkening
// as they fade. Put it where the fire's base should be.
#pragma once

#include "engine/particles/ParticleSystem.h"

namespace engine {

class ParticleFire : public ParticleSystem {
public:
    static constexpr unsigned int DEFAULT_TOTAL_PARTICLES = 250;

    static ParticleFire* create() { return createWithTotalParticles(DEFAULT_TOTAL_PARTICLES); }
    // The emission rate follows the capacity, so a smaller fire is a thinner fire, not a
    // flickering one.
    static ParticleFire* createWithTotalParticles(unsigned int totalParticles);

private:
    ParticleFire() = default;
};

} // namespace engine
